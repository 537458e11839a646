#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/questions.hpp"
#include "practice/session.hpp"

namespace practice {

// The known wrong ways of working, in the order of kMistakes.
enum class Mistake : std::uint8_t {
  remaindersFirstToLast,
  lastDivisionLeftOut,
  firstRemainderLeftOut,
  quotientRoundedUp,
  digitWrittenInDecimal,
  letterTakenOneHigh,
  letterTakenOneLow,
  readInBaseTen,
  placesFromBaseToTheOne,
  placesFromTheWrongEnd,
  bitsInvertedWithoutAddingOne,
  signBeforeTheMagnitude,
  complementInTheMagnitudesWidth,
  firstBitReadAsPositive,
};

inline constexpr std::array<MistakeText, 14> kMistakes{{
    {"remainders read from the first to the last",
     "You wrote the remainders from the first to the last: the digits are the remainders read "
     "from the last one back to the first."},
    {"last division left out",
     "You stopped one division early: divide until the quotient is 0; the remainder of that last "
     "division is the first digit."},
    {"first remainder left out",
     "You left out the remainder of the first division: it is the last digit."},
    {"quotient rounded up",
     "You rounded a quotient up (as 62.5 to 63): a quotient is always rounded down (62.5 to 62), "
     "and what is left over is the remainder."},
    {"digit above nine written in decimal",
     "You wrote a digit above nine as its decimal digits (1515 for FF): each digit is one "
     "symbol, A for 10, B for 11 and so on up to Z for 35."},
    {"letters taken one too high", "You took A for 11: A is 10, B is 11 and so on up to Z for 35."},
    {"letters taken one too low", "You took A for 9: A is 10, B is 11 and so on up to Z for 35."},
    {"number read in base 10",
     "You read the digits as a number in base 10: in another base each place is worth the base "
     "times the place to its right, not ten times."},
    {"place values counted from base^1",
     "You counted the place values from base^1: the last digit's place is worth base^0, which "
     "is 1."},
    {"place values counted from the wrong end",
     "You counted the place values from the left: base^0 is the place of the last digit, on the "
     "right."},
    {"bits inverted without adding 1",
     "You inverted the bits but did not add 1: after inverting the bits, add 1, both to write a "
     "negative number's pattern and to read one back."},
    {"sign written as a 1 before the magnitude",
     "You took the first bit for a minus sign before the magnitude's bits: in a two's "
     "complement, a negative number's bits are its magnitude's bits inverted, plus 1."},
    {"complement worked in too few bits",
     "You inverted and added 1 in the magnitude's own bits, then filled up with zeros: write the "
     "magnitude in all the bits first, leading zeros too, and invert them all, so that the "
     "leading zeros become the 1s that make it negative."},
    {"first bit read as positive",
     "You read the pattern as a number with no sign: in a two's complement the first bit's place "
     "is worth -128 in 8 bits (-32768 in 16), not +128, so a pattern that begins with 1 is "
     "negative."},
}};

inline constexpr std::size_t kMistakeCount = kMistakes.size();

// What working the wrong way gives for `question`, as rightAnswer() writes an answer; nothing
// where that way does not apply to the question (no digit above nine for the letters, say).
std::optional<std::string> wrongAnswer(Mistake mistake, const Question& question);

// The mistakes whose way gives exactly `answer` (written as rightAnswer() writes one) for
// `question`, which is not its right answer.
std::vector<Mistake> mistakesGiving(const Question& question, std::string_view answer);

// The working of the right answer, as numconv writes it, with the lines where each of `mistakes`
// parts from it marked.
std::string markedWorking(const Question& question, const std::vector<Mistake>& mistakes);

// The line of the working markedWorking() shows, numbered from 0, where `mistake` parts from the
// right way. The working has a line for each division, then the remainders read as digits, the
// check, and for a base above ten the letters; a two's complement's has the textbook's steps
// instead, from the magnitude to its bits inverted and 1 added, or back.
std::size_t partingLine(Mistake mistake, const Question& question);

}  // namespace practice
