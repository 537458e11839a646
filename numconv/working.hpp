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

// A line of a few words and at most 33 digits.
using UsualForm = console::FixedText<128>;

// How the number is usually written where that differs from the digits of digitsInBase(), as a
// line of working after workingOfDigitsInBase()'s, or nothing:
//  - a negative number in a base from 2 to 36: a minus sign and the digits of its magnitude,
//        Usually written with a minus sign in front of the digits of 5: -101
//  - any number in a base from -2 to -36: the digits from 0 to |base| - 1 that sum back to it,
//    with a digit times the base to the power of its place (6 in base -2),
//        With digits from 0 to 1 only, the usual form in base -2: 11010
// Letters stand for digits above 9 in both.
UsualForm usualFormOf(std::int32_t number, std::int32_t base);

}  // namespace numconv
