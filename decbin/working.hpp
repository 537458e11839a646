#pragma once

#include <string_view>

#include "console/fixed_text.hpp"

namespace decbin {

// At most 8 divisions of numbers of up to 309 digits and 8 of numbers below 256, or 64 of 64-bit
// ones, and a few lines around them: well within 8 KiB.
using Working = console::FixedText<8192>;

// The working behind wholePartBinaryDigits(value), as lines that each begin with four
// blanks. For -5.5:
//     Whole part: -5
//     Negative: the minus sign goes in front of the binary digits of the magnitude
//     5 / 2 = 2 remainder 1
//     2 / 2 = 1 remainder 0
//     1 / 2 = 0 remainder 1
//     The remainders from the last to the first are the binary digits
// The whole part is exact, as the double holds it. The magnitude is divided by 2 until the quotient
// is 0; of more than 64 divisions only the first 8 and the last 8 are shown, with how many are left
// out between them. A whole part of 0 is said to leave the answer line empty. A whole part of up to
// 64 binary digits is checked as numconv checks its digits, each times 2 to the power of its
// place, added up.
// `value` must be finite.
Working workingOfWholePartBinaryDigits(double value);

// At most 8 doublings of fractions of up to 1074 places and their doubles, 8 of fractions of up to
// 8 places, the fraction and its 1074 binary digits, and a few words: within 24 KiB.
using FractionWorking = console::FixedText<24576>;

// The working of the fraction that the answer leaves out, for a number whose magnitude has one,
// as lines that each begin with four blanks; nothing for a whole number. For 5.625:
//     The fraction 0.625 is left out of the answer; doubling it gives its binary digits
//     0.625 * 2 = 1.25, digit 1
//     0.25 * 2 = 0.5, digit 0
//     0.5 * 2 = 1, digit 1
//     The fraction in binary: .101
// The fraction is exact, as the double holds it, and so always ends, after at most 1074
// doublings; of more than 64 only the first 8 and the last 8 are shown, with how many are left
// out between them. The binary digits are all shown. `value` must be finite.
FractionWorking workingOfFraction(double value);

// At most 80 doublings of fractions of up to 40 places, a few lines of up to 240 characters, and
// the number's 309 decimal and 1024 binary whole digits: within 12 KiB.
using TypedFractionWorking = console::FixedText<12288>;

// The working of the fraction as typed, for a number whose magnitude's fraction as typed has the
// decimal `places` (DecimalReading::typedPlaces) and that was read as `value`; nothing for a
// whole number (no places). Where that fraction is not exactly the fraction of `value`, it is
// doubled in short decimals, worked out from the typed digits with integers, until nothing is
// left or a fraction comes back, and its binary expansion follows. For 0.1:
//     As typed, the fraction is 0.1; doubling it gives its binary digits
//     0.1 * 2 = 0.2, digit 0
//     0.2 * 2 = 0.4, digit 0
//     0.4 * 2 = 0.8, digit 0
//     0.8 * 2 = 1.6, digit 1
//     0.6 * 2 = 1.2, digit 1
//     0.2 came back, so the digits of doublings 2 to 5 repeat without end
//     As typed, the fraction 0.1 is .0(0011) in binary: the digits in brackets repeat without end
// Of more than 64 doublings, the first 8 and the last 8, as in the working of the fraction. Where
// the digits before the block and the block together are more than 64, the expansion is the
// first 64, then "...", and both lengths, which can exceed 64 bits (1e-40 repeats every
// 4 * 5^39 digits). For 0.123457 the line goes on
// ".0001111110011010111000001100000101110110010101110111010100110001... in binary: after the first
// 6 digits, a block of 12500 repeats without end", and for 0.123456 = 1929 / 5^6 it ends "in
// binary: a block of 12500 digits repeats without end". A fraction that ends in binary is
// doubled here only where the number needs more than a double's 53 significant binary digits, as
// 9007199254740993.5 does, read as 9007199254740994:
//     As typed, the fraction is 0.5; doubling it gives its binary digits
//     0.5 * 2 = 1, digit 1
//     As typed, the fraction 0.5 is .1 in binary
// Then, where `wholePartIsRead` (DecimalReading::typedWholePartIsRead), the whole part and the
// fraction as typed are put together, for 5.375 and 5.1:
//     5.375 is 101.011 in binary
//     5.1 is 101.0(0011) in binary
// `value` must be finite.
TypedFractionWorking workingOfTypedFraction(std::string_view places, double value,
                                            bool wholePartIsRead);

}  // namespace decbin
