// decbin's practice: the right answers against the test's own long division, every known wrong
// way against the test's own working of it, valued as fractions, and answers read by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "practice/decbin_mistakes.hpp"
#include "practice/decbin_question_source.hpp"
#include "practice/decbin_questions.hpp"

namespace {

using practice::DecimalKind;
using practice::DecimalMistake;
using practice::DecimalQuestion;

// The loops below run over this list, so a kind that is not in it is not covered by them.
constexpr std::array kKinds{DecimalKind::whole, DecimalKind::endingFraction,
                            DecimalKind::repeatingFraction};

// A fraction in lowest terms.
struct Fraction {
  std::uint64_t numerator;
  std::uint64_t denominator;
  // Comparing the members compares the values only because lowest() has reduced both sides: 2/4
  // and 1/2 would count as different.
  friend bool operator==(const Fraction&, const Fraction&) = default;
  // An order for map keys, not an order by size: 1/2 comes before 1/3 here because the numerators
  // are equal and 2 is less than 3.
  friend bool operator<(const Fraction& left, const Fraction& right) {
    return std::tie(left.numerator, left.denominator) <
           std::tie(right.numerator, right.denominator);
  }
};

// Zero becomes 0/1 whatever its denominator, since gcd(0, d) is d. The denominator must not be 0,
// or 0 over 0 would divide by a divisor of 0.
Fraction lowest(std::uint64_t numerator, std::uint64_t denominator) {
  const std::uint64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

// Doubles and adds from the left: "101" gives 1, 2, 5. An empty string gives 0, a character other
// than '1' counts as 0, and more than 64 significant bits would wrap round.
std::uint64_t valueOfBits(const std::string& bits) {
  return std::accumulate(
      bits.begin(), bits.end(), std::uint64_t{0},
      [](std::uint64_t value, char bit) { return value * 2 + (bit == '1' ? 1 : 0); });
}

// A number in base 2 as the test writes it: whole part, the digits before the block, the block.
struct Written {
  // Empty when the whole part is 0, as bitsOf gives it; typed() puts the 0 back.
  std::string whole;
  std::string fixed;
  // Empty when the fraction ends, which is how the tests tell an ending fraction from a repeating
  // one.
  std::string block;

  // "W.F(B)", as a learner may type it: the whole part as it stands.
  [[nodiscard]] std::string typed() const {
    std::string text = whole.empty() ? "0" : whole;
    // A block alone still needs the point: with nothing before the block the text is "0.(0011)".
    if (!fixed.empty() || !block.empty()) {
      text += "." + fixed;
    }
    if (!block.empty()) {
      text += "(" + block + ")";
    }
    return text;
  }

  // whole + fixed / 2^f + block / (2^f * (2^p - 1)).
  [[nodiscard]] Fraction value() const {
    // A block of p digits repeated without end is worth the block over 2^p - 1. With no block the
    // divisor is 1 and drops out of the sums below. The shifts hold only while the digits after
    // the point number fewer than 64.
    const std::uint64_t blockDenominator =
        block.empty() ? 1 : (std::uint64_t{1} << block.size()) - 1;
    const std::uint64_t denominator = (std::uint64_t{1} << fixed.size()) * blockDenominator;
    // Puts the three parts over one denominator. 0.0(0011) has one fixed digit and a block of 3
    // over 15: the denominator is 2 * 15 = 30, the numerator 3, and the result 1/10. 101.011 gives
    // (5 * 8 + 3) / 8 = 43/8.
    return lowest(valueOfBits(whole) * denominator + valueOfBits(fixed) * blockDenominator +
                      (block.empty() ? 0 : valueOfBits(block)),
                  denominator);
  }
};

// The test's reading of an answer as the program writes one: "101.0(0011)".
Written parsed(const std::string& text) {
  Written number;
  const auto point = text.find('.');
  // Without a point, find gives npos and substr takes the whole text.
  number.whole = text.substr(0, point);
  if (point != std::string::npos) {
    const auto bracket = text.find('(');
    // Takes what lies between the point and the bracket, or all the rest where there is no
    // bracket. In "101.0(0011)" the point is at 3 and the bracket at 5, which leaves one digit.
    number.fixed = text.substr(
        point + 1, bracket == std::string::npos ? std::string::npos : bracket - point - 1);
    if (bracket != std::string::npos) {
      // The 2 leaves out the opening and the closing bracket, so the closing one must be the last
      // character: 11 - 5 - 2 = 4 digits in "101.0(0011)".
      number.block = text.substr(bracket + 1, text.size() - bracket - 2);
    }
  }
  return number;
}

// Each remainder goes in front of the earlier ones, so 6 collects 0, 1, 1 and gives "110". Zero
// gives an empty string, not "0".
std::string bitsOf(std::uint64_t value) {
  std::string bits;
  for (; value > 0; value /= 2) {
    bits.insert(bits.begin(), value % 2 == 1 ? '1' : '0');
  }
  return bits;
}

// Kept in integers so that the result is exact. An exponent of 0 gives 1, and 19 is the largest
// that fits in 64 bits.
std::uint64_t powerOfTen(std::size_t exponent) {
  std::uint64_t power = 1;
  for (std::size_t factor = 0; factor < exponent; ++factor) {
    power *= 10;
  }
  return power;
}

// The question's number as the test reads its line, "Write 5.375 in base 2": whole part, and the
// fraction over a power of ten.
struct Given {
  std::uint64_t whole;
  // The places read as one integer: 5.375 gives 375 over 1000, and a whole number gives 0 over 1.
  std::uint64_t fraction;
  std::uint64_t denominator;
};

Given givenIn(const std::string& line) {
  const std::string prefix = "Write ";
  const std::string suffix = " in base 2";
  // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns one.
  EXPECT_TRUE(line.starts_with(prefix) && line.ends_with(suffix)) << line;
  const std::string number =
      line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
  const auto point = number.find('.');
  const std::string places = point == std::string::npos ? "" : number.substr(point + 1);
  // The count of places sets the denominator, so zeros after the point are not lost: "05" is 5
  // over 100, not 5 over 10.
  return {std::stoull(number.substr(0, point)), places.empty() ? 0 : std::stoull(places),
          powerOfTen(places.size())};
}

// The test's own expansion: the whole part's bits, and long division of the fraction, each
// remainder remembered until it is 0 or comes again.
Written expansionOf(const Given& given) {
  Written number{bitsOf(given.whole), "", ""};
  // Maps each remainder to the position of the digit it is about to give.
  std::map<std::uint64_t, std::size_t> seenAt;
  std::string digits;
  // The fraction must be less than its denominator. A remainder is then always below the
  // denominator, so it must reach 0 or repeat, and the loop ends. A whole number starts at 0 and
  // skips it.
  for (std::uint64_t remainder = given.fraction; remainder != 0;) {
    // The same remainder gives the same digits again, so the block starts where it was first seen.
    // For 1/10 the remainders are 1, 2, 4, 8, 6 and again 2, first seen at position 1: the digits
    // 00011 split into 0 and the block 0011.
    if (const auto seen = seenAt.find(remainder); seen != seenAt.end()) {
      number.fixed = digits.substr(0, seen->second);
      number.block = digits.substr(seen->second);
      return number;
    }
    // Stored before the digit is added, while the size is still that digit's position.
    seenAt[remainder] = digits.size();
    remainder *= 2;
    // The digit must be taken before the remainder is reduced: afterwards it is always less than
    // the denominator, and each digit would be 0.
    digits += remainder >= given.denominator ? '1' : '0';
    remainder %= given.denominator;
  }
  number.fixed = digits;
  return number;
}

// Reduced as Written::value reduces, so the two can be compared directly: 5.375 is 5375/1000,
// which is 43/8.
Fraction valueOf(const Given& given) {
  return lowest(given.whole * given.denominator + given.fraction, given.denominator);
}

// A string of zeros alone becomes empty, the form in which Written keeps a whole part of 0.
std::string significantBits(const std::string& bits) {
  const auto first = bits.find_first_not_of('0');
  return first == std::string::npos ? "" : bits.substr(first);
}

// The test's own working of each wrong way, from its own expansion: nothing where the way does
// not apply.
std::optional<Written> oracleWrongWay(DecimalMistake mistake, const Given& given) {
  Written number = expansionOf(given);
  // A reference into number, so it changes when number.whole is assigned. Each case below builds
  // its new whole part completely before the assignment and does not read bits after it.
  const std::string& bits = number.whole;
  const bool fraction = given.fraction != 0;
  const bool repeats = !number.block.empty();
  switch (mistake) {
    case DecimalMistake::remaindersFirstToLast:
      // A whole part of 0 has no divisions, so there are no remainders to read the wrong way.
      if (bits.empty()) {
        return std::nullopt;
      }
      // Reading 110 backwards gives 011, kept as 11. A whole part that reads the same both ways,
      // such as 101, comes out right, so callers must still compare the values.
      number.whole = significantBits({bits.rbegin(), bits.rend()});
      return number;
    case DecimalMistake::lastDivisionLeftOut:
      // With a single division, leaving it out would leave no digits at all, so the way does not
      // apply. The same holds for the first remainder below.
      if (bits.size() < 2) {
        return std::nullopt;
      }
      // The last division gives the leftmost bit. Without it 101 becomes 01, kept as 1.
      number.whole = significantBits(bits.substr(1));
      return number;
    case DecimalMistake::firstRemainderLeftOut:
      if (bits.size() < 2) {
        return std::nullopt;
      }
      // The first remainder is the rightmost bit, so 110 becomes 11.
      number.whole = bits.substr(0, bits.size() - 1);
      return number;
    case DecimalMistake::quotientRoundedUp: {
      if (bits.empty()) {
        return std::nullopt;
      }
      std::string remainders;
      // An odd dividend is halved upwards: 5 goes to 3, 2 and 1, with remainders 1, 1, 0, 1, which
      // read backwards give 1011. A dividend of 1 has to be sent to 0 by hand, since (1 + 1) / 2
      // is 1 again and the loop would never end.
      for (std::uint64_t dividend = given.whole; dividend > 0;
           dividend = dividend < 2 ? 0 : (dividend + 1) / 2) {
        remainders.insert(remainders.begin(), dividend % 2 == 1 ? '1' : '0');
      }
      number.whole = significantBits(remainders);
      return number;
    }
    case DecimalMistake::doublingsStoppedEarly:
      if (!fraction) {
        return std::nullopt;
      }
      // A repeating fraction stops after one round of its block and loses the brackets. An ending
      // one loses its last digit, which is there to lose because the fraction is not 0.
      if (repeats) {
        return Written{bits, number.fixed + number.block, ""};
      }
      return Written{bits, number.fixed.substr(0, number.fixed.size() - 1), ""};
    case DecimalMistake::digitFromFractionLeft: {
      if (!fraction) {
        return std::nullopt;
      }
      // The fraction each digit comes from is that of twice the right one.
      Written shifted = expansionOf({0, 2 * given.fraction % given.denominator, given.denominator});
      // The shifted fraction was expanded with a whole part of 0, so the right whole bits are put
      // back: 5.375 gives the digits of 0.75 after them, 101.11.
      shifted.whole = bits;
      return shifted;
    }
    case DecimalMistake::blockStartedEarly:
      // The block can take in an earlier digit only if one stands between the point and the block.
      if (!repeats || number.fixed.empty()) {
        return std::nullopt;
      }
      // The last fixed digit moves into the block, so each later round repeats it too: 0.0(0011)
      // becomes 0.(00011).
      return Written{bits, number.fixed.substr(0, number.fixed.size() - 1),
                     number.fixed.back() + number.block};
    case DecimalMistake::blockStartedLate:
      if (!repeats) {
        return std::nullopt;
      }
      // The first digit of the block is left outside and no longer repeats: 0.0(0011) becomes
      // 0.00(011).
      return Written{bits, number.fixed + number.block.front(), number.block.substr(1)};
    case DecimalMistake::blockEndedEarly:
      if (!repeats) {
        return std::nullopt;
      }
      return Written{bits, number.fixed, number.block.substr(0, number.block.size() - 1)};
    case DecimalMistake::blockHalved:
      if (!repeats) {
        return std::nullopt;
      }
      // Rounds down for a block of odd length. Half of 0011 is 00, so 0.0(0011) becomes 0.0(00),
      // which is worth 0.
      return Written{bits, number.fixed, number.block.substr(0, number.block.size() / 2)};
  }
  // Each case above returns, so this is reached only by a value that is none of the listed
  // mistakes.
  return std::nullopt;
}

// Gives either the digits as the reader wrote them or its complaint behind a prefix that no answer
// can have, so one string comparison covers both. The false says that the line was not cut short.
std::string answerRead(const std::string& typed, DecimalKind kind) {
  const auto read = practice::readBinaryAnswer(typed, false, kind);
  const auto* digits = std::get_if<practice::Digits>(&read);
  return digits != nullptr ? digits->symbols
                           : "complaint: " + std::get<practice::FormComplaint>(read).text;
}

// Returned as a set, so the order in which the program lists the mistakes does not matter to the
// tests.
std::set<DecimalMistake> named(const DecimalQuestion& question, const std::string& typed) {
  const auto mistakes = practice::mistakesGiving(question, answerRead(typed, question.kind));
  return {mistakes.begin(), mistakes.end()};
}

// The enumerator's value is the index into the table, so the two must stay in the same order.
std::string mistakeName(DecimalMistake mistake) {
  return std::string(practice::kDecimalMistakes[static_cast<std::size_t>(mistake)].name);
}

// 10,000 questions of each kind, from every level: a level is gained each 1,000 questions.
std::vector<DecimalQuestion> generatedQuestions(DecimalKind kind) {
  const std::array kinds{kind};
  // The fixed seed gives the same questions in each run, so a failure can be repeated.
  practice::DecimalQuestionSource source(kinds, 2026);
  std::vector<DecimalQuestion> questions;
  for (int asked = 0; asked < 10000; ++asked) {
    // Each question drawn is answered before the next is drawn, as in a real practice. The verdict
    // is right only once in a thousand, and the empty list names no mistake.
    questions.push_back(source.next());
    source.answered(asked % 1000 == 999, {});
  }
  return questions;
}

// Compares the program's right answers, as text, with the test's long division, and gathers what
// the questions cover, so that a generator stuck on a few easy shapes fails too.
TEST(DecbinPracticeQuestions, TheRightAnswerToEveryKindOnGeneratedQuestions) {
  for (const DecimalKind kind : kKinds) {
    std::set<std::size_t> blockLengths;
    std::set<std::size_t> fixedLengths;
    bool anyWholeBeforePoint = false;
    for (const DecimalQuestion& question : generatedQuestions(kind)) {
      const std::string line = practice::questionLine(question);
      const Given given = givenIn(line);
      const Written right = expansionOf(given);
      ASSERT_EQ(practice::rightAnswer(question), right.typed()) << line;
      // A question must suit its kind: a block for a repeating fraction and for no other, and no
      // fraction for a whole number.
      ASSERT_EQ(right.block.empty(), kind != DecimalKind::repeatingFraction) << line;
      ASSERT_EQ(given.fraction == 0, kind == DecimalKind::whole) << line;
      blockLengths.insert(right.block.size());
      fixedLengths.insert(right.fixed.size());
      anyWholeBeforePoint = anyWholeBeforePoint || (given.whole > 0 && given.fraction > 0);
      // Every answer is well within what a line keeps.
      ASSERT_LE(right.typed().size(), 64U) << line;
    }
    if (kind == DecimalKind::repeatingFraction) {
      // The block's length depends on the power of 5 left in the reduced denominator: 4 digits for
      // 5 and 20 for 25. For 125 it would be 100, far beyond the 64 characters checked above.
      EXPECT_EQ(blockLengths, (std::set<std::size_t>{4, 20}));
      // The digits before the block number as many as the factors of 2 in the reduced denominator:
      // 1/10 has one, and 0.0(0011) has one such digit.
      EXPECT_EQ(fixedLengths, (std::set<std::size_t>{0, 1, 2, 3}));
    }
    if (kind == DecimalKind::endingFraction) {
      // An ending fraction in lowest terms is over a power of 2, and the exponent is its number of
      // binary digits: 0.375 is 3/8 and has three.
      EXPECT_EQ(fixedLengths, (std::set<std::size_t>{1, 2, 3, 4, 5, 6}));
    }
    // Whole part and fraction must come together at least once for both fraction kinds, and never
    // for whole numbers.
    EXPECT_EQ(anyWholeBeforePoint, kind != DecimalKind::whole);
  }
}

// One source gets 300 wrong answers and then 300 right ones. The first half must stay with the
// shortest questions, and the second must get past them.
TEST(DecbinPracticeQuestions, QuestionsGrowAsAnswersComeRight) {
  const std::array kinds{DecimalKind::whole, DecimalKind::endingFraction,
                         DecimalKind::repeatingFraction};
  practice::DecimalQuestionSource questions(kinds, 1);
  std::size_t longestWhileWrong = 0;
  for (int asked = 0; asked < 300; ++asked) {
    const DecimalQuestion question = questions.next();
    longestWhileWrong = std::max(longestWhileWrong, practice::rightAnswer(question).size());
    EXPECT_LE(question.places.size(), 2U);
    // While answers are wrong a question has a whole part or a fraction, not both.
    EXPECT_TRUE(question.whole == 0 || question.places.empty());
    EXPECT_LE(question.whole, 15U);
    questions.answered(false, {});
  }
  // 0.0(0011) is the longest of the three, with 9 characters.
  EXPECT_LE(longestWhileWrong, 9U);  // 0.0(0011), 0.11, 1111
  std::size_t longestWhileRight = 0;
  bool mixed = false;
  for (int asked = 0; asked < 300; ++asked) {
    const DecimalQuestion question = questions.next();
    longestWhileRight = std::max(longestWhileRight, practice::rightAnswer(question).size());
    mixed = mixed || (question.whole > 0 && !question.places.empty());
    questions.answered(true, {});
  }
  // An answer with nothing but a block of 20 digits after the point takes 24 characters, with its
  // 0, point and brackets, so the limit asks for more than that.
  EXPECT_GT(longestWhileRight, 25U);
  EXPECT_TRUE(mixed);
}

TEST(DecbinPracticeQuestions, AMistakeIsAskedAgainThreeQuestionsLater) {
  // Of the questions drawn, many do not show the mistake: the one asked again does.
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    practice::DecimalQuestionSource questions(kKinds, seed);
    // Six right answers take the source on from its start before the miss, so the repeat is tried
    // among questions that have begun to grow.
    for (int asked = 0; asked < 6; ++asked) {
      questions.next();
      questions.answered(true, {});
    }
    const DecimalQuestion missed = questions.next();
    // The mistake has to suit the kind: starting the block early needs a block, and the reversed
    // remainders need only a whole part.
    const std::array mistakes{missed.kind == DecimalKind::repeatingFraction
                                  ? DecimalMistake::blockStartedEarly
                                  : DecimalMistake::remaindersFirstToLast};
    questions.answered(false, mistakes);
    // Two other questions come between, so the repeat is the third after the miss.
    questions.next();
    questions.answered(true, {});
    questions.next();
    questions.answered(true, {});
    const DecimalQuestion again = questions.next();
    const std::string line = practice::questionLine(again);
    EXPECT_EQ(again.kind, missed.kind) << line;
    const auto wrong = oracleWrongWay(mistakes.front(), givenIn(line));
    // The question must leave room for the mistake: with a whole part of 0 there would be no
    // remainders to reverse.
    ASSERT_TRUE(wrong.has_value()) << line;
    // The mistake must also change the answer. A whole part such as 5, 101 in both directions,
    // would let the learner repeat the mistake and still be right.
    EXPECT_NE(wrong->value(), valueOf(givenIn(line))) << line;
  }
}

// For each question the test works out each wrong way itself, groups the ways by the value they
// give, and expects the program to name the whole group for an answer of that value.
TEST(DecbinPracticeMistakes, EveryWrongWayIsNamedWithEveryWayThatGivesTheSameValue) {
  std::map<std::string, int> namedCases;
  for (const DecimalKind kind : kKinds) {
    for (const DecimalQuestion& question : generatedQuestions(kind)) {
      const std::string line = practice::questionLine(question);
      const Given given = givenIn(line);
      // One answer may come from several mistakes: 6 gives 11 both when its remainders are
      // reversed and when the first is left out. Keying by value collects such ways, with one text
      // to type for them all.
      std::map<Fraction, std::pair<std::string, std::set<DecimalMistake>>> waysGiving;
      for (std::size_t index = 0; index < practice::kDecimalMistakes.size(); ++index) {
        // Relies on the enumerators running from 0 in the order of the table.
        const auto mistake = static_cast<DecimalMistake>(index);
        const std::optional<Written> wrong = oracleWrongWay(mistake, given);
        const auto programs = practice::wrongAnswer(mistake, question);
        // The program must also agree on where a way does not apply, not only on what it gives.
        ASSERT_EQ(programs.has_value(), wrong.has_value())
            << mistakeName(mistake) << " on " << line;
        if (!wrong) {
          continue;
        }
        // Compared by value, because the two may write the same number differently, for example
        // with zeros at the end.
        ASSERT_EQ(parsed(*programs).value(), wrong->value())
            << mistakeName(mistake) << " on " << line << ": " << *programs;
        // A wrong way that happens to give the right value is no mistake to name, so it stays out
        // of the expected sets.
        if (wrong->value() != valueOf(given)) {
          auto& [typed, ways] = waysGiving[wrong->value()];
          // A later way with the same value replaces the text. Either will do, since the program
          // is to judge an answer by its value.
          typed = wrong->typed();
          ways.insert(mistake);
        }
      }
      for (const auto& [value, typedAndWays] : waysGiving) {
        const auto& [typed, ways] = typedAndWays;
        ASSERT_EQ(named(question, typed), ways) << line << ", answered " << typed;
        for (const DecimalMistake mistake : ways) {
          ++namedCases[mistakeName(mistake)];
        }
      }
    }
  }
  // Every way is named on many questions.
  EXPECT_EQ(namedCases.size(), practice::kDecimalMistakes.size());
  // With 30,000 questions asked, a way seen 100 times or fewer would mean that the generator
  // hardly ever brings it out.
  for (const auto& [name, count] : namedCases) {
    EXPECT_GT(count, 100) << name;
  }
}

// The ways a learner may write the right answer: each has the same value.
std::vector<std::string> equivalentForms(const Written& right) {
  // Takes the number as expansionOf gives it, with no leading zeros and the shortest block, and
  // builds from that the other spellings of the same value.
  std::vector<std::string> forms{right.typed(), "00" + right.typed()};
  // The 0 before the point may be dropped only if digits follow it. For the number 0 that would
  // leave nothing.
  if (right.whole.empty() && (!right.fixed.empty() || !right.block.empty())) {
    forms.push_back(right.typed().substr(1));  // .101
  }
  if (right.block.empty()) {
    forms.push_back(Written{right.whole, right.fixed + "00", ""}.typed());
    // A block of zeros adds nothing: 0.101(0) is 0.101.
    forms.push_back(Written{right.whole, right.fixed, "0"}.typed());
    if (right.fixed.empty()) {
      forms.push_back(right.typed() + ".");
      forms.push_back(right.typed() + ".000");
    }
    // The last 1 as a 0, the 0s after it as 1s, and 1s without end: 0.101 is 0.100(1), 110 is
    // 101.(1).
    const std::string digits = right.whole + right.fixed;
    // Needs a 1 somewhere among the digits, so the number must not be 0.
    const std::size_t lastOne = digits.rfind('1');
    const std::string lower =
        digits.substr(0, lastOne) + '0' + std::string(digits.size() - lastOne - 1, '1');
    // The length has not changed, so the whole part's size still says where the point goes: 10.1
    // has the digits 101, which become 100 and then 10.0(1).
    forms.push_back(
        Written{lower.substr(0, right.whole.size()), lower.substr(right.whole.size()), "1"}
            .typed());
  } else {
    const std::string& block = right.block;
    // The block written twice, 0.0(00110011), repeats the same digits.
    forms.push_back(Written{right.whole, right.fixed, block + block}.typed());
    // Moves the block's start one digit on and turns the block to match: 0.0(0011) becomes
    // 0.00(0110). This differs from starting the block late, where the digit is not put back at
    // the block's end.
    forms.push_back(
        Written{right.whole, right.fixed + block.front(), block.substr(1) + block.front()}.typed());
    // One round written out before the brackets: 0.00011(0011).
    forms.push_back(Written{right.whole, right.fixed + block, block}.typed());
    std::string grouped = right.typed();
    // Goes in before the block's last digit, as in 0.0(001_1). It must have a digit on both sides,
    // so the block needs at least two.
    grouped.insert(grouped.size() - 2, "_");
    forms.push_back(grouped);
    // Blanks around the answer and the carriage return of a line that ends in CR LF are no part of
    // it.
    forms.push_back(" " + right.typed() + "\t\r");
  }
  return forms;
}

TEST(DecbinPracticeQuestions, EveryFormOfTheRightAnswerIsRightAndNeverNamed) {
  for (const DecimalKind kind : kKinds) {
    for (const DecimalQuestion& question : generatedQuestions(kind)) {
      const std::string line = practice::questionLine(question);
      const Written right = expansionOf(givenIn(line));
      for (const std::string& form : equivalentForms(right)) {
        // For a whole number the reader refuses brackets with a complaint, so the forms that use
        // them cannot be right answers there.
        if (kind == DecimalKind::whole && form.find('(') != std::string::npos) {
          continue;
        }
        ASSERT_EQ(parsed(answerRead(form, kind)).value(), right.value())
            << line << ", answered " << form;
        // Stricter than the check by value: the reader must bring each form to the one spelling
        // that rightAnswer uses, with no spare zeros and the shortest block.
        ASSERT_EQ(answerRead(form, kind), practice::rightAnswer(question))
            << line << ", answered " << form;
        // Some wrong ways give the right value on some questions, and they must not be held
        // against a learner who is right.
        ASSERT_TRUE(named(question, form).empty()) << line << ", answered " << form;
      }
    }
  }
}

// Worked by hand: a question, a wrong answer, and the mistakes that give it.
struct WorkedDecimalCase {
  DecimalQuestion question;
  std::string answer;
  // The complete set, compared for equality. An empty set says that the answer is wrong but that
  // no known way leads to it.
  std::set<DecimalMistake> mistakes;
};

// The places are the digits after the point as text, so zeros at their start count. Left empty,
// they make a whole number.
DecimalQuestion decimal(DecimalKind kind, std::uint32_t whole, std::string places = "") {
  return {kind, whole, std::move(places)};
}

TEST(DecbinPracticeMistakes, WorkedByHandAreNamed) {
  const DecimalQuestion tenth = decimal(DecimalKind::repeatingFraction, 0, "1");  // 0.0(0011)
  const DecimalQuestion sixAndThreeEighths =
      decimal(DecimalKind::endingFraction, 6, "375");  // 110.011
  const std::vector<WorkedDecimalCase> cases{
      {tenth, "0.00011", {DecimalMistake::doublingsStoppedEarly}},
      // Each digit that of the next doubling: 0.2 is 0.(0011).
      {tenth, "0.(0011)", {DecimalMistake::digitFromFractionLeft}},
      {tenth, "0.(00011)", {DecimalMistake::blockStartedEarly}},
      {tenth, "0.00(011)", {DecimalMistake::blockStartedLate}},
      {tenth, "0.0(001)", {DecimalMistake::blockEndedEarly}},
      {tenth, "0.0(00)", {DecimalMistake::blockHalved}},
      // 0.625 is 0.101: the doubling of 0.5 left out; each digit that of the next: 0.01.
      {decimal(DecimalKind::endingFraction, 0, "625"),
       "0.10",
       {DecimalMistake::doublingsStoppedEarly}},
      {decimal(DecimalKind::endingFraction, 0, "625"),
       "0.010",
       {DecimalMistake::digitFromFractionLeft}},
      // 6 is 110: read from the first remainder, 011; without the first remainder, 11.
      {sixAndThreeEighths,
       "11.011",
       {DecimalMistake::remaindersFirstToLast, DecimalMistake::firstRemainderLeftOut}},
      {sixAndThreeEighths, "10.011", {DecimalMistake::lastDivisionLeftOut}},
      // 6 / 2 = 3, 3 / 2 = 1.5 taken as 2, 2 / 2 = 1, 1 / 2 = 0: remainders 0, 1, 0, 1.
      {sixAndThreeEighths, "1010.011", {DecimalMistake::quotientRoundedUp}},
      {decimal(DecimalKind::whole, 6), "1010", {DecimalMistake::quotientRoundedUp}},
      // 5.1 is 101.0(0011): the fraction's ways keep the whole part.
      {decimal(DecimalKind::repeatingFraction, 5, "1"),
       "101.00011",
       {DecimalMistake::doublingsStoppedEarly}},
      // No known way gives these.
      {tenth, "0.1", {}},
      {tenth, "0.0(0101)", {}},
      {sixAndThreeEighths, "110.111", {}},
      {decimal(DecimalKind::whole, 6), "111", {}},
  };
  // EXPECT lets the remaining rows run after one fails, and the message gives the question and the
  // answer of the row.
  for (const WorkedDecimalCase& worked : cases) {
    EXPECT_EQ(named(worked.question, worked.answer), worked.mistakes)
        << practice::questionLine(worked.question) << ", answered " << worked.answer;
  }
}

struct DecimalFormCase {
  std::string typed;
  DecimalKind kind;
  std::string read;  // the answer read, or the complaint
  // Says that the line typed was longer than what was kept of it. The answer is then refused for
  // its length even if the part kept reads well, as the last row shows with 0.1.
  bool cutShort = false;
};

TEST(DecbinPracticeQuestions, AnswersAreReadByValueAndAWrongFormIsSaid) {
  const std::string misplaced =
      "complaint: Brackets go around the block that repeats, after the point and at the end: "
      "0.0(0011).";
  // Follows the offending character in the complaint, so each row that uses it puts only that
  // character in front.
  const std::string notADigit =
      " is not a digit: write only the number's digits in base 2, with a point before the "
      "fraction's and brackets around the block of them that repeats.";
  const DecimalKind whole = DecimalKind::whole;
  const DecimalKind ending = DecimalKind::endingFraction;
  const DecimalKind repeating = DecimalKind::repeatingFraction;
  // Digits are brought to their shortest form, even where the 1s never end: 1.1(1) is 10, with a
  // carry into the whole part. In complaints a UTF-8 letter is quoted whole, while an escape
  // character or a stray byte is shown as its hexadecimal code and not sent raw to the terminal.
  const std::vector<DecimalFormCase> cases{
      {"101101", whole, "101101"},
      {" 0010 1101_0\t", whole, "1011010"},
      {"101.", whole, "101"},
      {"101.000", whole, "101"},
      {"0", whole, "0"},
      {".101", ending, "0.101"},
      {"0.1010", ending, "0.101"},
      {"101.01_1", ending, "101.011"},
      {"0.0(0011)", repeating, "0.0(0011)"},
      {"0.00(0110)", repeating, "0.0(0011)"},
      {"0.0(00110011)", repeating, "0.0(0011)"},
      {".000(1100)", repeating, "0.0(0011)"},
      {"0.0(1)", repeating, "0.1"},
      {"0.(1)", repeating, "1"},
      {"1.1(1)", repeating, "10"},
      {"0.1(0)", ending, "0.1"},
      {"0.(10)", repeating, "0.(10)"},
      {"0.(1010)", repeating, "0.(10)"},
      {"", whole, "complaint: Write the number's digits in base 2, then press Enter."},
      {" \t", repeating, "complaint: Write the number's digits in base 2, then press Enter."},
      {".", ending, "complaint: Write the number's digits in base 2, then press Enter."},
      {"0.12", ending, "complaint: 2 is not a digit in base 2, whose digits are 0 and 1."},
      {"1a", whole, "complaint: a is not a digit in base 2, whose digits are 0 and 1."},
      {"0.1.1", ending,
       "complaint: That answer has two points: a number has one, between its whole part and its "
       "fraction."},
      {"0.(01).1", repeating,
       "complaint: That answer has two points: a number has one, between its whole part and its "
       "fraction."},
      {"1(01)", whole,
       "complaint: A whole number has no fraction, so no block of it repeats: write its digits "
       "without brackets."},
      {"0.(01)1", repeating, misplaced},
      {"(01)", repeating, misplaced},
      {"0.(0(1))", repeating, misplaced},
      {"0.1)", repeating, misplaced},
      {"0.(01", repeating, misplaced},
      {"0.()", repeating,
       "complaint: Brackets hold the block that repeats, so they are never empty: 0.0(0011)."},
      {"_1", whole, "complaint: A blank or an underscore stands only between two digits."},
      {"1_", whole, "complaint: A blank or an underscore stands only between two digits."},
      {"1 .1", ending, "complaint: A blank or an underscore stands only between two digits."},
      {"0.(01)_", repeating, "complaint: A blank or an underscore stands only between two digits."},
      {"-0.1", ending, "complaint: -" + notADigit},
      {"0,1", ending, "complaint: ," + notADigit},
      {"1\x1b[2J", repeating, "complaint: \\x1B" + notADigit},
      {"\xc3\xa9", repeating, "complaint: \xc3\xa9" + notADigit},
      {"0.1\xff", repeating, "complaint: \\xFF" + notADigit},
      {"1+1", whole, "complaint: + is not a digit: write only the number's digits in base 2."},
      {"0.1", repeating,
       "complaint: That answer is too long: no answer here needs more than 64 characters.", true},
  };
  for (const DecimalFormCase& form : cases) {
    // Calls the reader directly, since answerRead always says that the line was not cut short.
    const auto read = practice::readBinaryAnswer(form.typed, form.cutShort, form.kind);
    const auto* digits = std::get_if<practice::Digits>(&read);
    EXPECT_EQ(digits != nullptr ? digits->symbols
                                : "complaint: " + std::get<practice::FormComplaint>(read).text,
              form.read)
        << form.typed;
  }
}

struct DifferenceCase {
  DecimalQuestion question;
  std::string answer;
  // The complete line with its newline, as whereItDiffers must return it.
  std::string where;
};

TEST(DecbinPracticeMistakes, AnAnswerNoWayGivesIsToldWhereItDiffers) {
  // Digits of the whole part are counted from the left and places after the point from 1. A
  // missing place counts as 0: 101.01 against 101.011 differs at place 3. Blocks are followed
  // through their repeats, so 0.0(0011) and 0.0(00111) agree for five places and part at the
  // sixth.
  const std::vector<DifferenceCase> cases{
      {decimal(DecimalKind::whole, 45), "101111",
       "Your answer first differs from it at digit 5 from the left.\n"},
      {decimal(DecimalKind::whole, 45), "10110",
       "Your answer has 5 digits, and the right one 6.\n"},
      {decimal(DecimalKind::whole, 45), "101101.1",
       "Your answer first differs from it at place 1 after the point.\n"},
      {decimal(DecimalKind::endingFraction, 5, "375"), "111.011",
       "Your answer's whole part first differs from it at digit 2 from the left.\n"},
      {decimal(DecimalKind::endingFraction, 5, "375"), "10.011",
       "Your answer's whole part has 2 digits, and the right one 3.\n"},
      {decimal(DecimalKind::endingFraction, 5, "375"), "101.01",
       "Your answer first differs from it at place 3 after the point.\n"},
      {decimal(DecimalKind::endingFraction, 5, "375"), "101.0111",
       "Your answer first differs from it at place 4 after the point.\n"},
      // 0.0(0011) and 0.0(00111) part where the second block begins.
      {decimal(DecimalKind::repeatingFraction, 0, "1"), "0.0(00111)",
       "Your answer first differs from it at place 6 after the point.\n"},
      // 0.(0011) and a block of 20 that is four of its blocks but for the eighteenth digit.
      {decimal(DecimalKind::repeatingFraction, 0, "2"), "0.(00110011001100110111)",
       "Your answer first differs from it at place 18 after the point.\n"},
      {decimal(DecimalKind::repeatingFraction, 0, "1"), "0",
       "Your answer first differs from it at place 4 after the point.\n"},
  };
  for (const DifferenceCase& difference : cases) {
    // The answer goes through the reader first, so whereItDiffers is given digits in their
    // shortest form and not the text as typed.
    EXPECT_EQ(practice::whereItDiffers(difference.question,
                                       answerRead(difference.answer, difference.question.kind)),
              difference.where)
        << practice::questionLine(difference.question) << ", answered " << difference.answer;
  }
}

// The working shown is always that of the right answer. The mark is added to the end of the line
// at which a given mistake would leave it, and the other lines stay as they are.
TEST(DecbinPracticeMistakes, TheWorkingIsMarkedWhereEachWayParts) {
  // A std::string, so that it can be joined to the literals with +.
  const std::string mark(practice::kPartingMark);
  // Both ways go wrong over where the block starts or stops, which is one line of the working, so
  // they share a single mark there.
  const std::array tenthWays{DecimalMistake::blockStartedLate, DecimalMistake::blockHalved};
  const std::string tenthDoublings =
      "    As typed, the fraction is 0.1; doubling it gives its binary digits\n"
      "    0.1 * 2 = 0.2, digit 0\n"
      "    0.2 * 2 = 0.4, digit 0\n"
      "    0.4 * 2 = 0.8, digit 0\n"
      "    0.8 * 2 = 1.6, digit 1\n"
      "    0.6 * 2 = 1.2, digit 1\n";
  EXPECT_EQ(
      practice::markedWorking(decimal(DecimalKind::repeatingFraction, 0, "1"), tenthWays),
      tenthDoublings + "    0.2 came back, so the digits of doublings 2 to 5 repeat without end" +
          mark +
          "\n"
          "    As typed, the fraction 0.1 is .0(0011) in binary: the digits in brackets repeat "
          "without end\n");
  // For a fraction that ends, stopping early means leaving out the last doubling, so the mark is
  // on that line.
  const std::array stoppedEarly{DecimalMistake::doublingsStoppedEarly};
  EXPECT_EQ(practice::markedWorking(decimal(DecimalKind::endingFraction, 0, "625"), stoppedEarly),
            "    As typed, the fraction is 0.625; doubling it gives its binary digits\n"
            "    0.625 * 2 = 1.25, digit 1\n"
            "    0.25 * 2 = 0.5, digit 0\n"
            "    0.5 * 2 = 1, digit 1" +
                mark +
                "\n"
                "    As typed, the fraction 0.625 is .101 in binary\n");
  // Each digit is affected, so the mark is on the first doubling, where the learner first goes
  // astray. The divisions of the whole part stay unmarked.
  const std::array fromFraction{DecimalMistake::digitFromFractionLeft};
  EXPECT_EQ(practice::markedWorking(decimal(DecimalKind::endingFraction, 6, "375"), fromFraction),
            "    Whole part: 6\n"
            "    6 / 2 = 3 remainder 0\n"
            "    3 / 2 = 1 remainder 1\n"
            "    1 / 2 = 0 remainder 1\n"
            "    The remainders from the last to the first are the binary digits\n"
            "    Check: 1*2^2 + 1*2^1 + 0*2^0 = 4 + 2 + 0 = 6\n"
            "    As typed, the fraction is 0.375; doubling it gives its binary digits\n"
            "    0.375 * 2 = 0.75, digit 0" +
                mark +
                "\n"
                "    0.75 * 2 = 1.5, digit 1\n"
                "    0.5 * 2 = 1, digit 1\n"
                "    As typed, the fraction 0.375 is .011 in binary\n"
                "    6.375 is 110.011 in binary\n");
  // Two ways that give the same answer, 11, leave the working at different lines: one skips the
  // first division's remainder, the other reads the remainders in the wrong order at the end.
  const std::array wholeWays{DecimalMistake::remaindersFirstToLast,
                             DecimalMistake::firstRemainderLeftOut};
  EXPECT_EQ(practice::markedWorking(decimal(DecimalKind::whole, 6), wholeWays),
            "    Whole part: 6\n"
            "    6 / 2 = 3 remainder 0" +
                mark +
                "\n"
                "    3 / 2 = 1 remainder 1\n"
                "    1 / 2 = 0 remainder 1\n"
                "    The remainders from the last to the first are the binary digits" +
                mark +
                "\n"
                "    Check: 1*2^2 + 1*2^1 + 0*2^0 = 4 + 2 + 0 = 6\n");
  // The first division, 6 / 2, is exact and cannot be rounded. The mark waits for the first odd
  // dividend, 3, whose half is 1.5.
  const std::array roundedUp{DecimalMistake::quotientRoundedUp};
  EXPECT_EQ(practice::markedWorking(decimal(DecimalKind::whole, 6), roundedUp),
            "    Whole part: 6\n"
            "    6 / 2 = 3 remainder 0\n"
            "    3 / 2 = 1 remainder 1" +
                mark +
                "\n"
                "    1 / 2 = 0 remainder 1\n"
                "    The remainders from the last to the first are the binary digits\n"
                "    Check: 1*2^2 + 1*2^1 + 0*2^0 = 4 + 2 + 0 = 6\n");
  // The ways are given in the opposite order to their lines, and each mark still goes to its own
  // place. In a repeating fraction stopping early is marked where the block is noticed, not at the
  // last doubling, because all the digits were found and only the repeat was missed.
  const std::array cutRepeating{DecimalMistake::doublingsStoppedEarly,
                                DecimalMistake::lastDivisionLeftOut};
  EXPECT_EQ(practice::markedWorking(decimal(DecimalKind::repeatingFraction, 2, "1"), cutRepeating),
            "    Whole part: 2\n"
            "    2 / 2 = 1 remainder 0\n"
            "    1 / 2 = 0 remainder 1" +
                mark +
                "\n"
                "    The remainders from the last to the first are the binary digits\n"
                "    Check: 1*2^1 + 0*2^0 = 2 + 0 = 2\n" +
                tenthDoublings +
                "    0.2 came back, so the digits of doublings 2 to 5 repeat without end" + mark +
                "\n"
                "    As typed, the fraction 0.1 is .0(0011) in binary: the digits in brackets "
                "repeat without end\n"
                "    2.1 is 10.0(0011) in binary\n");
}

}  // namespace
