#pragma once

#include <iosfwd>
#include <span>
#include <variant>

#include "console/conversation.hpp"

namespace console {

// Answers the command line where it asks for something other than the dialogue: --help or -h
// writes the usage text, --version the version; both to `output`, status 0. Any other argument
// but --explain (and, for a program with a practice, --practice[=KINDS], --seed=N and
// --questions=N, the last two only with --practice) is refused on `errors`, status 2. When the
// dialogue is to run: the options it runs with. Standard input is never read here.
std::variant<int, Options> answerCommandLine(const Program& program,
                                             std::span<const char* const> arguments,
                                             std::ostream& output, std::ostream& errors);

// The arguments that follow the program's name in `argv`; none when not even the name is given.
std::span<const char* const> argumentsAfterName(int argc, const char* const* argv);

// The command line answered on `output` and `errors`, or else the dialogue, which `converse` holds
// with the options the command line gave: each front end passes its own streams and its own way
// of conversing. Gives the exit status.
template <typename Conversation>
int answerCommandLineOrConverse(const Program& program, int argc, const char* const* argv,
                                std::ostream& output, std::ostream& errors, Conversation converse) {
  const auto decided = answerCommandLine(program, argumentsAfterName(argc, argv), output, errors);
  if (const auto* options = std::get_if<Options>(&decided)) {
    return converse(*options);
  }
  return std::get<int>(decided);
}

}  // namespace console
