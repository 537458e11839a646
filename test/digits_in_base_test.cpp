#include "numconv/digits_in_base.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct DigitsInBaseCase {
  std::int32_t number;
  std::int32_t base;
  std::string digits;
};

void PrintTo(const DigitsInBaseCase& testCase, std::ostream* stream) {
  *stream << testCase.number << " in base " << testCase.base;
}

class DigitsInBase : public testing::TestWithParam<DigitsInBaseCase> {};

TEST_P(DigitsInBase, WritesEveryDigitInDecimalMostSignificantFirst) {
  const auto& [number, base, digits] = GetParam();
  EXPECT_EQ(numconv::digitsInBase(number, base).view(), digits);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Conversions, DigitsInBase,
    testing::Values(
        DigitsInBaseCase{10, 2, "1010"}, DigitsInBaseCase{0, 2, "0"}, DigitsInBaseCase{0, -7, "0"},
        DigitsInBaseCase{255, 16, "1515"}, DigitsInBaseCase{255, 2, "11111111"},
        DigitsInBaseCase{123, 10, "123"}, DigitsInBaseCase{-5, 2, "-10-1"},
        DigitsInBaseCase{5, -2, "101"}, DigitsInBaseCase{-5, -2, "-10-1"},
        DigitsInBaseCase{7, 8, "7"}, DigitsInBaseCase{1073741823, 2, std::string(30, '1')},
        DigitsInBaseCase{1073741824, 2, "1" + std::string(30, '0')},
        DigitsInBaseCase{kMax, 2, std::string(31, '1')},
        DigitsInBaseCase{kMin, 2, "-1" + std::string(31, '0')}, DigitsInBaseCase{kMin, kMin, "10"},
        DigitsInBaseCase{kMax, kMin, std::to_string(kMax)}, DigitsInBaseCase{kMin, kMax, "-1-1"},
        DigitsInBaseCase{kMax, kMax, "10"}, DigitsInBaseCase{kMin, -2, "1" + std::string(31, '0')},
        DigitsInBaseCase{-1, 2, "-1"}, DigitsInBaseCase{1000000, 1000, "100"},
        DigitsInBaseCase{99, 10, "99"}, DigitsInBaseCase{-99, 10, "-9-9"},
        DigitsInBaseCase{10, 11, "10"}, DigitsInBaseCase{-10, 11, "-10"},
        DigitsInBaseCase{-255, 16, "-15-15"}));

std::vector<std::int32_t> remaindersIn(const numconv::Remainders& remainders) {
  return {remainders.leastSignificantFirst.begin(),
          remainders.leastSignificantFirst.begin() + static_cast<std::ptrdiff_t>(remainders.count)};
}

// 0, ±1, the ends of the 32-bit range, and each power of the base's magnitude with its neighbours,
// either sign: where a number gains a digit, and where division by a constant is most easily
// off by one.
std::vector<std::int32_t> boundaryNumbers(std::int32_t base) {
  std::vector<std::int32_t> numbers{0, 1, -1, kMax, kMin, kMin + 1};
  const std::int64_t magnitude = std::abs(std::int64_t{base});
  for (std::int64_t power = magnitude; power - 1 <= kMax; power *= magnitude) {
    for (const std::int64_t nearPower : {power - 1, power, power + 1}) {
      if (nearPower <= kMax) {
        numbers.push_back(static_cast<std::int32_t>(nearPower));
        numbers.push_back(static_cast<std::int32_t>(-nearPower));
      }
    }
  }
  return numbers;
}

// Numbers spread over the whole range, and as many below a random power of two, so that short
// numbers are tried as often as long ones.
std::vector<std::int32_t> randomNumbers(std::int32_t base) {
  std::mt19937 random(20261215U + static_cast<std::uint32_t>(base));
  std::uniform_int_distribution<std::int32_t> anyNumber(kMin, kMax);
  std::uniform_int_distribution<std::uint32_t> bits(0, 30);
  std::vector<std::int32_t> numbers;
  for (int drawn = 0; drawn < 1000; ++drawn) {
    numbers.push_back(anyNumber(random));
    const std::int32_t bound = std::int32_t{1} << bits(random);
    numbers.push_back(std::uniform_int_distribution<std::int32_t>(-bound, bound)(random));
  }
  return numbers;
}

// Whether `remainders` are the digits of `number` in `base` as a division truncating toward zero
// leaves them, checked without dividing: read back they give the number; each is smaller than
// the base in magnitude and has the sign of what was divided (or is 0), which was exactly divisible
// by the base once it was taken away; and the last division left 0. Only one list of remainders
// passes all of that.
testing::AssertionResult areTruncatingDigitsOf(const std::vector<std::int32_t>& remainders,
                                               std::int32_t number, std::int32_t base) {
  const std::int64_t magnitude = std::abs(std::int64_t{base});
  std::int64_t dividend = number;
  for (std::size_t index = 0; index < remainders.size(); ++index) {
    const std::int64_t remainder = remainders[index];
    if (std::abs(remainder) >= magnitude) {
      return testing::AssertionFailure()
             << "remainder " << index << ", " << remainder << ", is not smaller than the base";
    }
    if ((remainder < 0 && dividend > 0) || (remainder > 0 && dividend < 0)) {
      return testing::AssertionFailure() << "remainder " << index << ", " << remainder
                                         << ", has another sign than its dividend " << dividend;
    }
    const std::int64_t divisible = dividend - remainder;
    if (divisible % base != 0) {
      return testing::AssertionFailure() << dividend << " less remainder " << index << ", "
                                         << remainder << ", is no multiple of the base";
    }
    dividend = divisible / base;
    if (dividend == 0 && index + 1 < remainders.size()) {
      return testing::AssertionFailure() << "remainders go on after the quotient 0";
    }
  }
  if (dividend != 0) {
    return testing::AssertionFailure() << "the remainders end before the quotient is 0";
  }
  const std::int64_t readBack = std::accumulate(
      remainders.rbegin(), remainders.rend(), std::int64_t{0},
      [base](std::int64_t sum, std::int32_t remainder) { return sum * base + remainder; });
  if (readBack != number) {
    return testing::AssertionFailure() << "read back they give " << readBack;
  }
  return testing::AssertionSuccess();
}

class RemaindersInBase : public testing::TestWithParam<std::int32_t> {};

TEST_P(RemaindersInBase, AreTheDigitsOfATruncatingDivision) {
  const std::int32_t base = GetParam();
  for (const auto& numbers : {boundaryNumbers(base), randomNumbers(base)}) {
    for (const std::int32_t number : numbers) {
      EXPECT_TRUE(areTruncatingDigitsOf(remaindersIn(numconv::remaindersInBase(number, base)),
                                        number, base))
          << number << " in base " << base;
    }
  }
}

// The bases with code of their own (-36 to 36), those beyond them, and the largest.
std::vector<std::int32_t> usableBasesUpTo(std::int32_t largest) {
  std::vector<std::int32_t> bases{kMin, kMin + 1, -65536, -1000, 1000, 65536, kMax};
  for (std::int32_t base = -largest; base <= largest; ++base) {
    if (numconv::isUsableBase(base)) {
      bases.push_back(base);
    }
  }
  return bases;
}

INSTANTIATE_TEST_SUITE_P(Bases, RemaindersInBase, testing::ValuesIn(usableBasesUpTo(40)),
                         [](const testing::TestParamInfo<std::int32_t>& base) {
                           return (base.param < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(std::int64_t{base.param}));
                         });

}  // namespace
