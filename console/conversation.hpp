#pragma once

#include <iosfwd>
#include <string_view>

#include "console/dialogue.hpp"

namespace console {

// A console program: a banner, then the same cycle of prompts and answers again and again.
struct Program {
  std::string_view name;
  std::string_view banner;
  void (*cycle)(Dialogue&);
};

// Runs `program` until its input ends and returns the exit status.
//
// The end of the input, met where an answer should begin, ends the conversation at once with a
// line break, so that whatever comes next starts on a fresh line: status 0. Output that cannot be
// written stops it at once too, with a line on `errors`: status 1.
int converse(const Program& program, std::istream& input, std::ostream& output,
             std::ostream& errors);

// converse() on the process's standard streams.
int converseOnStandardStreams(const Program& program);

}  // namespace console
