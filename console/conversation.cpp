#include "console/conversation.hpp"

#include <unistd.h>

#include <iostream>
#include <istream>
#include <ostream>

#include "console/descriptor_streams.hpp"
#if defined(NUMCONV_TOOLS_LINE_EDITOR)
#include "console/line_editor.hpp"
#endif

namespace console {

void reportFailure(std::ostream& errors, std::string_view programName, std::string_view failure,
                   std::error_code reason) {
  errors << programName << ": " << failure << " error";
  if (reason) {
    errors << ": " << reason.message();
  }
  errors << '\n' << std::flush;
}

int converse(const Program& program, const Options& options, std::istream& input,
             std::ostream& output, std::ostream& errors, Screen screen) {
  Dialogue dialogue(input, output);
  try {
    try {
      dialogue.write(program.banner);
      for (;;) {
        program.cycle(dialogue, options);
      }
    } catch (const InputEnded&) {
      dialogue.write("\n");
      dialogue.flush();
      return 0;
    } catch (const InputFailed& failure) {
      // What was written before the failure still reaches the user, ahead of the report.
      if (screen == Screen::terminal && !dialogue.atLineStart()) {
        dialogue.write("\n");
      }
      dialogue.flush();
      reportFailure(errors, program.name, "read", failure.reason);
      return 1;
    }
  } catch (const OutputFailed& failure) {
    reportFailure(errors, program.name, "write", failure.reason);
    return 1;
  }
}

int converseOnStandardStreams(const Program& program, const Options& options) {
#if defined(NUMCONV_TOOLS_LINE_EDITOR)
  if (const auto status = converseThroughLineEditor(program, options)) {
    return *status;
  }
#endif
  DescriptorInput inputBuffer(STDIN_FILENO);
  DescriptorOutput outputBuffer(STDOUT_FILENO);
  std::istream input(&inputBuffer);
  std::ostream output(&outputBuffer);
  return converse(program, options, input, output, std::cerr,
                  isatty(STDOUT_FILENO) != 0 ? Screen::terminal : Screen::none);
}

}  // namespace console
