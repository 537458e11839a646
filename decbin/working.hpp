#pragma once

#include "console/fixed_text.hpp"
#include "decbin/decimal_reader.hpp"

namespace decbin {

// At most 8 divisions of numbers of up to 309 digits and 8 of numbers below 256, or 64 of 64-bit
// ones, and a few lines around them: well within 8 KiB.
using Working = console::FixedText<8192>;

// The working behind wholePartBinaryDigits(answer.value), as lines that each begin with four
// blanks. For -5.5:
//     Whole part: -5
//     Negative: the minus sign goes in front of the binary digits of the magnitude
//     5 / 2 = 2 remainder 1
//     2 / 2 = 1 remainder 0
//     1 / 2 = 0 remainder 1
//     The remainders from the last to the first are the binary digits
// The whole part is exact, as the double holds it. A number too large for a double is said to
// be taken as the largest one first. The magnitude is divided by 2 until the quotient is 0; of
// more than 64 divisions only the first 8 and the last 8 are shown, with how many are left out
// between them. A whole part of 0 is said to have no binary digits.
Working workingOfWholePartBinaryDigits(DecimalAnswer answer);

}  // namespace decbin
