// The practice's checking: answers read by value, the right answer against the test's own
// conversion, and every known wrong way against the test's own working of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cstdint>
#include <cstdlib>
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
  // A 64-bit value in base 2, the longest case, takes 64 digits, so the 80 characters hold any
  // value in any base and the error code needs no look.
  std::array<char, 80> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, base);
  std::string written(digits.data(), result.ptr);
  // std::to_chars writes letters in lower case, while answers are compared in capitals; the
  // decimal digits pass through std::toupper unchanged.
  std::transform(written.begin(), written.end(), written.begin(),
                 [](char digit) { return static_cast<char>(std::toupper(digit)); });
  return written;
}

// Reads `digits` back as a number, the reverse of inBase. Leading zeros change nothing, which lets
// callers pass reversed digits as they come. An empty string, or one that does not start with a
// digit of the base, leaves the value at 0.
std::uint64_t valueIn(const std::string& digits, int base) {
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return value;
}

// Turns "011" into "11", the way a number is normally written. When nothing but zeros is there, or
// nothing at all, one "0" stands for the number rather than an empty string.
std::string withoutLeadingZeros(const std::string& digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

bool isLetter(char symbol) {
  return symbol >= 'A' && symbol <= 'Z';
}

// Expects a decimal digit or a capital letter: '7' gives 7, 'A' gives 10 and 'Z' gives 35.
int symbolValue(char symbol) {
  return isLetter(symbol) ? symbol - 'A' + 10 : symbol - '0';
}

// Each letter of `digits` made the letter `step` after it.
std::string shiftedLetters(std::string digits, int step) {
  // The result is not held to the digits of any base: A moved by -1 would become '@', and F moved
  // by 1 is no digit in base 16. Callers rule those cases out first.
  std::transform(digits.begin(), digits.end(), digits.begin(), [step](char symbol) {
    return static_cast<char>(isLetter(symbol) ? symbol + step : symbol);
  });
  return digits;
}

// Leaves `bits` out, and a `bits` of 0 is how oracleWrongAnswer tells an ordinary question from a
// pattern. The default kind serves for bases 2, 8 and 16 too, since the oracle asks only whether
// the kind is fromBinaryOctalHex.
Question toBase(std::int32_t number, std::int32_t base, Kind kind = Kind::toAnyBase) {
  return {kind, number, 10, base};
}
// `number` is the value behind the digits, not the digits themselves: fromBase(35, 16) is the
// question that shows 23 and expects 35.
Question fromBase(std::int32_t number, std::int32_t base) {
  return {Kind::fromBinaryOctalHex, number, base, 10};
}
// `number` must be negative wherever the oracle works the question, because it negates the number
// to get the magnitude.
Question toPattern(std::int32_t number, std::int32_t bits) {
  return {Kind::toTwosComplement, number, 10, 2, bits};
}
// `number` is what the pattern stands for, so fromPattern(-5, 8) is the question that shows
// 11111011.
Question fromPattern(std::int32_t number, std::int32_t bits) {
  return {Kind::fromTwosComplement, number, 2, 10, bits};
}

// The test's own patterns: the low `bits` bits of `value`, as std::bitset writes them.
std::string lowBits(std::uint32_t value, std::int32_t bits) {
  // The bitset's text begins with the highest bit, so skipping the first 32 - bits characters
  // keeps the low ones with their leading zeros: 5 in 8 bits is 00000101.
  return std::bitset<32>(value).to_string().substr(static_cast<std::size_t>(32 - bits));
}
// Converting a negative number to unsigned takes it modulo 2^32, and the mask cuts that to 2^bits:
// -5 in 8 bits is 256 - 5 = 251. `bits` must stay below 32, as a shift by the full width is
// undefined.
std::uint32_t patternOf(std::int32_t number, std::int32_t bits) {
  return static_cast<std::uint32_t>(number) & ((1U << bits) - 1);
}

// Declared ahead because the two oracles call each other: this one hands over questions with bits,
// and the pattern one comes back for the digits of a magnitude. That inner question has no bits,
// so the calls go no deeper.
std::optional<std::string> oracleWrongAnswer(Mistake mistake, const Question& question);

// The test's own working of each wrong way with a pattern, in the machine's own bit operations.
std::optional<std::string> oracleWrongPatternAnswer(Mistake mistake, const Question& question) {
  const std::int32_t bits = question.bits;
  // The bit that carries the sign, 128 for 8 bits. Twice it less 1, here 255, masks the whole
  // pattern.
  const std::uint32_t firstBit = 1U << (bits - 1);
  if (question.kind == Kind::fromTwosComplement) {
    const std::uint32_t pattern = patternOf(question.number, bits);
    // With a first bit of 0 there is no sign to handle and nothing to invert, so no way applies,
    // whichever mistake is asked about.
    if ((pattern & firstBit) == 0) {
      return std::nullopt;
    }
    switch (mistake) {
      case Mistake::bitsInvertedWithoutAddingOne:
        // For -5 the pattern is 251 and its inverse within 8 bits is 4, giving "-4". The value is
        // widened to 64 signed bits before the minus, since negating an unsigned number would
        // wrap. For -1 the inverse is 0, written "0" with no sign.
        return std::to_string(-std::int64_t{~pattern & (2 * firstBit - 1)});
      case Mistake::signBeforeTheMagnitude:
        // Clears the first bit and puts a minus before the rest: 251 - 128 = 123 gives "-123". For
        // -128 nothing is left, and the answer is "0".
        return std::to_string(-std::int64_t{pattern & ~firstBit});
      case Mistake::firstBitReadAsPositive:
        return std::to_string(pattern);
      default:
        return std::nullopt;
    }
  }
  // From here the question is toTwosComplement and its number negative. The lowest, -32768, has
  // the magnitude 32768, which still fits the signed type it is negated in.
  const auto magnitude = static_cast<std::uint32_t>(-question.number);
  switch (mistake) {
    case Mistake::bitsInvertedWithoutAddingOne:
      // Inverting at 32 bits and keeping the low ones equals inverting in the asked width: 5 gives
      // 11111010, one below the right 11111011.
      return lowBits(~magnitude, bits);
    case Mistake::signBeforeTheMagnitude:
      // The lowest number of a width has a magnitude equal to the first bit itself, so no room is
      // left for a sign before it. For -128 the OR would give 10000000, which is the right answer,
      // so the way counts as not applying.
      return magnitude < firstBit ? std::optional(lowBits(firstBit | magnitude, bits))
                                  : std::nullopt;
    case Mistake::complementInTheMagnitudesWidth: {
      // The number of digits the magnitude has without leading zeros, 3 for 5, which is 101.
      const auto ownWidth = static_cast<std::int32_t>(inBase(magnitude, 2).size());
      // The complement is cut to the magnitude's own width and then filled with zeros instead of
      // ones: for 5 that is 011, written 00000011 in 8 bits.
      return lowBits(patternOf(static_cast<std::int32_t>(~magnitude + 1), ownWidth), bits);
    }
    default: {
      // A wrong way with the magnitude's digits, then the complement worked rightly.
      const auto digits =
          oracleWrongAnswer(mistake, toBase(static_cast<std::int32_t>(magnitude), 2));
      // Ways that mean nothing in base 2, such as those about letters, come back empty and stay
      // empty here.
      if (!digits) {
        return std::nullopt;
      }
      // For -6 with the remainders reversed, the digits 11 are 3, whose complement is 11111101.
      // Wrong digits may be a bit too long, and only the low bits are kept: 127 with rounded-up
      // quotients becomes 10000001, 129, and the complement of that in 8 bits is 01111111.
      return lowBits(~static_cast<std::uint32_t>(valueIn(*digits, 2)) + 1, bits);
    }
  }
}

// The test's own working of each wrong way, from the right digits as the standard library
// writes them: nothing where the way does not apply.
std::optional<std::string> oracleWrongAnswer(Mistake mistake, const Question& question) {
  // This check comes first because pattern questions also have bases of 2 and 10, and would
  // otherwise be worked as plain conversions.
  if (question.bits != 0) {
    return oracleWrongPatternAnswer(mistake, question);
  }
  if (question.kind == Kind::fromBinaryOctalHex) {
    const std::string given =
        inBase(static_cast<std::uint64_t>(question.number), question.fromBase);
    const bool anyLetter = std::any_of(given.begin(), given.end(), isLetter);
    // Both sums are built from the left, each step multiplying by the base and adding the symbol's
    // value moved by one if it is a letter. Working with values rather than symbols lets F count
    // as 16, which no single digit could show. For 1A they are 16 + 11 = 27 and 16 + 9 = 25.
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
        // The digits are taken as they stand, 23 for 35 in base 16. A letter cannot be read in
        // base ten, so digits with one have no such answer.
        return anyLetter ? std::nullopt : std::optional(given);
      case Mistake::placesFromBaseToTheOne:
        // Places that run down to the base instead of to 1 make every term, and so the whole sum,
        // larger by a factor of the base: 2*256 + 3*16 = 560 = 35*16.
        return std::to_string(static_cast<std::uint64_t>(question.number) *
                              static_cast<std::uint64_t>(question.fromBase));
      case Mistake::placesFromTheWrongEnd:
        // Giving the first digit the place of 1 is the same as reading the digits backwards: 23
        // becomes 32 in base 16, which is 50.
        return std::to_string(valueIn({given.rbegin(), given.rend()}, question.fromBase));
      case Mistake::letterTakenOneHigh:
        // Without a letter the sum would equal the number itself, so the way is said not to apply.
        return anyLetter ? std::optional(std::to_string(shiftedUp)) : std::nullopt;
      case Mistake::letterTakenOneLow:
        return anyLetter ? std::optional(std::to_string(shiftedDown)) : std::nullopt;
      default:
        return std::nullopt;
    }
  }
  const std::string right = inBase(static_cast<std::uint64_t>(question.number), question.toBase);
  const bool anyLetter = std::any_of(right.begin(), right.end(), isLetter);
  // The largest digit of the base, F for 16. It is needed below, where a letter moved up by one
  // must still be a digit of the base.
  const char highest = practice::kDigitSymbols[static_cast<std::size_t>(question.toBase - 1)];
  switch (mistake) {
    case Mistake::remaindersFirstToLast:
      // Digits that read the same both ways, like 101 for 5, give the right answer here. The
      // oracle returns it anyway, and the test that uses it drops answers equal to the right one.
      return withoutLeadingZeros({right.rbegin(), right.rend()});
    case Mistake::lastDivisionLeftOut:
      // The last division yields the first digit, so that digit goes: 1101 becomes 101. Zeros may
      // then lead, as with 5, where 101 leaves 01 and so 1. A one-digit number had a single
      // division, and without it there is no answer.
      return right.size() > 1 ? std::optional(withoutLeadingZeros(right.substr(1))) : std::nullopt;
    case Mistake::firstRemainderLeftOut:
      // The first remainder is the last digit, so 1101 becomes 110. The leading digit stays, so
      // there are no zeros to strip.
      return right.size() > 1 ? std::optional(right.substr(0, right.size() - 1)) : std::nullopt;
    case Mistake::quotientRoundedUp: {
      // Each quotient of 1 or more taken as the whole number just above it.
      std::string reversed;
      auto dividend = static_cast<std::uint64_t>(question.number);
      const auto base = static_cast<std::uint64_t>(question.toBase);
      while (dividend > 0) {
        reversed += practice::kDigitSymbols[static_cast<std::size_t>(dividend % base)];
        // An exact quotient is kept and any other goes up by one. A dividend below the base has
        // the quotient 0 and must end the loop there: rounding that up to 1 would bring 1 back
        // again without end.
        dividend = dividend < base ? 0 : dividend / base + (dividend % base != 0 ? 1 : 0);
      }
      return withoutLeadingZeros({reversed.rbegin(), reversed.rend()});
    }
    case Mistake::digitWrittenInDecimal: {
      std::string written;
      for (const char symbol : right) {
        written += std::to_string(symbolValue(symbol));
      }
      // Each digit's value is written in decimal and joined, so FF becomes 15 and 15, "1515". With
      // no letters this would only repeat the right digits.
      return anyLetter ? std::optional(written) : std::nullopt;
    }
    case Mistake::letterTakenOneHigh: {
      // Someone who takes A for 11 writes each letter one too early, BF as AE. The value 10 then
      // has no letter at all, so an answer that contains A cannot be given this way.
      if (right.find('A') != std::string::npos || !anyLetter) {
        return std::nullopt;
      }
      return shiftedLetters(right, -1);
    }
    case Mistake::letterTakenOneLow: {
      // The opposite slip: with A taken for 9, 10 is written B, so 1A becomes 1B. The base's
      // highest digit would need a letter past the end, G in base 16, so answers that contain it
      // are left out.
      if (right.find(highest) != std::string::npos || !anyLetter) {
        return std::nullopt;
      }
      return shiftedLetters(right, 1);
    }
    default:
      return std::nullopt;
  }
}

