#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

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

  template <std::integral Integer>
  void appendDecimal(Integer value) {
    char* next = characters_.data() + length_;
    if (std::cmp_greater_equal(value, -9) && std::cmp_less_equal(value, 9) &&
        Capacity - length_ >= 2) {
      // Most values written are digits of bases up to ten: one character, or two with a minus
      // sign, which the general conversion takes several times as long to write.
      if (std::cmp_less(value, 0)) {
        *next++ = '-';
        value = -value;
      }
      *next++ = static_cast<char>('0' + value);
    } else {
      const auto converted = std::to_chars(next, characters_.data() + Capacity, value);
      if (converted.ec != std::errc{}) {
        std::abort();
      }
      next = converted.ptr;
    }
    length_ = static_cast<std::size_t>(next - characters_.data());
  }

  static constexpr std::size_t capacity() { return Capacity; }

  [[nodiscard]] std::string_view view() const { return {characters_.data(), length_}; }

 private:
  std::array<char, Capacity> characters_;
  std::size_t length_ = 0;
};

}  // namespace console
