// The practice's checking: answers read by value, the right answer against the test's own
// conversion, and every known wrong way against the test's own working of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "practice/mistakes.hpp"
#include "practice/question_source.hpp"
#include "practice/questions.hpp"

namespace {

using practice::Kind;
using practice::Mistake;
using practice::Question;

// The test's own conversion: the standard library's, in capitals.
std::string inBase(std::uint64_t value, int base) {
  std::array<char, 80> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, base);
  std::string written(digits.data(), result.ptr);
  std::transform(written.begin(), written.end(), written.begin(),
                 [](char digit) { return static_cast<char>(std::toupper(digit)); });
  return written;
}

std::uint64_t valueIn(const std::string& digits, int base) {
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return value;
}

std::string withoutLeadingZeros(const std::string& digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

bool isLetter(char symbol) {
  return symbol >= 'A' && symbol <= 'Z';
}

int symbolValue(char symbol) {
  return isLetter(symbol) ? symbol - 'A' + 10 : symbol - '0';
}

// Each letter of `digits` made the letter `step` after it.
std::string shiftedLetters(std::string digits, int step) {
  std::transform(digits.begin(), digits.end(), digits.begin(), [step](char symbol) {
    return static_cast<char>(isLetter(symbol) ? symbol + step : symbol);
  });
  return digits;
}

Question toBase(std::int32_t number, std::int32_t base, Kind kind = Kind::toAnyBase) {
  return {kind, number, 10, base};
}
Question fromBase(std::int32_t number, std::int32_t base) {
  return {Kind::fromBinaryOctalHex, number, base, 10};
}

// The test's own working of each wrong way, from the right digits as the standard library
// writes them: nothing where the way does not apply.
std::optional<std::string> oracleWrongAnswer(Mistake mistake, const Question& question) {
  if (question.kind == Kind::fromBinaryOctalHex) {
    const std::string given =
        inBase(static_cast<std::uint64_t>(question.number), question.fromBase);
    const bool anyLetter = std::any_of(given.begin(), given.end(), isLetter);
    std::uint64_t shiftedUp = 0;
    std::uint64_t shiftedDown = 0;
    for (const char symbol : given) {
      const int step = isLetter(symbol) ? 1 : 0;
      shiftedUp = shiftedUp * static_cast<std::uint64_t>(question.fromBase) +
                  static_cast<std::uint64_t>(symbolValue(symbol) + step);
      shiftedDown = shiftedDown * static_cast<std::uint64_t>(question.fromBase) +
                    static_cast<std::uint64_t>(symbolValue(symbol) - step);
    }
    switch (mistake) {
      case Mistake::readInBaseTen:
        return anyLetter ? std::nullopt : std::optional(given);
      case Mistake::placesFromBaseToTheOne:
        return std::to_string(static_cast<std::uint64_t>(question.number) *
                              static_cast<std::uint64_t>(question.fromBase));
      case Mistake::placesFromTheWrongEnd:
        return std::to_string(valueIn({given.rbegin(), given.rend()}, question.fromBase));
      case Mistake::letterTakenOneHigh:
        return anyLetter ? std::optional(std::to_string(shiftedUp)) : std::nullopt;
      case Mistake::letterTakenOneLow:
        return anyLetter ? std::optional(std::to_string(shiftedDown)) : std::nullopt;
      default:
        return std::nullopt;
    }
  }
  const std::string right = inBase(static_cast<std::uint64_t>(question.number), question.toBase);
  const bool anyLetter = std::any_of(right.begin(), right.end(), isLetter);
  const char highest = practice::kDigitSymbols[static_cast<std::size_t>(question.toBase - 1)];
  switch (mistake) {
    case Mistake::remaindersFirstToLast:
      return withoutLeadingZeros({right.rbegin(), right.rend()});
    case Mistake::lastDivisionLeftOut:
      return right.size() > 1 ? std::optional(withoutLeadingZeros(right.substr(1))) : std::nullopt;
    case Mistake::firstRemainderLeftOut:
      return right.size() > 1 ? std::optional(right.substr(0, right.size() - 1)) : std::nullopt;
    case Mistake::quotientRoundedUp: {
      // Each quotient of 1 or more taken as the whole number just above it.
      std::string reversed;
      auto dividend = static_cast<std::uint64_t>(question.number);
      const auto base = static_cast<std::uint64_t>(question.toBase);
      while (dividend > 0) {
        reversed += practice::kDigitSymbols[static_cast<std::size_t>(dividend % base)];
        dividend = dividend < base ? 0 : dividend / base + (dividend % base != 0 ? 1 : 0);
      }
      return withoutLeadingZeros({reversed.rbegin(), reversed.rend()});
    }
    case Mistake::digitWrittenInDecimal: {
      std::string written;
      for (const char symbol : right) {
        written += std::to_string(symbolValue(symbol));
      }
      return anyLetter ? std::optional(written) : std::nullopt;
    }
    case Mistake::letterTakenOneHigh: {
      if (right.find('A') != std::string::npos || !anyLetter) {
        return std::nullopt;
      }
      return shiftedLetters(right, -1);
    }
    case Mistake::letterTakenOneLow: {
      if (right.find(highest) != std::string::npos || !anyLetter) {
        return std::nullopt;
      }
      return shiftedLetters(right, 1);
    }
    default:
      return std::nullopt;
  }
}

std::set<Mistake> named(const Question& question, const std::string& answer) {
  const auto mistakes = practice::mistakesGiving(question, answer);
  return {mistakes.begin(), mistakes.end()};
}

std::string mistakeName(Mistake mistake) {
  return std::string(practice::kMistakes[static_cast<std::size_t>(mistake)].name);
}

// Worked by hand: a question, a wrong answer, and the mistakes that give it.
struct WorkedCase {
  Question question;
  std::string answer;
  std::set<Mistake> mistakes;
};

TEST(PracticeMistakes, WorkedByHandAreNamed) {
  const std::vector<WorkedCase> cases{
      // 13 is 1101: remainders 1, 0, 1, 1.
      {toBase(13, 2), "1011", {Mistake::remaindersFirstToLast}},
      {toBase(13, 2), "101", {Mistake::lastDivisionLeftOut}},
      {toBase(13, 2), "110", {Mistake::firstRemainderLeftOut}},
      // 125 / 2 = 62.5 taken as 63, 63 / 2 as 32, then 16, 8, 4, 2, 1 exactly: remainders
      // 1, 1, 0, 0, 0, 0, 0, 1.
      {toBase(125, 2), "10000011", {Mistake::quotientRoundedUp}},
      {toBase(255, 16), "1515", {Mistake::digitWrittenInDecimal}},
      // 191 is BF: with A for 11, B is written A and F is written E.
      {toBase(191, 16), "AE", {Mistake::letterTakenOneHigh}},
      // 26 is 1A: with A for 9, 10 is written B.
      {toBase(26, 16), "1B", {Mistake::letterTakenOneLow}},
      // 23 (base 16) is 35.
      {fromBase(35, 16), "23", {Mistake::readInBaseTen}},
      {fromBase(35, 16), "560", {Mistake::placesFromBaseToTheOne}},
      {fromBase(35, 16), "50", {Mistake::placesFromTheWrongEnd}},
      // 1A (base 16) is 26: A taken for 11 gives 27, for 9 gives 25.
      {fromBase(26, 16), "27", {Mistake::letterTakenOneHigh}},
      {fromBase(26, 16), "25", {Mistake::letterTakenOneLow}},
      // 6 is 110: read from the first remainder, 011; without the first remainder, 11.
      {toBase(6, 2), "11", {Mistake::remaindersFirstToLast, Mistake::firstRemainderLeftOut}},
      // No known way gives these.
      {toBase(13, 2), "1111", {}},
      {fromBase(35, 16), "36", {}},
  };
  for (const WorkedCase& worked : cases) {
    EXPECT_EQ(named(worked.question, worked.answer), worked.mistakes)
        << practice::questionLine(worked.question) << ", answered " << worked.answer;
  }
}

// Every question of numbers up to 4095 in every base a kind asks in.
std::vector<Question> everyQuestion() {
  std::vector<Question> questions;
  for (std::int32_t number = 1; number <= 4095; ++number) {
    for (std::int32_t base = 2; base <= 36; ++base) {
      if (base != 10) {
        questions.push_back(toBase(number, base));
      }
    }
    questions.push_back(fromBase(number, 2));
    questions.push_back(fromBase(number, 8));
    questions.push_back(fromBase(number, 16));
  }
  return questions;
}

TEST(PracticeMistakes, EveryWrongWayIsNamedWithEveryWayThatGivesTheSameDigits) {
  std::map<std::string, int> namedCases;
  for (const Question& question : everyQuestion()) {
    const std::string right = practice::rightAnswer(question);
    std::map<std::string, std::set<Mistake>> waysGiving;
    for (std::size_t index = 0; index < practice::kMistakeCount; ++index) {
      const auto mistake = static_cast<Mistake>(index);
      const auto wrong = oracleWrongAnswer(mistake, question);
      ASSERT_EQ(practice::wrongAnswer(mistake, question), wrong)
          << mistakeName(mistake) << " on " << practice::questionLine(question);
      if (wrong && *wrong != right) {
        waysGiving[*wrong].insert(mistake);
      }
    }
    for (const auto& [answer, ways] : waysGiving) {
      ASSERT_EQ(named(question, answer), ways)
          << practice::questionLine(question) << ", answered " << answer;
      for (const Mistake mistake : ways) {
        ++namedCases[mistakeName(mistake)];
      }
    }
  }
  // Every way is named on many questions.
  EXPECT_EQ(namedCases.size(), practice::kMistakeCount);
  for (const auto& [name, count] : namedCases) {
    EXPECT_GT(count, 100) << name;
  }
}

TEST(PracticeMistakes, TheRightAnswerIsNeverNamedAMistake) {
  for (const Question& question : everyQuestion()) {
    ASSERT_TRUE(named(question, practice::rightAnswer(question)).empty())
        << practice::questionLine(question);
  }
}

TEST(PracticeQuestions, TheRightAnswerToEveryKindOnGeneratedQuestions) {
  for (const Kind kind : {Kind::toBinaryOctalHex, Kind::toAnyBase, Kind::fromBinaryOctalHex}) {
    const std::array kinds{kind};
    practice::QuestionSource questions(kinds, 12345);
    std::set<std::int32_t> bases;
    for (int asked = 0; asked < 10000; ++asked) {
      const Question question = questions.next();
      questions.answered(true, {});
      const int base = kind == Kind::fromBinaryOctalHex ? question.fromBase : question.toBase;
      bases.insert(base);
      const std::string given = inBase(static_cast<std::uint64_t>(question.number),
                                       kind == Kind::fromBinaryOctalHex ? base : 10);
      const std::string right =
          inBase(static_cast<std::uint64_t>(question.number), question.toBase);
      ASSERT_EQ(practice::rightAnswer(question), right) << practice::questionLine(question);
      ASSERT_EQ(practice::questionLine(question),
                "Write " + given +
                    (kind == Kind::fromBinaryOctalHex ? " (base " + std::to_string(base) + ")"
                                                      : std::string()) +
                    " in base " + std::to_string(question.toBase));
    }
    EXPECT_EQ(bases.size(), kind == Kind::toAnyBase ? 34U : 3U);
  }
}

TEST(PracticeQuestions, NumbersGrowAsAnswersComeRight) {
  const std::array kinds{Kind::toBinaryOctalHex};
  practice::QuestionSource questions(kinds, 1);
  std::int32_t largestWhileWrong = 0;
  for (int asked = 0; asked < 200; ++asked) {
    largestWhileWrong = std::max(largestWhileWrong, questions.next().number);
    questions.answered(false, {});
  }
  EXPECT_LE(largestWhileWrong, 15);
  std::int32_t largestWhileRight = 0;
  for (int asked = 0; asked < 200; ++asked) {
    largestWhileRight = std::max(largestWhileRight, questions.next().number);
    questions.answered(true, {});
  }
  EXPECT_GT(largestWhileRight, 4095);
}

TEST(PracticeQuestions, AMistakeIsAskedAgainThreeQuestionsLater) {
  const std::array kinds{Kind::toBinaryOctalHex, Kind::toAnyBase, Kind::fromBinaryOctalHex};
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    practice::QuestionSource questions(kinds, seed);
    for (int asked = 0; asked < 6; ++asked) {
      questions.next();
      questions.answered(true, {});
    }
    const Question missed = questions.next();
    const Mistake mistake = missed.kind == Kind::fromBinaryOctalHex
                                ? Mistake::placesFromTheWrongEnd
                                : Mistake::remaindersFirstToLast;
    const std::array mistakes{mistake};
    questions.answered(false, mistakes);
    questions.next();
    questions.answered(true, {});
    questions.next();
    questions.answered(true, {});
    const Question again = questions.next();
    EXPECT_EQ(again.kind, missed.kind);
    EXPECT_EQ(again.fromBase, missed.fromBase);
    EXPECT_EQ(again.toBase, missed.toBase);
    const auto wrong = oracleWrongAnswer(mistake, again);
    ASSERT_TRUE(wrong.has_value());
    EXPECT_NE(*wrong, practice::rightAnswer(again)) << practice::questionLine(again);
  }
}

