#pragma once

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <version>

namespace decbin {

// A double's limits, from its format, IEEE 754 binary64.
static_assert(std::numeric_limits<double>::is_iec559);
// The binary digits of a normal double's significand, the first of them implied by the encoding.
inline constexpr int kSignificandDigits = std::numeric_limits<double>::digits;
// The most binary digits of a double's whole part: the largest double is below 2^1024.
inline constexpr int kMostWholeBinaryDigits = std::numeric_limits<double>::max_exponent;
// The most decimal digits of a double's whole part: the largest double is below 10^309.
inline constexpr int kMostWholeDecimalDigits = std::numeric_limits<double>::max_exponent10 + 1;
// The most binary places of a double's fraction: the smallest double, a subnormal one, is
// 2^-1074, 52 places beyond the smallest normal one, 2^(min_exponent - 1). A fraction of k binary
// places has k decimal places as well.
inline constexpr int kMostFractionPlaces =
    kSignificandDigits - std::numeric_limits<double>::min_exponent;

// A finite double taken apart: its sign, and its magnitude, exactly, as `significand` times 2 to
// the power of `scale`. A normal double's significand has 53 binary digits, the first of them
// implied by the encoding, and its scale runs from -1074 to 971; a subnormal one's significand
// has fewer digits, at the scale of the smallest double, 2^-1074.
struct DoubleParts {
  bool negative = false;
  std::uint64_t significand = 0;
  int scale = 0;

  friend bool operator==(const DoubleParts&, const DoubleParts&) = default;
};

// The whole part of a double's magnitude, exactly: `significand` times 2 to the power of
// `scale`, which has `digitCount` binary digits (0 for a whole part of 0, up to 1024).
// `negative` is the double's sign.
struct WholePart {
  bool negative = false;
  std::uint64_t significand = 0;
  int scale = 0;
  int digitCount = 0;

  friend bool operator==(const WholePart&, const WholePart&) = default;
};

// The fraction of a double's magnitude, exactly: `numerator` divided by 2 to the power of
// `binaryPlaces`, `numerator` odd, or 0 over 2^0 for a whole number. A double's fraction has at
// most 1074 binary places (the smallest double, 5e-324, is 1 over 2^1074).
struct Fraction {
  std::uint64_t numerator = 0;
  int binaryPlaces = 0;

  friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The bits of `value`'s IEEE 754 binary64 encoding. Emscripten's standard library (3.1.6) has
// no std::bit_cast, so there they are copied.
inline std::uint64_t encodingOf(double value) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<std::uint64_t>(value);
#else
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
#endif
}

// `value` must be finite. Taken apart from its encoding, so every platform takes a double apart
// alike, whatever floating-point types it offers beside it.
inline DoubleParts partsOf(double value) {
  constexpr int kStoredSignificandDigits = kSignificandDigits - 1;
  constexpr std::uint64_t kImpliedDigit = std::uint64_t{1} << kStoredSignificandDigits;
  // The bits between the sign and the stored significand.
  constexpr int kExponentBits =
      std::numeric_limits<std::uint64_t>::digits - 1 - kStoredSignificandDigits;
  constexpr int kLargestBiasedExponent = (1 << kExponentBits) - 1;
  // A biased exponent of 1 or 0 (subnormal) scales the significand by the smallest double.
  constexpr int kSmallestScale = -kMostFractionPlaces;

  const std::uint64_t bits = encodingOf(value);
  const bool negative = (bits >> 63) != 0;
  const auto biasedExponent =
      static_cast<int>((bits >> kStoredSignificandDigits) & kLargestBiasedExponent);
  assert(biasedExponent != kLargestBiasedExponent);
  const std::uint64_t storedSignificand = bits & (kImpliedDigit - 1);
  if (biasedExponent == 0) {
    return {negative, storedSignificand, kSmallestScale};
  }
  return {negative, storedSignificand | kImpliedDigit, kSmallestScale + biasedExponent - 1};
}

// The whole part of `value`'s magnitude. `value` must be finite.
inline WholePart wholePartOf(double value) {
  const DoubleParts parts = partsOf(value);
  if (parts.scale >= 0) {
    return {parts.negative, parts.significand, parts.scale,
            static_cast<int>(std::bit_width(parts.significand)) + parts.scale};
  }
  const int binaryPlaces = -parts.scale;
  const std::uint64_t whole = binaryPlaces < 64 ? parts.significand >> binaryPlaces : 0;
  return {parts.negative, whole, 0, static_cast<int>(std::bit_width(whole))};
}

// The fraction of `value`'s magnitude. `value` must be finite.
inline Fraction fractionOf(double value) {
  const DoubleParts parts = partsOf(value);
  if (parts.scale >= 0) {
    return {};
  }
  const int binaryPlaces = -parts.scale;
  const std::uint64_t numerator = binaryPlaces < 64
                                      ? parts.significand & ((std::uint64_t{1} << binaryPlaces) - 1)
                                      : parts.significand;
  if (numerator == 0) {
    return {};
  }
  const int trailingZeros = std::countr_zero(numerator);
  return {numerator >> trailingZeros, binaryPlaces - trailingZeros};
}

}  // namespace decbin
