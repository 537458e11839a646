/*
 * Checks decbin::wholePartBinaryDigits against exact strings, from the smallest doubles to the
 * largest: the fraction is dropped, a whole part of zero gives no digits, and a minus sign leads
 * the digits of a negative whole part.
 */
#include "decbin/binary_digits.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct BinaryDigitsCase {
  double value;
  std::string digits;
};

// Enough digits to tell every double apart, so that each case has a name of its own.
void PrintTo(const BinaryDigitsCase& testCase, std::ostream* stream) {
  *stream << std::setprecision(std::numeric_limits<double>::max_digits10) << testCase.value;
}

class WholePartBinaryDigits : public testing::TestWithParam<BinaryDigitsCase> {};

TEST_P(WholePartBinaryDigits, AreExact) {
  EXPECT_EQ(decbin::wholePartBinaryDigits(GetParam().value).view(), GetParam().digits);
}

// The largest double is (2^53 - 1) * 2^971: 53 ones from the significand, then 971 zeros, 1024
// digits in all.
const std::string kLargestDoubleDigits = std::string(53, '1') + std::string(971, '0');

// Many values sit at an edge. 2^53 - 1 is 53 ones and 2^53 is a one with 53 zeros.
// 4503599627370495.5 is 2^52 - 0.5, whose last significand bit is the half: cut off, it leaves 52
// ones, while rounding up would give a one and 52 zeros. -0.75 and -0.0 expect an empty string,
// without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Values, WholePartBinaryDigits,
    testing::Values(
        BinaryDigitsCase{5, "101"}, BinaryDigitsCase{4, "100"}, BinaryDigitsCase{2, "10"},
        BinaryDigitsCase{1, "1"}, BinaryDigitsCase{0, ""}, BinaryDigitsCase{0.75, ""},
        BinaryDigitsCase{0.9999999999999999, ""}, BinaryDigitsCase{1.5, "1"},
        BinaryDigitsCase{5.5, "101"}, BinaryDigitsCase{1023.999, std::string(10, '1')},
        BinaryDigitsCase{1024, "1" + std::string(10, '0')},
        BinaryDigitsCase{1e20,
                         "1010110101111000111010111100010110101100011000100000000000000000000"},
        BinaryDigitsCase{9007199254740992.0, "1" + std::string(53, '0')},
        BinaryDigitsCase{9007199254740991.0, std::string(53, '1')},
        BinaryDigitsCase{4503599627370495.5, std::string(52, '1')},
        BinaryDigitsCase{std::ldexp(1.0, 1023), "1" + std::string(1023, '0')},
        BinaryDigitsCase{std::numeric_limits<double>::max(), kLargestDoubleDigits},
        BinaryDigitsCase{std::numeric_limits<double>::denorm_min(), ""},
        BinaryDigitsCase{std::numeric_limits<double>::min(), ""}, BinaryDigitsCase{-5, "-101"},
        BinaryDigitsCase{-5.5, "-101"}, BinaryDigitsCase{-1, "-1"}, BinaryDigitsCase{-0.75, ""},
        BinaryDigitsCase{-0.0, ""},
        BinaryDigitsCase{-std::numeric_limits<double>::max(), "-" + kLargestDoubleDigits}));

}  // namespace
