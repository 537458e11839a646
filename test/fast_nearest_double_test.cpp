// The exact shortcuts to the nearest double, held against the standard library's own conversion
// on every scale they serve: whatever they give must be the nearest double.
#include "decbin/fast_nearest_double.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using decbin::fast_nearest_double::byOneOperation;
using decbin::fast_nearest_double::byPowerOfFive;

double nearestByTheLibrary(std::uint64_t digits, int scale) {
  const std::string text = std::to_string(digits) + "e" + std::to_string(scale);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Significands of 1 to 19 digits, evenly spread over their lengths.
std::uint64_t randomDigits(std::mt19937_64& random) {
  const auto length = std::uniform_int_distribution<int>(1, 19)(random);
  std::uint64_t limit = 1;
  for (int digit = 0; digit < length; ++digit) {
    limit *= 10;
  }
  return std::uniform_int_distribution<std::uint64_t>(1, limit - 1)(random);
}

TEST(FastNearestDouble, ByPowerOfFiveGivesTheNearestDoubleOnEveryScale) {
  std::mt19937_64 random(20261215);
  int given = 0;
  for (int scale = 0; scale <= 308; ++scale) {
    for (int round = 0; round < 10000; ++round) {
      const std::uint64_t digits = randomDigits(random);
      if (const auto value = byPowerOfFive(digits, scale)) {
        ++given;
        ASSERT_EQ(*value, nearestByTheLibrary(digits, scale)) << digits << "e" << scale;
      }
    }
  }
  // It must serve most numbers, or it spares the slow conversion nothing.
  EXPECT_GT(given, 308 * 10000 * 9 / 10);
}

TEST(FastNearestDouble, ByPowerOfFiveRoundsTiesToEven) {
  // Integers right between two doubles, from 2^53 up: the tie goes to the even mantissa.
  std::mt19937_64 random(1215);
  for (int round = 0; round < 100000; ++round) {
    const int exponent = std::uniform_int_distribution<int>(53, 63)(random);
    const std::uint64_t spacing = std::uint64_t{1} << (exponent - 52);
    const std::uint64_t below =
        (std::uint64_t{1} << exponent) + spacing * std::uniform_int_distribution<std::uint64_t>(
                                                       0, (std::uint64_t{1} << 52) - 1)(random);
    const std::uint64_t tie = below + spacing / 2;
    if (const auto value = byPowerOfFive(tie, 0)) {
      ASSERT_EQ(*value, nearestByTheLibrary(tie, 0)) << tie;
    }
  }
}

TEST(FastNearestDouble, ByPowerOfFiveGivesNothingBeyondTheLargestDouble) {
  EXPECT_FALSE(byPowerOfFive(18, 307).has_value());
  EXPECT_FALSE(byPowerOfFive(1, 309).has_value());
  EXPECT_EQ(byPowerOfFive(17976931348623157, 292), std::numeric_limits<double>::max());
}

TEST(FastNearestDouble, ByOneOperationGivesTheNearestDoubleWhereItServes) {
  std::mt19937_64 random(1217);
  for (int scale = -22; scale <= 22; ++scale) {
    for (int round = 0; round < 5000; ++round) {
      const std::uint64_t digits = randomDigits(random);
      const auto value = byOneOperation(digits, scale);
      ASSERT_EQ(value.has_value(), digits < 1'000'000'000'000'000) << digits;
      if (value) {
        const std::string text = std::to_string(digits) + "e" + std::to_string(scale);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(*value, expected) << text;
      }
    }
  }
  EXPECT_FALSE(byOneOperation(1, 23).has_value());
  EXPECT_FALSE(byOneOperation(1, -23).has_value());
}

}  // namespace
