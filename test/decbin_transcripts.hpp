/*
 * Builds the exact text that decbin is expected to write, so that output can be compared with it
 * byte for byte. Small string pieces join into one cycle for each answer, and other helpers work
 * out the arithmetic lines that --explain adds between the digits and the blank lines. The two
 * lists at the end pair typed input with a chain of such cycles closed by kEnd. Nothing here runs
 * the program or changes shared state. Some constants are built from earlier ones, so their order
 * in the header matters.
 */
#pragma once

// decbin's whole conversations: what a user types, and all the program writes after its banner.
#include <cstdint>
#include <string>
#include <vector>

#include "transcript.hpp"

namespace decbin_transcripts {

using testing_support::Transcript;

// Ends in a single line break, so the first prompt starts on a line of its own. The conversations
// below begin at kPrompt and leave the banner out; a comparison with the whole output has to put
// it in front once, not once a cycle.
inline const std::string kBanner = "WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n";
// There is no line break after the two trailing spaces: the answer is typed on the same line. Both
// spaces count in the comparison. kEnd is built from this string during initialization, so this
// definition has to stay above it.
inline const std::string kPrompt = "Enter number:  ";
// The leading line break ends the prompt's line. Input from a pipe is not echoed into the output,
// so there the prompt and this break stand directly together. Two spaces come before the closing
// line break, and the digits start on the next line.
inline const std::string kHeading = "\nBinary number:  \n";

// The cycle that answers with `digits`.
inline std::string cycle(const std::string& digits) {
  // Of the four line breaks the first ends the line of digits and the other three leave blank
  // lines. With empty digits the answer's line is still there but empty, so cycle("") has four
  // breaks straight after the heading's own; that is what a whole part of 0 gives, as for 0 or
  // 0.75.
  return kPrompt + kHeading + digits + "\n\n\n\n";
}
// What decbin writes once a number is typed, when the number's binary digits are `digits`, up to
// the next prompt.
inline std::string answerThenPrompt(const std::string& digits) {
  // Holds the same pieces as cycle(), shifted by one prompt: kPrompt + answerThenPrompt("101")
  // equals cycle("101") + kPrompt. It suits a conversation where the prompt has already been read
  // before the number is sent. A change to the spacing in cycle() has to be made here too, or the
  // two disagree.
  return kHeading + digits + "\n\n\n\n" + kPrompt;
}
// The cycle that answers with `digits`, with --explain: the working follows their line.
inline std::string explainedCycle(const std::string& digits, const std::string& working) {
  // The working has to end with its own line break, because only three follow it here; without it
  // one blank line would be missing. With an empty working the result is the same as
  // cycle(digits), so --explain adds lines and leaves the spacing between answers as it was.
  return kPrompt + kHeading + digits + "\n" + working + "\n\n\n";
}
// The working's lines for the divisions by 2 of `number`, down to the quotient 0.
inline std::string halvings(std::uint64_t number) {
  // Stays empty when the number is 0, since the loop below then has no step to run. The workings
  // for a whole part of 0 use kEmptyAnswer instead, which has no divisions in it.
  std::string lines;
  // Each step goes on with the quotient of the step before, and the line for 1 is the last because
  // 1 / 2 is 0. For 5 the numbers are 5, 2 and 1, which makes three lines, one for each binary
  // digit of 101.
  for (; number != 0; number /= 2) {
    // For 5 this writes "5 / 2 = 2 remainder 1", then "2 / 2 = 1 remainder 0", then "1 / 2 = 0
    // remainder 1". The number is unsigned throughout: 18446744073709549568, used further down, is
    // beyond the range of a signed 64-bit integer and would be printed as a negative number.
    lines += "    " + std::to_string(number) + " / 2 = " + std::to_string(number / 2) +
             " remainder " + std::to_string(number % 2) + "\n";
  }
  // Every division is listed, with no line for steps left out. That matches the expected text for
  // up to 64 divisions. For a longer run this can still supply the tail: halvings(135) gives the
  // eight lines for 135, 67, 33, 16, 8, 4, 2 and 1, which close the 74 divisions of 1e22.
  return lines;
}
// Follows the last division. For 4 the remainders come out as 0, 0, 1, and read from the last to
// the first they give 100. The digits of a fraction, in fractionWorking(), are read in the
// opposite direction.
inline const std::string kReadOff =
    "    The remainders from the last to the first are the binary digits\n";
// The check line of a whole part of 1 to 64 binary digits: each digit times 2 to the power of its
// place, added up.
inline std::string checkOf(std::uint64_t number) {
  // Collects the left side of the sum, digit times power, while the second string collects the
  // values of the same products. Both are filled in one pass, so the n-th product belongs to the
  // n-th term.
  std::string terms;
  // Is filled for every number but left out of the result when there is only one digit, since it
  // would then just repeat the number.
  std::string products;
  // Becomes the count of binary digits, which is also one more than the highest power of 2 in the
  // sum.
  int places = 0;
  // Halves a copy, because the number itself is still needed for its digits and for the end of the
  // line. For 5 the copy goes 5, 2, 1, 0, which counts three places. For 0 nothing is counted and
  // the line would have no terms, hence the lower limit of one digit.
  for (std::uint64_t rest = number; rest != 0; rest /= 2) {
    ++places;
  }
  // Goes from the highest place down so that the terms stand in the order of the written digits.
  // The counter has to be signed: the loop ends when it reaches -1, which an unsigned type cannot
  // hold. The highest start is 63, still a valid shift for a 64-bit value.
  for (int place = places - 1; place >= 0; --place) {
    // Keeps the digit in 64 bits and not in an int, because it is shifted left again below by as
    // much as 63 places. For 5 the digits are 1 at place 2, 0 at place 1 and 1 at place 0.
    const std::uint64_t digit = (number >> place) & 1;
    // The term for place 0 is the last one, so it is followed by the equals sign and the others by
    // a plus. Both strings take the same separator, which lets the products and the number be
    // appended with nothing in between.
    const std::string separator = place > 0 ? " + " : " = ";
    // Zero digits are written as well: for 5 this gives "1*2^2 + 0*2^1 + 1*2^0 = ", so that each
    // digit of the answer can be found again in the check.
    terms += std::to_string(digit) + "*2^" + std::to_string(place) + separator;
    // Shifting left by the place multiplies by that power of 2, so 5 gives "4 + 0 + 1 = ". The
    // digit at place 63 gives 9223372036854775808, which fits an unsigned 64-bit value.
    products += std::to_string(digit << place) + separator;
  }
  // Puts the parts together as "Check: 1*2^2 + 0*2^1 + 1*2^0 = 4 + 0 + 1 = 5". For 1 the middle
  // part is dropped and the line reads "Check: 1*2^0 = 1" rather than "= 1 = 1". The conversations
  // with 65 or more digits have no check line at all, so this is not called for them.
  return "    Check: " + terms + (places > 1 ? products : "") + std::to_string(number) + "\n";
}
// The working of a fraction of up to 64 binary places, from its decimal places: each doubling,
// whose whole part is the next binary digit, until nothing is left.
inline std::string fractionWorking(std::string places) {
  // Takes only the decimal places, without "0." in front, and they have to be those of a fraction
  // that a double holds exactly. Such a fraction ends in binary too. A fraction like 0.1 does not:
  // its doublings go 0.2, 0.4, 0.8, 0.6 and back to 0.2, and the loop below would never finish.
  // The workings of fractions as typed are therefore written out as text. This heading uses the
  // places before the loop starts to change them.
  std::string lines = "    The fraction 0." + places +
                      " is left out of the answer; doubling it gives its binary digits\n";
  // Gathers the digits in the order they are found, for the closing line.
  std::string bits;
  // Ends once the last doubling leaves no fraction. The last decimal place of a fraction that ends
  // in binary is a 5, so each doubling turns it into a 0 that is cut off, and one place goes at
  // each step: "375" becomes "75", then "5", then nothing. The number of lines thus equals the
  // number of decimal places.
  while (!places.empty()) {
    // Has the same length as the places being doubled. That is enough, because a carry out of the
    // first place is the whole part of the result and is kept apart from the string.
    std::string doubled(places.size(), '0');
    // Starts at 0 for every doubling. After the inner loop it holds what passed the decimal point,
    // which is the new binary digit.
    int carry = 0;
    // Works from the last place to the first, as by hand, since each carry goes to the place on
    // its left. The index is unsigned, so it is compared before it is lowered: the body sees size
    // - 1 down to 0, and the loop stops without using a wrapped value.
    for (std::size_t index = places.size(); index-- > 0;) {
      // Works on decimal characters instead of a floating-point number, so no digit is rounded
      // off; some of the fractions here have 55 places. The value is at most 9 * 2 + 1 = 19, so
      // the carry is 0 or 1.
      const int value = (places[index] - '0') * 2 + carry;
      // For "75" the 5 gives 10, which writes a 0 and carries 1; then the 7 gives 15, which writes
      // a 5 and carries 1. The result is "50" with a carry of 1, that is 1.50.
      doubled[index] = static_cast<char>('0' + value % 10);
      // Has to come after the value is worked out from the old carry. It is passed to the next
      // place on the left or, at the first place, out of the loop as the digit.
      carry = value / 10;
    }
    // Looks for zeros at the end only; zeros at the front are part of the value, as in 0.0625, and
    // have to stay.
    const std::size_t last = doubled.find_last_not_of('0');
    // Cuts "50" to "5", so that the line reads 1.5 and not 1.50. When the places are all zeros, as
    // after 0.5 * 2, nothing is found and the string becomes empty, which is what ends the outer
    // loop. Without the cut the loop would go on doubling zeros.
    doubled.resize(last == std::string::npos ? 0 : last + 1);
    // The text is needed three times: as the whole part of the product, after the word "digit",
    // and in the collected digits.
    const std::string digit = std::to_string(carry);
    // Writes the fraction as it was before this doubling, so it has to come before the places are
    // replaced at the end of the step. For "75" the line so far is "0.75 * 2 = 1".
    lines.append("    0.").append(places).append(" * 2 = ").append(digit);
    // A product without a fraction is written as a plain "1", without a decimal point, as in "0.5
    // * 2 = 1, digit 1".
    if (!doubled.empty()) {
      // Adds the rest after the whole part, so "75" gives 1.5 and "25" gives 0.5.
      lines.append(".").append(doubled);
    }
    // The digit named here is the whole part of the product just written: "0.75 * 2 = 1.5, digit
    // 1".
    lines.append(", digit ").append(digit).append("\n");
    // The first doubling gives the digit next to the point, so digits are added at the end. For
    // "375" they are 0, 1 and 1.
    bits += digit;
    // Carries on with the fraction alone: the whole part has become a digit and is dropped. After
    // 0.75 * 2 = 1.5 the next step doubles 0.5, not 1.5.
    places = doubled;
  }
  // For "375" the closing line is "The fraction in binary: .011", with no 0 before the point. Line
  // for line this leaves nothing out, which suits at most 64 doublings; the conversation with 65
  // of them spells out its shortened list instead.
  return lines + "    The fraction in binary: ." + bits + "\n";
}
// The note on a number that no double holds, between the number as typed and the double read.
inline const std::string kNotExactlyADouble =
    " is not exactly a double: the computer stores the nearest number a double can hold, ";
// The fraction 0.1 as typed, doubled in short decimals until 0.2 comes back, and its digits.
inline const std::string kOneTenthAsTyped =
    "    As typed, the fraction is 0.1; doubling it gives its binary digits\n"
    "    0.1 * 2 = 0.2, digit 0\n"
    "    0.2 * 2 = 0.4, digit 0\n"
    "    0.4 * 2 = 0.8, digit 0\n"
    "    0.8 * 2 = 1.6, digit 1\n"
    "    0.6 * 2 = 1.2, digit 1\n"
    "    0.2 came back, so the digits of doublings 2 to 5 repeat without end\n"
    "    As typed, the fraction 0.1 is .0(0011) in binary: the digits in brackets repeat without "
    "end\n";
// Goes after digits whose repeating block is short enough to stand in brackets, as in .0(1001) for
// 0.3. Blocks of thousands of digits are worded differently in the conversations below: the first
// 64 digits, three dots and the length of the block.
inline const std::string kRepeatsWithoutEnd =
    " in binary: the digits in brackets repeat without end\n";
// Takes the place of the divisions, the read-off line and the check. It is the same for a negative
// number without a whole part, such as -0.1 or -0, where no minus sign is shown, and for a word
// that could not be read, where the number stays 0. Notes on how the word was read come before it
// and the working of a fraction comes after it.
inline const std::string kEmptyAnswer =
    "    Whole part: 0\n"
    "    The answer line is empty because the whole part is 0\n";
// The input ends where the next cycle asks for a number.
inline const std::string kEnd = kPrompt + "\n";
// The largest double is (2^53 - 1) * 2^971: its 53 significant bits are all ones, followed by 971
// zeros, 1024 digits in all. The same count shows in the working of -1e400, where 8 divisions are
// listed, 1008 are left out and 8 more are listed. There is no sign in it; negative cases put a
// minus in front.
inline const std::string kLargestDoubleDigits = std::string(53, '1') + std::string(971, '0');

// Gives the conversations without --explain. Each entry holds a name, the input as typed and the
// output expected after the banner. Every number or word that gets an answer needs one cycle in
// the output, in the order typed, and kEnd closes it because the program prompts once more before
// it finds the end of the input. Blanks and line breaks by themselves get no cycle, so "5\n
// \t\n\n" expects one answer only. The list is built anew at every call.
inline std::vector<Transcript> all() {
  // What follows a number in its word depends on how the read went. After a good read the rest is
  // the next answer: "5abc 6" expects 101, an empty answer for abc, then 110. After a failed or
  // too large one the rest is skipped: "1e999x 2" and "5e+x 3" expect two answers each.
  // 9007199254740993 is 2^53 + 1, which lies halfway between two doubles and becomes 2^53. In
  // entries with bytes such as \x80, the blank after the escape also keeps a following digit from
  // being taken as part of it.
  return {
      Transcript{"Five", "5\n", cycle("101") + kEnd},
      Transcript{"PowersOfTwo", "4\n2\n1\n", cycle("100") + cycle("10") + cycle("1") + kEnd},
      Transcript{"Zero", "0\n", cycle("") + kEnd},
      Transcript{"FractionBelowOne", "0.75\n", cycle("") + kEnd},
      Transcript{"FractionIsDropped", "5.5\n1023.999\n",
                 cycle("101") + cycle(std::string(10, '1')) + kEnd},
      Transcript{
          "Exponent", "1e20\n",
          cycle("1010110101111000111010111100010110101100011000100000000000000000000") + kEnd},
      Transcript{"NearestDouble", "9007199254740993\n", cycle("1" + std::string(53, '0')) + kEnd},
      Transcript{"LargestDouble", "1.7976931348623157e308\n", cycle(kLargestDoubleDigits) + kEnd},
      Transcript{"TooLargeReadsAsTheLargestDouble", "1e400\n", cycle(kLargestDoubleDigits) + kEnd},
      Transcript{"TooSmallReadsAsZero", "1e-400\n", cycle("") + kEnd},
      Transcript{"ExponentMarkWithoutDigits", "5e\n5e+\n", cycle("") + cycle("") + kEnd},
      Transcript{"ManyDigitsScaledBackToOne", "1" + std::string(1100, '0') + "e-1100\n",
                 cycle("1") + kEnd},
      Transcript{"WindowsLineEndings", "5\r\n4\r\n\v\f2\r\n",
                 cycle("101") + cycle("100") + cycle("10") + kEnd},
      Transcript{"BytesAboveSevenBitsAreOrdinaryCharacters", "\xff 5\xff\x80 3\n",
                 cycle("") + cycle("101") + cycle("") + cycle("11") + kEnd},
      Transcript{"TwoNumbersOnOneLine", "5 4\n", cycle("101") + cycle("100") + kEnd},
      Transcript{"NegativeNumbers", "-5\n-5.5\n-1e400\n",
                 cycle("-101") + cycle("-101") + cycle("-" + kLargestDoubleDigits) + kEnd},
      Transcript{"NegativeWithoutWholePart", "-0.75\n-0\n", cycle("") + cycle("") + kEnd},
      Transcript{"EndBeforeAnyAnswer", "", kEnd},
      Transcript{"EndAfterBlanks", "5\n \t\n\n", cycle("101") + kEnd},
      Transcript{"LastAnswerWithoutLineBreak", "6", cycle("110") + kEnd},
      Transcript{"WordThatIsNoNumberIsSkippedWhole", "five 5\n", cycle("") + cycle("101") + kEnd},
      Transcript{"RestOfAWordAfterANumber", "5abc 6\n",
                 cycle("101") + cycle("") + cycle("110") + kEnd},
      Transcript{"RestOfATooLargeWord", "1e999x 2\n",
                 cycle(kLargestDoubleDigits) + cycle("10") + kEnd},
      Transcript{"RestOfAFailedExponent", "5e+x 3\n", cycle("") + cycle("11") + kEnd},
      Transcript{"OnlyASign", "- + 1\n", cycle("") + cycle("") + cycle("1") + kEnd}};
}

// Whole conversations with --explain: each answer's line followed by the working behind it.
inline std::vector<Transcript> explained() {
  // Keep both sides of each limit when changing entries. Up to 64 divisions or doublings are
  // listed in full; from 65 on the first 8 and last 8 stay, so 2^64 leaves out 49, and its check
  // line goes too. A typed fraction is worked out with 40 places but not with 41, and from 1024
  // characters but not from 1025. Block lengths follow from the places: 0.123457 is 123457 / (2^6
  // * 5^6), which gives 6 digits before a block of 4 * 5^5 = 12500, while 0.123456 reduces to 1929
  // / 5^6 and repeats from its first digit.
  return {
      Transcript{
          "NegativeWithAFraction", "-5.5\n",
          explainedCycle(
              "-101",
              "    Whole part: -5\n"
              "    Negative: the minus sign goes in front of the binary digits of the magnitude\n"
              "    5 / 2 = 2 remainder 1\n"
              "    2 / 2 = 1 remainder 0\n"
              "    1 / 2 = 0 remainder 1\n"
              "    The remainders from the last to the first are the binary digits\n"
              "    Check: 1*2^2 + 0*2^1 + 1*2^0 = 4 + 0 + 1 = 5\n"
              "    The fraction 0.5 is left out of the answer; doubling it gives its binary "
              "digits\n"
              "    0.5 * 2 = 1, digit 1\n"
              "    The fraction in binary: .1\n"
              "    -5.5 is -101.1 in binary\n") +
              kEnd},
      Transcript{"WholePartsOfZero", "0.75 -0\n",
                 explainedCycle("", kEmptyAnswer +
                                        "    The fraction 0.75 is left out of the answer; doubling "
                                        "it gives its binary digits\n"
                                        "    0.75 * 2 = 1.5, digit 1\n"
                                        "    0.5 * 2 = 1, digit 1\n"
                                        "    The fraction in binary: .11\n"
                                        "    0.75 is .11 in binary\n") +
                     explainedCycle("", kEmptyAnswer) + kEnd},
      Transcript{"NearestDouble", "9007199254740993\n",
                 explainedCycle("1" + std::string(53, '0'),
                                "    9007199254740993" + kNotExactlyADouble +
                                    "9007199254740992\n"
                                    "    Whole part: 9007199254740992\n" +
                                    halvings(std::uint64_t{1} << 53) + kReadOff +
                                    checkOf(std::uint64_t{1} << 53)) +
                     kEnd},
      Transcript{"SixtyFourDigitsAreAllShownAndChecked", "18446744073709549568\n",
                 explainedCycle(std::string(53, '1') + std::string(11, '0'),
                                "    Whole part: 18446744073709549568\n" +
                                    halvings(18446744073709549568U) + kReadOff +
                                    checkOf(18446744073709549568U)) +
                     kEnd},
      Transcript{
          "NumbersADoubleHoldsExactlyHaveNoNote", "1e22 0.625\n",
          explainedCycle(
              "10000111100001100111100000110010011011101010110010010000000000000000000000",
              "    Whole part: 10000000000000000000000\n"
              "    10000000000000000000000 / 2 = 5000000000000000000000 remainder 0\n"
              "    5000000000000000000000 / 2 = 2500000000000000000000 remainder 0\n"
              "    2500000000000000000000 / 2 = 1250000000000000000000 remainder 0\n"
              "    1250000000000000000000 / 2 = 625000000000000000000 remainder 0\n"
              "    625000000000000000000 / 2 = 312500000000000000000 remainder 0\n"
              "    312500000000000000000 / 2 = 156250000000000000000 remainder 0\n"
              "    156250000000000000000 / 2 = 78125000000000000000 remainder 0\n"
              "    78125000000000000000 / 2 = 39062500000000000000 remainder 0\n"
              "    ... 58 more divisions ...\n" +
                  halvings(135) + kReadOff) +
              explainedCycle("", kEmptyAnswer +
                                     "    The fraction 0.625 is left out of the answer; doubling "
                                     "it gives its binary digits\n"
                                     "    0.625 * 2 = 1.25, digit 1\n"
                                     "    0.25 * 2 = 0.5, digit 0\n"
                                     "    0.5 * 2 = 1, digit 1\n"
                                     "    The fraction in binary: .101\n"
                                     "    0.625 is .101 in binary\n") +
              kEnd},
      Transcript{"NearestDoubleWithANewWholePart", "0.99999999999999999999\n",
                 explainedCycle(
                     "1", "    0.99999999999999999999" + kNotExactlyADouble +
                              "1\n"
                              "    Whole part: 1\n" +
                              halvings(1) + kReadOff + "    Check: 1*2^0 = 1\n" +
                              "    As typed, the fraction is 0.99999999999999999999; doubling it "
                              "gives its binary digits\n"
                              "    0.99999999999999999999 * 2 = 1.99999999999999999998, digit 1\n"
                              "    0.99999999999999999998 * 2 = 1.99999999999999999996, digit 1\n"
                              "    0.99999999999999999996 * 2 = 1.99999999999999999992, digit 1\n"
                              "    0.99999999999999999992 * 2 = 1.99999999999999999984, digit 1\n"
                              "    0.99999999999999999984 * 2 = 1.99999999999999999968, digit 1\n"
                              "    0.99999999999999999968 * 2 = 1.99999999999999999936, digit 1\n"
                              "    0.99999999999999999936 * 2 = 1.99999999999999999872, digit 1\n"
                              "    0.99999999999999999872 * 2 = 1.99999999999999999744, digit 1\n"
                              "    ... 76293945312504 more doublings ...\n"
                              "    0.81640624999999995904 * 2 = 1.63281249999999991808, digit 1\n"
                              "    0.63281249999999991808 * 2 = 1.26562499999999983616, digit 1\n"
                              "    0.26562499999999983616 * 2 = 0.53124999999999967232, digit 0\n"
                              "    0.53124999999999967232 * 2 = 1.06249999999999934464, digit 1\n"
                              "    0.06249999999999934464 * 2 = 0.12499999999999868928, digit 0\n"
                              "    0.12499999999999868928 * 2 = 0.24999999999999737856, digit 0\n"
                              "    0.24999999999999737856 * 2 = 0.49999999999999475712, digit 0\n"
                              "    0.49999999999999475712 * 2 = 0.99999999999998951424, digit 0\n"
                              "    0.99999999999998951424 came back, so the digits of doublings 21 "
                              "to 76293945312520 repeat without end\n"
                              "    As typed, the fraction 0.99999999999999999999 is ." +
                              std::string(64, '1') +
                              "... in binary: after the first 20 digits, a block of "
                              "76293945312500 repeats without end\n") +
                     kEnd},
      Transcript{"TooSmallForADouble", "1e-400 -1e-400\n",
                 explainedCycle("", "    Too small for a double: taken as 0\n" + kEmptyAnswer) +
                     explainedCycle("", "    Too small for a double: taken as 0\n" + kEmptyAnswer) +
                     kEnd},
      // An exponent of 2^64 + 1, which a count that wrapped around would take for 1.
      Transcript{
          "ExponentBeyondTwoToTheSixtyFour", "5e-18446744073709551617\n",
          explainedCycle("", "    Too small for a double: taken as 0\n" + kEmptyAnswer) + kEnd},
      Transcript{
          "RestOfAWordIsTheNextAnswer", "5.5.5abc\n",
          explainedCycle("101",
                         "    Read 5.5 from 5.5.5abc; .5abc is left for the next answer\n"
                         "    Whole part: 5\n" +
                             halvings(5) + kReadOff + checkOf(5) +
                             "    The fraction 0.5 is left out of the answer; doubling it "
                             "gives its binary digits\n"
                             "    0.5 * 2 = 1, digit 1\n"
                             "    The fraction in binary: .1\n"
                             "    5.5 is 101.1 in binary\n") +
              explainedCycle("", "    Read .5 from .5abc; abc is left for the next answer\n" +
                                     kEmptyAnswer +
                                     "    The fraction 0.5 is left out of the answer; doubling "
                                     "it gives its binary digits\n"
                                     "    0.5 * 2 = 1, digit 1\n"
                                     "    The fraction in binary: .1\n"
                                     "    0.5 is .1 in binary\n") +
              explainedCycle("", "    abc is not a number: the number stays 0\n" + kEmptyAnswer) +
              kEnd},
      // A word the reader took some characters of and then failed on is no number: no fraction
      // as typed.
      Transcript{
          "FailedReadHasNoFractionAsTyped", ".5e\n",
          explainedCycle("", "    .5e is not a number: the number stays 0\n" + kEmptyAnswer) +
              kEnd},
      // The note on the nearest double names the part of the word read, not the whole word.
      Transcript{
          "NearestDoubleOfAPartlyReadWord", "0.1x\n",
          explainedCycle(
              "",
              "    Read 0.1 from 0.1x; x is left for the next answer\n"
              "    0.1" +
                  kNotExactlyADouble +
                  "0.1000000000000000055511151231257827021181583404541015625\n" + kEmptyAnswer +
                  fractionWorking("1000000000000000055511151231257827021181583404541015625") +
                  kOneTenthAsTyped + "    0.1 is .0(0011) in binary\n") +
              explainedCycle("", "    x is not a number: the number stays 0\n" + kEmptyAnswer) +
              kEnd},
      Transcript{
          "SixtyFiveDoublingsLeaveSomeOut", "2.710505431213761e-20\n",
          explainedCycle(
              "",
              "    2.710505431213761e-20" + kNotExactlyADouble +
                  "0.00000000000000000002710505431213761085018632002174854278564453125\n" +
                  kEmptyAnswer +
                  "    The fraction "
                  "0.00000000000000000002710505431213761085018632002174854278564453125 "
                  "is left out of the answer; doubling it gives its binary digits\n"
                  "    0.00000000000000000002710505431213761085018632002174854278564453125 * 2 = "
                  "0.0000000000000000000542101086242752217003726400434970855712890625, digit 0\n"
                  "    0.0000000000000000000542101086242752217003726400434970855712890625 * 2 = "
                  "0.000000000000000000108420217248550443400745280086994171142578125, digit 0\n"
                  "    0.000000000000000000108420217248550443400745280086994171142578125 * 2 = "
                  "0.00000000000000000021684043449710088680149056017398834228515625, digit 0\n"
                  "    0.00000000000000000021684043449710088680149056017398834228515625 * 2 = "
                  "0.0000000000000000004336808689942017736029811203479766845703125, digit 0\n"
                  "    0.0000000000000000004336808689942017736029811203479766845703125 * 2 = "
                  "0.000000000000000000867361737988403547205962240695953369140625, digit 0\n"
                  "    0.000000000000000000867361737988403547205962240695953369140625 * 2 = "
                  "0.00000000000000000173472347597680709441192448139190673828125, digit 0\n"
                  "    0.00000000000000000173472347597680709441192448139190673828125 * 2 = "
                  "0.0000000000000000034694469519536141888238489627838134765625, digit 0\n"
                  "    0.0000000000000000034694469519536141888238489627838134765625 * 2 = "
                  "0.000000000000000006938893903907228377647697925567626953125, digit 0\n"
                  "    ... 49 more doublings ...\n"
                  "    0.00390625 * 2 = 0.0078125, digit 0\n"
                  "    0.0078125 * 2 = 0.015625, digit 0\n"
                  "    0.015625 * 2 = 0.03125, digit 0\n"
                  "    0.03125 * 2 = 0.0625, digit 0\n"
                  "    0.0625 * 2 = 0.125, digit 0\n"
                  "    0.125 * 2 = 0.25, digit 0\n"
                  "    0.25 * 2 = 0.5, digit 0\n"
                  "    0.5 * 2 = 1, digit 1\n"
                  "    The fraction in binary: ." +
                  std::string(64, '0') +
                  "1\n"
                  "    As typed, the fraction is 0.00000000000000000002710505431213761; doubling "
                  "it gives its binary digits\n"
                  "    0.00000000000000000002710505431213761 * 2 = "
                  "0.00000000000000000005421010862427522, digit 0\n"
                  "    0.00000000000000000005421010862427522 * 2 = "
                  "0.00000000000000000010842021724855044, digit 0\n"
                  "    0.00000000000000000010842021724855044 * 2 = "
                  "0.00000000000000000021684043449710088, digit 0\n"
                  "    0.00000000000000000021684043449710088 * 2 = "
                  "0.00000000000000000043368086899420176, digit 0\n"
                  "    0.00000000000000000043368086899420176 * 2 = "
                  "0.00000000000000000086736173798840352, digit 0\n"
                  "    0.00000000000000000086736173798840352 * 2 = "
                  "0.00000000000000000173472347597680704, digit 0\n"
                  "    0.00000000000000000173472347597680704 * 2 = "
                  "0.00000000000000000346944695195361408, digit 0\n"
                  "    0.00000000000000000346944695195361408 * 2 = "
                  "0.00000000000000000693889390390722816, digit 0\n"
                  "    ... 2328306436538696289062519 more doublings ...\n"
                  "    0.91796875000363797880709171283755008 * 2 = "
                  "1.83593750000727595761418342567510016, digit 1\n"
                  "    0.83593750000727595761418342567510016 * 2 = "
                  "1.67187500001455191522836685135020032, digit 1\n"
                  "    0.67187500001455191522836685135020032 * 2 = "
                  "1.34375000002910383045673370270040064, digit 1\n"
                  "    0.34375000002910383045673370270040064 * 2 = "
                  "0.68750000005820766091346740540080128, digit 0\n"
                  "    0.68750000005820766091346740540080128 * 2 = "
                  "1.37500000011641532182693481080160256, digit 1\n"
                  "    0.37500000011641532182693481080160256 * 2 = "
                  "0.75000000023283064365386962160320512, digit 0\n"
                  "    0.75000000023283064365386962160320512 * 2 = "
                  "1.50000000046566128730773924320641024, digit 1\n"
                  "    0.50000000046566128730773924320641024 * 2 = "
                  "1.00000000093132257461547848641282048, digit 1\n"
                  "    0.00000000093132257461547848641282048 came back, so the digits of doublings "
                  "36 to 2328306436538696289062535 repeat without end\n"
                  "    As typed, the fraction 0.00000000000000000002710505431213761 is ." +
                  std::string(64, '0') +
                  "... in binary: after the first 35 digits, a block of "
                  "2328306436538696289062500 repeats without end\n"
                  "    0.00000000000000000002710505431213761 is ." +
                  std::string(64, '0') + "... in binary\n") +
              kEnd},
      Transcript{
          "SixtyFiveDigitsLeaveSomeOut", "18446744073709551616\n",
          explainedCycle("1" + std::string(64, '0'),
                         "    Whole part: 18446744073709551616\n"
                         "    18446744073709551616 / 2 = 9223372036854775808 remainder 0\n"
                         "    9223372036854775808 / 2 = 4611686018427387904 remainder 0\n"
                         "    4611686018427387904 / 2 = 2305843009213693952 remainder 0\n"
                         "    2305843009213693952 / 2 = 1152921504606846976 remainder 0\n"
                         "    1152921504606846976 / 2 = 576460752303423488 remainder 0\n"
                         "    576460752303423488 / 2 = 288230376151711744 remainder 0\n"
                         "    288230376151711744 / 2 = 144115188075855872 remainder 0\n"
                         "    144115188075855872 / 2 = 72057594037927936 remainder 0\n"
                         "    ... 49 more divisions ...\n"
                         "    128 / 2 = 64 remainder 0\n"
                         "    64 / 2 = 32 remainder 0\n"
                         "    32 / 2 = 16 remainder 0\n"
                         "    16 / 2 = 8 remainder 0\n"
                         "    8 / 2 = 4 remainder 0\n"
                         "    4 / 2 = 2 remainder 0\n"
                         "    2 / 2 = 1 remainder 0\n"
                         "    1 / 2 = 0 remainder 1\n"
                         "    The remainders from the last to the first are the binary digits\n") +
              kEnd},
      Transcript{
          "TooLargeThenAWordThenTheEnd", "-1e400x five",
          explainedCycle(
              "-" + kLargestDoubleDigits,
              "    Too large for a double: taken as the largest one of its sign, "
              "-1.7976931348623157e308\n"
              "    Whole part: "
              "-17976931348623157081452742373170435679807056752584499659891747680315726078002853876"
              "058955863276687817154045895351438246423432132688946418276846754670353751698604991057"
              "655128207624549009038932894407586850845513394230458323690322294816580855933212334827"
              "4797826204144723168738177180919299881250404026184124858368\n"
              "    Negative: the minus sign goes in front of the binary digits of the magnitude\n"
              "    "
              "179769313486231570814527423731704356798070567525844996598917476803157260780028538760"
              "589558632766878171540458953514382464234321326889464182768467546703537516986049910576"
              "551282076245490090389328944075868508455133942304583236903222948165808559332123348274"
              "797826204144723168738177180919299881250404026184124858368 / 2 = "
              "898846567431157854072637118658521783990352837629224982994587384015786303900142693802"
              "947793163834390857702294767571912321171606634447320913842337733517687584930249552882"
              "756410381227450451946644720379342542275669711522916184516114740829042796660616741373"
              "98913102072361584369088590459649940625202013092062429184 remainder 0\n"
              "    "
              "898846567431157854072637118658521783990352837629224982994587384015786303900142693802"
              "947793163834390857702294767571912321171606634447320913842337733517687584930249552882"
              "756410381227450451946644720379342542275669711522916184516114740829042796660616741373"
              "98913102072361584369088590459649940625202013092062429184 / 2 = "
              "449423283715578927036318559329260891995176418814612491497293692007893151950071346901"
              "473896581917195428851147383785956160585803317223660456921168866758843792465124776441"
              "378205190613725225973322360189671271137834855761458092258057370414521398330308370686"
              "99456551036180792184544295229824970312601006546031214592 remainder 0\n"
              "    "
              "449423283715578927036318559329260891995176418814612491497293692007893151950071346901"
              "473896581917195428851147383785956160585803317223660456921168866758843792465124776441"
              "378205190613725225973322360189671271137834855761458092258057370414521398330308370686"
              "99456551036180792184544295229824970312601006546031214592 / 2 = "
              "224711641857789463518159279664630445997588209407306245748646846003946575975035673450"
              "736948290958597714425573691892978080292901658611830228460584433379421896232562388220"
              "689102595306862612986661180094835635568917427880729046129028685207260699165154185343"
              "49728275518090396092272147614912485156300503273015607296 remainder 0\n"
              "    "
              "224711641857789463518159279664630445997588209407306245748646846003946575975035673450"
              "736948290958597714425573691892978080292901658611830228460584433379421896232562388220"
              "689102595306862612986661180094835635568917427880729046129028685207260699165154185343"
              "49728275518090396092272147614912485156300503273015607296 / 2 = "
              "112355820928894731759079639832315222998794104703653122874323423001973287987517836725"
              "368474145479298857212786845946489040146450829305915114230292216689710948116281194110"
              "344551297653431306493330590047417817784458713940364523064514342603630349582577092671"
              "74864137759045198046136073807456242578150251636507803648 remainder 0\n"
              "    "
              "112355820928894731759079639832315222998794104703653122874323423001973287987517836725"
              "368474145479298857212786845946489040146450829305915114230292216689710948116281194110"
              "344551297653431306493330590047417817784458713940364523064514342603630349582577092671"
              "74864137759045198046136073807456242578150251636507803648 / 2 = "
              "561779104644473658795398199161576114993970523518265614371617115009866439937589183626"
              "842370727396494286063934229732445200732254146529575571151461083448554740581405970551"
              "722756488267156532466652950237089088922293569701822615322571713018151747912885463358"
              "7432068879522599023068036903728121289075125818253901824 remainder 0\n"
              "    "
              "561779104644473658795398199161576114993970523518265614371617115009866439937589183626"
              "842370727396494286063934229732445200732254146529575571151461083448554740581405970551"
              "722756488267156532466652950237089088922293569701822615322571713018151747912885463358"
              "7432068879522599023068036903728121289075125818253901824 / 2 = "
              "280889552322236829397699099580788057496985261759132807185808557504933219968794591813"
              "421185363698247143031967114866222600366127073264787785575730541724277370290702985275"
              "861378244133578266233326475118544544461146784850911307661285856509075873956442731679"
              "3716034439761299511534018451864060644537562909126950912 remainder 0\n"
              "    "
              "280889552322236829397699099580788057496985261759132807185808557504933219968794591813"
              "421185363698247143031967114866222600366127073264787785575730541724277370290702985275"
              "861378244133578266233326475118544544461146784850911307661285856509075873956442731679"
              "3716034439761299511534018451864060644537562909126950912 / 2 = "
              "140444776161118414698849549790394028748492630879566403592904278752466609984397295906"
              "710592681849123571515983557433111300183063536632393892787865270862138685145351492637"
              "930689122066789133116663237559272272230573392425455653830642928254537936978221365839"
              "6858017219880649755767009225932030322268781454563475456 remainder 0\n"
              "    "
              "140444776161118414698849549790394028748492630879566403592904278752466609984397295906"
              "710592681849123571515983557433111300183063536632393892787865270862138685145351492637"
              "930689122066789133116663237559272272230573392425455653830642928254537936978221365839"
              "6858017219880649755767009225932030322268781454563475456 / 2 = "
              "702223880805592073494247748951970143742463154397832017964521393762333049921986479533"
              "552963409245617857579917787165556500915317683161969463939326354310693425726757463189"
              "653445610333945665583316187796361361152866962127278269153214641272689684891106829198"
              "429008609940324877883504612966015161134390727281737728 remainder 0\n"
              "    ... 1008 more divisions ...\n"
              "    255 / 2 = 127 remainder 1\n"
              "    127 / 2 = 63 remainder 1\n"
              "    63 / 2 = 31 remainder 1\n"
              "    31 / 2 = 15 remainder 1\n"
              "    15 / 2 = 7 remainder 1\n"
              "    7 / 2 = 3 remainder 1\n"
              "    3 / 2 = 1 remainder 1\n"
              "    1 / 2 = 0 remainder 1\n"
              "    The remainders from the last to the first are the binary digits\n") +
              explainedCycle("", "    five is not a number: the number stays 0\n" + kEmptyAnswer) +
              kEnd},
      Transcript{
          "TypedFractionsThatRepeat", "-0.1 0.3 0.2\n",
          explainedCycle(
              "", "    -0.1" + kNotExactlyADouble +
                      "-0.1000000000000000055511151231257827021181583404541015625\n" +
                      kEmptyAnswer +
                      fractionWorking("1000000000000000055511151231257827021181583404541015625") +
                      kOneTenthAsTyped + "    -0.1 is -.0(0011) in binary\n") +
              explainedCycle(
                  "",
                  "    0.3" + kNotExactlyADouble +
                      "0.299999999999999988897769753748434595763683319091796875\n" + kEmptyAnswer +
                      fractionWorking("299999999999999988897769753748434595763683319091796875") +
                      "    As typed, the fraction is 0.3; doubling it gives its binary digits\n"
                      "    0.3 * 2 = 0.6, digit 0\n"
                      "    0.6 * 2 = 1.2, digit 1\n"
                      "    0.2 * 2 = 0.4, digit 0\n"
                      "    0.4 * 2 = 0.8, digit 0\n"
                      "    0.8 * 2 = 1.6, digit 1\n"
                      "    0.6 came back, so the digits of doublings 2 to 5 repeat without end\n"
                      "    As typed, the fraction 0.3 is .0(1001)" +
                      kRepeatsWithoutEnd + "    0.3 is .0(1001) in binary\n") +
              explainedCycle(
                  "",
                  "    0.2" + kNotExactlyADouble +
                      "0.200000000000000011102230246251565404236316680908203125\n" + kEmptyAnswer +
                      fractionWorking("200000000000000011102230246251565404236316680908203125") +
                      "    As typed, the fraction is 0.2; doubling it gives its binary digits\n"
                      "    0.2 * 2 = 0.4, digit 0\n"
                      "    0.4 * 2 = 0.8, digit 0\n"
                      "    0.8 * 2 = 1.6, digit 1\n"
                      "    0.6 * 2 = 1.2, digit 1\n"
                      "    0.2 came back, so the digits of doublings 1 to 4 repeat without end\n"
                      "    As typed, the fraction 0.2 is .(0011)" +
                      kRepeatsWithoutEnd + "    0.2 is .(0011) in binary\n") +
              kEnd},
      Transcript{"TypedFractionThatTheWholePartTook", "9007199254740993.5\n",
                 explainedCycle(
                     "1" + std::string(51, '0') + "10",
                     "    9007199254740993.5" + kNotExactlyADouble +
                         "9007199254740994\n"
                         "    Whole part: 9007199254740994\n" +
                         halvings(9007199254740994) + kReadOff + checkOf(9007199254740994) +
                         "    As typed, the fraction is 0.5; doubling it gives its binary digits\n"
                         "    0.5 * 2 = 1, digit 1\n"
                         "    As typed, the fraction 0.5 is .1 in binary\n") +
                     kEnd},
      Transcript{
          "TypedFractionsWithLongBlocks", "0.123457 0.123456\n",
          explainedCycle(
              "",
              "    0.123457" + kNotExactlyADouble +
                  "0.12345699999999999729727306885251891799271106719970703125\n" + kEmptyAnswer +
                  fractionWorking("12345699999999999729727306885251891799271106719970703125") +
                  "    As typed, the fraction is 0.123457; doubling it gives its binary digits\n"
                  "    0.123457 * 2 = 0.246914, digit 0\n"
                  "    0.246914 * 2 = 0.493828, digit 0\n"
                  "    0.493828 * 2 = 0.987656, digit 0\n"
                  "    0.987656 * 2 = 1.975312, digit 1\n"
                  "    0.975312 * 2 = 1.950624, digit 1\n"
                  "    0.950624 * 2 = 1.901248, digit 1\n"
                  "    0.901248 * 2 = 1.802496, digit 1\n"
                  "    0.802496 * 2 = 1.604992, digit 1\n"
                  "    ... 12490 more doublings ...\n"
                  "    0.558208 * 2 = 1.116416, digit 1\n"
                  "    0.116416 * 2 = 0.232832, digit 0\n"
                  "    0.232832 * 2 = 0.465664, digit 0\n"
                  "    0.465664 * 2 = 0.931328, digit 0\n"
                  "    0.931328 * 2 = 1.862656, digit 1\n"
                  "    0.862656 * 2 = 1.725312, digit 1\n"
                  "    0.725312 * 2 = 1.450624, digit 1\n"
                  "    0.450624 * 2 = 0.901248, digit 0\n"
                  "    0.901248 came back, so the digits of doublings 7 to 12506 repeat without "
                  "end\n"
                  "    As typed, the fraction 0.123457 is "
                  ".0001111110011010111000001100000101110110010101110111010100110001... in binary: "
                  "after the first 6 digits, a block of 12500 repeats without end\n"
                  "    0.123457 is "
                  ".0001111110011010111000001100000101110110010101110111010100110001... in "
                  "binary\n") +
              explainedCycle(
                  "",
                  "    0.123456" + kNotExactlyADouble +
                      "0.12345599999999999629718416827017790637910366058349609375\n" +
                      kEmptyAnswer +
                      fractionWorking("12345599999999999629718416827017790637910366058349609375") +
                      "    As typed, the fraction is 0.123456; doubling it gives its binary "
                      "digits\n"
                      "    0.123456 * 2 = 0.246912, digit 0\n"
                      "    0.246912 * 2 = 0.493824, digit 0\n"
                      "    0.493824 * 2 = 0.987648, digit 0\n"
                      "    0.987648 * 2 = 1.975296, digit 1\n"
                      "    0.975296 * 2 = 1.950592, digit 1\n"
                      "    0.950592 * 2 = 1.901184, digit 1\n"
                      "    0.901184 * 2 = 1.802368, digit 1\n"
                      "    0.802368 * 2 = 1.604736, digit 1\n"
                      "    ... 12484 more doublings ...\n"
                      "    0.496576 * 2 = 0.993152, digit 0\n"
                      "    0.993152 * 2 = 1.986304, digit 1\n"
                      "    0.986304 * 2 = 1.972608, digit 1\n"
                      "    0.972608 * 2 = 1.945216, digit 1\n"
                      "    0.945216 * 2 = 1.890432, digit 1\n"
                      "    0.890432 * 2 = 1.780864, digit 1\n"
                      "    0.780864 * 2 = 1.561728, digit 1\n"
                      "    0.561728 * 2 = 1.123456, digit 1\n"
                      "    0.123456 came back, so the digits of doublings 1 to 12500 repeat "
                      "without end\n"
                      "    As typed, the fraction 0.123456 is "
                      ".0001111110011010110011111111101001111110101101101011111101000100... in "
                      "binary: a block of 12500 digits repeats without end\n"
                      "    0.123456 is "
                      ".0001111110011010110011111111101001111110101101101011111101000100... in "
                      "binary\n") +
              kEnd},
      Transcript{
          "TypedFractionsOfFortyPlacesAndNoMore",
          "0.5" + std::string(38, '0') + "1 0.5" + std::string(39, '0') + "1\n",
          explainedCycle(
              "", "    0.5" + std::string(37, '0') + "..." + kNotExactlyADouble + "0.5\n" +
                      kEmptyAnswer + fractionWorking("5") +
                      "    As typed, the fraction is 0.5000000000000000000000000000000000000001; "
                      "doubling it gives its binary digits\n"
                      "    0.5000000000000000000000000000000000000001 * 2 = "
                      "1.0000000000000000000000000000000000000002, digit 1\n"
                      "    0.0000000000000000000000000000000000000002 * 2 = "
                      "0.0000000000000000000000000000000000000004, digit 0\n"
                      "    0.0000000000000000000000000000000000000004 * 2 = "
                      "0.0000000000000000000000000000000000000008, digit 0\n"
                      "    0.0000000000000000000000000000000000000008 * 2 = "
                      "0.0000000000000000000000000000000000000016, digit 0\n"
                      "    0.0000000000000000000000000000000000000016 * 2 = "
                      "0.0000000000000000000000000000000000000032, digit 0\n"
                      "    0.0000000000000000000000000000000000000032 * 2 = "
                      "0.0000000000000000000000000000000000000064, digit 0\n"
                      "    0.0000000000000000000000000000000000000064 * 2 = "
                      "0.0000000000000000000000000000000000000128, digit 0\n"
                      "    0.0000000000000000000000000000000000000128 * 2 = "
                      "0.0000000000000000000000000000000000000256, digit 0\n"
                      "    ... 7275957614183425903320312524 more doublings ...\n"
                      "    0.3710937500000000000000000000004294967296 * 2 = "
                      "0.7421875000000000000000000000008589934592, digit 0\n"
                      "    0.7421875000000000000000000000008589934592 * 2 = "
                      "1.4843750000000000000000000000017179869184, digit 1\n"
                      "    0.4843750000000000000000000000017179869184 * 2 = "
                      "0.9687500000000000000000000000034359738368, digit 0\n"
                      "    0.9687500000000000000000000000034359738368 * 2 = "
                      "1.9375000000000000000000000000068719476736, digit 1\n"
                      "    0.9375000000000000000000000000068719476736 * 2 = "
                      "1.8750000000000000000000000000137438953472, digit 1\n"
                      "    0.8750000000000000000000000000137438953472 * 2 = "
                      "1.7500000000000000000000000000274877906944, digit 1\n"
                      "    0.7500000000000000000000000000274877906944 * 2 = "
                      "1.5000000000000000000000000000549755813888, digit 1\n"
                      "    0.5000000000000000000000000000549755813888 * 2 = "
                      "1.0000000000000000000000000001099511627776, digit 1\n"
                      "    0.0000000000000000000000000001099511627776 came back, so the digits of "
                      "doublings 41 to 7275957614183425903320312540 repeat without end\n"
                      "    As typed, the fraction 0.5" +
                      std::string(38, '0') + "1 is .1" + std::string(63, '0') +
                      "... in binary: after the first 40 digits, a block of "
                      "7275957614183425903320312500 repeats without end\n" +
                      "    0.5" + std::string(38, '0') + "1 is .1" + std::string(63, '0') +
                      "... in binary\n") +
              explainedCycle("", "    0.5" + std::string(37, '0') + "..." + kNotExactlyADouble +
                                     "0.5\n" + kEmptyAnswer + fractionWorking("5")) +
              kEnd},
      Transcript{
          "TypedFractionsInExponentForm", "25e-2 1E-1 10e-2\n",
          explainedCycle("", kEmptyAnswer + fractionWorking("25") + "    0.25 is .01 in binary\n") +
              explainedCycle(
                  "",
                  "    1E-1" + kNotExactlyADouble +
                      "0.1000000000000000055511151231257827021181583404541015625\n" + kEmptyAnswer +
                      fractionWorking("1000000000000000055511151231257827021181583404541015625") +
                      kOneTenthAsTyped + "    0.1 is .0(0011) in binary\n") +
              explainedCycle(
                  "",
                  "    10e-2" + kNotExactlyADouble +
                      "0.1000000000000000055511151231257827021181583404541015625\n" + kEmptyAnswer +
                      fractionWorking("1000000000000000055511151231257827021181583404541015625") +
                      kOneTenthAsTyped + "    0.1 is .0(0011) in binary\n") +
              kEnd},
      Transcript{
          "TypedFractionOfANumberTypedInUpTo1024Characters",
          "0.1" + std::string(1021, '0') + " 0.1" + std::string(1022, '0') + "\n",
          explainedCycle(
              "", "    0.1" + std::string(37, '0') + "..." + kNotExactlyADouble +
                      "0.1000000000000000055511151231257827021181583404541015625\n" + kEmptyAnswer +
                      fractionWorking("1000000000000000055511151231257827021181583404541015625") +
                      kOneTenthAsTyped + "    0.1 is .0(0011) in binary\n") +
              explainedCycle(
                  "",
                  "    0.1" + std::string(37, '0') + "..." + kNotExactlyADouble +
                      "0.1000000000000000055511151231257827021181583404541015625\n" + kEmptyAnswer +
                      fractionWorking("1000000000000000055511151231257827021181583404541015625")) +
              kEnd},
      Transcript{
          "WholePartAndTypedFractionPutTogether", "5.375 5.1\n",
          explainedCycle("101", "    Whole part: 5\n" + halvings(5) + kReadOff + checkOf(5) +
                                    fractionWorking("375") + "    5.375 is 101.011 in binary\n") +
              explainedCycle(
                  "101", "    5.1" + kNotExactlyADouble +
                             "5.0999999999999996447286321199499070644378662109375\n"
                             "    Whole part: 5\n" +
                             halvings(5) + kReadOff + checkOf(5) +
                             fractionWorking("0999999999999996447286321199499070644378662109375") +
                             kOneTenthAsTyped + "    5.1 is 101.0(0011) in binary\n") +
              kEnd}};
}

}  // namespace decbin_transcripts
