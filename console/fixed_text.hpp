#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace console {

// Text of bounded length built without touching the heap, for results written once per cycle.
// Whoever builds one knows how long its text can grow and gives that as `Capacity`; should that
// reckoning ever be wrong, the program stops rather than write beyond the text.
template <std::size_t Capacity>
class FixedText {
 public:
  void append(char character) { *extend(1) = character; }

  void append(std::size_t count, char character) { std::fill_n(extend(count), count, character); }

  void append(std::string_view text) { std::copy(text.begin(), text.end(), extend(text.size())); }

  // Makes room for `count` more characters and returns where they go.
  char* extend(std::size_t count) {
    if (count > Capacity - length_) {
      std::abort();
    }
    char* room = characters_.data() + length_;
    length_ += count;
    return room;
  }

  // Never beyond the text: where the digits would not fit, the text ends full instead.
  template <std::integral Integer>
  void appendDecimal(Integer value) {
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
