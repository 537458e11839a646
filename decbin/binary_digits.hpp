#pragma once

#include "console/fixed_text.hpp"
#include "decbin/double_parts.hpp"

namespace decbin {

// A sign and the digits of the largest double's whole part.
using BinaryDigits = console::FixedText<1 + kMostWholeBinaryDigits>;

// The binary digits of the whole part of `value`, exact for every finite double: a minus sign
// for a negative value, then the digits of its magnitude's whole part, most significant first.
// A value whose whole part is 0 (0.75, -0.75, -0) has no sign and no digits.
// `value` must be finite.
BinaryDigits wholePartBinaryDigits(double value);

}  // namespace decbin
