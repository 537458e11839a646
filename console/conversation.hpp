#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/dialogue.hpp"

namespace console {

// What --practice, --seed and --questions ask for: the kinds of question, each an index into the
// program's Practice::kinds (all of them when none is named), the seed that fixes the questions
// (a new one each time without it), and how many questions to ask before ending (no end without
// it).
struct PracticeOptions {
  std::vector<std::size_t> kinds;
  std::optional<std::uint64_t> seed;
  std::optional<std::uint64_t> questions;
};

// What the command line asks of the dialogue.
struct Options {
  // --explain: each answer is followed by the working behind it, on lines that begin with four
  // blanks, which no other line of the dialogue does.
  bool explain = false;
  // --practice: the program sets the questions instead of answering them.
  std::optional<PracticeOptions> practice = std::nullopt;
};

// A program's practice: the names of its kinds of question, and the session that asks them and
// checks the answers until the input ends (or the questions asked for are done), then writes a
// summary and returns.
struct Practice {
  std::span<const std::string_view> kinds;
  void (*practise)(Dialogue&, const PracticeOptions&);
};

// A console program: a banner, then the same cycle of prompts and answers again and again.
struct Program {
  std::string_view name;
  std::string_view banner;
  void (*cycle)(Dialogue&, const Options&);
  std::string_view summary;  // what the program does, for its usage text: lines of at most 80
  const Practice* practice = nullptr;  // none where the program sets no questions
};

// Whether the conversation's output and the reports of failures are shown on one screen, as at a
// terminal: a report there starts on a line of its own. Kept apart (a file, a pipe, the page), the
// output holds only what the program writes.
enum class OutputAndErrors { apart, onOneScreen };

// Runs `program` with `options` until its input ends and returns the exit status.
//
// The end of the input, met where an answer should begin, ends the conversation at once with a
// line break, so that whatever comes next starts on a fresh line: status 0. Input that cannot be
// read stops it too, after what was written so far has been delivered, and so does output that
// cannot be written: one line on `errors` ("numconv: write error: No space left on device"),
// status 1. With options.practice, the program's practice session takes the place of the banner
// and the cycles, and its return ends the conversation with status 0.
int converse(const Program& program, const Options& options, std::istream& input,
             std::ostream& output, std::ostream& errors,
             OutputAndErrors shown = OutputAndErrors::apart);

// One line in the manner of Unix tools: "numconv: read error: Bad file descriptor", or without
// the reason when there is none.
void reportFailure(std::ostream& errors, std::string_view programName, std::string_view failure,
                   std::error_code reason);

}  // namespace console
