/*
 * Gathers text in a string and passes on whole lines only when flushed, leaving the unfinished
 * last line for takeUnfinishedLine to hand over.
 */
#include "terminal/terminal_output.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

namespace terminal {

std::string TerminalOutput::takeUnfinishedLine() {
  return std::exchange(notYetWritten_, {});
}

std::streamsize TerminalOutput::xsputn(const char_type* text, std::streamsize count) {
  notYetWritten_.append(text, static_cast<std::size_t>(count));
  return count;
}

int TerminalOutput::sync() {
  // With "ab\nN: " held, the last break is at 2, so three characters go out and "N: " stays.
  const std::size_t lineEnd = notYetWritten_.rfind('\n');
  if (lineEnd == std::string::npos) {
    return 0;
  }
  const std::size_t length = lineEnd + 1;
  // Cleared so that a failure which sets no errno is not reported with an older reason.
  errno = 0;
  if (std::fwrite(notYetWritten_.data(), 1, length, terminal_) != length ||
      std::fflush(terminal_) != 0) {
    throw std::system_error(errno, std::generic_category(), "write");
  }
  notYetWritten_.erase(0, length);
  return 0;
}

}  // namespace terminal
