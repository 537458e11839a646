/*
 * Binds a program to the process's own streams: results go through a descriptor-backed stream,
 * errors through std::cerr, and the dialogue is handed on as a callback.
 */
#include "terminal/run_program.hpp"

#include <unistd.h>

#include <iostream>
#include <ostream>

#include "console/command_line.hpp"
#include "terminal/descriptor_streams.hpp"
#include "terminal/standard_streams.hpp"

namespace terminal {

int runProgram(const console::Program& program, int argc, const char* const* argv) {
  // Declared before the stream that points at it, so the buffer outlives the stream.
  DescriptorOutput standardOutput(STDOUT_FILENO);
  std::ostream output(&standardOutput);
  return console::answerCommandLineOrConverse(program, argc, argv, output, std::cerr,
                                              [&program](const console::Options& options) {
                                                return converseOnStandardStreams(program, options);
                                              });
}

}  // namespace terminal
