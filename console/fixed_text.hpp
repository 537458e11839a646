#pragma once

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

  void appendDecimal(int value) {
    length_ = static_cast<std::size_t>(
        std::to_chars(characters_.data() + length_, characters_.data() + Capacity, value).ptr -
        characters_.data());
  }

  std::string_view view() const { return {characters_.data(), length_}; }

 private:
  std::array<char, Capacity> characters_;
  std::size_t length_ = 0;
};

}  // namespace console
