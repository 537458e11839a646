#pragma once

// Exact shortcuts to the double nearest to a decimal number, for where the standard library has
// no floating-point from_chars and strtod, though exact, is slow (some C libraries work through a
// 128-bit long double done in software). Each gives nothing where it cannot be sure, and strtod
// decides there.
#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <optional>

namespace decbin::fast_nearest_double {

// `digits` times 10^scale, when `digits` has at most 15 decimal digits and |scale| is at most 22:
// both are exact doubles, and one multiplication or division rounds correctly (Clinger's fast
// path). Nothing where arithmetic is done in a wider type and rounded twice.
inline std::optional<double> byOneOperation(std::uint64_t digits, int scale) {
  constexpr std::array<double, 23> kExactPowersOfTen = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExactDigitsLimit = 1'000'000'000'000'000;
  if (FLT_EVAL_METHOD != 0 || digits >= kExactDigitsLimit || scale < -22 || scale > 22) {
    return std::nullopt;
  }
  const auto significand = static_cast<double>(digits);
  const double power = kExactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
  return scale < 0 ? significand / power : significand * power;
}

// The upper 64 bits of the 128-bit product of `left` and `right`, from their 32-bit halves.
constexpr std::uint64_t upperHalfOfProduct(std::uint64_t left, std::uint64_t right) {
  constexpr std::uint64_t kLowHalf = 0xffffffff;
  const std::uint64_t lowLow = (left & kLowHalf) * (right & kLowHalf);
  const std::uint64_t highLow = (left >> 32) * (right & kLowHalf);
  const std::uint64_t lowHigh = (left & kLowHalf) * (right >> 32);
  const std::uint64_t highHigh = (left >> 32) * (right >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (highLow & kLowHalf) + (lowHigh & kLowHalf);
  return highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
}

inline constexpr int kLargestScale = 308;

// 5^q for q from 0 to 308, shifted so that its leading bit is bit 63, cut to 64 bits.
constexpr std::array<std::uint64_t, kLargestScale + 1> powersOfFive() {
  // 5^q in 32-bit words, least significant first: 5^308 takes 716 bits.
  constexpr int kWords = 23;
  std::array<std::uint32_t, kWords> power{1};
  const auto word = [&power](int index) -> std::uint64_t {
    return index >= 0 && index < kWords ? power[static_cast<std::size_t>(index)] : 0;
  };
  // The 64 bits of 5^q from bit `from` up; bits below 0 are zeros.
  const auto bitsFrom = [&word](int from) {
    const int index = from >= 0 ? from / 32 : -((31 - from) / 32);
    const int offset = from - index * 32;
    const std::uint64_t low = word(index) | word(index + 1) << 32;
    return offset == 0 ? low : low >> offset | word(index + 2) << (64 - offset);
  };
  std::array<std::uint64_t, kLargestScale + 1> table{};
  for (auto& entry : table) {
    int top = kWords - 1;
    while (power[static_cast<std::size_t>(top)] == 0) {
      --top;
    }
    const int length = top * 32 + 32 - std::countl_zero(power[static_cast<std::size_t>(top)]);
    entry = bitsFrom(length - 64);
    std::uint64_t carry = 0;
    for (auto& part : power) {
      const std::uint64_t product = std::uint64_t{part} * 5 + carry;
      part = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
  }
  return table;
}

// `digits` (not 0) times 10^scale, for scale from 0 to 308, from the 128-bit product of the
// digits with the leading 64 bits of 5^scale (Eisel and Lemire's method): exact unless the
// product's bits leave the rounding in doubt, or the value lies beyond the largest double;
// nothing then.
inline std::optional<double> byPowerOfFive(std::uint64_t digits, int scale) {
  static constexpr std::array<std::uint64_t, kLargestScale + 1> kPowersOfFive = powersOfFive();
  constexpr std::uint64_t kBelowMantissa = 0x1ff;
  if (digits == 0 || scale < 0 || static_cast<std::size_t>(scale) >= kPowersOfFive.size()) {
    return std::nullopt;
  }
  int leadingZeros = std::countl_zero(digits);
  const std::uint64_t shifted = digits << leadingZeros;
  const std::uint64_t power = kPowersOfFive[static_cast<std::size_t>(scale)];
  // The power's bits that were cut off make the product smaller by less than 2^64: the upper 64
  // bits are right or 1 too small. So the mantissa is right unless the 9 bits below it are all
  // ones, where a carry could still reach it; when they are all zeros with the half bit set, the
  // value might lie right between two doubles. strtod decides both.
  const std::uint64_t upper = upperHalfOfProduct(shifted, power);
  const std::uint64_t upperBit = upper >> 63;
  std::uint64_t mantissa = upper >> (upperBit + 9);
  leadingZeros += static_cast<int>(1 ^ upperBit);
  if ((upper & kBelowMantissa) == kBelowMantissa ||
      ((upper & kBelowMantissa) == 0 && (mantissa & 3) == 1)) {
    return std::nullopt;
  }
  mantissa = (mantissa + 1) >> 1;
  if (mantissa >= std::uint64_t{1} << 53) {
    mantissa = std::uint64_t{1} << 52;
    --leadingZeros;
  }
  mantissa &= ~(std::uint64_t{1} << 52);
  // 217706 / 2^16 is log2(10), close enough that the floor is exact for every scale here.
  const std::int64_t exponent = ((std::int64_t{217706} * scale) >> 16) + 1024 + 63 - leadingZeros;
  if (exponent < 1 || exponent > 2046) {
    return std::nullopt;
  }
  const std::uint64_t bits = mantissa | static_cast<std::uint64_t>(exponent) << 52;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace decbin::fast_nearest_double
