#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "screen_model.hpp"

namespace testing_support {

// A program and its arguments.
using Command = std::vector<std::string>;

struct Finished {
  int exitStatus = -1;  // the status passed to exit(), or -1 when the program did not exit
  std::string output;
  std::string errors;
  long inputOffset = -1;  // with Input::file: how far the program had read into the file
};

enum class Input { piped, file, closed, directory };
enum class Output { captured, devFull, closed };

struct Streams {
  Input input = Input::piped;
  std::string inputFile;     // with Input::file
  bool repeatInput = false;  // with Input::piped: write the input again and again, while read
  Output output = Output::captured;
};

// Endless answers written to the program, which writes to `output`.
inline Streams endlessInputWritingTo(Output output) {
  Streams streams;
  streams.repeatInput = true;
  streams.output = output;
  return streams;
}

inline Streams inputFrom(Input input) {
  Streams streams;
  streams.input = input;
  return streams;
}

// Runs `command` with `input` written to its standard input through a pipe, or with standard
// input and output set up as `streams` says, and collects what it writes.
Finished run(const Command& command, std::string_view input, const Streams& streams = {});

inline Finished runPiped(const std::string& program, std::string_view input) {
  return run({program}, input);
}

// The program at the path in the environment variable `variable`, when it is set, else
// `builtPath`: the same tests can then run against another build of the programs.
std::string programPath(const char* variable, const char* builtPath);

// Each line break in `text` as a carriage return and a line feed: as a terminal shows the text, and
// as a Windows console program writes it.
std::string withCrLf(std::string_view text);

// `program` running on a pseudo-terminal, driven like a person at the keyboard.
class TerminalSession {
 public:
  // Where the program's standard output goes: to the terminal, or to a pipe of the test's.
  enum class Output { terminal, pipe };
  // Where the program's standard input comes from: the terminal it writes to, a second terminal
  // of its own (standard error then goes to a pipe of the test's), or nowhere (closed).
  enum class Input { terminal, ownTerminal, closed };

  struct Setup {
    Output output = Output::terminal;
    Input input = Input::terminal;
    std::vector<std::string> environment;  // NAME=value settings for the program
    std::vector<std::string> arguments;    // given to the program after its name
    int columns = 80;                      // the terminal's width; it is 24 rows high
    std::vector<int> blockedSignals;       // blocked when the program starts, as by its parent
    // Whether the terminal is the controlling terminal of the program's session, which the
    // program leads; a daemon's session has none.
    bool controllingTerminal = true;
  };

  explicit TerminalSession(const std::string& program, Output output = Output::terminal);
  TerminalSession(const std::string& program, const Setup& setup);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Waits until everything the terminal has shown ends with `text`, shown from the `from`th byte
  // of screen() on. False on a timeout.
  bool waitForScreenToEndWith(std::string_view text, std::size_t from = 0);
  // Typed on the terminal the program reads from.
  void type(std::string_view keys) const;
  // With Input::ownTerminal: that terminal goes away, as when its connection is lost.
  void hangUpInput();
  // Sends the program `signal`, as the terminal does when it is resized, for instance.
  void sendSignal(int signal) const;
  // Waits until the program has taken every key typed and waits again (or has stopped or ended):
  // the terminal holds no key unread, and every process in the terminal's foreground group
  // sleeps. Keys count as unread only once their line is complete where the terminal gathers
  // lines (the editor's keys are read as they come). False on a timeout.
  bool waitUntilIdle();
  // The terminal gets `columns` wide, and tells the program so, as a window that is resized. What
  // the program writes for the keys typed so far is laid out at the old width first.
  void resize(int columns);
  // The same at once, whatever the program is doing: what it writes from now on is laid out at the
  // new width, as a terminal lays out what it reads after the resize.
  void resizeAtOnce(int columns);
  // Waits until the screen shows exactly `text` (see ScreenModel::text()) with more than the
  // first `from` bytes of screen() shown. False on a timeout.
  bool waitForScreenToShow(std::string_view text, std::size_t from = 0);
  // Waits until what the screen shows (see ScreenModel::text()) ends with `text`. False on a
  // timeout.
  bool waitForShownToEndWith(std::string_view text);
  // Waits until everything the terminal has shown holds `text` from its `from`th byte on. False on
  // a timeout.
  bool waitForScreenToHold(std::string_view text, std::size_t from);
  // What the screen shows now: everything shown so far as a terminal lays it out.
  [[nodiscard]] std::string shown() const { return shown_.text(); }
  // Waits for the program to end; its exit status, or -1 when it did not exit by itself (see
  // endingSignal()) or did not end in time and was killed.
  int waitForExit();
  // Once the program has ended: the signal that ended it, or 0.
  [[nodiscard]] int endingSignal() const { return endingSignal_; }
  // The terminal's modes as the program left them: the local flags (ECHO, ICANON, ...).
  [[nodiscard]] unsigned int localModes() const;
  // Everything shown so far: the program's output mixed with the echo of what was typed.
  [[nodiscard]] const std::string& screen() const { return screen_; }
  // With Output::pipe, once the program has ended: all it wrote to standard output.
  [[nodiscard]] std::string pipedOutput() const;
  // With Input::ownTerminal, once the program has ended: all it wrote to standard error.
  [[nodiscard]] std::string pipedErrors() const;

 private:
  bool readMore(std::chrono::steady_clock::time_point deadline);
  // Reads everything the program has written by now.
  void readWritten();
  [[nodiscard]] bool idle() const;

  int terminal_ = -1;
  int inputTerminal_ = -1;
  int pipedOutput_ = -1;
  int pipedErrors_ = -1;
  pid_t child_ = -1;
  int endingSignal_ = 0;
  std::string screen_;
  ScreenModel shown_;
};

}  // namespace testing_support