// Puts the mistakes in a set, so comparisons do not depend on the order in which mistakesGiving
// lists them.
std::set<Mistake> named(const Question& question, const std::string& answer) {
  const auto mistakes = practice::mistakesGiving(question, answer);
  return {mistakes.begin(), mistakes.end()};
}

// The enumerator's number is the index, so the entries of kMistakes must stand in the order of the
// enumerators.
std::string mistakeName(Mistake mistake) {
  return std::string(practice::kMistakes[static_cast<std::size_t>(mistake)].name);
}

// Worked by hand: a question, a wrong answer, and the mistakes that give it.
struct WorkedCase {
  Question question;
  std::string answer;
  // The exact set expected: a missing mistake fails the case as much as an extra one, and an empty
  // set means that none may be named.
  std::set<Mistake> mistakes;
};

// Checks mistakesGiving against results worked on paper and not against the oracle, so a
// misreading of a mistake shared by the oracle and the practice would still show here.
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
      // -5 in 8 bits is 11111011: 5 is 101, 00000101 in 8 bits, inverted 11111010.
      {toPattern(-5, 8), "11111010", {Mistake::bitsInvertedWithoutAddingOne}},
      {toPattern(-5, 8), "10000101", {Mistake::signBeforeTheMagnitude}},
      // 101 inverted in its own 3 bits is 010, plus 1 is 011.
      {toPattern(-5, 8), "00000011", {Mistake::complementInTheMagnitudesWidth}},
      // 6 is 110; read from the first remainder, 011, and without the first remainder, 11: the
      // complement of 3, 11111101, either way.
      {toPattern(-6, 8),
       "11111101",
       {Mistake::remaindersFirstToLast, Mistake::firstRemainderLeftOut}},
      // -300 in 16 bits is 1111111011010100: 300 is 0000000100101100 in 16 bits, inverted
      // 1111111011010011.
      {toPattern(-300, 16), "1111111011010011", {Mistake::bitsInvertedWithoutAddingOne}},
      {toPattern(-300, 16), "1000000100101100", {Mistake::signBeforeTheMagnitude}},
      // 11111011 inverted is 00000100, 4; the first bit a sign before 1111011, 123; unsigned, 251.
      {fromPattern(-5, 8), "-4", {Mistake::bitsInvertedWithoutAddingOne}},
      {fromPattern(-5, 8), "-123", {Mistake::signBeforeTheMagnitude}},
      {fromPattern(-5, 8), "251", {Mistake::firstBitReadAsPositive}},
      // 11111111 inverted is 0: the sign is lost with it.
      {fromPattern(-1, 8), "0", {Mistake::bitsInvertedWithoutAddingOne}},
      {fromPattern(-300, 16), "65236", {Mistake::firstBitReadAsPositive}},
      // No known way gives these.
      {toBase(13, 2), "1111", {}},
      {fromBase(35, 16), "36", {}},
      {toPattern(-5, 8), "11111100", {}},
      {fromPattern(-5, 8), "5", {}},
      // A pattern whose first bit is 0 reads as it stands, and no known way parts from that.
      {fromPattern(5, 8), "-5", {}},
      {fromPattern(5, 8), "-4", {}},
  };
  for (const WorkedCase& worked : cases) {
    // EXPECT rather than ASSERT, so one failing case does not keep the others from being tried.
    EXPECT_EQ(named(worked.question, worked.answer), worked.mistakes)
        << practice::questionLine(worked.question) << ", answered " << worked.answer;
  }
}

