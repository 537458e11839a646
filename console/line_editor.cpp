#include "console/line_editor.hpp"

#include <histedit.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <iostream>
#include <istream>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>

#include "console/descriptor_streams.hpp"
#include "console/dialogue.hpp"

namespace console {
namespace {

// Output to a terminal that holds back the unfinished last line when flushed. The dialogue
// flushes right before it reads, so that line is the prompt of the answer about to be read: the
// line editor takes it and shows it itself. A line break completes whatever is held. Text comes
// in pieces (the dialogue gathers it), never a character at a time.
class TerminalOutput : public std::streambuf {
 public:
  explicit TerminalOutput(int descriptor) noexcept : terminal_(descriptor) {}

  std::string takeUnfinishedLine() { return std::exchange(unfinished_, {}); }

 protected:
  std::streamsize xsputn(const char_type* text, std::streamsize count) override {
    unfinished_.append(text, static_cast<std::size_t>(count));
    return count;
  }

  int sync() override {
    const std::size_t lineEnd = unfinished_.rfind('\n');
    if (lineEnd != std::string::npos) {
      terminal_.sputn(unfinished_.data(), static_cast<std::streamsize>(lineEnd + 1));
      unfinished_.erase(0, lineEnd + 1);
    }
    return 0;
  }

 private:
  DescriptorOutput terminal_;
  std::string unfinished_;
};

// What the handlers below note while a line is edited, for the key reader to act on before it
// waits again. A handler that drew or changed the terminal itself would do it in the middle of
// whatever the editor was writing; a noted signal waits for the moment between two keys.
volatile std::sig_atomic_t terminalResized = 0;
volatile std::sig_atomic_t suspensionAsked = 0;

extern "C" void noteResize(int /*signal*/) {
  terminalResized = 1;
}

extern "C" void noteSuspension(int /*signal*/) {
  suspensionAsked = 1;
}

// The terminal's modes before the editor took it over, and the program's own handling of the
// signals that end it: Ctrl-C and the like leave the terminal as they found it.
termios modesBeforeEditing{};
constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};
std::array<struct sigaction, kEndingSignals.size()> programsEndings{};

extern "C" void restoreTerminalAndEnd(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &modesBeforeEditing);
  for (std::size_t index = 0; index < kEndingSignals.size(); ++index) {
    if (kEndingSignals[index] == signal) {
      sigaction(signal, &programsEndings[index], nullptr);
    }
  }
  // Blocked until this handler returns, then handled as the program handles it.
  kill(getpid(), signal);
}

// While a line is edited, the program alone handles Ctrl-Z and a resized terminal, and only
// notes them: they stay blocked but for the wait for a key, which unblocks them in the same step
// as it starts (ppoll), so none can come between the last look at what was noted and the wait.
// Everything is put back as the program had it when the line ends.
class SignalsOwnedByTheLine {
 public:
  SignalsOwnedByTheLine() {
    sigset_t owned;
    sigemptyset(&owned);
    for (const int signal : kOwnedSignals) {
      sigaddset(&owned, signal);
    }
    sigprocmask(SIG_BLOCK, &owned, &programsMask_);
    whileWaiting_ = programsMask_;
    for (std::size_t index = 0; index < kOwnedSignals.size(); ++index) {
      sigdelset(&whileWaiting_, kOwnedSignals[index]);
      handle(kOwnedSignals[index], kNoters[index], &programsOwned_[index]);
    }
    terminalResized = 0;
    suspensionAsked = 0;
    tcgetattr(STDIN_FILENO, &modesBeforeEditing);
    for (std::size_t index = 0; index < kEndingSignals.size(); ++index) {
      sigaction(kEndingSignals[index], nullptr, &programsEndings[index]);
      // An ignored signal stays ignored.
      if (programsEndings[index].sa_handler != SIG_IGN) {
        handle(kEndingSignals[index], restoreTerminalAndEnd, nullptr);
      }
    }
  }
  SignalsOwnedByTheLine(const SignalsOwnedByTheLine&) = delete;
  SignalsOwnedByTheLine& operator=(const SignalsOwnedByTheLine&) = delete;
  ~SignalsOwnedByTheLine() {
    for (std::size_t index = 0; index < kEndingSignals.size(); ++index) {
      sigaction(kEndingSignals[index], &programsEndings[index], nullptr);
    }
    for (std::size_t index = 0; index < kOwnedSignals.size(); ++index) {
      sigaction(kOwnedSignals[index], &programsOwned_[index], nullptr);
    }
    // A signal still pending now meets the program's own handling.
    sigprocmask(SIG_SETMASK, &programsMask_, nullptr);
  }

