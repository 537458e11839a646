#include "decbin/binary_digits.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace decbin {

WholePart wholePartOf(double value) {
  assert(std::isfinite(value));
  // A double is a 53-bit integer significand times a power of two, so its whole part is found
  // exactly with integer shifts, whatever floating-point types the platform offers.
  constexpr int kFractionBits = 52;
  constexpr int kExponentBias = 1023;
  // Copied rather than std::bit_cast, which not every standard library offers yet.
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  const int exponent = static_cast<int>((bits >> kFractionBits) & 0x7ff) - kExponentBias;
  if (exponent < 0) {
    return {};
  }
  const std::uint64_t significand =
      (bits & ((std::uint64_t{1} << kFractionBits) - 1)) | (std::uint64_t{1} << kFractionBits);
  const int digitsOfSignificand = std::min(exponent, kFractionBits) + 1;
  return {value < 0, significand >> (kFractionBits + 1 - digitsOfSignificand),
          exponent + 1 - digitsOfSignificand, exponent + 1};
}

BinaryDigits wholePartBinaryDigits(double value) {
  const WholePart whole = wholePartOf(value);
  BinaryDigits digits;
  if (whole.digitCount == 0) {
    return digits;
  }
  if (whole.negative) {
    digits.append('-');
  }
  const int digitsOfSignificand = whole.digitCount - whole.scale;
  char* digit = digits.extend(static_cast<std::size_t>(digitsOfSignificand));
  for (int bit = digitsOfSignificand - 1; bit >= 0; --bit) {
    *digit++ = static_cast<char>('0' + ((whole.significand >> bit) & 1));
  }
  digits.append(static_cast<std::size_t>(whole.scale), '0');
  return digits;
}

}  // namespace decbin
