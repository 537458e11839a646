/*
 * Runs a program's conversation and turns the way it ends into an exit status. The cycles have no
 * end of their own: an exception thrown while reading or writing stops them. The try blocks are
 * nested so that output failing inside an inner handler still reaches the outer one.
 */
#include "console/conversation.hpp"

#include <istream>
#include <ostream>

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
             std::ostream& output, std::ostream& errors, OutputAndErrors shown) {
  // Stands outside both try blocks because the inner handlers still write to it and flush it.
  Dialogue dialogue(input, output);
  try {
    try {
      if (options.practice) {
        // Needs program.practice to be set; answerCommandLine fills options.practice only for a
        // program that has one.
        program.practice->practise(dialogue, *options.practice);
        dialogue.flush();
        return 0;
      }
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
      if (shown == OutputAndErrors::onOneScreen && !dialogue.atLineStart()) {
        dialogue.write("\n");
      }
      dialogue.flush();
      reportFailure(errors, program.name, "read", failure.code());
      return 1;
    }
  } catch (const OutputFailed& failure) {
    reportFailure(errors, program.name, "write", failure.code());
    return 1;
  }
}

}  // namespace console
