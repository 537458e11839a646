#include "console/line_editor.hpp"

#include <histedit.h>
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

// The line being edited, for the signal handlers below; none between lines.
EditLine* lineBeingEdited = nullptr;

// Without SA_RESTART, so that a signal breaks off the wait for a key and the line is drawn again.
void handleWith(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// The editor's handlers for Ctrl-Z and for a resized terminal serve once a line: each gives itself
// up when it has run, and only the editor's own key reader, which this program does not use,
// puts them back. These take over for the rest of the line and do what the editor's do.
extern "C" void suspendEditing(int signal) {
  el_set(lineBeingEdited, EL_PREP_TERM, 0);
  std::signal(signal, SIG_DFL);
  sigset_t suspension;
  sigemptyset(&suspension);
  sigaddset(&suspension, signal);
  sigprocmask(SIG_UNBLOCK, &suspension, nullptr);
  // Stops the program here until it is continued.
  kill(getpid(), signal);
  handleWith(signal, suspendEditing);
  el_set(lineBeingEdited, EL_PREP_TERM, 1);
}

extern "C" void resizeEditing(int /*signal*/) {
  el_resize(lineBeingEdited);
}

// The program's own handling of the signals above, kept while a line is edited and put back
// afterwards.
class ResumingSignals {
 public:
  ResumingSignals() {
    for (std::size_t index = 0; index < kSignals.size(); ++index) {
      sigaction(kSignals[index], nullptr, &programs_[index]);
    }
  }
  ResumingSignals(const ResumingSignals&) = delete;
  ResumingSignals& operator=(const ResumingSignals&) = delete;
  ~ResumingSignals() {
    for (std::size_t index = 0; index < kSignals.size(); ++index) {
      sigaction(kSignals[index], &programs_[index], nullptr);
    }
  }

  // Where the editor's handler has given itself up, installs the one above.
  static void takeOver() {
    for (std::size_t index = 0; index < kSignals.size(); ++index) {
      struct sigaction current {};
      sigaction(kSignals[index], nullptr, &current);
      if (current.sa_handler == SIG_DFL) {
        handleWith(kSignals[index], kHandlers[index]);
      }
    }
  }

 private:
  static constexpr std::array<int, 2> kSignals = {SIGTSTP, SIGWINCH};
  static constexpr std::array<void (*)(int), 2> kHandlers = {suspendEditing, resizeEditing};
  std::array<struct sigaction, 2> programs_{};
};

// Keys read from the terminal a byte at a time and decoded in the character type of the moment.
// Bytes that form no character are not dropped, as the editor's own reader would drop them: each
// such sequence becomes one replacement character, shown and edited like any other, so that no key
// a person types goes missing from the answer.
class KeyReader {
 public:
  // `interrupted` runs each time a signal breaks off the wait for a key.
  KeyReader(int descriptor, std::function<void()> interrupted)
      : descriptor_(descriptor), interrupted_(std::move(interrupted)) {}

  // 1 with the next key in `key`, 0 at the end of the input, -1 with errno set when it cannot be
  // read: as the editor expects of a reader.
  int next(wchar_t& key) {
    std::size_t count = 0;
    if (carried_) {
      bytes_[count++] = *std::exchange(carried_, std::nullopt);
    } else if (const int got = readByte(bytes_[count++]); got != 1) {
      return got;
    }
    for (;;) {
      std::mbstate_t state{};
      switch (std::mbrtowc(&key, bytes_.data(), count, &state)) {
        case kIncomplete:
          if (count < bytes_.size()) {
            if (const int got = readByte(bytes_[count++]); got != 1) {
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

  int readByte(char& byte) const {
    ssize_t got = 0;
    while ((got = ::read(descriptor_, &byte, 1)) < 0 && errno == EINTR) {
      interrupted_();
    }
    return static_cast<int>(got);
  }

  int descriptor_;
  std::function<void()> interrupted_;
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
    // Ctrl-C and the like restore the terminal before they end the program as they always do.
    el_set(editor_, EL_SIGNAL, 1);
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
    // The editor shows the prompt before it takes the terminal over; keys typed in between would
    // be echoed twice, once by the terminal and once by the editor. So it takes it over first.
    el_set(editor_, EL_PREP_TERM, 1);
    int length = 0;
    const char* line = nullptr;
    int failure = 0;
    {
      const ResumingSignals programsHandling;
      lineBeingEdited = editor_;
      line = el_gets(editor_, &length);
      failure = errno;
      lineBeingEdited = nullptr;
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

  static int readKey(EditLine* editor, wchar_t* key) {
    // A signal may also come between two reads, where it breaks nothing off.
    ResumingSignals::takeOver();
    return of(editor).keys_.next(*key);
  }

  TerminalOutput& screen_;
  // After a signal (the program suspended and continued, the terminal resized) the line is drawn
  // again, as the editor's own key reader does.
  KeyReader keys_{STDIN_FILENO, [this] {
                    ResumingSignals::takeOver();
                    el_set(editor_, EL_REFRESH);
                  }};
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
