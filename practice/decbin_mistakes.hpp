#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "practice/decbin_questions.hpp"
#include "practice/mistakes.hpp"
#include "practice/session.hpp"

namespace practice {

// The known wrong ways of writing a decimal in base 2, in the order of kDecimalMistakes: the
// whole part's divisions as numconv's practice knows them for base 2, then the fraction's
// doublings.
enum class DecimalMistake : std::uint8_t {
  remaindersFirstToLast,
  lastDivisionLeftOut,
  firstRemainderLeftOut,
  quotientRoundedUp,
  doublingsStoppedEarly,
  digitFromFractionLeft,
  blockStartedEarly,
  blockStartedLate,
  blockEndedEarly,
  blockHalved,
};

// The whole part's mistakes, each the same way of working as one of numconv's.
inline constexpr std::array<Mistake, 4> kDivisionMistakes{
    Mistake::remaindersFirstToLast, Mistake::lastDivisionLeftOut, Mistake::firstRemainderLeftOut,
    Mistake::quotientRoundedUp};

inline constexpr std::array<MistakeText, 10> kDecimalMistakes{{
    kMistakes[static_cast<std::size_t>(kDivisionMistakes[0])],
    kMistakes[static_cast<std::size_t>(kDivisionMistakes[1])],
    kMistakes[static_cast<std::size_t>(kDivisionMistakes[2])],
    kMistakes[static_cast<std::size_t>(kDivisionMistakes[3])],
    {"doublings stopped too early",
     "You stopped doubling too early: double until nothing is left of the fraction, or until a "
     "fraction comes back; from there the digits repeat without end, and their block goes in "
     "brackets."},
    {"digit read from the fraction left",
     "You took each digit from the fraction a doubling leaves, 1 for a half or more: the digit is "
     "the whole part of the doubling, 1 for 1.25 and 0 for 0.5."},
    {"repeating block started one doubling early",
     "You opened the brackets one doubling early: the block starts with the doubling of the "
     "fraction that comes back, where it first appears."},
    {"repeating block started one doubling late",
     "You opened the brackets one doubling late: the block starts with the doubling of the "
     "fraction that comes back, where it first appears."},
    {"repeating block ended one doubling early",
     "You closed the brackets one doubling early: the block ends with the digit of the doubling "
     "that gives the fraction back."},
    {"repeating block taken as half as long",
     "You took the first half of the block for the block: the block runs until a fraction comes "
     "back, and its second half is not the first again."},
}};

// What working the wrong way gives for `question`, as written() writes an answer; nothing where
// that way does not apply to the question (no whole part to divide, say).
std::optional<std::string> wrongAnswer(DecimalMistake mistake, const DecimalQuestion& question);

// The mistakes whose way gives exactly `answer` (written as written() writes one) for `question`;
// none for its right answer.
std::vector<DecimalMistake> mistakesGiving(const DecimalQuestion& question,
                                           std::string_view answer);

// The working of the right answer, as decbin writes it: the whole part's divisions, and the
// fraction's doublings in short decimals; with the line where each of `mistakes` parts from it
// marked.
std::string markedWorking(const DecimalQuestion& question,
                          std::span<const DecimalMistake> mistakes);

// Where `answer` (written as written() writes one), which no known way gives, parts from the right
// one: at which digit of the whole part, or at which place after the point.
std::string whereItDiffers(const DecimalQuestion& question, std::string_view answer);

}  // namespace practice
