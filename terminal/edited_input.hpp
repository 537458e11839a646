#pragma once

#include <histedit.h>
#include <unistd.h>

#include <exception>
#include <optional>
#include <streambuf>
#include <string>

#include "terminal/key_reader.hpp"
#include "terminal/terminal_output.hpp"
#include "terminal/terminal_takeover.hpp"
#include "terminal/unwaited_keys.hpp"

namespace terminal {

// Answers read a line at a time through libedit from standard input, with the prompt `screen`
// held back shown by the editor, which writes through the screen's own C stream. Up and Down
// recall the answers given earlier (kept in memory only). A line that cannot be read throws
// std::system_error with the system's reason.
//
// The terminal stays in the editor's modes for as long as this object lives, between lines too:
// `terminal` gives the user's back when it ends.
class EditedInput : public std::streambuf {
 public:
  EditedInput(const char* programName, TerminalOutput& screen, TerminalTakeover& terminal);
  EditedInput(const EditedInput&) = delete;
  EditedInput& operator=(const EditedInput&) = delete;
  ~EditedInput() override;

  // False when the editor could not be set up.
  [[nodiscard]] bool ready() const { return editor_ != nullptr && history_ != nullptr; }

 protected:
  int_type underflow() override;

 private:
  static unsigned char endOrDelete(EditLine* editor, int key);
  static EditedInput& of(EditLine* editor);
  static char* promptOf(EditLine* editor);
  static int readKey(EditLine* editor, wchar_t* key);

  std::optional<char> readByte();
  void actOnNotedSignals();
  void redrawResized();
  [[nodiscard]] int columnsBeforeCursor() const;

  TerminalOutput& screen_;
  TerminalTakeover& terminal_;
  UnwaitedKeys unwaitedKeys_{STDIN_FILENO};
  KeyReader keys_{[this] { return readByte(); }};
  // For as long as one line is edited.
  std::optional<TerminalTakeover::EditedLine> editedLine_;
  // What stopped the key reader. libedit is C: nothing may be thrown through it, so the failure
  // waits here until el_gets() has returned, and is thrown then.
  std::exception_ptr keyFailure_;
  EditLine* editor_;
  History* history_;
  std::string prompt_;
  std::string line_;
};

}  // namespace terminal
