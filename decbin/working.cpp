#include "decbin/working.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "console/working_form.hpp"
#include "decbin/binary_digits.hpp"
#include "decbin/double_parts.hpp"
#include "decbin/exact_decimal.hpp"
#include "decbin/large_whole.hpp"
#include "decbin/typed_fraction.hpp"

namespace decbin {
namespace {

// Up to 64 divisions or doublings are all written.
constexpr std::size_t kMostStepsShown = 64;
constexpr console::Elision kDivisionLines{kMostStepsShown, "divisions"};
constexpr console::Elision kDoublingLines{kMostStepsShown, "doublings"};

// A fraction below 1 from its decimal places, none of them trailing zeros: "0.625", or "0".
template <std::size_t Capacity>
void appendFraction(console::FixedText<Capacity>& text, std::string_view places) {
  text.append(places.empty() ? "0" : "0.");
  text.append(places);
}

// "F * 2 = R, digit D", and `places` left as those of R - D.
void appendDoubling(FractionWorking& working, DecimalPlaces& places) {
  working.append(console::kWorkingIndent);
  appendFraction(working, places.view());
  working.append(" * 2 = ");
  // Doubling the places from the last, whose carry out of the first is the digit; the last place
  // is a 5, so the doubled places end in a 0 that is dropped.
  DecimalPlaces doubled;
  char* const doubledPlaces = doubled.extend(places.view().size());
  int carry = 0;
  for (std::size_t index = places.view().size(); index-- > 0;) {
    const int value = (places.view()[index] - '0') * 2 + carry;
    doubledPlaces[index] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  std::string_view kept = doubled.view();
  while (kept.ends_with('0')) {
    kept.remove_suffix(1);
  }
  working.appendDecimal(carry);
  if (!kept.empty()) {
    working.append('.');
    working.append(kept);
  }
  working.append(", digit ");
  working.appendDecimal(carry);
  working.append('\n');
  places = DecimalPlaces{};
  places.append(kept);
}

// The binary places of a typed fraction after a point: all of them (".101"), the block that
// repeats in brackets (".0(0011)"), or the first 64 and "..." where there are more.
void appendBinaryPlaces(TypedFractionWorking& working, const BinaryExpansion& expansion) {
  const std::string_view digits = expansion.firstDigits.view();
  working.append('.');
  if (expansion.period.view().empty()) {
    working.append(digits);
  } else if (!expansion.cut) {
    const auto preperiod = static_cast<std::size_t>(expansion.preperiod);
    working.append(digits.substr(0, preperiod));
    working.append('(');
    working.append(digits.substr(preperiod));
    working.append(')');
  } else {
    working.append(digits);
    working.append("...");
  }
}

// The places of a fraction as typed, `numerator` over 10^`placeCount`, without trailing zeros.
TypedPlaces shortPlacesOf(const LargeWhole& numerator, std::size_t placeCount) {
  TypedPlaces places;
  numerator.appendTo(places, placeCount);
  std::string_view kept = places.view();
  while (kept.ends_with('0')) {
    kept.remove_suffix(1);
  }
  TypedPlaces shortPlaces;
  shortPlaces.append(kept);
  return shortPlaces;
}

// The fraction as typed, `numerator` over `denominator`, doubled: left as the fraction of the
// double, giving its whole part, a binary digit.
bool doubleTyped(LargeWhole& numerator, const LargeWhole& denominator) {
  numerator.multiplyBy(2);
  const bool one = numerator >= denominator;
  if (one) {
    numerator.subtract(denominator);
  }
  return one;
}

// "F * 2 = R, digit D" for the fraction as typed, `numerator` over `denominator`, 10 to the
// power of `placeCount`; `numerator` left as that of R - D.
void appendTypedDoubling(TypedFractionWorking& working, LargeWhole& numerator,
                         const LargeWhole& denominator, std::size_t placeCount) {
  working.append(console::kWorkingIndent);
  appendFraction(working, shortPlacesOf(numerator, placeCount).view());
  working.append(" * 2 = ");
  const char digit = doubleTyped(numerator, denominator) ? '1' : '0';
  working.append(digit);
  const TypedPlaces left = shortPlacesOf(numerator, placeCount);
  if (!left.view().empty()) {
    working.append('.');
    working.append(left.view());
  }
  working.append(", digit ");
  working.append(digit);
  working.append('\n');
}

// Leaves `numerator` over `denominator`, 10 to the power of `placeCount`, a fraction in the
// block that repeats, as the one before it there. Of the two fractions that double to it, its
// half and the half of it plus 1, that is the one whose lowest denominator has no factor 2, as
// every fraction in the block has: over 10^k, the one whose numerator 2^k divides.
void undoTypedDoubling(LargeWhole& numerator, const LargeWhole& denominator, int placeCount) {
  LargeWhole half = numerator;
  half.divideBy(2);
  if (half.multiplicity(2, placeCount) == placeCount) {
    numerator = half;
    return;
  }
  // (numerator + denominator) / 2, as denominator - (denominator - numerator) / 2.
  LargeWhole halfRest = denominator;
  halfRest.subtract(numerator);
  halfRest.divideBy(2);
  numerator = denominator;
  numerator.subtract(halfRest);
}

// The doublings of the fraction as typed, with the decimal `places`, whose binary digits are
// `expansion`: until nothing is left, or until a fraction comes back. That is after the s digits
// before the block and the p of the block, as long as 4 * 5^39; of more than 64 doublings only the
// first 8 and the last 8 are written, the last found from the fraction that comes back by undoing
// doublings, so that none between them is worked out beyond the first s.
void appendTypedDoublings(TypedFractionWorking& working, std::string_view places,
                          const BinaryExpansion& expansion) {
  static_assert(kMostExpansionDigits == kMostStepsShown,
                "the digits written out are those of the doublings written out");
  working.append(console::kWorkingIndent);
  working.append("As typed, the fraction is ");
  appendFraction(working, places);
  working.append("; doubling it gives its binary digits\n");

  const std::size_t placeCount = places.size();
  LargeWhole numerator = LargeWhole::ofDigits(places);
  LargeWhole denominator(1);
  denominator.multiplyByPower(10, static_cast<int>(placeCount));
  const auto preperiod = static_cast<std::size_t>(expansion.preperiod);
  if (!expansion.cut) {
    // All of them: the s before the block and the p in it, or the s of a fraction that ends.
    for (std::size_t step = 0; step < expansion.firstDigits.view().size(); ++step) {
      appendTypedDoubling(working, numerator, denominator, placeCount);
    }
  } else {
    for (std::size_t step = 0; step < console::kShownAtEachEnd; ++step) {
      appendTypedDoubling(working, numerator, denominator, placeCount);
    }
    // From fraction m = max(8, s), which lies in the block, back to fraction s + p - 8.
    const std::size_t reached = std::max(console::kShownAtEachEnd, preperiod);
    for (std::size_t step = console::kShownAtEachEnd; step < reached; ++step) {
      doubleTyped(numerator, denominator);
    }
    for (std::size_t step = reached - preperiod + console::kShownAtEachEnd; step > 0; --step) {
      undoTypedDoubling(numerator, denominator, static_cast<int>(placeCount));
    }
    LargeWhole leftOut = LargeWhole::ofDigits(expansion.period.view());
    leftOut.add(static_cast<std::uint32_t>(preperiod));
    leftOut.subtract(LargeWhole(2 * console::kShownAtEachEnd));
    console::FixedText<28> leftOutDigits;
    leftOut.appendTo(leftOutDigits, 1);
    working.append(kDoublingLines.gap(leftOutDigits.view()).view());
    for (std::size_t step = 0; step < console::kShownAtEachEnd; ++step) {
      appendTypedDoubling(working, numerator, denominator, placeCount);
    }
  }
  if (expansion.period.view().empty()) {
    return;
  }
  // The doublings from s + 1 to s + p give the block.
  working.append(console::kWorkingIndent);
  appendFraction(working, shortPlacesOf(numerator, placeCount).view());
  working.append(" came back, so the digits of doublings ");
  working.appendDecimal(preperiod + 1);
  working.append(" to ");
  LargeWhole last = LargeWhole::ofDigits(expansion.period.view());
  last.add(static_cast<std::uint32_t>(preperiod));
  last.appendTo(working, 1);
  working.append(" repeat without end\n");
}

// The divisions of a whole part are by 2.
constexpr std::integral_constant<int, 2> kBinary;

// Leaves a dividend halved and gives the remainder: in 64 bits where it fits, which costs a
// fraction of a division in LargeWhole.
struct Halve {
  std::uint64_t operator()(std::uint64_t& whole) const {
    const std::uint64_t remainder = whole % 2;
    whole /= 2;
    return remainder;
  }
  std::uint32_t operator()(LargeWhole& whole) const { return whole.divideBy(2); }
};

}  // namespace

Working workingOfWholePartBinaryDigits(double value) {
  Working working;
  const WholePart whole = wholePartOf(value);
  LargeWhole magnitude = LargeWhole::timesPowerOfTwo(whole.significand, whole.scale);
  working.append(console::kWorkingIndent);
  working.append("Whole part: ");
  if (whole.negative && whole.digitCount > 0) {
    working.append('-');
  }
  magnitude.appendTo(working, 1);
  working.append('\n');
  if (whole.digitCount == 0) {
    working.append(console::kWorkingIndent);
    working.append("The answer line is empty because the whole part is 0\n");
    return working;
  }
  if (whole.negative) {
    working.append(console::kWorkingIndent);
    working.append(
        "Negative: the minus sign goes in front of the binary digits of the magnitude\n");
  }

  // Division `step` divides the whole part shifted right by `step` places.
  kDivisionLines.write(
      static_cast<std::size_t>(whole.digitCount),
      [&working, &whole, &magnitude](std::size_t begin, std::size_t end) {
        if (begin == 0 && whole.digitCount > std::numeric_limits<std::uint64_t>::digits) {
          for (std::size_t step = begin; step < end; ++step) {
            console::appendDivision(working, magnitude, kBinary, Halve{});
          }
          return;
        }
        // Within 64 bits: a whole part of up to 64 binary digits, or the last dividends of a
        // longer one, which lie within the significand's own bits.
        const int shift = static_cast<int>(begin) - whole.scale;
        std::uint64_t dividend =
            shift < 0 ? whole.significand << -shift : whole.significand >> shift;
        for (std::size_t step = begin; step < end; ++step) {
          console::appendDivision(working, dividend, kBinary, Halve{});
        }
      },
      [&working](std::string_view gap) { working.append(gap); });
  console::appendDigitsFromRemainders(working, "binary digits\n");
  if (whole.digitCount <= std::numeric_limits<std::uint64_t>::digits) {
    const std::uint64_t wholePart = whole.significand << whole.scale;
    console::appendCheck<std::uint64_t>(working, kBinary, whole.digitCount, [wholePart](int place) {
      return (wholePart >> place) & 1;
    });
  }
  return working;
}

FractionWorking workingOfFraction(double value) {
  FractionWorking working;
  const Fraction fraction = fractionOf(value);
  if (fraction.binaryPlaces == 0) {
    return working;
  }
  // The places of the fraction left after each doubling, the last one a 5.
  DecimalPlaces places = decimalPlacesOf(fraction);
  working.append(console::kWorkingIndent);
  working.append("The fraction ");
  appendFraction(working, places.view());
  working.append(" is left out of the answer; doubling it gives its binary digits\n");

  const int doublings = fraction.binaryPlaces;
  kDoublingLines.write(
      static_cast<std::size_t>(doublings),
      [&working, &fraction, &places, doublings](std::size_t begin, std::size_t end) {
        if (begin > 0) {
          // The last fractions are those of the fraction's last binary places alone.
          const int placesLeft = doublings - static_cast<int>(begin);
          assert(placesLeft < 64);
          places = decimalPlacesOf(
              {fraction.numerator & ((std::uint64_t{1} << placesLeft) - 1), placesLeft});
        }
        for (std::size_t step = begin; step < end; ++step) {
          appendDoubling(working, places);
        }
      },
      [&working](std::string_view gap) { working.append(gap); });

  working.append(console::kWorkingIndent);
  working.append("The fraction in binary: .");
  char* digit = working.extend(static_cast<std::size_t>(doublings));
  for (int place = 1; place <= doublings; ++place) {
    // Place p is bit (binaryPlaces - p) of the numerator, which has at most 53 bits.
    const int bit = doublings - place;
    *digit++ = bit < 64 && ((fraction.numerator >> bit) & 1) != 0 ? '1' : '0';
  }
  working.append('\n');
  return working;
}

TypedFractionWorking workingOfTypedFraction(std::string_view places, double value,
                                            bool wholePartIsRead) {
  TypedFractionWorking working;
  if (places.empty()) {
    return working;
  }
  const BinaryExpansion expansion = binaryExpansionOf(places);
  const std::string_view digits = expansion.firstDigits.view();
  const bool ends = expansion.period.view().empty();
  bool heldExactly = false;
  if (ends) {
    // At most 40 binary places: 2^s divides 10^k only for s up to k.
    Fraction typedFraction{0, expansion.preperiod};
    for (const char digit : digits) {
      typedFraction.numerator = typedFraction.numerator * 2 + (digit == '1' ? 1 : 0);
    }
    heldExactly = typedFraction == fractionOf(value);
  }

  if (!heldExactly) {
    appendTypedDoublings(working, places, expansion);
    working.append(console::kWorkingIndent);
    working.append("As typed, the fraction ");
    appendFraction(working, places);
    working.append(" is ");
    appendBinaryPlaces(working, expansion);
    if (ends) {
      working.append(" in binary\n");
    } else if (!expansion.cut) {
      working.append(" in binary: the digits in brackets repeat without end\n");
    } else if (expansion.preperiod > 0) {
      working.append(" in binary: after the first ");
      working.appendDecimal(expansion.preperiod);
      working.append(" digits, a block of ");
      working.append(expansion.period.view());
      working.append(" repeats without end\n");
    } else {
      working.append(" in binary: a block of ");
      working.append(expansion.period.view());
      working.append(" digits repeats without end\n");
    }
  }

  if (wholePartIsRead) {
    working.append(console::kWorkingIndent);
    const bool negative = std::signbit(value);
    if (negative) {
      working.append('-');
    }
    const WholePart whole = wholePartOf(value);
    LargeWhole::timesPowerOfTwo(whole.significand, whole.scale).appendTo(working, 1);
    working.append('.');
    working.append(places);
    working.append(" is ");
    if (negative) {
      working.append('-');
    }
    working.append(wholePartBinaryDigits(std::fabs(value)).view());
    appendBinaryPlaces(working, expansion);
    working.append(" in binary\n");
  }
  return working;
}

}  // namespace decbin