  // Waits until `descriptor` has a key to read or a noted signal has come: 1, 0 after a
  // signal, -1 with errno set on a failure.
  [[nodiscard]] int waitForKey(int descriptor) const {
    pollfd key{descriptor, POLLIN, 0};
    if (ppoll(&key, 1, nullptr, &whileWaiting_) >= 0) {
      return 1;
    }
    return errno == EINTR ? 0 : -1;
  }

  // Stops the program as Ctrl-Z does without an editor, and comes back when it is continued.
  static void suspend() {
    struct sigaction ours {};
    sigaction(SIGTSTP, nullptr, &ours);
    std::signal(SIGTSTP, SIG_DFL);
    kill(getpid(), SIGTSTP);
    sigset_t suspension;
    sigemptyset(&suspension);
    sigaddset(&suspension, SIGTSTP);
    // The stop, held back until now, happens here.
    sigprocmask(SIG_UNBLOCK, &suspension, nullptr);
    sigprocmask(SIG_BLOCK, &suspension, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
  }

 private:
  static constexpr std::array<int, 2> kOwnedSignals = {SIGTSTP, SIGWINCH};
  static constexpr std::array<void (*)(int), 2> kNoters = {noteSuspension, noteResize};

  static void handle(int signal, void (*handler)(int), struct sigaction* programs) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, programs);
  }

  sigset_t programsMask_{};
  sigset_t whileWaiting_{};
  std::array<struct sigaction, kOwnedSignals.size()> programsOwned_{};
};

// Keys read from the terminal a byte at a time and decoded in the character type of the moment.
// Bytes that form no character are not dropped, as the editor's own reader would drop them: each
// such sequence becomes one replacement character, shown and edited like any other, so that no key
// a person types goes missing from the answer.
class KeyReader {
 public:
  // `readByte` reads one byte as read(2) does.
  explicit KeyReader(std::function<int(char&)> readByte) : readByte_(std::move(readByte)) {}

  // 1 with the next key in `key`, 0 at the end of the input, -1 with errno set when it cannot be
  // read: as the editor expects of a reader.
  int next(wchar_t& key) {
    std::size_t count = 0;
    if (carried_) {
      bytes_[count++] = *std::exchange(carried_, std::nullopt);
    } else if (const int got = readByte_(bytes_[count++]); got != 1) {
      return got;
    }
    for (;;) {
      std::mbstate_t state{};
      switch (std::mbrtowc(&key, bytes_.data(), count, &state)) {
        case kIncomplete:
          if (count < bytes_.size()) {
            if (const int got = readByte_(bytes_[count++]); got != 1) {
              return got;
            }
            continue;
          }
          break;
        case kInvalid:
          // The byte that broke a sequence may start a character of its own.
          if (count > 1) {
            carried_ = bytes_[count - 1];
          }
          break;
        default:
          return 1;
      }
      key = kReplacement;
      return 1;
    }
  }

 private:
  static constexpr std::size_t kInvalid = static_cast<std::size_t>(-1);
  static constexpr std::size_t kIncomplete = static_cast<std::size_t>(-2);
  static constexpr wchar_t kReplacement = L'\uFFFD';

  std::function<int(char&)> readByte_;
  std::array<char, MB_LEN_MAX> bytes_{};
  std::optional<char> carried_;
};

