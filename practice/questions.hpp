#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <variant>

#include "practice/session.hpp"

namespace practice {

// The kinds of question, in the order of kKindNames.
enum class Kind : std::uint8_t {
  toBinaryOctalHex,    // a decimal whole number into base 2, 8 or 16
  toAnyBase,           // a decimal whole number into a base from 2 to 36
  fromBinaryOctalHex,  // a whole number in base 2, 8 or 16 into decimal
  toTwosComplement,    // a negative decimal number into its two's complement pattern
  fromTwosComplement,  // a two's complement pattern into decimal
};

// The names --practice=KINDS takes, one for each Kind.
inline constexpr std::array<std::string_view, 5> kKindNames{
    "to-2-8-16", "to-any-base", "from-2-8-16", "to-twos-complement", "from-twos-complement"};

// The widths of the two's complement patterns asked for, in bits.
inline constexpr std::int32_t kNarrowPattern = 8;
inline constexpr std::int32_t kWidePattern = 16;

// One question: write `number` (shown in `fromBase`) in `toBase`; for a two's complement kind,
// `bits` is the width of the pattern, the side written in base 2.
struct Question {
  Kind kind;
  std::int32_t number;
  std::int32_t fromBase;
  std::int32_t toBase;
  std::int32_t bits = 0;
};

bool isTwosComplement(Kind kind);

// The `bits`-bit two's complement pattern of `value`, all its bits, leading zeros too
// ("11111011" for -5 in 8 bits). `value` is from -2^(bits-1) to 2^bits - 1: from 0 up, its own
// bits.
std::string twosComplement(std::int32_t value, std::int32_t bits);

// The symbols of digits, 0 to 9 and then the letters A for 10 up to Z for 35.
inline constexpr std::string_view kDigitSymbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The digits of `value` in `base`, most significant first, digits above 9 as letters. `base` is
// from 2 to 36.
std::string symbolsInBase(std::int32_t value, std::int32_t base);

// The number a question gives, as it gives it: "13", "1101 (base 2)".
std::string givenNumber(const Question& question);

// The question as it is set, on one line: "Write 13 in base 2", "Write 1101 (base 2) in base 10",
// "Write -5 in base 2 as an 8-bit two's complement".
std::string questionLine(const Question& question);

// The right answer, as checking by value writes it: no leading zeros, capital letters; a pattern
// with all its bits, a negative number in decimal with a minus sign.
std::string rightAnswer(const Question& question);

// The right answer said in full: "13 is 1101 in base 2", "-5 is 11111011 as an 8-bit two's
// complement", "11111011 as an 8-bit two's complement is -5".
std::string rightAnswerSaid(const Question& question);

// What an answer is asked to be: digits in `base`; where `bits` is not 0, a pattern of exactly
// that many; where `mayBeNegative`, a minus sign may stand before the digits.
struct AnswerForm {
  std::int32_t base;
  std::int32_t bits = 0;
  bool mayBeNegative = false;
};

AnswerForm answerFormOf(const Question& question);

// An answer in the form asked, written as rightAnswer() writes one; or, for one that is not, what
// is wrong with its form.
// `answer` is the line typed, or its first bytes where `cutShort`. Blanks at its ends, leading
// zeros (but in a pattern, whose every bit counts), small letters, and blanks or underscores
// between digits are accepted.
std::variant<Digits, FormComplaint> readAnswer(std::string_view answer, bool cutShort,
                                               const AnswerForm& form);

// Where a range of whole numbers is drawn from `engine`: the same numbers from the same engine on
// every platform, which the standard's distributions do not promise.
std::uint64_t drawBetween(std::mt19937_64& engine, std::uint64_t lowest, std::uint64_t highest);

}  // namespace practice
