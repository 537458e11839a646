#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/fixed_text.hpp"

namespace numconv {

// A base of magnitude 2 or more takes at most 32 digits of a 32-bit number.
inline constexpr std::size_t kMostDigits = 32;

// Every digit of a base up to this one is a single decimal digit.
inline constexpr std::int32_t kLargestSingleDigitBase = 10;

// Whether numbers can be written in `base`: in -1, 0 and 1 no number has digits.
constexpr bool isUsableBase(std::int32_t base) {
  return base < -1 || base > 1;
}

// The remainders of dividing a number by the base, then the quotient by the base, and so on until
// the quotient is 0: the number's digits in that base, least significant first.
struct Remainders {
  std::array<std::int32_t, kMostDigits> leastSignificantFirst;
  std::size_t count = 0;
};

// The remainders of `number` in `base`, dividing as C++ does: truncating toward zero, so each
// remainder has the sign of its dividend. `Base` is std::int32_t, or a std::integral_constant for
// a base known when compiling, which the compiler divides by with a multiplication instead of a
// division instruction that takes tens of cycles.
template <typename Base>
Remainders remaindersDividingBy(std::int32_t number, Base base) {
  Remainders remainders;
  do {
    remainders.leastSignificantFirst[remainders.count++] = number % base;
    number /= base;
  } while (number != 0);
  return remainders;
}

// remaindersDividingBy(number, base), for the bases from -36 to 36 through code compiled for each.
// `base` must be usable.
Remainders remaindersInBase(std::int32_t number, std::int32_t base);

// A digit written in decimal takes at most 11 characters with its sign.
using BaseDigits = console::FixedText<kMostDigits * 11>;

// The digits of `number` in `base`, most significant first, each written as a plain decimal
// integer with nothing between them: a digit above 9 shows in full (255 in base 16: "1515").
// Division truncates toward zero, so a negative number has negative digits (-5 in base 2:
// "-10-1") and a negative base works the same way (5 in base -2: "101").
// `base` must be usable.
BaseDigits digitsInBase(std::int32_t number, std::int32_t base);

}  // namespace numconv
