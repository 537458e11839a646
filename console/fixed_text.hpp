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
    length_ = static_cast<std::size_t>(
        std::to_chars(characters_.data() + length_, characters_.data() + Capacity, value).ptr -
        characters_.data());
  }

  [[nodiscard]] std::string_view view() const { return {characters_.data(), length_}; }

 private:
  std::array<char, Capacity> characters_;
  std::size_t length_ = 0;
};

}  // namespace console
