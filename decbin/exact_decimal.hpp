#pragma once

#include "console/fixed_text.hpp"
#include "decbin/double_parts.hpp"

namespace decbin {

// The decimal places of a fraction: as many as it has binary places, the last one a 5.
using DecimalPlaces = console::FixedText<kMostFractionPlaces>;

DecimalPlaces decimalPlacesOf(Fraction fraction);

// A sign, the digits of the largest double's whole part, or "0." and the places of the fraction
// with the most.
using ExactDecimal = console::FixedText<1 + kMostWholeDecimalDigits + 1 + kMostFractionPlaces>;

// Every digit of `value`'s exact value in plain decimal: a minus sign for a negative value other
// than 0, the whole part, and a point and the fraction's places when it has a fraction (0.1 is
// 0.1000000000000000055511151231257827021181583404541015625). The same on every platform: it
// is worked out with integers, not with a C library's formatting. `value` must be finite.
ExactDecimal exactDecimalOf(double value);

}  // namespace decbin
