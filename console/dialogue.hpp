#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace console {

// Thrown where an answer should begin but the input has ended.
struct InputEnded {};
// Thrown once output that was written could not be delivered.
struct OutputFailed {};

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
class Dialogue {
 public:
  Dialogue(std::istream& input, std::ostream& output) noexcept
      : input_(*input.rdbuf()), output_(output) {}

  void write(std::string_view text) {
    output_.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  void writeDecimal(std::int64_t value);

  // Writes out everything pending. Throws OutputFailed when it cannot.
  void flush();

  // Skips blanks up to the first character of an answer. Throws InputEnded when the input ends
  // first, and OutputFailed, before reading anything, when earlier output could not be written.
  void skipToAnswer();

  // The character at hand, or kEnd once the input has ended.
  int peek() {
    if (inputEnded_) {
      return kEnd;
    }
    if (input_.in_avail() <= 0) {
      flush();
    }
    const int character = input_.sgetc();
    inputEnded_ = character == kEnd;
    return character;
  }

  // Moves past the character that peek() returned.
  void advance() { input_.sbumpc(); }

  // Drops what is left of a word that was not a valid answer, up to the next blank.
  void discardRestOfWord();

  static constexpr int kEnd = std::char_traits<char>::eof();

 private:
  std::streambuf& input_;
  std::ostream& output_;
  bool inputEnded_ = false;
};

}  // namespace console