// Every question of numbers up to 4095 in every base a kind asks in.
std::vector<Question> everyQuestion() {
  std::vector<Question> questions;
  for (std::int32_t number = 1; number <= 4095; ++number) {
    // Base 10 is passed over because the number is already given in it. The other 34 bases and the
    // three that are read back make 37 questions for each number.
    for (std::int32_t base = 2; base <= 36; ++base) {
      if (base != 10) {
        questions.push_back(toBase(number, base));
      }
    }
    questions.push_back(fromBase(number, 2));
    questions.push_back(fromBase(number, 8));
    questions.push_back(fromBase(number, 16));
  }
  // Every 8-bit pattern, and a sample of 16-bit ones with the ends of their range.
  for (std::int32_t number = -128; number <= 127; ++number) {
    // Only negative numbers are asked as patterns to write, as the oracle needs; patterns to read
    // include positive ones, on which every way must give nothing.
    if (number < 0) {
      questions.push_back(toPattern(number, 8));
    }
    // Zero is left out here as it is among the questions a source draws.
    if (number != 0) {
      questions.push_back(fromPattern(number, 8));
    }
  }
  // The fixed seed repeats the same sample on every run with one standard library. How the
  // distribution maps the engine's output is left to the library, so another may draw other
  // numbers.
  std::mt19937 engine(16);
  std::uniform_int_distribution<std::int32_t> wide(-32768, 32767);
  // The ends are put in by hand because 4000 draws from 65536 values may miss them, and -32768 is
  // the one 16-bit number whose magnitude does not fit below the first bit.
  std::vector<std::int32_t> sample{-32768, -32767, -1, 1, 32767};
  std::generate_n(std::back_inserter(sample), 4000, [&] { return wide(engine); });
  for (const std::int32_t number : sample) {
    if (number < 0) {
      questions.push_back(toPattern(number, 16));
    }
    if (number != 0) {
      questions.push_back(fromPattern(number, 16));
    }
  }
  return questions;
}