TEST(PracticeQuestions, DrawsAreTheStandardEnginesOutputReducedAlike) {
  // The standard fixes a default-seeded std::mt19937_64's 10000th output, 9981545732273789042;
  // its first is 14514284786278117030.
  std::mt19937_64 engine;
  EXPECT_EQ(practice::drawBetween(engine, 1, 10), 1U);  // 1 + ...030 % 10
  engine.discard(9998);
  // In a range of 2^64 - 1 values from 0, only a draw of 0 is thrown back.
  EXPECT_EQ(practice::drawBetween(engine, 0, std::numeric_limits<std::uint64_t>::max() - 1),
            9981545732273789042U);
}

struct FormCase {
  std::string typed;
  std::int32_t base;
  std::string read;  // the digits read, or the complaint
  bool cutShort = false;
};

TEST(PracticeQuestions, AnswersAreReadByValueAndAWrongFormIsSaid) {
  const std::vector<FormCase> cases{
      {"1101", 2, "1101"},
      {"  001101\r", 2, "1101"},
      {"1 1_01", 2, "1101"},
      {"ff", 16, "FF"},
      {"0_f F", 16, "FF"},
      {"000", 8, "0"},
      {"z", 36, "Z"},
      {"", 2, "Write the number's digits in base 2, then press Enter."},
      {" \t ", 16, "Write the number's digits in base 16, then press Enter."},
      {"1021", 2, "2 is not a digit in base 2, whose digits are 0 and 1."},
      {"8", 8, "8 is not a digit in base 8, whose digits are 0 to 7."},
      {"1a", 10, "a is not a digit in base 10, whose digits are 0 to 9."},
      {"G", 16, "G is not a digit in base 16, whose digits are 0 to 9 and A to F."},
      {"B", 11, "B is not a digit in base 11, whose digits are 0 to 9 and A."},
      {"-5", 10, "- is not a digit: write only the number's digits in base 10."},
      {"1.5", 10, ". is not a digit: write only the number's digits in base 10."},
      {"_1", 2,
       "An underscore stands only between digits: write only the number's digits in base 2."},
      {"1_", 2,
       "An underscore stands only between digits: write only the number's digits in base 2."},
      {"1\x1b[2J", 2, "\\x1B is not a digit: write only the number's digits in base 2."},
      {"1\xff", 2, "\\xFF is not a digit: write only the number's digits in base 2."},
      {"\xc3\xa9", 2, "\xc3\xa9 is not a digit: write only the number's digits in base 2."},
      {"1010", 2, "That answer is too long: no answer here has more than 32 digits.", true},
  };
  for (const FormCase& form : cases) {
    const auto read = practice::readAnswer(form.typed, form.cutShort, form.base);
    const auto* digits = std::get_if<practice::Digits>(&read);
    EXPECT_EQ(digits != nullptr ? digits->symbols : std::get<practice::FormComplaint>(read).text,
              form.read)
        << form.typed;
  }
}

