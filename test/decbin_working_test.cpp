// decbin's working that --explain writes, held to what it claims on random doubles: every
// division by 2 holds, each divides the quotient of the one before, the last quotient is 0, and
// the remainders read from the last to the first give the answer; the nearest-double note comes
// exactly when the number typed is not the double, and gives the double; every doubling of the
// fraction holds exactly; the fraction as typed is doubled as the test's own doublings of its
// digits give it, and has the digits of long division. All of it is worked out in decimal strings
// (decimal_arithmetic.hpp), apart from the program's own code.
// Without its working, each conversation is the plain one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decbin/decbin.hpp"
#include "decbin/typed_fraction.hpp"
#include "decimal_arithmetic.hpp"
#include "explained_working.hpp"
#include "working_lines.hpp"

namespace {

using testing_support::conversation;
using testing_support::decimalOfBinary;
using testing_support::dividedBy;
using testing_support::DividedOut;
using testing_support::divisionIn;
using testing_support::doubledOnce;
using testing_support::ExplainedAnswer;
using testing_support::explainedAnswers;
using testing_support::integerIn;
using testing_support::isAtLeast;
using testing_support::isExactly;
using testing_support::isPlainDecimal;
using testing_support::longDivision;
using testing_support::minus;
using testing_support::plus;
using testing_support::timesDividing;
using testing_support::twicePlus;
using testing_support::TypedDecimal;
using testing_support::typedDecimal;
using testing_support::typedPlacesOf;

// The fraction's lines: every doubling holds exactly and is the next of the fraction of `value`,
// and the digits are those of the fraction's own bits, found with exact double arithmetic.
void expectFractionWorking(const std::vector<std::string>& lines, std::size_t& line, double value) {
  double whole = 0;
  double fraction = std::modf(std::fabs(value), &whole);
  std::vector<double> fractions;
  std::string digits;
  for (; fraction != 0; fraction = fraction * 2 - (fraction * 2 >= 1 ? 1 : 0)) {
    fractions.push_back(fraction);
    digits += fraction * 2 >= 1 ? '1' : '0';
  }
  if (fractions.empty()) {
    return;
  }
  constexpr std::string_view kIntroduced = "The fraction ";
  ASSERT_LT(line, lines.size());
  ASSERT_TRUE(lines[line].starts_with(kIntroduced)) << lines[line];
  const std::string_view introduced = std::string_view(lines[line]).substr(kIntroduced.size());
  const std::string_view first = introduced.substr(0, introduced.find(' '));
  EXPECT_TRUE(isPlainDecimal(first) && isExactly(first, fractions[0])) << lines[line];
  EXPECT_EQ(introduced.substr(first.size()),
            " is left out of the answer; doubling it gives its binary digits");
  ++line;
  std::vector<std::size_t> shown;
  if (fractions.size() > 64) {
    for (std::size_t doubling = 0; doubling < 8; ++doubling) {
      shown.push_back(doubling);
    }
    shown.push_back(fractions.size());
    for (std::size_t doubling = fractions.size() - 8; doubling < fractions.size(); ++doubling) {
      shown.push_back(doubling);
    }
  } else {
    for (std::size_t doubling = 0; doubling < fractions.size(); ++doubling) {
      shown.push_back(doubling);
    }
  }
  for (const std::size_t doubling : shown) {
    ASSERT_LT(line, lines.size());
    const std::string_view said = lines[line++];
    if (doubling == fractions.size()) {
      EXPECT_EQ(said, "... " + std::to_string(fractions.size() - 16) + " more doublings ...");
      continue;
    }
    // "F * 2 = R, digit D"
    const std::size_t times = said.find(" * 2 = ");
    const std::size_t comma = said.find(", digit ");
    ASSERT_TRUE(times != std::string_view::npos && comma != std::string_view::npos) << said;
    const std::string_view before = said.substr(0, times);
    const std::string_view doubled = said.substr(times + 7, comma - times - 7);
    EXPECT_TRUE(isPlainDecimal(before) && isExactly(before, fractions[doubling])) << said;
    EXPECT_TRUE(isPlainDecimal(doubled) && isExactly(doubled, fractions[doubling] * 2)) << said;
    EXPECT_EQ(said.substr(comma + 8), std::string(1, digits[doubling])) << said;
  }
  ASSERT_LT(line, lines.size());
  EXPECT_EQ(lines[line++], "The fraction in binary: ." + digits);
}

// The fraction numerator / 10^k, the numerator in k decimal digits, in short decimals: "0.2", or
// "0".
std::string shortFraction(const std::string& numerator) {
  const std::size_t last = numerator.find_last_not_of('0');
  return last == std::string::npos ? "0" : "0." + numerator.substr(0, last + 1);
}

// "F * 2 = R, digit D" for a doubling of numerator / 10^k.
std::string doublingLine(const std::string& numerator) {
  const auto [left, digit] = doubledOnce(numerator);
  const std::string fraction = shortFraction(left);
  return shortFraction(numerator) + " * 2 = " + digit +
         (fraction == "0" ? "" : fraction.substr(1)) + ", digit " + digit;
}

// The doublings of the fraction as typed with the decimal `places`, walked by the decimal digits,
// each fraction remembered until one comes again or nothing is left: their lines, the first 8 and
// the last 8 of more than 64, and the line on the fraction that came back. Where the block is too
// long to walk, its length is that of the denominator (s digits before it, 4 * 5^(t - 1) in it),
// and the last 8 lines are those that hold, each following the one before, the first of a
// fraction in the block (no factor 2 in its lowest denominator: its numerator over 10^k has 2^k),
// and the last giving the fraction after the first s doublings, which comes back.
void expectTypedDoublings(const std::vector<std::string>& lines, std::size_t& line,
                          const std::string& places) {
  ASSERT_LT(line, lines.size());
  EXPECT_EQ(lines[line++],
            "As typed, the fraction is 0." + places + "; doubling it gives its binary digits");
  std::vector<std::string> fractions;  // the numerators in k digits, from the first
  std::map<std::string, std::size_t> seen;
  std::string numerator = places;
  const std::string zero(places.size(), '0');
  while (numerator != zero && !seen.contains(numerator) && fractions.size() <= 64) {
    seen.emplace(numerator, fractions.size());
    fractions.push_back(numerator);
    numerator = doubledOnce(numerator).first;
  }
  if (fractions.size() <= 64) {
    for (const std::string& fraction : fractions) {
      ASSERT_LT(line, lines.size());
      EXPECT_EQ(lines[line++], doublingLine(fraction));
    }
    if (numerator != zero) {
      ASSERT_LT(line, lines.size());
      EXPECT_EQ(lines[line++], shortFraction(numerator) +
                                   " came back, so the digits of doublings " +
                                   std::to_string(seen.at(numerator) + 1) + " to " +
                                   std::to_string(fractions.size()) + " repeat without end");
    }
    return;
  }
  const std::string whole =
      places.substr(std::min(places.find_first_not_of('0'), places.size() - 1));
  const auto placeCount = static_cast<int>(places.size());
  const auto twos = placeCount - std::min(timesDividing(whole, 2), placeCount);
  const auto fives = placeCount - std::min(timesDividing(whole, 5), placeCount);
  std::string period = "4";
  for (int power = 1; power < fives; ++power) {
    period += '0';  // times 10, then halved
    period = dividedBy(period, 2).first;
  }
  ASSERT_GT(fives, 0);
  for (std::size_t doubling = 0; doubling < 8; ++doubling) {
    ASSERT_LT(line, lines.size());
    EXPECT_EQ(lines[line++], doublingLine(fractions[doubling]));
  }
  const std::string doublings = plus(period, static_cast<unsigned>(twos));
  ASSERT_LT(line, lines.size());
  EXPECT_EQ(lines[line++], "... " + minus(doublings, "16") + " more doublings ...");
  std::string comesBack = places;
  for (int doubling = 0; doubling < twos; ++doubling) {
    comesBack = doubledOnce(comesBack).first;
  }
  std::string expectedFraction;
  for (std::size_t doubling = 0; doubling < 8; ++doubling) {
    ASSERT_LT(line, lines.size());
    const std::string& said = lines[line++];
    // "0.F * 2 = ...": the numerator is F in k digits.
    ASSERT_TRUE(said.starts_with("0.")) << said;
    std::string fraction = said.substr(2, said.find(' ') - 2);
    ASSERT_LE(fraction.size(), places.size()) << said;
    fraction.append(places.size() - fraction.size(), '0');
    if (doubling == 0) {
      const std::string numeratorDigits =
          fraction.substr(std::min(fraction.find_first_not_of('0'), fraction.size() - 1));
      EXPECT_GE(timesDividing(numeratorDigits, 2), placeCount) << said;
    } else {
      EXPECT_EQ(fraction, expectedFraction) << said;
    }
    EXPECT_EQ(said, doublingLine(fraction));
    expectedFraction = doubledOnce(fraction).first;
  }
  EXPECT_EQ(expectedFraction, comesBack);
  ASSERT_LT(line, lines.size());
  EXPECT_EQ(lines[line++], shortFraction(comesBack) + " came back, so the digits of doublings " +
                               std::to_string(twos + 1) + " to " + doublings +
                               " repeat without end");
}

// The binary places of the fraction with the decimal `places`, after a point, as long division
// gives them: all of them, the block in brackets, or the first 64 and "...".
std::string binaryPlacesOf(const std::string& places) {
  const auto [digits, ends, blockStart] = longDivision(places);
  if (ends) {
    return "." + digits;
  }
  if (blockStart) {
    return "." + digits.substr(0, *blockStart) + "(" + digits.substr(*blockStart) + ")";
  }
  return "." + digits + "...";
}

// The working of the fraction as typed, after the working of the fraction the double holds: for a
// fraction typed of at most 40 places that is not the double's, its doublings and the line on its
// binary expansion, with the digits of long division; where the block that repeats is too long
// to walk, its start and length from a / 10^k = a' / (2^s * 5^t), worked out in decimal: s digits
// before it, and 4 * 5^(t - 1) in it. Then, where the whole part typed is the one the answer
// gives, the number put together, its whole part being `magnitude` in binary `bits`.
void expectTypedFractionLines(const std::vector<std::string>& lines, std::size_t line,
                              const std::string& typed, double value, const std::string& magnitude,
                              const std::string& bits) {
  const std::string places = typedPlacesOf(typed);
  double whole = 0;
  const double held = std::modf(std::fabs(value), &whole);
  if (places.empty() || places.size() > 40) {
    EXPECT_EQ(line, lines.size());
    return;
  }
  if (!isExactly("0." + places, held)) {
    expectTypedDoublings(lines, line, places);
    ASSERT_LT(line, lines.size());
    const std::string said = "As typed, the fraction 0." + places + " is .";
    ASSERT_TRUE(lines[line].starts_with(said)) << lines[line];
    const std::string_view expansion = std::string_view(lines[line++]).substr(said.size());
    const auto [digits, ends, blockStart] = longDivision(places);
    if (ends) {
      EXPECT_EQ(expansion, digits + " in binary");
    } else if (blockStart) {
      EXPECT_EQ(expansion, digits.substr(0, *blockStart) + "(" + digits.substr(*blockStart) +
                               ") in binary: the digits in brackets repeat without end");
    } else {
      const std::string numerator =
          places.substr(std::min(places.find_first_not_of('0'), places.size() - 1));
      const auto twos = static_cast<int>(places.size()) -
                        std::min(timesDividing(numerator, 2), static_cast<int>(places.size()));
      const auto fives = static_cast<int>(places.size()) -
                         std::min(timesDividing(numerator, 5), static_cast<int>(places.size()));
      std::string period = "4";
      for (int power = 1; power < fives; ++power) {
        period += '0';  // times 10, then halved
        period = dividedBy(period, 2).first;
      }
      EXPECT_EQ(expansion,
                digits + "... in binary: " +
                    (twos > 0 ? "after the first " + std::to_string(twos) + " digits, a block of " +
                                    period + " repeats without end"
                              : "a block of " + period + " digits repeats without end"));
    }
  }
  const TypedDecimal typedDigits = typedDecimal(typed);
  const auto typedPlaceCount = static_cast<std::size_t>(typedDigits.places);
  std::string typedWhole = typedDigits.digits.substr(
      0, typedDigits.digits.size() - std::min(typedPlaceCount, typedDigits.digits.size()));
  typedWhole.erase(0, std::min(typedWhole.find_first_not_of('0'), typedWhole.size()));
  if (typedWhole.empty()) {
    typedWhole = "0";
  }
  if (typedWhole == magnitude) {
    const std::string sign = std::signbit(value) ? "-" : "";
    ASSERT_LT(line, lines.size());
    EXPECT_EQ(lines[line++], sign + magnitude + "." + places + " is " + sign + bits +
                                 binaryPlacesOf(places) + " in binary");
  }
  EXPECT_EQ(line, lines.size());
}

// The working of `value`, typed as `typed`.
void expectDecbinWorking(const ExplainedAnswer& explained, const std::string& typed, double value) {
  const auto& lines = explained.working;
  const bool negative = explained.answerLine.starts_with("-");
  const std::string bits = explained.answerLine.substr(negative ? 1 : 0);
  const std::string magnitude = decimalOfBinary(bits);
  ASSERT_FALSE(lines.empty());
  std::size_t line = 0;
  // The note comes exactly when the number typed is not the double, and gives the double. A
  // number typed in more than 40 characters is shown cut.
  const std::string shown = typed.size() > 40 ? typed.substr(0, 40) + "..." : typed;
  const std::string noted =
      shown +
      " is not exactly a double: the computer stores the nearest number a double can hold, ";
  if (isExactly(typed, value)) {
    EXPECT_FALSE(lines[0].starts_with(noted)) << lines[0];
  } else {
    ASSERT_TRUE(lines[0].starts_with(noted)) << lines[0];
    const std::string exact = lines[0].substr(noted.size());
    EXPECT_TRUE(isPlainDecimal(std::string_view(exact).substr(exact.starts_with('-') ? 1 : 0)))
        << exact;
    EXPECT_TRUE(isExactly(exact, value)) << exact;
    ++line;
  }
  EXPECT_EQ(lines[line++], "Whole part: " + std::string(negative ? "-" : "") + magnitude);
  if (bits.empty()) {
    ASSERT_LT(line, lines.size());
    EXPECT_EQ(lines[line++], "The answer line is empty because the whole part is 0");
    expectFractionWorking(lines, line, value);
    expectTypedFractionLines(lines, line, typed, value, magnitude, bits);
    return;
  }
  line += negative ? 1 : 0;
  std::vector<int> remaindersBefore;
  std::vector<int> remaindersAfter;
  std::size_t leftOut = 0;
  std::string expectedDividend = magnitude;
  for (; line < lines.size(); ++line) {
    if (lines[line].starts_with("... ")) {
      EXPECT_EQ(leftOut, 0U) << "a second gap";
      leftOut =
          static_cast<std::size_t>(integerIn(lines[line].substr(4, lines[line].find(' ', 4) - 4)));
      // The divisions after the gap begin at the whole part without its last digits.
      expectedDividend = decimalOfBinary(
          std::string_view(bits).substr(0, bits.size() - remaindersBefore.size() - leftOut));
      continue;
    }
    const auto division = divisionIn(lines[line]);
    if (!division) {
      break;
    }
    EXPECT_EQ(division->dividend, expectedDividend);
    EXPECT_EQ(division->divisor, "2");
    const int remainder = static_cast<int>(integerIn(division->remainder));
    EXPECT_TRUE(remainder == 0 || remainder == 1) << lines[line];
    EXPECT_EQ(division->dividend, twicePlus(division->quotient, remainder)) << lines[line];
    (leftOut == 0 ? remaindersBefore : remaindersAfter).push_back(remainder);
    expectedDividend = division->quotient;
  }
  EXPECT_EQ(expectedDividend, "0") << "the last quotient";
  ASSERT_LT(line, lines.size());
  EXPECT_EQ(lines[line++], "The remainders from the last to the first are the binary digits");
  if (bits.size() <= 64) {
    // Each digit times 2 to the power of its place, the products, and their sum, the magnitude.
    std::string terms;
    std::string products;
    for (std::size_t place = bits.size(); place-- > 0;) {
      const char digit = bits[bits.size() - 1 - place];
      const std::string separator = place > 0 ? " + " : " = ";
      terms += std::string(1, digit) + "*2^" + std::to_string(place) + separator;
      products += (digit == '1' ? decimalOfBinary("1" + std::string(place, '0')) : "0") + separator;
    }
    ASSERT_LT(line, lines.size());
    EXPECT_EQ(lines[line++], "Check: " + terms + (bits.size() > 1 ? products : "") + magnitude);
  }
  expectFractionWorking(lines, line, value);
  expectTypedFractionLines(lines, line, typed, value, magnitude, bits);
  // The remainders, the last first, are the digits: all of them, or those at both ends.
  std::string fromRemainders;
  for (const int remainder : remaindersAfter) {
    fromRemainders.insert(fromRemainders.begin(), static_cast<char>('0' + remainder));
  }
  if (leftOut > 0) {
    EXPECT_GT(bits.size(), 64U);
    EXPECT_EQ(remaindersBefore.size(), 8U);
    EXPECT_EQ(remaindersAfter.size(), 8U);
    EXPECT_EQ(remaindersBefore.size() + leftOut + remaindersAfter.size(), bits.size());
    EXPECT_EQ(bits.substr(0, 8), fromRemainders);
    fromRemainders.clear();
  } else {
    EXPECT_LE(bits.size(), 64U);
  }
  for (const int remainder : remaindersBefore) {
    fromRemainders.insert(fromRemainders.begin(), static_cast<char>('0' + remainder));
  }
  EXPECT_TRUE(bits.ends_with(fromRemainders)) << fromRemainders;
}

TEST(Working, OfRandomDoublesHoldsAndGivesTheAnswer) {
  std::mt19937_64 random(20);
  std::uniform_int_distribution<std::uint64_t> significand(0, (std::uint64_t{1} << 53) - 1);
  std::uniform_int_distribution<int> smallScale(-60, 20);
  std::uniform_int_distribution<int> anyScale(-60, 1023 - 52);
  std::uniform_int_distribution<int> coin(0, 1);
  std::uniform_int_distribution<int> oneIn(0, 9);
  // Each number typed, and the double it is read as.
  std::vector<std::pair<std::string, double>> asked;
  for (int cycle = 0; cycle < 400; ++cycle) {
    const double magnitude = std::ldexp(static_cast<double>(significand(random)),
                                        coin(random) == 0 ? smallScale(random) : anyScale(random));
    const double value = coin(random) == 0 ? -magnitude : magnitude;
    // Mostly the shortest text that reads as the double, which is seldom the double exactly;
    // sometimes all its digits, which are.
    std::array<char, 800> text{};
    const char* const end = oneIn(random) == 0
                                ? std::to_chars(text.data(), text.data() + text.size(), value,
                                                std::chars_format::scientific, 770)
                                      .ptr
                                : std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    asked.emplace_back(std::string(static_cast<const char*>(text.data()), end), value);
  }
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
  constexpr double kSmallestNormal = std::numeric_limits<double>::min();
  asked.insert(asked.end(), {{"1.7976931348623157e308", kLargest},
                             {"18446744073709551615", 18446744073709551616.0},
                             {"-0.5", -0.5},
                             {"0.1", 0.1},
                             {"5.625", 5.625},
                             {"1e22", 1e22},
                             {"9007199254740993", 9007199254740992.0},
                             {"0.99999999999999999999", 1},
                             {"5e-324", kSmallest},
                             {"2.2250738585072009e-308", kSmallestNormal - kSmallest},
                             {"-2.2250738585072014e-308", -kSmallestNormal},
                             {"0.3", 0.3},
                             {"-0.2", -0.2},
                             {"0.64", 0.64},
                             {"25e-2", 0.25},
                             {"1e-40", 1e-40},
                             {"0.123457", 0.123457},
                             {"9007199254740993.5", 9007199254740994.0},
                             {"-4503599627370497.25", -4503599627370497.0},
                             {"1125899906842625.1875", 1125899906842625.25},
                             // Exactly as many doublings as are ever all shown.
                             {"5.421010862427522e-20", 0x1p-64},
                             // A digit beyond the 800 kept that is not 0: not exactly 1.
                             {"1." + std::string(800, '0') + "1", 1}});
  std::string answers;
  for (const auto& [typed, value] : asked) {
    answers += typed + "\n";
  }

  const std::string explained = conversation(decbin::kProgram, answers, true);
  EXPECT_EQ(testing_support::withoutWorking(explained),
            conversation(decbin::kProgram, answers, false));
  const auto answered = explainedAnswers(explained);
  ASSERT_EQ(answered.size(), asked.size());
  for (std::size_t cycle = 0; cycle < asked.size(); ++cycle) {
    SCOPED_TRACE(asked[cycle].first);
    expectDecbinWorking(answered[cycle], asked[cycle].first, asked[cycle].second);
  }
}

// Numbers typed with fractions of every length up to 40 places, most short enough that their
// doublings are all written, some with blocks too long to walk: each working as the test's own
// doublings of the digits give it.
TEST(Working, OfRandomTypedFractionsDoublesThemAsTyped) {
  std::mt19937_64 random(38);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> shortLength(1, 6);
  std::uniform_int_distribution<int> anyLength(1, 40);
  std::uniform_int_distribution<int> oneIn(0, 3);
  std::vector<std::string> typed;
  for (int cycle = 0; cycle < 600; ++cycle) {
    std::string number = oneIn(random) == 0 ? "-" : "";
    number += oneIn(random) == 0 ? "0" : std::to_string(digit(random) * 100 + digit(random));
    number += '.';
    const int length = oneIn(random) == 0 ? anyLength(random) : shortLength(random);
    for (int place = 0; place < length; ++place) {
      number += static_cast<char>('0' + digit(random));
    }
    typed.push_back(number);
  }
  std::string answers;
  for (const std::string& number : typed) {
    answers += number + "\n";
  }
  const auto answered = explainedAnswers(conversation(decbin::kProgram, answers, true));
  ASSERT_EQ(answered.size(), typed.size());
  for (std::size_t cycle = 0; cycle < typed.size(); ++cycle) {
    SCOPED_TRACE(typed[cycle]);
    expectDecbinWorking(answered[cycle], typed[cycle], std::strtod(typed[cycle].c_str(), nullptr));
  }
}

// The tail and the cycle that follow each remainder of the long division of a / `denominator` in
// binary, for every a below it at once: each remainder r is followed by 2r mod `denominator` and
// gives the digit 1 where 2r reaches it. The digits after a remainder are those of r / denominator,
// so the digits repeat from where the remainders do, and the remainder 0 is where they end.
struct RemainderPaths {
  std::vector<std::uint32_t> tail;   // remainders before the cycle
  std::vector<std::uint32_t> cycle;  // remainders in it
};

RemainderPaths remainderPaths(std::uint32_t denominator) {
  const auto next = [denominator](std::uint32_t remainder) {
    return static_cast<std::uint32_t>(std::uint64_t{remainder} * 2 % denominator);
  };
  RemainderPaths paths{std::vector<std::uint32_t>(denominator),
                       std::vector<std::uint32_t>(denominator)};
  enum class Seen : std::uint8_t { kNot, kOnThisPath, kDone };
  std::vector<Seen> seen(denominator, Seen::kNot);
  std::vector<std::uint32_t> path;
  for (std::uint32_t start = 0; start < denominator; ++start) {
    path.clear();
    std::uint32_t remainder = start;
    for (; seen[remainder] == Seen::kNot; remainder = next(remainder)) {
      seen[remainder] = Seen::kOnThisPath;
      path.push_back(remainder);
    }
    std::size_t beforeCycle = path.size();
    if (seen[remainder] == Seen::kOnThisPath) {
      beforeCycle =
          static_cast<std::size_t>(std::find(path.begin(), path.end(), remainder) - path.begin());
      const auto cycle = static_cast<std::uint32_t>(path.size() - beforeCycle);
      for (std::size_t index = beforeCycle; index < path.size(); ++index) {
        paths.tail[path[index]] = 0;
        paths.cycle[path[index]] = cycle;
        seen[path[index]] = Seen::kDone;
      }
    }
    for (std::size_t index = beforeCycle; index-- > 0;) {
      const std::uint32_t after = next(path[index]);
      paths.tail[path[index]] = paths.tail[after] + 1;
      paths.cycle[path[index]] = paths.cycle[after];
      seen[path[index]] = Seen::kDone;
    }
  }
  return paths;
}

TEST(TypedFraction, OfEveryFractionOfUpToSixPlacesIsThatOfLongDivision) {
  constexpr std::uint32_t kMillion = 1'000'000;
  const RemainderPaths paths = remainderPaths(kMillion);
  for (std::uint32_t numerator = 1; numerator < kMillion; ++numerator) {
    // Every fraction of up to six places once: those of fewer are the ones ending in zeros.
    std::string places = std::to_string(kMillion + numerator).substr(1);
    places.resize(places.find_last_not_of('0') + 1);
    // 2r = r modulo a million only for r = 0, the one remainder that follows itself.
    const bool ends = paths.cycle[numerator] == 1;
    const std::uint64_t untilTheBlockEnds =
        paths.tail[numerator] + (ends ? 0 : std::uint64_t{paths.cycle[numerator]});
    std::string digits;
    std::uint32_t remainder = numerator;
    for (std::uint64_t place = 0; place < std::min<std::uint64_t>(untilTheBlockEnds, 64); ++place) {
      digits += remainder * 2 >= kMillion ? '1' : '0';
      remainder = remainder * 2 % kMillion;
    }

    const decbin::BinaryExpansion expansion = decbin::binaryExpansionOf(places);
    ASSERT_EQ(expansion.firstDigits.view(), digits) << places;
    ASSERT_EQ(expansion.preperiod, paths.tail[numerator]) << places;
    ASSERT_EQ(expansion.period.view(), ends ? "" : std::to_string(paths.cycle[numerator]))
        << places;
    ASSERT_EQ(expansion.cut, untilTheBlockEnds > 64) << places;
  }
}

// The lengths, even of blocks too long to walk through, are those of the denominator that
// a / 10^k has in lowest terms, 2^s * 5^t: a block of 4 * 5^(t - 1) digits after s of them, worked
// out here by hand; the digits are those of long division.
TEST(TypedFraction, OfLongFractionsHasTheLengthsOfItsDenominator) {
  struct Case {
    std::string places;
    int preperiod;
    std::string period;
  };
  const std::string fortyPlaces = "7275957614183425903320312500";  // 4 * 5^39
  const std::vector<Case> cases = {
      {std::string(39, '0') + "1", 40, fortyPlaces},  // 1e-40
      {std::string(40, '9'), 40, fortyPlaces},
      {std::string(27, '0') + "1099511627776", 0, fortyPlaces},         // 2^40 / 10^40 = 1 / 5^40
      {std::string(12, '0') + "9094947017729282379150390625", 40, ""},  // 5^40 / 10^40 = 1 / 2^40
      {std::string(20, '9'), 20, "76293945312500"},
      {"123457", 6, "12500"},
      {"123456", 0, "12500"},  // 1929 / 5^6
      {"1234567", 7, "62500"},
      {"64", 0, "20"},  // 16 / 25
      {"2", 0, "4"},
      {"5", 1, ""}};
  for (const auto& [places, preperiod, period] : cases) {
    SCOPED_TRACE(places);
    const decbin::BinaryExpansion expansion = decbin::binaryExpansionOf(places);
    EXPECT_EQ(expansion.preperiod, preperiod);
    EXPECT_EQ(expansion.period.view(), period);
    const DividedOut divided = longDivision(places);
    EXPECT_EQ(expansion.firstDigits.view(), divided.digits);
    EXPECT_EQ(expansion.cut, !divided.ends && !divided.blockStart);
  }
}

// Beyond six places, some fractions whose blocks (of up to 4 * 5^7 digits) can still be walked
// through, remainder by remainder, each remembered until one comes again.
TEST(TypedFraction, OfSomeFractionsOfSevenAndEightPlacesIsThatOfLongDivision) {
  std::mt19937_64 random(33);
  for (int placeCount = 7; placeCount <= 8; ++placeCount) {
    std::uint64_t denominator = 1;
    for (int place = 0; place < placeCount; ++place) {
      denominator *= 10;
    }
    std::uniform_int_distribution<std::uint64_t> anyNumerator(1, denominator - 1);
    for (int sample = 0; sample < 4; ++sample) {
      const std::uint64_t numerator = anyNumerator(random);
      std::string places = std::to_string(denominator + numerator).substr(1);
      places.resize(places.find_last_not_of('0') + 1);
      SCOPED_TRACE(places);
      std::unordered_map<std::uint64_t, std::uint64_t> seenAt;
      std::uint64_t remainder = numerator;
      std::uint64_t place = 0;
      for (; remainder != 0 && !seenAt.contains(remainder); ++place) {
        seenAt.emplace(remainder, place);
        remainder = remainder * 2 % denominator;
      }
      const decbin::BinaryExpansion expansion = decbin::binaryExpansionOf(places);
      const std::uint64_t preperiod = remainder == 0 ? place : seenAt.at(remainder);
      EXPECT_EQ(expansion.preperiod, preperiod);
      EXPECT_EQ(expansion.period.view(), remainder == 0 ? "" : std::to_string(place - preperiod));
    }
  }
}

}  // namespace
