// numconv's working that --explain writes, held to what it claims on random answers: every
// division holds and truncates toward zero, each divides the quotient of the one before, the last
// quotient is 0, and the remainders read from the last to the first give the answer; the letter
// digits and the usual forms read back as the number. Without its working, each conversation is
// the plain one.
#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "explained_working.hpp"
#include "numconv/numconv.hpp"
#include "working_lines.hpp"

namespace {

using testing_support::conversation;
using testing_support::divisionIn;
using testing_support::ExplainedAnswer;
using testing_support::explainedAnswers;
using testing_support::integerIn;

constexpr std::string_view kNumberPrompt = "Enter first num:  ";

// The value of `digits` (0-9 and A-Z) in `base`, each digit times the base to the power of its
// place, or nothing when a digit is not below |base|.
std::optional<std::int64_t> valueOfDigits(std::string_view digits, std::int64_t base) {
  std::int64_t value = 0;
  for (const char digit : digits) {
    const std::int64_t digitValue = digit <= '9' ? digit - '0' : digit - 'A' + 10;
    if (digitValue < 0 || digitValue >= std::abs(base)) {
      return std::nullopt;
    }
    value = value * base + digitValue;
  }
  return value;
}

// The usual form after the working: of a negative number in a base from 2 to 36 the digits of its
// magnitude, and in a base from -2 to -36 digits from 0 to |base| - 1 that sum back to the number.
void expectUsualForm(const std::vector<std::string>& lines, std::size_t line, std::int32_t number,
                     std::int32_t base) {
  const bool negativeNumber = number < 0 && base >= 2 && base <= 36;
  const bool negativeBase = base <= -2 && base >= -36;
  ASSERT_EQ(lines.size() - line, negativeNumber || negativeBase ? 1U : 0U);
  if (negativeNumber) {
    const std::string said = "Usually written with a minus sign in front of the digits of " +
                             std::to_string(-std::int64_t{number}) + ": -";
    ASSERT_TRUE(lines[line].starts_with(said)) << lines[line];
    EXPECT_EQ(valueOfDigits(std::string_view(lines[line]).substr(said.size()), base),
              -std::int64_t{number})
        << lines[line];
  } else if (negativeBase) {
    const std::string said = "With digits from 0 to " + std::to_string(-base - 1) +
                             " only, the usual form in base " + std::to_string(base) + ": ";
    ASSERT_TRUE(lines[line].starts_with(said)) << lines[line];
    const std::string_view digits = std::string_view(lines[line]).substr(said.size());
    EXPECT_TRUE(digits == "0" || !digits.starts_with('0')) << lines[line];
    EXPECT_EQ(valueOfDigits(digits, base), number) << lines[line];
  }
}

void expectNumconvWorking(const ExplainedAnswer& explained, std::int32_t firstBase,
                          std::int32_t number, std::int32_t base) {
  const auto& lines = explained.working;
  std::vector<std::int64_t> remainders;
  std::int64_t expectedDividend = number;
  std::size_t line = 0;
  // How the answers were read: only the bases' notes, as every answer was a whole number.
  if (firstBase != 10) {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[line++], "The number is read in base 10; the first base, " +
                                 std::to_string(firstBase) + ", only chooses a warning");
  }
  if (base > 10) {
    ASSERT_GT(lines.size(), line);
    EXPECT_EQ(lines[line++], "The warning aside, the divisions use the second base as typed, " +
                                 std::to_string(base));
  }
  for (; line < lines.size(); ++line) {
    const auto division = divisionIn(lines[line]);
    if (!division) {
      break;
    }
    const std::int64_t dividend = integerIn(division->dividend);
    const std::int64_t divisor = integerIn(division->divisor);
    const std::int64_t quotient = integerIn(division->quotient);
    const std::int64_t remainder = integerIn(division->remainder);
    EXPECT_EQ(dividend, expectedDividend) << lines[line];
    EXPECT_EQ(divisor, base);
    EXPECT_EQ(dividend, divisor * quotient + remainder) << lines[line];
    // Truncated toward zero: the remainder is smaller than the divisor and has the dividend's sign.
    EXPECT_LT(std::abs(remainder), std::abs(divisor)) << lines[line];
    EXPECT_TRUE(remainder == 0 || (remainder < 0) == (dividend < 0)) << lines[line];
    remainders.push_back(remainder);
    expectedDividend = quotient;
  }
  ASSERT_FALSE(remainders.empty());
  EXPECT_EQ(expectedDividend, 0) << "the last quotient";
  std::string answer;
  for (const std::int64_t remainder : remainders) {
    answer.insert(0, std::to_string(remainder));
  }
  EXPECT_EQ(
      explained.answerLine.substr(explained.answerLine.rfind(kNumberPrompt) + kNumberPrompt.size()),
      answer);
  const bool hasLetters = base >= 11 && base <= 36 && number >= 0;
  ASSERT_GE(lines.size() - line, hasLetters ? 3U : 2U) << explained.answerLine;
  EXPECT_TRUE(lines[line + 1].starts_with("Check: ")) << lines[line + 1];
  EXPECT_TRUE(lines[line + 1].ends_with(" = " + std::to_string(number))) << lines[line + 1];
  if (hasLetters) {
    // The letter digits read in the base as any program reads them give the number back.
    constexpr std::string_view kLettersSaid = "With A for 10, B for 11 and so on up to Z for 35: ";
    const std::string& letters = lines[line + 2];
    ASSERT_TRUE(letters.starts_with(kLettersSaid)) << letters;
    std::int64_t read = -1;
    const auto [end, failure] = std::from_chars(letters.data() + kLettersSaid.size(),
                                                letters.data() + letters.size(), read, base);
    EXPECT_TRUE(failure == std::errc{} && end == letters.data() + letters.size()) << letters;
    EXPECT_EQ(read, number) << letters;
  }
  expectUsualForm(lines, line + (hasLetters ? 3 : 2), number, base);
}

