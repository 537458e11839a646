// The working that --explain writes, held to what it claims on random answers: every division
// holds and truncates toward zero, each divides the quotient of the one before, the last quotient
// is 0, and the remainders read from the last to the first give the answer. Without its working,
// each conversation is the plain one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/conversation.hpp"
#include "decbin/decbin.hpp"
#include "numconv/numconv.hpp"
#include "transcript.hpp"

namespace {

// Runs a whole conversation in memory. A nonzero status is reported, but the output is still
// returned for the caller to compare.
std::string conversation(const console::Program& program, const std::string& answers,
                         bool explain) {
  std::istringstream input(answers);
  std::ostringstream output;
  std::ostringstream errors;
  EXPECT_EQ(console::converse(program, {.explain = explain}, input, output, errors), 0);
  return output.str();
}

// An answer's line, and the working after it without the four blanks that begin each line.
struct ExplainedAnswer {
  // The whole output line before the working, which for numconv may hold prompts ahead of the
  // answer.
  std::string answerLine;
  std::vector<std::string> working;
};

// Splits the output at its indentation: a run of lines that begin with four blanks is one working,
// and the line just before the run is its answer line. Two workings are told apart by at least one
// unindented line between them.
std::vector<ExplainedAnswer> explainedAnswers(const std::string& output) {
  std::vector<ExplainedAnswer> answers;
  std::istringstream lines(output);
  std::string previous;
  bool inWorking = false;
  for (std::string line; std::getline(lines, line); previous = line) {
    const bool isWorking = line.starts_with("    ");
    // Only the first line of a run opens a new answer; `previous` still holds the line before it,
    // because the loop updates it after the body.
    if (isWorking && !inWorking) {
      answers.push_back({previous, {}});
    }
    if (isWorking) {
      answers.back().working.push_back(line.substr(4));
    }
    inWorking = isWorking;
  }
  return answers;
}

// "D / B = Q remainder R", in parts.
struct Division {
  // Kept as text, since decbin's whole parts can have 309 digits, more than any built-in integer
  // holds.
  std::string dividend;
  std::string divisor;
  std::string quotient;
  std::string remainder;
};

// Gives nothing for a line of another form, which is how the callers find where the divisions end.
// The offsets 3 and 11 are the lengths of the separators: in "13 / 2 = 6 remainder 1" they stand
// at 2, 6 and 10, so the divisor is the 6 - 2 - 3 = 1 character from 5.
std::optional<Division> divisionIn(std::string_view line) {
  const std::size_t slash = line.find(" / ");
  const std::size_t equals = line.find(" = ");
  const std::size_t remainder = line.find(" remainder ");
  if (slash == std::string_view::npos || equals == std::string_view::npos ||
      remainder == std::string_view::npos || !(slash < equals && equals < remainder)) {
    return std::nullopt;
  }
  return Division{std::string(line.substr(0, slash)),
                  std::string(line.substr(slash + 3, equals - slash - 3)),
                  std::string(line.substr(equals + 3, remainder - equals - 3)),
                  std::string(line.substr(remainder + 11))};
}

// The whole text must be a number: trailing characters fail the test as much as no digits do. The
// caller still goes on, with 0 where nothing could be read.
std::int64_t integerIn(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(failure == std::errc{} && end == text.data() + text.size()) << text;
  return value;
}

// 2 * `decimal` + `bit`, in decimal digits.
std::string twicePlus(const std::string& decimal, int bit) {
  // One place more than `decimal` has, for a last carry; digit `index` of the input therefore
  // lands at `index + 1`.
  std::string result(decimal.size() + 1, '0');
  int carry = bit;
  // From the last digit to the first, as by hand: for "95" and 1, 5 * 2 + 1 = 11 writes 1 and
  // carries 1, 9 * 2 + 1 = 19 writes 9 and carries 1, giving "191".
  for (std::size_t index = decimal.size(); index-- > 0;) {
    const int value = (decimal[index] - '0') * 2 + carry;
    result[index + 1] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  result[0] = static_cast<char>('0' + carry);
  // Drops leading zeros but keeps one digit: for "00" the search finds nothing, and the minimum
  // picks the last place.
  const std::size_t first = std::min(result.find_first_not_of('0'), result.size() - 1);
  return result.substr(first);
}

// Takes the bits from the highest down, doubling at each: "101" goes 0, 1, 2, 5. No bits at all
// give "0".
std::string decimalOfBinary(std::string_view bits) {
  std::string decimal = "0";
  for (const char bit : bits) {
    decimal = twicePlus(decimal, bit - '0');
  }
  return decimal;
}

constexpr std::string_view kNumberPrompt = "Enter first num:  ";

// Follows the chain of divisions from `number` down to 0, then rebuilds the answer from the
// remainders. For -7 in base 2 the quotients are -3, -1 and 0 and each remainder is -1, so the
// answer is "-1-1-1".
void expectNumconvWorking(const ExplainedAnswer& explained, std::int32_t number,
                          std::int32_t base) {
  const auto& lines = explained.working;
  std::vector<std::int64_t> remainders;
  // In 64 bits, as are the parts read below, because the magnitude of a base of -2147483648 does
  // not fit in 32.
  std::int64_t expectedDividend = number;
  std::size_t line = 0;
  for (; line < lines.size(); ++line) {
    const auto division = divisionIn(lines[line]);
    if (!division) {
      // `line` stays at the first line after the divisions, from which the closing lines are
      // counted below.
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
  // Holds for the number 0 too: it needs one division, whose remainder gives the answer "0".
  ASSERT_FALSE(remainders.empty());
  EXPECT_EQ(expectedDividend, 0) << "the last quotient";
  std::string answer;
  for (const std::int64_t remainder : remainders) {
    // Each remainder goes in front in decimal, sign included, so a remainder of 11 in base 16 adds
    // "11" and not a letter.
    answer.insert(0, std::to_string(remainder));
  }
  EXPECT_EQ(
      explained.answerLine.substr(explained.answerLine.rfind(kNumberPrompt) + kNumberPrompt.size()),
      answer);
  // Letters can stand for digits only from base 11, and run out after Z at base 36, which is also
  // the largest base std::from_chars takes.
  const bool hasLetters = base >= 11 && base <= 36 && number >= 0;
  // Stops here on a wrong count, since the lines after the divisions are indexed below.
  ASSERT_EQ(lines.size() - line, hasLetters ? 3U : 2U) << explained.answerLine;
  EXPECT_TRUE(lines[line + 1].starts_with("Check: ")) << lines[line + 1];
  EXPECT_TRUE(lines[line + 1].ends_with(" = " + std::to_string(number))) << lines[line + 1];
  if (hasLetters) {
    // The letter digits read in the base as any program reads them give the number back.
    constexpr std::string_view kLettersSaid = "With A for 10, B for 11 and so on up to Z for 35: ";
    const std::string& letters = lines[line + 2];
    ASSERT_TRUE(letters.starts_with(kLettersSaid)) << letters;
    // Starts at a value that `number` cannot have here, so a failed read does not pass for a
    // match.
    std::int64_t read = -1;
    const auto [end, failure] = std::from_chars(letters.data() + kLettersSaid.size(),
                                                letters.data() + letters.size(), read, base);
    EXPECT_TRUE(failure == std::errc{} && end == letters.data() + letters.size()) << letters;
    EXPECT_EQ(read, number) << letters;
  }
}

TEST(Working, OfRandomNumbersInRandomBasesHoldsAndGivesTheAnswer) {
  std::mt19937_64 random(20);
  std::uniform_int_distribution<std::int32_t> anyInt32(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
  std::uniform_int_distribution<std::int32_t> smallBase(-40, 40);
  std::uniform_int_distribution<std::int32_t> smallNumber(-1000, 1000);
  std::uniform_int_distribution<int> kind(0, 3);
  std::vector<std::pair<std::int32_t, std::int32_t>> numbersAndBases;
  std::string answers;
  for (int cycle = 0; cycle < 3000; ++cycle) {
    std::int32_t base = 0;
    // Bases -1, 0 and 1 are drawn again: dividing by 0 has no result, and dividing by 1 or -1
    // never brings a nonzero number nearer to 0.
    while (base >= -1 && base <= 1) {
      base = kind(random) < 2 ? smallBase(random) : anyInt32(random);
    }
    // A quarter of the numbers are small, so that short workings come up beside the long ones.
    const std::int32_t number = kind(random) == 0 ? smallNumber(random) : anyInt32(random);
    numbersAndBases.emplace_back(number, base);
    answers += "10 " + std::to_string(base) + " " + std::to_string(number) + "\n";
  }
  // The ends of the range, in the bases of magnitude 2: the longest workings (-2147483647 in
  // base -2 has the longest of all).
  for (const std::int32_t number :
       {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1,
        std::numeric_limits<std::int32_t>::max()}) {
    for (const std::int32_t base : {2, -2}) {
      numbersAndBases.emplace_back(number, base);
      answers += "10 " + std::to_string(base) + " " + std::to_string(number) + "\n";
    }
  }

  const std::string explained = conversation(numconv::kProgram, answers, true);
  EXPECT_EQ(testing_support::withoutWorking(explained),
            conversation(numconv::kProgram, answers, false));
  const auto answered = explainedAnswers(explained);
  // The answers are matched to their questions by position alone, so a missing one must end the
  // test before the loop.
  ASSERT_EQ(answered.size(), numbersAndBases.size());
  for (std::size_t cycle = 0; cycle < answered.size(); ++cycle) {
    const auto [number, base] = numbersAndBases[cycle];
    SCOPED_TRACE(std::to_string(number) + " in base " + std::to_string(base));
    expectNumconvWorking(answered[cycle], number, base);
  }
}

// Works back from the binary answer: its decimal value must be the whole part, and the divisions
// by 2 must lead from that to 0. For "-110" the whole part is -6, and 6, 3 and 1 leave 0, 1 and 1,
// which read backwards are 110.
void expectDecbinWorking(const ExplainedAnswer& explained) {
  const auto& lines = explained.working;
  const bool negative = explained.answerLine.starts_with("-");
  const std::string bits = explained.answerLine.substr(negative ? 1 : 0);
  const std::string magnitude = decimalOfBinary(bits);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Whole part: " + std::string(negative ? "-" : "") + magnitude);
  // An answer without digits stands for a whole part of 0: one line follows it, and no division.
  if (bits.empty()) {
    EXPECT_EQ(lines.size(), 2U);
    return;
  }
  // A negative answer has one line more before its divisions.
  std::size_t line = negative ? 2 : 1;
  std::vector<int> remaindersBefore;
  std::vector<int> remaindersAfter;
  std::size_t leftOut = 0;
  std::string expectedDividend = magnitude;
  for (; line < lines.size(); ++line) {
    // Each division takes off the last binary digit, so the dividend after a gap follows from the
    // answer: with 65 digits, 8 divisions before the gap and 49 in it, it is the value of the
    // first 65 - 8 - 49 = 8 digits.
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
    // Checked on decimal text, since the dividend can be too large for an integer type.
    EXPECT_EQ(division->dividend, twicePlus(division->quotient, remainder)) << lines[line];
    (leftOut == 0 ? remaindersBefore : remaindersAfter).push_back(remainder);
    expectedDividend = division->quotient;
  }
  EXPECT_EQ(expectedDividend, "0") << "the last quotient";
  // Exactly one line follows the divisions.
  EXPECT_EQ(line + 1, lines.size());
  // The remainders, the last first, are the digits: all of them, or those at both ends.
  std::string fromRemainders;
  for (const int remainder : remaindersAfter) {
    fromRemainders.insert(fromRemainders.begin(), static_cast<char>('0' + remainder));
  }
  // With a gap, the remainders after it are the answer's first 8 digits and those before it the
  // last 8; the text is cleared between the two checks. The count left out must make up the rest.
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
  // Without a gap this covers the whole answer, as the chain was followed from the full magnitude
  // down to 0.
  EXPECT_TRUE(bits.ends_with(fromRemainders)) << fromRemainders;
}

TEST(Working, OfRandomDoublesHoldsAndGivesTheAnswer) {
  std::mt19937_64 random(20);
  // Below 2^53, so each value converts to double exactly.
  std::uniform_int_distribution<std::uint64_t> significand(0, (std::uint64_t{1} << 53) - 1);
  std::uniform_int_distribution<int> smallScale(-60, 20);
  // The top scale, 971, takes the largest significand to the largest finite double and not to
  // infinity; the lowest, -60, gives values below 1, whose whole part is 0.
  std::uniform_int_distribution<int> anyScale(-60, 1023 - 52);
  std::uniform_int_distribution<int> coin(0, 1);
  std::string answers;
  for (int cycle = 0; cycle < 400; ++cycle) {
    const double magnitude = std::ldexp(static_cast<double>(significand(random)),
                                        coin(random) == 0 ? smallScale(random) : anyScale(random));
    const double value = coin(random) == 0 ? -magnitude : magnitude;
    std::array<char, 32> text{};
    // The shortest text that reads back as the same double, at most 24 characters; it has no
    // terminating null, so the returned pointer marks its end.
    answers.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
    answers += "\n";
  }
  // Three answers on one line, which with the 400 above make the 403 expected.
  answers += "1.7976931348623157e308 18446744073709551615 -0.5\n";

  const std::string explained = conversation(decbin::kProgram, answers, true);
  EXPECT_EQ(testing_support::withoutWorking(explained),
            conversation(decbin::kProgram, answers, false));
  const auto answered = explainedAnswers(explained);
  ASSERT_EQ(answered.size(), 403U);
  for (const auto& answer : answered) {
    SCOPED_TRACE(answer.answerLine);
    expectDecbinWorking(answer);
  }
}

}  // namespace
