#include "decbin/double_parts.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

namespace {

constexpr std::uint64_t kTwoToThe52 = std::uint64_t{1} << 52;
constexpr std::uint64_t kTwoToThe53 = std::uint64_t{1} << 53;

struct PartsCase {
  double value;
  decbin::DoubleParts parts;
};

// Enough digits to tell every double apart, so that each case has a name of its own.
void PrintTo(const PartsCase& testCase, std::ostream* stream) {
  *stream << std::setprecision(std::numeric_limits<double>::max_digits10) << testCase.value;
}

class DoubleParts : public testing::TestWithParam<PartsCase> {};

TEST_P(DoubleParts, AreThoseWorkedOutByHand) {
  const decbin::DoubleParts parts = decbin::partsOf(GetParam().value);
  EXPECT_EQ(parts.negative, GetParam().parts.negative);
  EXPECT_EQ(parts.significand, GetParam().parts.significand);
  EXPECT_EQ(parts.scale, GetParam().parts.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DoubleParts,
    testing::Values(
        PartsCase{1, {false, kTwoToThe52, -52}}, PartsCase{-1, {true, kTwoToThe52, -52}},
        // 5.5 is 11 / 2: 11 * 2^49 over 2^50.
        PartsCase{5.5, {false, 11 * (std::uint64_t{1} << 49), -50}},
        PartsCase{-5.5, {true, 11 * (std::uint64_t{1} << 49), -50}},
        // 0.1 is read as 0x1.999999999999Ap-4.
        PartsCase{0.1, {false, 0x1999999999999A, -56}}, PartsCase{0, {false, 0, -1074}},
        PartsCase{-0.0, {true, 0, -1074}},
        PartsCase{std::numeric_limits<double>::denorm_min(), {false, 1, -1074}},
        PartsCase{-std::numeric_limits<double>::denorm_min(), {true, 1, -1074}},
        // The largest subnormal double and the smallest normal one share the scale 2^-1074.
        PartsCase{std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min(),
                  {false, kTwoToThe52 - 1, -1074}},
        PartsCase{std::numeric_limits<double>::min(), {false, kTwoToThe52, -1074}},
        PartsCase{std::numeric_limits<double>::max(), {false, kTwoToThe53 - 1, 971}},
        PartsCase{-std::numeric_limits<double>::max(), {true, kTwoToThe53 - 1, 971}},
        PartsCase{9007199254740991.0, {false, kTwoToThe53 - 1, 0}},
        // 2^53 + 1 is no double: it is read as 2^53, the tie going to the even significand.
        PartsCase{9007199254740993.0, {false, kTwoToThe52, 1}},
        PartsCase{9007199254740994.0, {false, kTwoToThe52 + 1, 1}},
        PartsCase{4503599627370495.5, {false, kTwoToThe53 - 1, -1}}));

// The edges of every range a double's encoding has, their neighbours, and doubles of every sign
// and scale made of random bits.
std::vector<double> doublesToTakeApart() {
  using Limits = std::numeric_limits<double>;
  std::vector<double> values = {0.0,
                                Limits::denorm_min(),
                                2 * Limits::denorm_min(),
                                Limits::min() - Limits::denorm_min(),
                                Limits::min(),
                                std::nextafter(Limits::min(), 1.0),
                                0.1,
                                0.5,
                                std::nextafter(1.0, 0.0),
                                1,
                                std::nextafter(1.0, 2.0),
                                1.5,
                                5.5,
                                1023.999,
                                4503599627370495.5,
                                4503599627370496.0,
                                9007199254740991.0,
                                9007199254740992.0,
                                9007199254740994.0,
                                1e20,
                                std::ldexp(1.0, 63),
                                std::ldexp(1.0, 64),
                                std::ldexp(1.0, 1023),
                                Limits::max()};
  std::mt19937_64 generator(20240611);
  for (int index = 0; index < 20000; ++index) {
    const auto value = std::bit_cast<double>(generator());
    if (std::isfinite(value)) {
      values.push_back(value);
    }
  }
  const std::size_t takenCount = values.size();
  for (std::size_t index = 0; index < takenCount; ++index) {
    values.push_back(-values[index]);
  }
  return values;
}

// Each double's parts, whole part and fraction against the C library's own taking apart:
// std::frexp for the exponent, std::modf for the whole part and the fraction, and std::ldexp to
// put each part together again.
TEST(DoubleParts, PutTogetherGiveTheDoubleAsTheCLibraryTakesItApart) {
  for (const double value : doublesToTakeApart()) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << value);
    const double magnitude = std::fabs(value);
    const decbin::DoubleParts parts = decbin::partsOf(value);
    EXPECT_EQ(parts.negative, std::signbit(value));
    ASSERT_LT(parts.significand, kTwoToThe53);
    EXPECT_EQ(std::ldexp(static_cast<double>(parts.significand), parts.scale), magnitude);
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    if (magnitude >= std::numeric_limits<double>::min()) {
      // frexp scales the magnitude to [0.5, 1); the significand has 53 digits.
      EXPECT_EQ(parts.scale, exponent - 53);
      EXPECT_GE(parts.significand, kTwoToThe52);
    } else {
      EXPECT_EQ(parts.scale, -1074);
    }

    double wholePart = 0;
    const double fractionPart = std::modf(magnitude, &wholePart);
    const decbin::WholePart whole = decbin::wholePartOf(value);
    EXPECT_EQ(whole.negative, std::signbit(value));
    EXPECT_GE(whole.scale, 0);
    EXPECT_EQ(std::ldexp(static_cast<double>(whole.significand), whole.scale), wholePart);
    EXPECT_EQ(whole.digitCount, wholePart == 0 ? 0 : std::ilogb(wholePart) + 1);

    const decbin::Fraction fraction = decbin::fractionOf(value);
    EXPECT_EQ(std::ldexp(static_cast<double>(fraction.numerator), -fraction.binaryPlaces),
              fractionPart);
    if (fractionPart == 0) {
      EXPECT_EQ(fraction, decbin::Fraction{});
    } else {
      EXPECT_EQ(fraction.numerator % 2, 1U);
    }
  }
}

}  // namespace