TEST(Working, OfRandomNumbersInRandomBasesHoldsAndGivesTheAnswer) {
  std::mt19937_64 random(20);
  std::uniform_int_distribution<std::int32_t> anyInt32(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
  std::uniform_int_distribution<std::int32_t> smallBase(-40, 40);
  std::uniform_int_distribution<std::int32_t> smallNumber(-1000, 1000);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<std::int32_t> firstBaseAnswer(-40, 40);
  struct Asked {
    std::int32_t firstBase;
    std::int32_t number;
    std::int32_t base;
  };
  std::vector<Asked> asked;
  std::string answers;
  for (int cycle = 0; cycle < 3000; ++cycle) {
    std::int32_t base = 0;
    while (base >= -1 && base <= 1) {
      base = kind(random) < 2 ? smallBase(random) : anyInt32(random);
    }
    const std::int32_t number = kind(random) == 0 ? smallNumber(random) : anyInt32(random);
    const std::int32_t firstBase = kind(random) == 0 ? firstBaseAnswer(random) : 10;
    asked.push_back({firstBase, number, base});
    answers += std::to_string(firstBase) + " " + std::to_string(base) + " " +
               std::to_string(number) + "\n";
  }
  // The ends of the range, in the bases of magnitude 2: the longest workings (-2147483647 in
  // base -2 has the longest of all).
  for (const std::int32_t number :
       {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1,
        std::numeric_limits<std::int32_t>::max()}) {
    for (const std::int32_t base : {2, -2}) {
      asked.push_back({10, number, base});
      answers += "10 " + std::to_string(base) + " " + std::to_string(number) + "\n";
    }
  }

  const std::string explained = conversation(numconv::kProgram, answers, true);
  EXPECT_EQ(testing_support::withoutWorking(explained),
            conversation(numconv::kProgram, answers, false));
  const auto answered = explainedAnswers(explained);
  ASSERT_EQ(answered.size(), asked.size());
  for (std::size_t cycle = 0; cycle < answered.size(); ++cycle) {
    const auto [firstBase, number, base] = asked[cycle];
    SCOPED_TRACE(std::to_string(number) + " in base " + std::to_string(base));
    expectNumconvWorking(answered[cycle], firstBase, number, base);
  }
}

}  // namespace