// Works in both directions on each question: first each mistake must lead to the oracle's answer,
// then each wrong answer must lead back to exactly the mistakes that give it.
TEST(PracticeMistakes, EveryWrongWayIsNamedWithEveryWayThatGivesTheSameDigits) {
  // Counts by name, so two mistakes with the same name would share an entry and make the size
  // check at the end fail.
  std::map<std::string, int> namedCases;
  for (const Question& question : everyQuestion()) {
    const std::string right = practice::rightAnswer(question);
    // Groups the ways by the answer they give, because different ways can meet: for 6 in base 2,
    // reversing the remainders and dropping the first one both give 11.
    std::map<std::string, std::set<Mistake>> waysGiving;
    for (std::size_t index = 0; index < practice::kMistakeCount; ++index) {
      // Relies on the enumerators running from 0 to kMistakeCount - 1 without gaps.
      const auto mistake = static_cast<Mistake>(index);
      const auto wrong = oracleWrongAnswer(mistake, question);
      // Compares the optionals whole, so the practice must also agree on where a way does not
      // apply.
      ASSERT_EQ(practice::wrongAnswer(mistake, question), wrong)
          << mistakeName(mistake) << " on " << practice::questionLine(question);
      // A way can land on the right answer by chance, as reversing 101 does, and that answer must
      // not be expected to name it.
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
  // A way that is never named has no entry for this loop to look at, which is why the number of
  // entries is checked before it.
  for (const auto& [name, count] : namedCases) {
    EXPECT_GT(count, 100) << name;
  }
}

// Needed because some wrong ways do give the right digits: 5 in base 2 is 101 in either direction,
// and someone who answers 101 must not be told of a mistake.
TEST(PracticeMistakes, TheRightAnswerIsNeverNamedAMistake) {
  for (const Question& question : everyQuestion()) {
    ASSERT_TRUE(named(question, practice::rightAnswer(question)).empty())
        << practice::questionLine(question);
  }
}

TEST(PracticeQuestions, TheRightAnswerToEveryKindOnGeneratedQuestions) {
  for (const Kind kind : {Kind::toBinaryOctalHex, Kind::toAnyBase, Kind::fromBinaryOctalHex}) {
    // One kind to a source, so each kind gets the full 10000 questions and its own count of bases.
    const std::array kinds{kind};
    practice::QuestionSource questions(kinds, 12345);
    std::set<std::int32_t> bases;
    for (int asked = 0; asked < 10000; ++asked) {
      const Question question = questions.next();
      // Each question is answered before the next is drawn. Answering right moves the source on to
      // its later levels, without which the wider bases would not all turn up.
      questions.answered(true, {});
      const int base = kind == Kind::fromBinaryOctalHex ? question.fromBase : question.toBase;
      bases.insert(base);
      // The number as the question shows it: in the question's base when it is to be read back,
      // otherwise in base 10.
      const std::string given = inBase(static_cast<std::uint64_t>(question.number),
                                       kind == Kind::fromBinaryOctalHex ? base : 10);
      // Serves both directions, since toBase is 10 for a question to be read back.
      const std::string right =
          inBase(static_cast<std::uint64_t>(question.number), question.toBase);
      ASSERT_EQ(practice::rightAnswer(question), right) << practice::questionLine(question);
      ASSERT_EQ(practice::questionLine(question),
                "Write " + given +
                    (kind == Kind::fromBinaryOctalHex ? " (base " + std::to_string(base) + ")"
                                                      : std::string()) +
                    " in base " + std::to_string(question.toBase));
    }
    // The bases from 2 to 36 without 10 are 34; the other two kinds use only 2, 8 and 16.
    EXPECT_EQ(bases.size(), kind == Kind::toAnyBase ? 34U : 3U);
  }
}

// The test's own pattern questions: a two's complement pattern is the number's bits modulo
// 2^bits.
TEST(PracticeQuestions, TheRightAnswerToATwosComplementOnGeneratedQuestions) {
  for (const Kind kind : {Kind::toTwosComplement, Kind::fromTwosComplement}) {
    // Answered wrong, a source stays at 8 bits; answered right, it moves on to 16.
    for (const bool right : {false, true}) {
      const std::array kinds{kind};
      practice::QuestionSource questions(kinds, 2026);
      // How many questions came at each width; a width that never came has no entry, so the size
      // tells how many widths were seen.
      std::map<std::int32_t, int> asked;
      int negative = 0;
      for (int count = 0; count < 5000; ++count) {
        const Question question = questions.next();
        questions.answered(right, {});
        const std::int32_t bits = question.bits;
        ++asked[bits];
        negative += question.number < 0 ? 1 : 0;
        ASSERT_TRUE(bits == 8 || bits == 16) << bits;
        // The range of the width, lowest included and upper end left out: -128 to 127 for 8 bits.
        // Zero lies inside it and is ruled out separately.
        ASSERT_GE(question.number, -(1 << (bits - 1)));
        ASSERT_LT(question.number, 1 << (bits - 1));
        ASSERT_NE(question.number, 0);
        const std::string pattern = lowBits(patternOf(question.number, bits), bits);
        // One kind answers with the pattern and shows the number, the other the reverse, so this
        // flag picks the sides of both the answer and the question's line.
        const bool patternWritten = kind == Kind::toTwosComplement;
        ASSERT_EQ(practice::rightAnswer(question),
                  patternWritten ? pattern : std::to_string(question.number));
        std::string line = "Write ";
        line += patternWritten ? std::to_string(question.number) + " in base 2"
                               : pattern + " (base 2) in base 10";
        // The article follows the spoken number: "an 8-bit" but "a 16-bit".
        line += bits == 8 ? " as an " : " as a ";
        line += std::to_string(bits);
        line += "-bit two's complement";
        ASSERT_EQ(practice::questionLine(question), line);
      }
      EXPECT_EQ(asked.size(), right ? 2U : 1U);
      // At most 99 of the 5000 questions may fall outside the expected width, so a source answered
      // right has to leave 8 bits early on.
      EXPECT_GT(asked[right ? 16 : 8], 4900);
      // Patterns to read are mostly of negative numbers, and now and then of others.
      if (kind == Kind::toTwosComplement) {
        // A number to be written as a pattern is negative every time, which the working by
        // inversion depends on.
        EXPECT_EQ(negative, 5000);
      } else {
        EXPECT_GT(negative, 4000);
        EXPECT_LT(negative, 5000);
      }
    }
  }
}

TEST(PracticeQuestions, NumbersGrowAsAnswersComeRight) {
  for (const Kind kind :
       {Kind::toBinaryOctalHex, Kind::toTwosComplement, Kind::fromTwosComplement}) {
    const std::array kinds{kind};
    // The same source goes through both halves, so the wrong answers must come first: they hold it
    // at its lowest level, and the right ones then start from there.
    practice::QuestionSource questions(kinds, 1);
    std::int32_t largestWhileWrong = 0;
    std::set<std::int32_t> bitsWhileWrong;
    for (int asked = 0; asked < 200; ++asked) {
      const Question question = questions.next();
      // Taken without the sign, so that negative pattern numbers count by size; even -32768 has a
      // magnitude that fits.
      largestWhileWrong = std::max(largestWhileWrong, std::abs(question.number));
      bitsWhileWrong.insert(question.bits);
      questions.answered(false, {});
    }
    EXPECT_LE(largestWhileWrong, 15);
    std::int32_t largestWhileRight = 0;
    std::set<std::int32_t> bitsWhileRight;
    for (int asked = 0; asked < 200; ++asked) {
      const Question question = questions.next();
      largestWhileRight = std::max(largestWhileRight, std::abs(question.number));
      bitsWhileRight.insert(question.bits);
      questions.answered(true, {});
    }
    EXPECT_GT(largestWhileRight, 4095);
    if (practice::isTwosComplement(kind)) {
      EXPECT_EQ(bitsWhileWrong, std::set<std::int32_t>{8});
      // The parentheses keep the macro from splitting its arguments at the comma inside the
      // braces; the single-element set above needs none.
      EXPECT_EQ(bitsWhileRight, (std::set<std::int32_t>{8, 16}));
    } else {
      // Ordinary conversions carry 0 bits at every level.
      EXPECT_EQ(bitsWhileRight, std::set<std::int32_t>{0});
    }
  }
}

TEST(PracticeQuestions, AMistakeIsAskedAgainThreeQuestionsLater) {
  const std::array kinds{Kind::toBinaryOctalHex, Kind::toAnyBase, Kind::fromBinaryOctalHex,
                         Kind::toTwosComplement, Kind::fromTwosComplement};
  // For each kind, one mistake to report when a question of that kind is missed. The table must
  // hold every kind in `kinds`, since the lookup by at() throws for one that is absent.
  const std::map<Kind, Mistake> mistakeOfKind{
      {Kind::toBinaryOctalHex, Mistake::remaindersFirstToLast},
      {Kind::toAnyBase, Mistake::remaindersFirstToLast},
      {Kind::fromBinaryOctalHex, Mistake::placesFromTheWrongEnd},
      {Kind::toTwosComplement, Mistake::bitsInvertedWithoutAddingOne},
      {Kind::fromTwosComplement, Mistake::firstBitReadAsPositive}};
  std::set<Kind> missedKinds;
  // Missed at the first levels (8 bits, bases up to 9), the question asked again keeps its bits and
  // its base as the levels go on; missed later, it is like one of the later levels.
  for (const int rightBefore : {1, 6}) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
      practice::QuestionSource questions(kinds, seed);
      // Brings the source to the level at which the miss is to happen, after 1 or 6 right answers.
      for (int asked = 0; asked < rightBefore; ++asked) {
        questions.next();
        questions.answered(true, {});
      }
      const Question missed = questions.next();
      missedKinds.insert(missed.kind);
      const Mistake mistake = mistakeOfKind.at(missed.kind);
      const std::array mistakes{mistake};
      // Reports the mistake along with the wrong answer, which gives the source what it needs to
      // bring back a question of the same sort.
      questions.answered(false, mistakes);
      // Two other questions go by, both answered right, so the next one drawn is the third after
      // the miss.
      questions.next();
      questions.answered(true, {});
      questions.next();
      questions.answered(true, {});
      const Question again = questions.next();
      EXPECT_EQ(again.kind, missed.kind);
      EXPECT_EQ(again.fromBase, missed.fromBase);
      EXPECT_EQ(again.toBase, missed.toBase);
      EXPECT_EQ(again.bits, missed.bits);
      const auto wrong = oracleWrongAnswer(mistake, again);
      // ASSERT, because the next line reads the optional's value. The question asked again need
      // not have the same number, but the mistake must apply to it and give a wrong answer: 5 in
      // base 2 would not do for reversed remainders, as 101 stays 101.
      ASSERT_TRUE(wrong.has_value()) << practice::questionLine(again);
      EXPECT_NE(*wrong, practice::rightAnswer(again)) << practice::questionLine(again);
    }
  }
  // Across the 100 sources each of the five kinds must have been the missed one at least once, or
  // the checks above would have left a kind untried.
  EXPECT_EQ(missedKinds.size(), kinds.size());
}

