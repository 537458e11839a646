#include "decbin/exact_decimal.hpp"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "decbin/binary_digits.hpp"
#include "decbin/large_whole.hpp"

namespace decbin {

Fraction fractionOf(double value) {
  assert(std::isfinite(value));
  constexpr int kFractionBits = 52;
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  const auto biasedExponent = static_cast<int>((bits >> kFractionBits) & 0x7ff);
  std::uint64_t significand = bits & ((std::uint64_t{1} << kFractionBits) - 1);
  int binaryPlaces = 1074;
  if (biasedExponent > 0) {
    significand |= std::uint64_t{1} << kFractionBits;
    binaryPlaces = 1075 - biasedExponent;
  }
  if (binaryPlaces <= 0) {
    return {};
  }
  std::uint64_t numerator =
      binaryPlaces >= 64 ? significand : significand & ((std::uint64_t{1} << binaryPlaces) - 1);
  if (numerator == 0) {
    return {};
  }
  const int trailingZeros = std::countr_zero(numerator);
  numerator >>= trailingZeros;
  return {numerator, binaryPlaces - trailingZeros};
}

DecimalPlaces decimalPlacesOf(Fraction fraction) {
  // numerator / 2^k is numerator * 5^k / 10^k.
  constexpr std::uint32_t kFiveToTheThirteenth = 1'220'703'125;
  LargeWhole scaled(fraction.numerator);
  scaled.multiplyByPower(5, fraction.binaryPlaces, 13, kFiveToTheThirteenth);
  DecimalPlaces places;
  if (fraction.binaryPlaces > 0) {
    scaled.appendTo(places, static_cast<std::size_t>(fraction.binaryPlaces));
  }
  return places;
}

ExactDecimal exactDecimalOf(double value) {
  const WholePart whole = wholePartOf(value);
  const Fraction fraction = fractionOf(value);
  ExactDecimal exact;
  if (std::signbit(value) && value != 0) {
    exact.append('-');
  }
  LargeWhole wholeDigits(whole.significand);
  wholeDigits.multiplyByPower(2, whole.scale, 31, std::uint32_t{1} << 31);
  wholeDigits.appendTo(exact, 1);
  if (fraction.binaryPlaces > 0) {
    exact.append('.');
    exact.append(decimalPlacesOf(fraction).view());
  }
  return exact;
}

}  // namespace decbin
