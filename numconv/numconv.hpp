#pragma once

#include <cstdint>
#include <optional>

#include "console/conversation.hpp"
#include "console/dialogue.hpp"

namespace numconv {

// Reads one answer as a signed 32-bit decimal integer: an optional sign and decimal digits. An
// answer with no digits or outside the 32-bit range gives nothing, and what is left of its word
// is dropped so the next answer starts afresh.
std::optional<std::int32_t> readInt32(console::Dialogue& dialogue);

// One cycle: two bases and a number asked for, warnings given, the number's digits written, and
// with --explain the working behind them.
void converseOneCycle(console::Dialogue& dialogue, const console::Options& options);

inline constexpr console::Program kProgram{
    "numconv", "WELOME TO THE NUMBER SYSTEM CONVERTER!!!\n", &converseOneCycle,
    "Ask for two bases and a number, again and again, and write the number's digits\n"
    "in the second base, each digit as a decimal number; warn about bases above ten.\n"};

}  // namespace numconv
