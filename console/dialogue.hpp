#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace console {

// Thrown where an answer should begin but the input has ended.
class InputEnded : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "the input ended"; }
};
// Thrown once the input cannot be read. code() is the system's reason, or no error where it gave
// none.
class InputFailed : public std::system_error {
 public:
  explicit InputFailed(std::error_code reason = {}) : std::system_error(reason, "read") {}
};
// Thrown once output that was written could not be delivered. code() as above.
class OutputFailed : public std::system_error {
 public:
  explicit OutputFailed(std::error_code reason = {}) : std::system_error(reason, "write") {}
};

// The blanks that formatted input skips before a value: space, tab, line break, vertical tab,
// form feed and carriage return.
constexpr bool isBlank(int character) noexcept {
  return character == ' ' || (character >= '\t' && character <= '\r');
}

constexpr bool isDigit(int character) noexcept {
  return character >= '0' && character <= '9';
}

// The program's side of a console conversation: it writes texts and reads answers one character
// at a time.
//
// Output is flushed only right before a read that would wait for input: a person always sees the
// prompt they answer, while input that is already there (a pipe, a file, a line typed ahead) costs
// no flush and no system call per prompt. Once the input has ended it is never read again, as a
// terminal that reported the end once may block when asked a second time.
//
// The streams' buffers are used directly, and whatever they throw when a read or write fails
// becomes InputFailed or OutputFailed, with the system's reason when they carry one.
class Dialogue {
 public:
  Dialogue(std::istream& input, std::ostream& output) noexcept
      : input_(*input.rdbuf()), output_(*output.rdbuf()) {}
  Dialogue(const Dialogue&) = delete;
  Dialogue& operator=(const Dialogue&) = delete;

  void write(std::string_view text) {
    if (text.size() > pending_.size() - pendingLength_) {
      writeBeyondPending(text);
      return;
    }
    std::memcpy(pending_.data() + pendingLength_, text.data(), text.size());
    pendingLength_ += text.size();
  }
  void writeDecimal(std::int64_t value);

  // Writes out everything pending. Throws OutputFailed when it cannot.
  void flush();

  // True when nothing has been written yet or the last thing written was a line break.
  [[nodiscard]] bool atLineStart() const {
    return (pendingLength_ > 0 ? pending_[pendingLength_ - 1] : lastPassedOn_) == '\n';
  }

  // Skips blanks up to the first character of an answer. Throws InputEnded when the input ends
  // first.
  void skipToAnswer();

  // The character at hand, or kEnd once the input has ended. When it has to wait for input, it
  // flushes the output first, and throws OutputFailed if that fails. Throws InputFailed when the
  // input cannot be read.
  int peek() {
    return unread_ != received_.data() + receivedLength_
               ? std::char_traits<char>::to_int_type(*unread_)
               : receiveMore();
  }

  // Moves past the character that peek() returned and peeks at the one after it.
  int next() {
    ++unread_;
    return peek();
  }

  // Drops what is left of a word that was not a valid answer, up to the next blank.
  void discardRestOfWord();

  // How many characters of the input have been moved past so far.
  [[nodiscard]] std::uint64_t position() const {
    return movedPastBefore_ + static_cast<std::uint64_t>(unread_ - received_.data());
  }

  // The characters from the one at hand up to the next blank or the end of the input, at most
  // `most` of them, without moving past them: what the working shows of a word. Where the word
  // goes on beyond what has been received, it waits for more input as peek() does. `most` is at
  // most kMostPeeked.
  std::string_view peekWord(std::size_t most);

  static constexpr std::size_t kMostPeeked = 1024;

  static constexpr int kEnd = std::char_traits<char>::eof();

 private:
  // Moves the characters not yet moved past to the front and receives after them what the input
  // holds. Gives the character at hand, or kEnd where nothing more came: the input has ended.
  int receiveMore();
  // Reads into `into` what the input holds, at most `room` characters and at least one; waits, and
  // flushes the output first, only when it holds nothing yet. 0 once the input has ended: that is
  // kept, and the input never read again.
  std::size_t receive(char* into, std::size_t room);
  void writeBeyondPending(std::string_view text);
  void passPendingOn();
  void passOn(std::string_view text);

  std::streambuf& input_;
  std::streambuf& output_;
  bool inputEnded_ = false;
  // What the input stream had buffered, taken over in one piece, so that reading an answer
  // character by character costs no stream call per character.
  std::array<char, 8192> received_;
  std::size_t receivedLength_ = 0;
  const char* unread_ = received_.data();
  // How many characters came before the first one in received_.
  std::uint64_t movedPastBefore_ = 0;
  // Texts are gathered here and passed on to the output stream in large pieces: a cycle writes
  // several short texts, and each stream call has a cost of its own. 64 KiB is what a pipe holds
  // on Linux: a smaller piece costs a write(2) more often for the same bytes, a larger one saves
  // little more.
  std::array<char, 65536> pending_;
  std::size_t pendingLength_ = 0;
  char lastPassedOn_ = '\n';
};

}  // namespace console