TEST(PracticeQuestions, DrawsAreTheStandardEnginesOutputReducedAlike) {
  // The standard fixes a default-seeded std::mt19937_64's 10000th output, 9981545732273789042;
  // its first is 14514284786278117030.
  std::mt19937_64 engine;
  EXPECT_EQ(practice::drawBetween(engine, 1, 10), 1U);  // 1 + ...030 % 10
  // One output was used by the draw above, and 9998 more are skipped, so the next is the 10000th.
  // The count holds only if that first draw took a single output. Reducing by 2^64 - 1 leaves the
  // expected output as it is, since it is smaller.
  engine.discard(9998);
  // In a range of 2^64 - 1 values from 0, only a draw of 0 is thrown back.
  EXPECT_EQ(practice::drawBetween(engine, 0, std::numeric_limits<std::uint64_t>::max() - 1),
            9981545732273789042U);
}

struct FormCase {
  // The line just as typed, with its spaces, underscores and any stray bytes.
  std::string typed;
  practice::AnswerForm form;
  std::string read;  // the digits read, or the complaint
  // Handed to readAnswer beside the text. When true, the complaint about length is expected even
  // though the text itself is short and well formed.
  bool cutShort = false;
};

TEST(PracticeQuestions, AnswersAreReadByValueAndAWrongFormIsSaid) {
  // The second value is the exact number of bits a pattern must have; forms that leave it out
  // accept any number of digits and drop leading zeros.
  constexpr practice::AnswerForm kEightBits{2, 8};
  constexpr practice::AnswerForm kSixteenBits{2, 16};
  // The last value allows a minus sign; the 0 says that no width is asked for.
  constexpr practice::AnswerForm kSigned{10, 0, true};
  // A control byte or a stray \xff is expected back spelled out as \x1B or \xFF, while \xc3\xa9,
  // two bytes that make one UTF-8 character, is expected whole. The cases with several faults,
  // such as "-b", also fix which complaint comes first.
  const std::vector<FormCase> cases{
      {"1101", {2}, "1101"},
      {"  001101\r", {2}, "1101"},
      {"1 1_01", {2}, "1101"},
      {"ff", {16}, "FF"},
      {"0_f F", {16}, "FF"},
      {"000", {8}, "0"},
      {"z", {36}, "Z"},
      {"", {2}, "Write the number's digits in base 2, then press Enter."},
      {" \t ", {16}, "Write the number's digits in base 16, then press Enter."},
      {"1021", {2}, "2 is not a digit in base 2, whose digits are 0 and 1."},
      {"8", {8}, "8 is not a digit in base 8, whose digits are 0 to 7."},
      {"1a", {10}, "a is not a digit in base 10, whose digits are 0 to 9."},
      {"G", {16}, "G is not a digit in base 16, whose digits are 0 to 9 and A to F."},
      {"B", {11}, "B is not a digit in base 11, whose digits are 0 to 9 and A."},
      {"-5", {10}, "- is not a digit: write only the number's digits in base 10."},
      {"1.5", {10}, ". is not a digit: write only the number's digits in base 10."},
      {"_1",
       {2},
       "An underscore stands only between digits: write only the number's digits in base 2."},
      {"1_",
       {2},
       "An underscore stands only between digits: write only the number's digits in base 2."},
      {"1\x1b[2J", {2}, "\\x1B is not a digit: write only the number's digits in base 2."},
      {"1\xff", {2}, "\\xFF is not a digit: write only the number's digits in base 2."},
      {"\xc3\xa9", {2}, "\xc3\xa9 is not a digit: write only the number's digits in base 2."},
      {"1010", {2}, "That answer is too long: no answer here has more than 32 digits.", true},
      // A pattern keeps every bit, and has exactly as many as asked.
      {"11111011", kEightBits, "11111011"},
      {" 0000 0011 ", kEightBits, "00000011"},
      {"0000_0000_0000_0101", kSixteenBits, "0000000000000101"},
      {"1111011", kEightBits,
       "This answer has 7 bits, and an 8-bit two's complement has exactly 8."},
      {"111110111", kEightBits,
       "This answer has 9 bits, and an 8-bit two's complement has exactly 8."},
      {"1", kEightBits, "This answer has 1 bit, and an 8-bit two's complement has exactly 8."},
      {"11111011", kSixteenBits,
       "This answer has 8 bits, and a 16-bit two's complement has exactly 16."},
      {"-00000101", kEightBits,
       "A two's complement has no minus sign: its first bit says whether the number is negative."},
      {"1111-1011", kEightBits,
       "A two's complement has no minus sign: its first bit says whether the number is negative."},
      {"1111101a", kEightBits, "a is not a digit in base 2, whose digits are 0 and 1."},
      {"11111012", kEightBits, "2 is not a digit in base 2, whose digits are 0 and 1."},
      {"", kEightBits, "Write the pattern's 8 bits, then press Enter."},
      {" ", kSixteenBits, "Write the pattern's 16 bits, then press Enter."},
      // The number a pattern stands for may have a minus sign, just before its digits.
      {"-5", kSigned, "-5"},
      {" -0_128 ", kSigned, "-128"},
      {"-0", kSigned, "0"},
      {"251", kSigned, "251"},
      {"- 5", kSigned, "A minus sign stands only just before the first digit."},
      {"5-", kSigned, "A minus sign stands only just before the first digit."},
      {"--5", kSigned, "A minus sign stands only just before the first digit."},
      {"-", kSigned, "A minus sign stands only just before the first digit."},
      {"-b", kSigned, "A minus sign stands only just before the first digit."},
      {"-5b", kSigned, "b is not a digit in base 10, whose digits are 0 to 9."},
      {"+5", kSigned, "+ is not a digit: write only the number's digits in base 10."},
      {"", kSigned, "Write the number's digits in base 10, then press Enter."},
  };
  for (const FormCase& form : cases) {
    const auto read = practice::readAnswer(form.typed, form.cutShort, form.form);
    // The result holds either the digits or a complaint, so a null pointer here means a complaint,
    // and one expected text can serve for both.
    const auto* digits = std::get_if<practice::Digits>(&read);
    EXPECT_EQ(digits != nullptr ? digits->symbols : std::get<practice::FormComplaint>(read).text,
              form.read)
        << form.typed;
  }
}

