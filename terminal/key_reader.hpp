#pragma once

#include <array>
#include <climits>
#include <functional>
#include <optional>
#include <utility>

namespace terminal {

// Keys read a byte at a time and decoded in the character type of the calling thread's locale.
// Bytes that form no character are not dropped, as libedit's own reader would drop them: each such
// sequence becomes one replacement character, U+FFFD, shown and edited like any other, so that no
// key a person types goes missing from the answer. The byte that breaks a sequence is read again
// as the start of the next key.
class KeyReader {
 public:
  // `readByte` gives the next byte, or nothing at the end of the input; it throws when the input
  // cannot be read, and so does next() then.
  explicit KeyReader(std::function<std::optional<char>()> readByte)
      : readByte_(std::move(readByte)) {}

  // The next key, or nothing at the end of the input.
  std::optional<wchar_t> next();

  static constexpr wchar_t kReplacement = L'\uFFFD';

 private:
  std::function<std::optional<char>()> readByte_;
  std::array<char, MB_LEN_MAX> bytes_{};
  std::optional<char> carried_;
};

// True when each byte is a character of its own in the calling thread's locale, as in Latin-1.
bool decodesEveryByte();

// Changes the process's locale, its character type (LC_CTYPE) only, to the one the line editor
// decodes keys, measures and shows characters with: the user's own, unless bytes above 127 stand
// for no character in it (the C or POSIX locale, often left in place where no language was ever
// set). Terminals send UTF-8 today, so C.UTF-8 serves there, and a key such as é stays one
// character that Backspace takes back whole. False when no character type will do.
bool setProcessLocaleForKeys();

}  // namespace terminal
