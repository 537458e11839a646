#pragma once

#include <cstdint>

#include "console/conversation.hpp"
#include "console/dialogue.hpp"
#include "practice/numconv_set.hpp"

namespace numconv {

// How an answer was read as a signed 32-bit decimal integer: an optional sign and decimal digits.
struct Int32Reading {
  enum class Kind {
    // `value` was read.
    kRead,
    // No digits.
    kNotANumber,
    // Digits of a number outside the 32-bit range.
    kOutOfRange,
  };

  std::int32_t value = 0;
  Kind kind = Kind::kRead;
};

// Reads one answer as a signed 32-bit decimal integer, and says how. What is left of a word that
// fails is dropped, so the next answer starts afresh.
Int32Reading readInt32(console::Dialogue& dialogue);

// One cycle: two bases and a number asked for, warnings given, the number's digits written, and
// with --explain the working behind them.
void converseOneCycle(console::Dialogue& dialogue, const console::Options& options);

inline constexpr console::Program kProgram{
    "numconv", "WELOME TO THE NUMBER SYSTEM CONVERTER!!!\n", &converseOneCycle,
    "Ask for two bases and a number, again and again, and write the number's digits\n"
    "in the second base, each digit as a decimal number; warn about bases above ten.\n",
    &practice::kNumconvPractice};

}  // namespace numconv