// Compares the whole text of the working, so the spacing, the line breaks and the place of each
// mark are all fixed here. A mark stands at the end of the line where the mistaken working first
// goes another way.
TEST(PracticeMistakes, TheWorkingIsMarkedWhereEachWayParts) {
  const std::string mark(practice::kPartingMark);
  // Two ways that give the same answer, 11, can part in different places: dropping the first
  // remainder at the first division, reversing the order at the line that reads the remainders.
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
  // Only the first line is compared: 28 characters, a line break and the mark. 125 / 2 is already
  // not exact, so rounding up parts at once.
  EXPECT_EQ(practice::markedWorking(toBase(125, 2), {Mistake::quotientRoundedUp})
                .substr(0, 29 + mark.size()),
            "    125 / 2 = 62 remainder 1" + mark + "\n");
  // The mark stands on the division whose quotient is 0, the one that was skipped.
  EXPECT_EQ(practice::markedWorking(toBase(13, 2), {Mistake::lastDivisionLeftOut}),
            "    13 / 2 = 6 remainder 1\n"
            "    6 / 2 = 3 remainder 0\n"
            "    3 / 2 = 1 remainder 1\n"
            "    1 / 2 = 0 remainder 1" +
                mark +
                "\n"
                "    The remainders from the last to the first are the digits: 1, 1, 0, 1\n"
                "    Check: 1*2^3 + 1*2^2 + 0*2^1 + 1*2^0 = 8 + 4 + 0 + 1 = 13\n");
  // The divisions are right in this case, and the answer parts only where 15 should have become F.
  EXPECT_EQ(practice::markedWorking(toBase(255, 16), {Mistake::digitWrittenInDecimal}),
            "    255 / 16 = 15 remainder 15\n"
            "    15 / 16 = 0 remainder 15\n"
            "    The remainders from the last to the first are the digits: 15, 15\n"
            "    Check: 15*16^1 + 15*16^0 = 240 + 15 = 255\n"
            "    With A for 10, B for 11 and so on up to Z for 35: FF" +
                mark + "\n");
  // A question to be read back is worked by the same divisions of its value. The mark goes to the
  // check, where the digits are multiplied by their places.
  EXPECT_EQ(practice::markedWorking(fromBase(35, 16), {Mistake::readInBaseTen}),
            "    35 / 16 = 2 remainder 3\n"
            "    2 / 16 = 0 remainder 2\n"
            "    The remainders from the last to the first are the digits: 2, 3\n"
            "    Check: 2*16^1 + 3*16^0 = 32 + 3 = 35" +
                mark +
                "\n"
                "    With A for 10, B for 11 and so on up to Z for 35: 23\n");
  // The mark is again on the check, because that is where A counts as 10 and not as 11: 16 + 10
  // against 16 + 11.
  EXPECT_EQ(practice::markedWorking(fromBase(26, 16), {Mistake::letterTakenOneHigh}),
            "    26 / 16 = 1 remainder 10\n"
            "    1 / 16 = 0 remainder 1\n"
            "    The remainders from the last to the first are the digits: 1, 10\n"
            "    Check: 1*16^1 + 10*16^0 = 16 + 10 = 26" +
                mark +
                "\n"
                "    With A for 10, B for 11 and so on up to Z for 35: 1A\n");
  // The first way already has the digits of 6 wrong, the second stops before the last step, so the
  // first and last lines are both marked.
  EXPECT_EQ(practice::markedWorking(toPattern(-6, 8), {Mistake::remaindersFirstToLast,
                                                       Mistake::bitsInvertedWithoutAddingOne}),
            "    6 in base 2 is 110" + mark +
                "\n"
                "    In 8 bits: 00000110\n"
                "    Bits inverted: 11111001\n"
                "    Plus 1: 11111010" +
                mark + "\n");
  // The line that fills the width is marked because this way sets the first bit there to 1 instead
  // of going on to invert.
  EXPECT_EQ(practice::markedWorking(toPattern(-300, 16), {Mistake::signBeforeTheMagnitude}),
            "    300 in base 2 is 100101100\n"
            "    In 16 bits: 0000000100101100" +
                mark +
                "\n"
                "    Bits inverted: 1111111011010011\n"
                "    Plus 1: 1111111011010100\n");
  // Marked on the same line for another reason: this way inverts 101 in 3 bits and never fills it
  // up to 8 first.
  EXPECT_EQ(practice::markedWorking(toPattern(-5, 8), {Mistake::complementInTheMagnitudesWidth}),
            "    5 in base 2 is 101\n"
            "    In 8 bits: 00000101" +
                mark +
                "\n"
                "    Bits inverted: 11111010\n"
                "    Plus 1: 11111011\n");
  // Reading the first bit as positive parts at the sign, before any inverting, while leaving out
  // the 1 parts only at "Plus 1".
  EXPECT_EQ(practice::markedWorking(fromPattern(-5, 8), {Mistake::firstBitReadAsPositive,
                                                         Mistake::bitsInvertedWithoutAddingOne}),
            "    The first bit is 1, so the number is negative" + mark +
                "\n"
                "    Bits inverted: 00000100\n"
                "    Plus 1: 00000101" +
                mark +
                "\n"
                "    101 (base 2) in base 10 is 5\n"
                "    With the minus sign: -5\n");
  // The lowest number of the width is its own complement: 10000000 inverted is 01111111, and plus
  // 1 is 10000000 again, which read without a sign is 128.
  EXPECT_EQ(practice::markedWorking(fromPattern(-128, 8), {Mistake::signBeforeTheMagnitude}),
            "    The first bit is 1, so the number is negative\n"
            "    Bits inverted: 01111111" +
                mark +
                "\n"
                "    Plus 1: 10000000\n"
                "    10000000 (base 2) in base 10 is 128\n"
                "    With the minus sign: -128\n");
  // With no mistakes given there is no mark. A first bit of 0 needs no inverting, and the
  // pattern's leading zeros are dropped before it is read: 00000101 becomes 101.
  EXPECT_EQ(practice::markedWorking(fromPattern(5, 8), {}),
            "    The first bit is 0, so the number is not negative\n"
            "    101 (base 2) in base 10 is 5\n");
}

}  // namespace