// Answers read a line at a time through libedit, with the held-back prompt shown by the editor.
class EditedInput : public std::streambuf {
 public:
  EditedInput(const char* programName, TerminalOutput& screen)
      : screen_(screen),
        editor_(el_init(programName, stdin, stdout, stderr)),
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
  }
  EditedInput(const EditedInput&) = delete;
  EditedInput& operator=(const EditedInput&) = delete;
  ~EditedInput() override {
    if (editor_ != nullptr) {
      el_end(editor_);
    }
    if (history_ != nullptr) {
      history_end(history_);
    }
  }

  // False when the editor could not be set up.
  [[nodiscard]] bool ready() const { return editor_ != nullptr && history_ != nullptr; }

 protected:
  int_type underflow() override {
    prompt_ = screen_.takeUnfinishedLine();
    int length = 0;
    const char* line = nullptr;
    int failure = 0;
    {
      const SignalsOwnedByTheLine signals;
      signals_ = &signals;
      // The editor shows the prompt before it takes the terminal over; keys typed in between
      // would be echoed twice, once by the terminal and once by the editor. So it takes it over
      // first.
      el_set(editor_, EL_PREP_TERM, 1);
      line = el_gets(editor_, &length);
      failure = errno;
      signals_ = nullptr;
    }
    if (line == nullptr || length <= 0) {
      if (length < 0) {
        throw std::system_error(failure, std::generic_category(), "el_gets");
      }
      return traits_type::eof();
    }
    line_.assign(line, static_cast<std::size_t>(length));
    if (!std::all_of(line_.begin(), line_.end(),
                     [](char character) { return isBlank(character); })) {
      HistEvent event;
      history(history_, &event, H_ENTER, line_.c_str());
    }
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_.front());
  }

 private:
  static constexpr int kRemembered = 500;

  // Ctrl-D: on an empty line the end of the input, shown as nothing, as a terminal shows it
  // without an editor; elsewhere it deletes the character under the cursor.
  static unsigned char endOrDelete(EditLine* editor, int /*key*/) {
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

  static EditedInput& of(EditLine* editor) {
    EditedInput* self = nullptr;
    el_get(editor, EL_CLIENTDATA, &self);
    return *self;
  }

  static char* promptOf(EditLine* editor) { return of(editor).prompt_.data(); }

  static int readKey(EditLine* editor, wchar_t* key) { return of(editor).keys_.next(*key); }

  // A byte of the next key, once every signal noted before it has been acted on.
  int readByte(char& byte) {
    for (;;) {
      if (suspensionAsked != 0) {
        suspensionAsked = 0;
        el_set(editor_, EL_PREP_TERM, 0);
        SignalsOwnedByTheLine::suspend();
        el_set(editor_, EL_PREP_TERM, 1);
        // Continued, the cursor stands where the shell left it, on a line of its own.
        el_resize(editor_);
        el_set(editor_, EL_REFRESH);
      }
      if (terminalResized != 0) {
        terminalResized = 0;
        redrawResized();
      }
      const int waited = signals_->waitForKey(STDIN_FILENO);
      if (waited < 0) {
        return -1;
      }
      if (waited > 0) {
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got >= 0 || errno != EINTR) {
          return static_cast<int>(got);
        }
      }
    }
  }

  // Draws the prompt and the line again where they stand. The terminal has already laid them out
  // at the new width, as terminals that rewrap their lines do (tmux, and most that people use
  // today): the cursor is as many rows below the prompt's start as the columns before it fill
  // at the new width, except at the line's end, where it stays right after the last character,
  // on that character's row even when the line fills the row exactly. The editor's own redraw
  // starts wherever the cursor is, so the cursor first goes back to the prompt's start.
  void redrawResized() {
    winsize size{};
    int rowsUp = 0;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
      const LineInfoW* line = el_wline(editor_);
      const int columns = columnsBeforeCursor();
      rowsUp = line->cursor == line->lastchar && columns > 0 ? (columns - 1) / size.ws_col
                                                             : columns / size.ws_col;
    }
    const std::string back = (rowsUp > 0 ? "\x1b[" + std::to_string(rowsUp) + "A" : "") + "\r";
    // Through the editor's own output, which its redraw flushes.
    std::fputs(back.c_str(), stdout);
    el_resize(editor_);
    el_set(editor_, EL_REFRESH);
  }

  // The columns the prompt and the line before the cursor fill on the screen. The prompts are the
  // programs' own texts, in ASCII: a byte a column.
  [[nodiscard]] int columnsBeforeCursor() const {
    const LineInfoW* line = el_wline(editor_);
    return std::accumulate(line->buffer, line->cursor, static_cast<int>(prompt_.size()),
                           [](int columns, wchar_t character) {
                             // A control character shows as ^ and a letter.
                             const int width = wcwidth(character);
                             return columns + (width < 0 ? 2 : width);
                           });
  }

  TerminalOutput& screen_;
  KeyReader keys_{[this](char& byte) { return readByte(byte); }};
  const SignalsOwnedByTheLine* signals_ = nullptr;
  EditLine* editor_;
  History* history_;
  std::string prompt_;
  std::string line_;
};

// True when each byte is a character of its own, as in Latin-1.
bool decodesEveryByte() {
  for (int value = 0; value <= UCHAR_MAX; ++value) {
    const char byte = static_cast<char>(value);
    std::mbstate_t state{};
    wchar_t character = 0;
    if (std::mbrtowc(&character, &byte, 1, &state) > 1) {
      return false;
    }
  }
  return true;
}

// Sets the character type the editor decodes keys, measures and shows characters with: the user's
// own, unless bytes above 127 stand for no character in it (the C or POSIX locale, often left in
// place where no language was ever set). Terminals send UTF-8 today, so UTF-8 serves there, and a
// key such as é stays one character that Backspace takes back whole. False when no character type
// will do.
bool chooseCharacterType() {
  std::setlocale(LC_CTYPE, "");
  if (MB_CUR_MAX > 1 || decodesEveryByte()) {
    return true;
  }
  return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
}

}  // namespace

std::optional<int> converseThroughLineEditor(const Program& program, const Options& options) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0 || !chooseCharacterType()) {
    return std::nullopt;
  }
  const std::string name(program.name);
  TerminalOutput screen(STDOUT_FILENO);
  EditedInput answers(name.c_str(), screen);
  if (!answers.ready()) {
    return std::nullopt;
  }
  std::istream input(&answers);
  std::ostream output(&screen);
  return converse(program, options, input, output, std::cerr, Screen::terminal);
}

}  // namespace console
