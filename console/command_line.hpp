#pragma once

#include <iosfwd>
#include <optional>
#include <span>

#include "console/conversation.hpp"

namespace console {

// Answers the command line where it asks for something other than the dialogue: --help or -h
// writes the usage text, --version the version; both to `output`, status 0. Any other argument
// is refused on `errors`, status 2. Nothing when the dialogue is to run. Standard input is never
// read here.
std::optional<int> answerCommandLine(const Program& program, std::span<const char* const> arguments,
                                     std::ostream& output, std::ostream& errors);

// A whole console program: the command line answered, or else the dialogue on the standard
// streams. Gives the exit status.
int runProgram(const Program& program, int argc, const char* const* argv);

}  // namespace console
