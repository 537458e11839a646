#include "terminal/edited_input.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <numeric>
#include <string>
#include <system_error>
#include <utility>

#include "console/dialogue.hpp"

namespace terminal {
namespace {

constexpr int kRemembered = 500;

}  // namespace

EditedInput::EditedInput(const char* programName, TerminalOutput& screen,
                         TerminalTakeover& terminal)
    : screen_(screen),
      terminal_(terminal),
      editor_(el_init(programName, stdin, screen.stream(), stderr)),
      history_(history_init()) {
  if (!ready()) {
    return;
  }
  HistEvent event;
  history(history_, &event, H_SETSIZE, kRemembered);
  el_set(editor_, EL_CLIENTDATA, this);
  el_set(editor_, EL_PROMPT, &EditedInput::promptOf);
  el_set(editor_, EL_EDITOR, "emacs");
  el_set(editor_, EL_HIST, history, history_);
  el_wset(editor_, EL_GETCFN, &EditedInput::readKey);
  // Wide names, which the editor keeps as they are; it would copy narrow ones and never free
  // the copies.
  el_wset(editor_, EL_ADDFN, L"end-or-delete", L"End the input on an empty line, else delete",
          &EditedInput::endOrDelete);
  el_wset(editor_, EL_BIND, L"^D", L"end-or-delete", nullptr);
  el_source(editor_, nullptr);
  // Between two lines libedit puts the terminal in its modes for running commands, the user's
  // line mode. There the terminal itself would take the keys typed ahead of the next prompt: it
  // would echo them in the middle of the answer, apply Backspace to them, and turn Ctrl-D into its
  // end-of-file mark, which the editor then reads as no Ctrl-D at all. So those modes are made the
  // editor's own, now and for as long as the editor lives (after the user's ~/.editrc, which could
  // say otherwise): every key reaches the next line as if typed there.
  el_wset(editor_, EL_SETTY, L"-x", L"-icanon", L"-echo", L"-iexten", L"+inlcr", nullptr);
}

EditedInput::~EditedInput() {
  if (editor_ != nullptr) {
    // libedit would give the terminal back its modes discarding every key typed ahead for
    // whoever reads next; the takeover gives them back keeping the keys.
    el_set(editor_, EL_EDITMODE, 0);
    el_end(editor_);
  }
  if (history_ != nullptr) {
    history_end(history_);
  }
}

EditedInput::int_type EditedInput::underflow() {
  prompt_ = screen_.takeUnfinishedLine();
  editedLine_.emplace(terminal_);
  int length = 0;
  const char* const line = el_gets(editor_, &length);
  const int failure = errno;
  editedLine_.reset();
  if (keyFailure_) {
    std::rethrow_exception(std::exchange(keyFailure_, nullptr));
  }
  if (line == nullptr || length <= 0) {
    if (length < 0) {
      throw std::system_error(failure, std::generic_category(), "el_gets");
    }
    return traits_type::eof();
  }
  line_.assign(line, static_cast<std::size_t>(length));
  if (!std::all_of(line_.begin(), line_.end(),
                   [](char character) { return console::isBlank(character); })) {
    HistEvent event;
    history(history_, &event, H_ENTER, line_.c_str());
  }
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(line_.front());
}

// Ctrl-D: on an empty line the end of the input, shown as nothing, as a terminal shows it without
// an editor; elsewhere it deletes the character under the cursor.
unsigned char EditedInput::endOrDelete(EditLine* editor, int /*key*/) {
  const LineInfo* line = el_line(editor);
  if (line->buffer == line->lastchar) {
    return CC_EOF;
  }
  if (line->cursor == line->lastchar) {
    return CC_NORM;
  }
  el_cursor(editor, 1);
  el_deletestr(editor, 1);
  return CC_REFRESH;
}

EditedInput& EditedInput::of(EditLine* editor) {
  EditedInput* self = nullptr;
  el_get(editor, EL_CLIENTDATA, &self);
  return *self;
}

char* EditedInput::promptOf(EditLine* editor) {
  return of(editor).prompt_.data();
}

// As libedit asks of a reader: 1 with the key, 0 at the end of the input, -1 with errno set on a
// failure, whose exception is kept for underflow().
int EditedInput::readKey(EditLine* editor, wchar_t* key) {
  EditedInput& self = of(editor);
  try {
    const auto next = self.keys_.next();
    if (!next) {
      return 0;
    }
    *key = *next;
    return 1;
  } catch (const std::system_error& failure) {
    self.keyFailure_ = std::current_exception();
    errno = failure.code().value();
  } catch (...) {
    self.keyFailure_ = std::current_exception();
    errno = EIO;
  }
  return -1;
}

// A byte of the next key, once every signal noted before it has been acted on.
std::optional<char> EditedInput::readByte() {
  for (;;) {
    actOnNotedSignals();
    if (editedLine_->waitForKey(STDIN_FILENO)) {
      char byte = 0;
      const ssize_t got = ::read(unwaitedKeys_.descriptor(), &byte, 1);
      if (got > 0) {
        return byte;
      }
      if (got == 0) {
        return std::nullopt;
      }
      // EAGAIN: the key the wait saw was discarded since, by Ctrl-Z perhaps, whose stop is
      // pending until the next wait.
      if (errno != EINTR && errno != EAGAIN) {
        throw std::system_error(errno, std::generic_category(), "read");
      }
    }
  }
}

void EditedInput::actOnNotedSignals() {
  if (terminal_.takeContinuation()) {
    // The cursor stands where the shell left it, on a line of its own.
    el_resize(editor_);
    el_set(editor_, EL_REFRESH);
  }
  if (terminal_.takeResize()) {
    redrawResized();
  }
}

// Draws the prompt and the line again where they stand. The terminal has already laid them out at
// the new width, as terminals that rewrap their lines do (tmux, and most that people use today):
// the cursor is as many rows below the prompt's start as the columns before it fill at the new
// width, except at the line's end, where it stays right after the last character, on that
// character's row even when the line fills the row exactly. The editor's own redraw starts
// wherever the cursor is, so the cursor first goes back to the prompt's start.
void EditedInput::redrawResized() {
  winsize size{};
  int rowsUp = 0;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    const LineInfoW* line = el_wline(editor_);
    const int columns = columnsBeforeCursor();
    rowsUp = line->cursor == line->lastchar && columns > 0 ? (columns - 1) / size.ws_col
                                                           : columns / size.ws_col;
  }
  const std::string back = (rowsUp > 0 ? "\x1b[" + std::to_string(rowsUp) + "A" : "") + "\r";
  // Through the stream the editor writes through, which its redraw flushes. A terminal that
  // refuses it refuses the redraw too, as libedit's own writes go unchecked; the dialogue's next
  // write reports the failure.
  std::fputs(back.c_str(), screen_.stream());
  el_resize(editor_);
  el_set(editor_, EL_REFRESH);
}

// The columns the prompt and the line before the cursor fill on the screen. The prompts are the
// programs' own texts, in ASCII: a byte a column.
int EditedInput::columnsBeforeCursor() const {
  const LineInfoW* line = el_wline(editor_);
  return std::accumulate(line->buffer, line->cursor, static_cast<int>(prompt_.size()),
                         [](int columns, wchar_t character) {
                           // A control character shows as ^ and a letter.
                           const int width = wcwidth(character);
                           return columns + (width < 0 ? 2 : width);
                         });
}

}  // namespace terminal
