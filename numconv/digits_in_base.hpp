#pragma once

#include <cstddef>
#include <cstdint>

#include "console/fixed_text.hpp"

namespace numconv {

// A base of magnitude 2 or more takes at most 32 digits of a 32-bit number, and a digit written
// in decimal takes at most 11 characters with its sign.
using BaseDigits = console::FixedText<std::size_t{32} * 11>;

// The digits of `number` in `base`, most significant first, each written as a plain decimal
// integer with nothing between them: a digit above 9 shows in full (255 in base 16: "1515").
// Division truncates toward zero, so a negative number has negative digits (-5 in base 2:
// "-10-1") and a negative base works the same way (5 in base -2: "101").
// `base` must not be -1, 0 or 1: no number has digits in those.
BaseDigits digitsInBase(std::int32_t number, std::int32_t base);

}  // namespace numconv
