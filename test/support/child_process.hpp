#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace testing_support {

struct Finished {
  int exitStatus = -1;  // the status passed to exit(), or -1 when the program did not exit
  std::string output;
  std::string errors;
};

enum class Output { captured, devFull, closed };

// Runs `program` with `input` written to its standard input through a pipe (again and again,
// for as long as the program reads, when `repeatInput`), and collects what it writes.
Finished runPiped(const std::string& program, std::string_view input,
                  Output output = Output::captured, bool repeatInput = false);

// `text` as a terminal shows it: each line break as a carriage return and a line feed.
std::string onTerminal(std::string_view text);

// `program` running on a pseudo-terminal, driven like a person at the keyboard.
class TerminalSession {
 public:
  explicit TerminalSession(const std::string& program);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Waits until everything the terminal has shown ends with `text`. False on a timeout.
  bool waitForScreenToEndWith(std::string_view text);
  void type(std::string_view keys) const;
  // Waits for the program to end; its exit status, or -1 when it did not exit by itself.
  int waitForExit();
  // Everything shown so far: the program's output mixed with the echo of what was typed.
  [[nodiscard]] const std::string& screen() const { return screen_; }

 private:
  bool readMore(std::chrono::steady_clock::time_point deadline);

  int terminal_ = -1;
  pid_t child_ = -1;
  std::string screen_;
};

}  // namespace testing_support
