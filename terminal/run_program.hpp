#pragma once

#include "console/conversation.hpp"

namespace terminal {

// A whole console program: the command line answered on standard output and standard error, or
// else the dialogue on the standard streams. Gives the exit status.
int runProgram(const console::Program& program, int argc, const char* const* argv);

}  // namespace terminal
