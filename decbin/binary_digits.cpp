/*
 * Writes a double's whole part in binary: a minus if negative, the significand's bits, then zeros
 * for its scale.
 */
#include "decbin/binary_digits.hpp"

#include <cstddef>

#include "decbin/double_parts.hpp"

namespace decbin {

BinaryDigits wholePartBinaryDigits(double value) {
  const WholePart whole = wholePartOf(value);
  BinaryDigits digits;
  // Returning before the sign keeps a lone minus from appearing.
  if (whole.digitCount == 0) {
    return digits;
  }
  if (whole.negative) {
    digits.append('-');
  }
  // Significand 3, scale 2 and digitCount 4 leave two bits, 11, before two zeros: 1100.
  const int digitsOfSignificand = whole.digitCount - whole.scale;
  char* digit = digits.extend(static_cast<std::size_t>(digitsOfSignificand));
  for (int bit = digitsOfSignificand - 1; bit >= 0; --bit) {
    *digit++ = static_cast<char>('0' + ((whole.significand >> bit) & 1));
  }
  digits.append(static_cast<std::size_t>(whole.scale), '0');
  return digits;
}

}  // namespace decbin
