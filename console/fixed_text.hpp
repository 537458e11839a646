#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace console {

// Text of bounded length built without touching the heap, for results written once per cycle.
template <std::size_t Capacity>
class FixedText {
 public:
  void append(char character) { characters_[length_++] = character; }

  void append(std::size_t count, char character) { std::fill_n(extend(count), count, character); }

  // Makes room for `count` more characters and returns where they go.
  char* extend(std::size_t count) {
    char* room = characters_.data() + length_;
    length_ += count;
    return room;
  }

  void appendDecimal(int value) {
    char* next = characters_.data() + length_;
    if (value >= -9 && value <= 9) {
      // Most values written are digits of bases up to ten: one character, or two with a minus
      // sign, which the general conversion takes several times as long to write.
      if (value < 0) {
        *next++ = '-';
        value = -value;
      }
      *next++ = static_cast<char>('0' + value);
    } else {
      next = std::to_chars(next, characters_.data() + Capacity, value).ptr;
    }
    length_ = static_cast<std::size_t>(next - characters_.data());
  }

  [[nodiscard]] std::string_view view() const { return {characters_.data(), length_}; }

 private:
  std::array<char, Capacity> characters_;
  std::size_t length_ = 0;
};

}  // namespace console
