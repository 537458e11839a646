#include "numconv/digits_in_base.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct Case {
  std::int32_t number;
  std::int32_t base;
  std::string digits;
};

void PrintTo(const Case& testCase, std::ostream* stream) {
  *stream << testCase.number << " in base " << testCase.base;
}

class DigitsInBase : public testing::TestWithParam<Case> {};

TEST_P(DigitsInBase, WritesEveryDigitInDecimalMostSignificantFirst) {
  const auto& [number, base, digits] = GetParam();
  EXPECT_EQ(numconv::digitsInBase(number, base).view(), digits);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Conversions, DigitsInBase,
    testing::Values(Case{10, 2, "1010"}, Case{0, 2, "0"}, Case{0, -7, "0"}, Case{255, 16, "1515"},
                    Case{255, 2, "11111111"}, Case{123, 10, "123"}, Case{-5, 2, "-10-1"},
                    Case{5, -2, "101"}, Case{-5, -2, "-10-1"}, Case{7, 8, "7"},
                    Case{1073741823, 2, std::string(30, '1')},
                    Case{1073741824, 2, "1" + std::string(30, '0')},
                    Case{kMax, 2, std::string(31, '1')}, Case{kMin, 2, "-1" + std::string(31, '0')},
                    Case{kMin, kMin, "10"}, Case{kMax, kMin, std::to_string(kMax)},
                    Case{kMin, kMax, "-1-1"}, Case{kMax, kMax, "10"},
                    Case{kMin, -2, "1" + std::string(31, '0')}, Case{-1, 2, "-1"},
                    Case{1000000, 1000, "100"}, Case{99, 10, "99"}, Case{-99, 10, "-9-9"},
                    Case{10, 11, "10"}, Case{-10, 11, "-10"}, Case{-255, 16, "-15-15"}));

}  // namespace
