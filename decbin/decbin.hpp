#pragma once

#include "console/conversation.hpp"
#include "console/dialogue.hpp"
#include "practice/decbin_set.hpp"

namespace decbin {

// One cycle: a decimal number asked for, the binary digits of its whole part written, and with
// --explain the working behind them.
void converseOneCycle(console::Dialogue& dialogue, const console::Options& options);

inline constexpr console::Program kProgram{
    "decbin", "WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n", &converseOneCycle,
    "Ask for a decimal number, again and again, and write the binary digits of its\n"
    "whole part, exact for every number a double holds.\n",
    &practice::kDecbinPractice};

}  // namespace decbin
