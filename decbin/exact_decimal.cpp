/*
 * Writes a double's exact decimal digits with whole-number arithmetic, the whole part and the
 * fraction each worked out as a LargeWhole.
 */
#include "decbin/exact_decimal.hpp"

#include <cmath>
#include <cstddef>

#include "decbin/double_parts.hpp"
#include "decbin/large_whole.hpp"

namespace decbin {

DecimalPlaces decimalPlacesOf(Fraction fraction) {
  // numerator / 2^k is numerator * 5^k / 10^k.
  LargeWhole scaled(fraction.numerator);
  scaled.multiplyByPower(5, fraction.binaryPlaces);
  DecimalPlaces places;
  if (fraction.binaryPlaces > 0) {
    // The width restores leading zeros the product lacks: 1/2^4 gives 625, written as 0625 for
    // 0.0625.
    scaled.appendTo(places, static_cast<std::size_t>(fraction.binaryPlaces));
  }
  return places;
}

ExactDecimal exactDecimalOf(double value) {
  const WholePart whole = wholePartOf(value);
  const Fraction fraction = fractionOf(value);
  ExactDecimal exact;
  // The sign bit is set for -0 too, which is written as plain 0.
  if (std::signbit(value) && value != 0) {
    exact.append('-');
  }
  LargeWhole::timesPowerOfTwo(whole.significand, whole.scale).appendTo(exact, 1);
  if (fraction.binaryPlaces > 0) {
    exact.append('.');
    exact.append(decimalPlacesOf(fraction).view());
  }
  return exact;
}

}  // namespace decbin
