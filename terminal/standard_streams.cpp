#include "terminal/standard_streams.hpp"

#include <unistd.h>

#include <iostream>
#include <istream>
#include <ostream>

#include "console/command_line.hpp"
#include "terminal/descriptor_streams.hpp"
#if defined(NUMCONV_TOOLS_LINE_EDITOR)
#include "terminal/line_editor.hpp"
#endif

namespace terminal {

int converseOnStandardStreams(const console::Program& program, const console::Options& options) {
#if defined(NUMCONV_TOOLS_LINE_EDITOR)
  if (const auto status = converseThroughLineEditor(program, options)) {
    return *status;
  }
#endif
  DescriptorInput inputBuffer(STDIN_FILENO);
  DescriptorOutput outputBuffer(STDOUT_FILENO);
  std::istream input(&inputBuffer);
  std::ostream output(&outputBuffer);
  return console::converse(
      program, options, input, output, std::cerr,
      isatty(STDOUT_FILENO) != 0 ? console::Screen::terminal : console::Screen::none);
}

int runProgram(const console::Program& program, int argc, const char* const* argv) {
  DescriptorOutput standardOutput(STDOUT_FILENO);
  std::ostream output(&standardOutput);
  return console::answerCommandLineOrConverse(program, argc, argv, output, std::cerr,
                                              [&program](const console::Options& options) {
                                                return converseOnStandardStreams(program, options);
                                              });
}

}  // namespace terminal
