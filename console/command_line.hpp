#pragma once

#include <iosfwd>
#include <span>
#include <variant>

#include "console/conversation.hpp"

namespace console {

// Answers the command line where it asks for something other than the dialogue: --help or -h
// writes the usage text, --version the version; both to `output`, status 0. Any other argument
// but --explain is refused on `errors`, status 2. When the dialogue is to run: the options it
// runs with. Standard input is never read here.
std::variant<int, Options> answerCommandLine(const Program& program,
                                             std::span<const char* const> arguments,
                                             std::ostream& output, std::ostream& errors);

// The arguments that follow the program's name in `argv`; none when not even the name is given.
std::span<const char* const> argumentsAfterName(int argc, const char* const* argv);

// A whole console program: the command line answered, or else the dialogue on the standard
// streams. Gives the exit status.
int runProgram(const Program& program, int argc, const char* const* argv);

}  // namespace console
