#include "decbin/typed_fraction.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "decbin/large_whole.hpp"

namespace decbin {

std::optional<TypedPlaces> typedFractionPlaces(std::string_view digits, std::int64_t scale) {
  // The digits from `firstPlace` on are those of the fraction, after `leadingZeros` zeros.
  const std::int64_t whole = static_cast<std::int64_t>(digits.size()) + scale;
  const auto firstPlace = static_cast<std::size_t>(
      std::clamp<std::int64_t>(whole, 0, static_cast<std::int64_t>(digits.size())));
  const std::int64_t leadingZeros = whole < 0 ? -whole : 0;
  std::string_view fraction = digits.substr(firstPlace);
  while (fraction.ends_with('0')) {
    fraction.remove_suffix(1);
  }
  TypedPlaces places;
  if (fraction.empty()) {
    return places;
  }
  if (leadingZeros + static_cast<std::int64_t>(fraction.size()) >
      static_cast<std::int64_t>(kMostTypedPlaces)) {
    return std::nullopt;
  }
  places.append(static_cast<std::size_t>(leadingZeros), '0');
  places.append(fraction);
  return places;
}

BinaryExpansion binaryExpansionOf(std::string_view places) {
  assert(!places.empty() && places.size() <= kMostTypedPlaces && !places.ends_with('0'));
  // a / 10^k in lowest terms is a' / (2^s * 5^t).
  const int decimalPlaces = static_cast<int>(places.size());
  LargeWhole remainder = LargeWhole::ofDigits(places);
  const int powerOfTwo = decimalPlaces - remainder.multiplicity(2, decimalPlaces);
  const int powerOfFive = decimalPlaces - remainder.multiplicity(5, decimalPlaces);

  BinaryExpansion expansion;
  expansion.preperiod = powerOfTwo;
  auto digitCount = static_cast<std::size_t>(powerOfTwo);
  if (powerOfFive > 0) {
    LargeWhole period(4);
    period.multiplyByPower(5, powerOfFive - 1);
    period.appendTo(expansion.period, 1);
    // The block's length counted only as far as it matters here: up to the digits written out.
    std::size_t periodSoFar = 4;
    for (int power = 1; power < powerOfFive && periodSoFar <= kMostExpansionDigits; ++power) {
      periodSoFar *= 5;
    }
    expansion.cut = digitCount + periodSoFar > kMostExpansionDigits;
    digitCount = expansion.cut ? kMostExpansionDigits : digitCount + periodSoFar;
  }

  // Long division of a by 10^k, a binary digit at a time.
  LargeWhole denominator(1);
  denominator.multiplyByPower(10, decimalPlaces);
  for (std::size_t place = 0; place < digitCount; ++place) {
    remainder.multiplyBy(2);
    const bool one = remainder >= denominator;
    if (one) {
      remainder.subtract(denominator);
    }
    expansion.firstDigits.append(one ? '1' : '0');
  }
  return expansion;
}

}  // namespace decbin
