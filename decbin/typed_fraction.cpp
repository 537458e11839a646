#include "decbin/typed_fraction.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <numeric>

#include "decbin/large_whole.hpp"

namespace decbin {
namespace {

// Saturated far beyond any exponent that could still leave places, however many digits follow.
constexpr std::int64_t kHugeExponent = std::int64_t{1} << 40;

// How many times `prime` divides `number`, counted up to `most`: the copy is divided until a
// remainder is left.
int multiplicity(LargeWhole number, std::uint32_t prime, int most) {
  int count = 0;
  while (count < most && number.divideBy(prime) == 0) {
    ++count;
  }
  return count;
}

}  // namespace

std::optional<TypedPlaces> typedFractionPlaces(std::string_view number) {
  if (number.starts_with('-') || number.starts_with('+')) {
    number.remove_prefix(1);
  }
  const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
  std::int64_t exponent = 0;
  if (mark < number.size()) {
    std::string_view exponentDigits = number.substr(mark + 1);
    const bool negativeExponent = exponentDigits.starts_with('-');
    if (negativeExponent || exponentDigits.starts_with('+')) {
      exponentDigits.remove_prefix(1);
    }
    exponent = std::accumulate(exponentDigits.begin(), exponentDigits.end(), std::int64_t{0},
                               [](std::int64_t sum, char digit) {
                                 return std::min(sum * 10 + (digit - '0'), kHugeExponent);
                               });
    exponent = negativeExponent ? -exponent : exponent;
  }

  // The digits typed before the exponent, without the point, are those of the number; the
  // exponent moves its point from behind the whole digits typed to behind `whole` of them.
  const std::string_view typed = number.substr(0, mark);
  const std::size_t point = std::min(typed.find('.'), typed.size());
  const std::size_t digitCount = typed.size() - (point < typed.size() ? 1 : 0);
  const auto digit = [typed, point](std::size_t index) {
    return typed[index < point ? index : index + 1];
  };
  const std::int64_t whole = static_cast<std::int64_t>(point) + exponent;
  const auto firstPlace = static_cast<std::size_t>(
      std::clamp<std::int64_t>(whole, 0, static_cast<std::int64_t>(digitCount)));
  std::size_t end = digitCount;
  while (end > firstPlace && digit(end - 1) == '0') {
    --end;
  }
  TypedPlaces places;
  if (end <= firstPlace) {
    return places;
  }
  const std::int64_t leadingZeros = whole < 0 ? -whole : 0;
  if (leadingZeros + static_cast<std::int64_t>(end - firstPlace) >
      static_cast<std::int64_t>(kMostTypedPlaces)) {
    return std::nullopt;
  }
  places.append(static_cast<std::size_t>(leadingZeros), '0');
  for (std::size_t index = firstPlace; index < end; ++index) {
    places.append(digit(index));
  }
  return places;
}

BinaryExpansion binaryExpansionOf(std::string_view places) {
  assert(!places.empty() && places.size() <= kMostTypedPlaces && !places.ends_with('0'));
  // a / 10^k in lowest terms is a' / (2^s * 5^t).
  const int decimalPlaces = static_cast<int>(places.size());
  LargeWhole remainder = LargeWhole::ofDigits(places);
  const int powerOfTwo = decimalPlaces - multiplicity(remainder, 2, decimalPlaces);
  const int powerOfFive = decimalPlaces - multiplicity(remainder, 5, decimalPlaces);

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
