// A fixed text holds what fits, to the last character, and stops the program rather than write
// beyond its end, should its capacity ever be reckoned wrong.
#include "console/fixed_text.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FixedText, FillsToTheLastCharacter) {
  console::FixedText<6> text;
  text.append("ab");
  text.appendDecimal(-5);
  text.appendDecimal(7);
  text.append('!');
  EXPECT_EQ(text.view(), "ab-57!");
  console::FixedText<3> digits;
  digits.appendDecimal(-42);
  EXPECT_EQ(digits.view(), "-42");
}

TEST(FixedTextDeathTest, StopsRatherThanWriteBeyondItsEnd) {
  console::FixedText<4> full;
  full.append("abcd");
  EXPECT_DEATH(full.append('e'), "");
  EXPECT_DEATH(full.append(2, 'e'), "");
  console::FixedText<4> nearlyFull;
  nearlyFull.append("abc");
  EXPECT_DEATH(nearlyFull.appendDecimal(-5), "");
  EXPECT_DEATH(nearlyFull.appendDecimal(12), "");
  nearlyFull.appendDecimal(7);
  EXPECT_EQ(nearlyFull.view(), "abc7");
}

}  // namespace
