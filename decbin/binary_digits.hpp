#pragma once

#include <cstdint>

#include "console/fixed_text.hpp"

namespace decbin {

// The whole part of a double's magnitude, exactly: `significand` times 2 to the power of
// `scale`, which has `digitCount` binary digits (0 for a whole part of 0, up to 1024).
struct WholePart {
  bool negative = false;
  std::uint64_t significand = 0;
  int scale = 0;
  int digitCount = 0;
};

// The whole part of `value`, exact for every finite double. `value` must be finite.
WholePart wholePartOf(double value);

// A sign and the 1024 digits of the largest double's whole part.
using BinaryDigits = console::FixedText<1 + 1024>;

// The binary digits of the whole part of `value`, exact for every finite double: a minus sign
// for a negative value, then the digits of its magnitude's whole part, most significant first.
// A value whose whole part is 0 (0.75, -0.75, -0) has no sign and no digits.
// `value` must be finite.
BinaryDigits wholePartBinaryDigits(double value);

}  // namespace decbin
