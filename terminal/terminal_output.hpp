#pragma once

#include <cstdio>
#include <streambuf>
#include <string>

namespace terminal {

// Output to a terminal that holds back the unfinished last line when flushed. The dialogue
// flushes right before it reads, so that line is the prompt of the answer about to be read: the
// line editor takes it and shows it itself. A line break completes whatever is held. Text comes
// in pieces (the dialogue gathers it), never a character at a time.
//
// The terminal is written through one C stream, the one the line editor writes through too, so
// that what each writes reaches the terminal in the order it was written. A write that fails
// throws std::system_error with the system's reason.
class TerminalOutput : public std::streambuf {
 public:
  explicit TerminalOutput(std::FILE* terminal) noexcept : terminal_(terminal) {}

  // The C stream every write to the terminal goes through.
  [[nodiscard]] std::FILE* stream() const noexcept { return terminal_; }

  std::string takeUnfinishedLine();

 protected:
  std::streamsize xsputn(const char_type* text, std::streamsize count) override;
  int sync() override;

 private:
  std::FILE* terminal_;
  // Everything written and not yet passed to the terminal: after a flush, the unfinished line.
  std::string notYetWritten_;
};

}  // namespace terminal
