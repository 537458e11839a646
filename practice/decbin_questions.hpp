#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "practice/session.hpp"

namespace practice {

// The kinds of decbin's questions, in the order of kDecimalKindNames.
enum class DecimalKind : std::uint8_t {
  whole,              // a decimal whole number into base 2
  endingFraction,     // a decimal with a fraction that ends in base 2: 0.625 is 0.101
  repeatingFraction,  // a decimal with a fraction that repeats in base 2: 0.1 is 0.0(0011)
};

// The names --practice=KINDS takes, one for each DecimalKind.
inline constexpr std::array<std::string_view, 3> kDecimalKindNames{"whole", "ending-fraction",
                                                                   "repeating-fraction"};

// One question: write the decimal `whole`.`places` in base 2. `places` are the decimal places of
// the fraction, the last of them not 0, and none for a whole number.
struct DecimalQuestion {
  DecimalKind kind;
  std::uint32_t whole;
  std::string places;
};

// A number in base 2: the digits of its whole part, then those of its fraction before the block
// that repeats without end, and that block, empty where the fraction ends.
struct BinaryNumber {
  std::string whole;
  std::string fixed;
  std::string block;
};

// `number` written in its one shortest form, as rightAnswer() writes an answer: no leading zeros in
// the whole part ("0" for none), the shortest block that repeats, started as early as it can be,
// in brackets ("0.0(0011)", not "0.00(0110)" or "0.0(00110011)"), and no trailing zeros in a
// fraction that ends. A block of 0s ends the fraction, and one of 1s adds one at the place before
// it, as 0.0(1) is 0.1. Two numbers have the same value exactly when they are written alike.
std::string written(BinaryNumber number);

// The number a question gives, in decimal: "45", "0.625", "5.375".
std::string givenNumber(const DecimalQuestion& question);

// The question as it is set, on one line: "Write 0.1 in base 2".
std::string questionLine(const DecimalQuestion& question);

// The right answer in base 2, as written() writes it.
BinaryNumber rightNumber(const DecimalQuestion& question);
std::string rightAnswer(const DecimalQuestion& question);

// A number in base 2 as typed, or what is wrong with its form. Blanks at its ends, leading zeros,
// blanks or underscores between digits, a fraction without a 0 before its point (.101), trailing
// zeros and any block that gives the same value are accepted. A whole number's answer takes no
// brackets. `answer` is the line typed, or its first bytes where `cutShort`.
std::variant<BinaryNumber, FormComplaint> readBinaryNumber(std::string_view answer, bool cutShort,
                                                           DecimalKind kind);
// The same, an answer in the form asked written as written() writes it.
std::variant<Digits, FormComplaint> readBinaryAnswer(std::string_view answer, bool cutShort,
                                                     DecimalKind kind);

}  // namespace practice
