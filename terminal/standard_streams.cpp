/*
 * Tries the line editor first when it is compiled in, and otherwise runs the dialogue over streams
 * built directly on the standard descriptors.
 */
#include "terminal/standard_streams.hpp"

#include <unistd.h>

#include <iostream>
#include <istream>
#include <ostream>

#include "terminal/descriptor_streams.hpp"
#if defined(NUMCONV_TOOLS_LINE_EDITOR)
#include "terminal/line_editor.hpp"
#endif

namespace terminal {

int converseOnStandardStreams(const console::Program& program, const console::Options& options) {
#if defined(NUMCONV_TOOLS_LINE_EDITOR)
  // A dialogue that ended with status 0 returns here too, since the optional still holds a value;
  // only an empty one falls through to plain reading.
  if (const auto status = converseThroughLineEditor(program, options)) {
    return *status;
  }
#endif
  DescriptorInput inputBuffer(STDIN_FILENO);
  DescriptorOutput outputBuffer(STDOUT_FILENO);
  std::istream input(&inputBuffer);
  std::ostream output(&outputBuffer);
  return console::converse(program, options, input, output, std::cerr,
                           isatty(STDOUT_FILENO) != 0 ? console::OutputAndErrors::onOneScreen
                                                      : console::OutputAndErrors::apart);
}

}  // namespace terminal