TEST(PracticeMistakes, TheWorkingIsMarkedWhereEachWayParts) {
  const std::string mark(practice::kPartingMark);
  EXPECT_EQ(practice::markedWorking(
                toBase(6, 2), {Mistake::remaindersFirstToLast, Mistake::firstRemainderLeftOut}),
            "    6 / 2 = 3 remainder 0" + mark +
                "\n"
                "    3 / 2 = 1 remainder 1\n"
                "    1 / 2 = 0 remainder 1\n"
                "    The remainders from the last to the first are the digits: 1, 1, 0" +
                mark +
                "\n"
                "    Check: 1*2^2 + 1*2^1 + 0*2^0 = 4 + 2 + 0 = 6\n");
  EXPECT_EQ(practice::markedWorking(toBase(125, 2), {Mistake::quotientRoundedUp})
                .substr(0, 29 + mark.size()),
            "    125 / 2 = 62 remainder 1" + mark + "\n");
  EXPECT_EQ(practice::markedWorking(toBase(13, 2), {Mistake::lastDivisionLeftOut}),
            "    13 / 2 = 6 remainder 1\n"
            "    6 / 2 = 3 remainder 0\n"
            "    3 / 2 = 1 remainder 1\n"
            "    1 / 2 = 0 remainder 1" +
                mark +
                "\n"
                "    The remainders from the last to the first are the digits: 1, 1, 0, 1\n"
                "    Check: 1*2^3 + 1*2^2 + 0*2^1 + 1*2^0 = 8 + 4 + 0 + 1 = 13\n");
  EXPECT_EQ(practice::markedWorking(toBase(255, 16), {Mistake::digitWrittenInDecimal}),
            "    255 / 16 = 15 remainder 15\n"
            "    15 / 16 = 0 remainder 15\n"
            "    The remainders from the last to the first are the digits: 15, 15\n"
            "    Check: 15*16^1 + 15*16^0 = 240 + 15 = 255\n"
            "    With A for 10, B for 11 and so on up to Z for 35: FF" +
                mark + "\n");
  EXPECT_EQ(practice::markedWorking(fromBase(35, 16), {Mistake::readInBaseTen}),
            "    35 / 16 = 2 remainder 3\n"
            "    2 / 16 = 0 remainder 2\n"
            "    The remainders from the last to the first are the digits: 2, 3\n"
            "    Check: 2*16^1 + 3*16^0 = 32 + 3 = 35" +
                mark +
                "\n"
                "    With A for 10, B for 11 and so on up to Z for 35: 23\n");
  EXPECT_EQ(practice::markedWorking(fromBase(26, 16), {Mistake::letterTakenOneHigh}),
            "    26 / 16 = 1 remainder 10\n"
            "    1 / 16 = 0 remainder 1\n"
            "    The remainders from the last to the first are the digits: 1, 10\n"
            "    Check: 1*16^1 + 10*16^0 = 16 + 10 = 26" +
                mark +
                "\n"
                "    With A for 10, B for 11 and so on up to Z for 35: 1A\n");
}

}  // namespace
