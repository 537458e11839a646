#pragma once

#include <cstdint>

#include "console/fixed_text.hpp"

namespace numconv {

// At most 32 divisions of a 32-bit number, and the three lines after them, each at most a few
// hundred characters longer for every digit: well within 8 KiB.
using Working = console::FixedText<8192>;

// The working behind digitsInBase(number, base), as lines that each begin with four blanks. For
// 255 in base 16:
//     255 / 16 = 15 remainder 15
//     15 / 16 = 0 remainder 15
//     The remainders from the last to the first are the digits: 15, 15
//     Check: 15*16^1 + 15*16^0 = 240 + 15 = 255
//     With A for 10, B for 11 and so on up to Z for 35: FF
// One line for each division, as digitsInBase() divides: truncating toward zero, so a negative
// number leaves negative remainders. The check multiplies each digit by the base to the power of
// its place and adds them up, exactly; negative values stand in parentheses there. The letters
// are shown for a base from 11 to 36 with no negative digit.
// `base` must not be -1, 0 or 1.
Working workingOfDigitsInBase(std::int32_t number, std::int32_t base);

}  // namespace numconv
