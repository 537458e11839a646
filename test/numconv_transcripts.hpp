/*
 * Builds, as plain data, the conversations that numconv is expected to hold: each entry pairs a
 * name and the exact typed input with the exact text written in reply. Two functions return the
 * entries as lists, one for plain runs and one for runs that also show the working. Both put their
 * expected text together from the same prompts, warning builders and repetition helper, so a
 * change of wording there reaches every entry that uses it. No state is changed after the
 * constants are set up, and the lists are built anew on each call.
 */
#pragma once

// numconv's whole conversations: what a user types, and all the program writes after its banner.
#include <string>
#include <vector>

#include "transcript.hpp"

namespace numconv_transcripts {

using testing_support::Transcript;

// None of the expected texts below contains this line, because they start at the first prompt.
// Whoever compares a program's whole output with them has to deal with the banner separately.
inline const std::string kBanner = "WELOME TO THE NUMBER SYSTEM CONVERTER!!!\n";
// The prompts end in two spaces and no line break. What the user types is not part of the output,
// so whatever the program writes next stands on the same line: a cycle that asks for the number
// and answers 5 gives "Enter first num:  5".
inline const std::string kFirstBase = "Enter first num base:  ";
// Unlike the other two prompts, this one can appear several times in one cycle, since it is asked
// again after each 0, 1 or -1.
inline const std::string kSecondBase = "Enter second num base:  ";
// Asked once the second base is settled. A warning about bases above ten therefore comes before
// this prompt, and the converted digits come right after it.
inline const std::string kNumber = "Enter first num:  ";
// The prompts of a cycle in which no warning is written. As soon as a base is above ten, or the
// second base is unusable, other text stands between the prompts and the entry has to join them
// one by one. This constant is built from the three above when the program starts, so it must stay
// below them.
inline const std::string kAsked = kFirstBase + kSecondBase + kNumber;
// The input ends where the next cycle asks for its first base.
inline const std::string kEndAtNextCycle = kFirstBase + "\n";
// The middle part shared by the three warnings about bases above ten. It opens with the bracket
// that closes the one each builder writes before the base, and ends in a space because the clause
// on the treated base is joined straight on.
inline const std::string kTextTail =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means ";
// Ends the same three warnings, line break included, so the next prompt starts on a new line.
inline const std::string kGlitch = ", or you would get a glitchy answer\n";

// Joins whole copies of a text, which the count-and-character constructor of std::string can't do
// for more than one character: repeated("-1", 3) gives "-1-1-1". A count of zero or less gives an
// empty string.
inline std::string repeated(const std::string& text, int times) {
  std::string repetition;
  for (int time = 0; time < times; ++time) {
    repetition += text;
  }
  return repetition;
}
// Expected when both bases are above ten; it takes the place of the two single warnings instead of
// following them. The caller passes both bases already joined by a comma without a space, as in
// "12,16". This wording has no space before its opening bracket, while the two single ones do, so
// the three can't share their beginning.
inline std::string bothBasesWarning(const std::string& bases) {
  return "Warning:  Your first and second numbers' base is greater than ten(" + bases + kTextTail +
         "both your bases will be treated as 10" + kGlitch;
}
// Expected when only the first base is above ten: 11 brings it, while 10 and -20 do not. It
// appears after the second base has been answered, because the choice among the three wordings
// depends on both bases. The number is read as decimal in any case, so 255 with bases 16 and 2
// gives 11111111.
inline std::string firstBaseWarning(const std::string& base) {
  return "Warning:  Your first numbers base is greater than ten (" + base + kTextTail +
         "your first numbers base will be treated as 10" + kGlitch;
}
// Expected when only the second base is above ten. Despite its wording, the expected answers still
// divide by the base as typed: for 255 and 16, 255 / 16 is 15 remainder 15 and 15 / 16 is 0
// remainder 15. Each remainder is written as a decimal number, which gives "1515".
inline std::string secondBaseWarning(const std::string& base) {
  return "Warning:  Your second numbers base is greater than ten (" + base + kTextTail +
         "your second numbers base will be treated as 10" + kGlitch;
}
// Expected for 0, 1 and -1, and followed by the second prompt again. Division by 0 is undefined,
// and dividing by 1 or -1 never makes a nonzero number smaller, so repeated division would not
// reach the quotient 0 that ends it. This warning comes at once, before the one about bases above
// ten, which waits for a second base that can be used.
inline std::string unusableBaseWarning(const std::string& base) {
  return "Warning:  Your second numbers base (" + base +
         ") can not be used, enter a base other than -1, 0 and 1\n";
}

// Conversations without the working. Answers are separated by blanks of several kinds, not by
// lines, so one line can hold a whole cycle or parts of two. An answer that fails leaves its
// default: 10 for the first base, 2 for the second, 0 for the number. When the input ends, the
// prompt still waiting is followed by a line break and nothing more. In "+8 -3 +7", 7 / -3 is -2
// remainder 1 and -2 / -3 is 0 remainder -2, so the answer is "-21".
inline std::vector<Transcript> all() {
  // A word that starts with a number is used up only as far as the number goes. From "12abc 5" the
  // first base takes 12, "abc" fails as the second base and leaves 2, and 5 becomes 101. In "010
  // 0x10 7" the second base reads 0 and is refused, then "x10" fails and leaves 2, so 7 becomes
  // 111. A number out of range is different: "4294967296x" is skipped whole. The entries at the
  // ends of the 32-bit range matter because -2147483648 has no positive counterpart in 32 bits.
  return {
      Transcript{"TenInBinary", "10\n2\n10\n", kAsked + "1010\n" + kEndAtNextCycle},
      Transcript{"Zero", "10 2 0\n", kAsked + "0\n" + kEndAtNextCycle},
      Transcript{"SecondBaseAboveTen", "10\n16\n255\n",
                 kFirstBase + kSecondBase + secondBaseWarning("16") + kNumber + "1515\n" +
                     kEndAtNextCycle},
      Transcript{"FirstBaseAboveTenTakesNoPartInTheConversion", "16\n2\n255\n",
                 kFirstBase + kSecondBase + firstBaseWarning("16") + kNumber + "11111111\n" +
                     kEndAtNextCycle},
      Transcript{"BothBasesAboveTen", "12\n16\n255\n",
                 kFirstBase + kSecondBase + bothBasesWarning("12,16") + kNumber + "1515\n" +
                     kEndAtNextCycle},
      Transcript{"DecimalToDecimal", "10\n10\n123\n", kAsked + "123\n" + kEndAtNextCycle},
      Transcript{"ElevenIsTheFirstBaseAboveTen", "11 10 5\n10 11 5\n11 11 5\n",
                 kFirstBase + kSecondBase + firstBaseWarning("11") + kNumber + "5\n" + kFirstBase +
                     kSecondBase + secondBaseWarning("11") + kNumber + "5\n" + kFirstBase +
                     kSecondBase + bothBasesWarning("11,11") + kNumber + "5\n" + kEndAtNextCycle},
      Transcript{"NegativeFirstBaseNeverWarns", "-20\n10\n7\n", kAsked + "7\n" + kEndAtNextCycle},
      Transcript{"NegativeNumberHasNegativeDigits", "10\n2\n-5\n",
                 kAsked + "-10-1\n" + kEndAtNextCycle},
      Transcript{"NegativeBase", "10\n-2\n5\n", kAsked + "101\n" + kEndAtNextCycle},
      Transcript{"ThreeAnswersOnOneLineThenAnotherCycle", "10 2 10\n+8 -3 +7\n",
                 kAsked + "1010\n" + kAsked + "-21\n" + kEndAtNextCycle},
      Transcript{"LettersForTheFirstBaseKeepItsDefault", "abc\n16\n255\n",
                 kFirstBase + kSecondBase + secondBaseWarning("16") + kNumber + "1515\n" +
                     kEndAtNextCycle},
      Transcript{"LargestNumber", "10 2 2147483647\n",
                 kAsked + std::string(31, '1') + "\n" + kEndAtNextCycle},
      Transcript{"SmallestNumber", "10 2 -2147483648\n",
                 kAsked + "-1" + std::string(31, '0') + "\n" + kEndAtNextCycle},
      Transcript{"LongestDigitText", "10 2 -2147483647\n",
                 kAsked + repeated("-1", 31) + "\n" + kEndAtNextCycle},
      Transcript{"NegativeDigitsInBaseThree", "10 3 -2147483647\n",
                 kAsked + "-1-2-1-1-2-1-2-2-2-1-2-1-10-20-2-10-1\n" + kEndAtNextCycle},
      Transcript{"AboveTwoToTheThirty", "10 2 1073741824\n",
                 kAsked + "1" + std::string(30, '0') + "\n" + kEndAtNextCycle},
      Transcript{"UnusableSecondBasesAreAskedAgain", "10\n0\n1\n-1\n3\n5\n",
                 kFirstBase + kSecondBase + unusableBaseWarning("0") + kSecondBase +
                     unusableBaseWarning("1") + kSecondBase + unusableBaseWarning("-1") +
                     kSecondBase + kNumber + "12\n" + kEndAtNextCycle},
      Transcript{"WarningFollowsTheFinalSecondBase", "12\n0\n16\n255\n",
                 kFirstBase + kSecondBase + unusableBaseWarning("0") + kSecondBase +
                     bothBasesWarning("12,16") + kNumber + "1515\n" + kEndAtNextCycle},
      Transcript{"FailedSecondBaseIsTheUsableDefault", "10 x 5\n",
                 kAsked + "101\n" + kEndAtNextCycle},
      Transcript{"EndBeforeAnyAnswer", "", kFirstBase + "\n"},
      Transcript{"EndAtTheFirstBase", "10 2 5\n  \n", kAsked + "101\n" + kFirstBase + "\n"},
      Transcript{"EndAtTheSecondBase", "10\n", kFirstBase + kSecondBase + "\n"},
      Transcript{"EndAtTheSecondBaseAskedAgain", "10 0\n\t\n",
                 kFirstBase + kSecondBase + unusableBaseWarning("0") + kSecondBase + "\n"},
      Transcript{"EndAtTheNumber", "16 16 \n\n",
                 kFirstBase + kSecondBase + bothBasesWarning("16,16") + kNumber + "\n"},
      Transcript{"CarriageReturnsAndOtherBlanksSeparateAnswers", "10\r\n2\r\n10\r\n10\v2\f7\r",
                 kAsked + "1010\n" + kAsked + "111\n" + kEndAtNextCycle},
      Transcript{"BytesAboveSevenBitsAreOrdinaryCharacters", "\xff 2 5\n10 \xff\x80 6\n",
                 kAsked + "101\n" + kAsked + "110\n" + kEndAtNextCycle},
      Transcript{"LastAnswerWithoutLineBreak", "10 2 6", kAsked + "110\n" + kEndAtNextCycle},
      Transcript{"WordThatIsNoNumberIsSkippedWhole", "ten 2 10\n",
                 kAsked + "1010\n" + kEndAtNextCycle},
      Transcript{
          "RestOfAWordAfterANumberFailsTheNextAnswer", "12abc 5\n",
          kFirstBase + kSecondBase + firstBaseWarning("12") + kNumber + "101\n" + kEndAtNextCycle},
      Transcript{"SignWithoutDigits", "- + -x 7\n",
                 kAsked + "0\n" + kFirstBase + kSecondBase + "\n"},
      Transcript{"NumbersOutOfRangeKeepTheDefaults",
                 "2147483648 -2147483649 99999999999999999999\n", kAsked + "0\n" + kEndAtNextCycle},
      Transcript{"OutOfRangeBasesKeepTheirDefaults",
                 "2147483648 -2147483649 6\n-2147483649 2147483648 6\n",
                 kAsked + "110\n" + kAsked + "110\n" + kEndAtNextCycle},
      Transcript{"OutOfRangeWordIsSkippedWhole", "10 16 4294967296x 255\n",
                 kFirstBase + kSecondBase + secondBaseWarning("16") + kNumber + "0\n" + kFirstBase +
                     kSecondBase + "\n"},
      Transcript{"LeadingZerosAndHexLookalikes", "010 0x10 7\n",
                 kFirstBase + kSecondBase + unusableBaseWarning("0") + kSecondBase + kNumber +
                     "111\n" + kEndAtNextCycle}};
}

// The notes on "1-1-1...-1", 1 and nineteen -1 in one word, read as the second base over and
// over: the first 8 and the last 8 of its 19 notes.
inline std::string notesOfMinusOnes() {
  // Makes the note for one reading. The count is of the -1s left after the value taken, not of
  // those in the word before: note("-1", 2) says that -1 was read from "-1-1-1" and that "-1-1" is
  // left. Even the longest word here, 39 characters, is short enough to be shown without a cut.
  const auto note = [](const std::string& taken, int minusOnesInWord) {
    return "    Read " + taken + " from " + taken + repeated("-1", minusOnesInWord) + "; " +
           repeated("-1", minusOnesInWord) + " is left for the next answer\n";
  };
  // The first reading takes the leading 1 and leaves all nineteen -1s. It stands outside the loop
  // because every later reading takes a -1.
  std::string notes = note("1", 19);
  // Seven notes, for 18 down to 12 left, which together with the one for the 1 make the first
  // eight.
  for (int left = 18; left >= 12; --left) {
    notes += note("-1", left);
  }
  // Stands for the notes with 11, 10 and 9 left: 19 notes less the 8 before and the 8 after. The
  // number is fixed text, so it has to change together with the bounds of the two loops and the
  // length of the word.
  notes += "    ... 3 more notes ...\n";
  // The last eight notes. The loop stops at 1 because the reading that takes the final -1 leaves
  // nothing and so has no note.
  for (int left = 8; left >= 1; --left) {
    notes += note("-1", left);
  }
  return notes;
}

// Whole conversations with --explain: each answer's line followed by the working behind it.
inline std::vector<Transcript> explained() {
  // The working for 5 in base 2, shared by several entries. Each line divides the quotient of the
  // line before until it is 0, and the remainders read upwards give 101. It holds only what
  // depends on the number and the base; notes on how the answers were read go in front of it.
  // There is no closing line about letters or a usual form, since the base is below 11 and neither
  // value is negative.
  const std::string kWorkingOfFiveInBaseTwo =
      "    5 / 2 = 2 remainder 1\n"
      "    2 / 2 = 1 remainder 0\n"
      "    1 / 2 = 0 remainder 1\n"
      "    The remainders from the last to the first are the digits: 1, 0, 1\n"
      "    Check: 1*2^2 + 0*2^1 + 1*2^0 = 4 + 0 + 1 = 5\n";
  // Zero still takes one division, or there would be no digit to write, and the sentence about the
  // digits changes to the singular. It serves the second cycle of the two entries with long rests,
  // where the rest of the word fails as first base and 2 and 0 follow.
  const std::string kWorkingOfZero =
      "    0 / 2 = 0 remainder 0\n"
      "    The remainder is the only digit: 0\n"
      "    Check: 0*2^0 = 0\n";
  // One character of four bytes in UTF-8, used to show that the limit on shown words counts
  // characters: 40 of these are 160 bytes and still whole. With the 5 in front, the same 40 make
  // 41 characters, so that word is cut after the 5 and 39 of them, while the rest alone is not.
  const std::string kSmiley = "\xf0\x9f\x98\x80";
  // 1 and sixteen -1 in one word: 16 notes, as many as are ever shown whole.
  std::string sixteenNotes = "    Read 1 from 1" + repeated("-1", 16) + "; " + repeated("-1", 16) +
                             " is left for the next answer\n";
  // Fifteen notes, which with the one for the leading 1 make sixteen. The word before each reading
  // holds one -1 more than is left, hence left + 1. The seventeenth answer uses up the word and
  // has no note, and the 2 that follows is the first base accepted.
  for (int left = 15; left >= 1; --left) {
    sixteenNotes += "    Read -1 from " + repeated("-1", left + 1) + "; " + repeated("-1", left) +
                    " is left for the next answer\n";
  }
  // After the answer come notes in the order of the three answers, then the divisions, the digits,
  // the check and last a letter or usual form. In base -10, 123 has digits 1, -2, 3 but the usual
  // form 283, as 200 - 80 + 3 is 123. In the entry with control bytes, the literal is split before
  // "e" because a hex escape would otherwise take that letter as a further digit. Its cut word
  // counts 5 letters, 3 escaped characters (\xC2\x9B is one) and 32 more, which makes 40.
  return {
      Transcript{"LastAnswerAtTheEndOfTheInputLeavesNothing", "10\n2\n5",
                 kAsked + "101\n" + kWorkingOfFiveInBaseTwo + kEndAtNextCycle},
      // Four-byte characters: 40 are shown whole, and a 41st is cut, however many bytes that
      // takes to see.
      Transcript{
          "RestOfFortyFourByteCharactersIsShownWhole", "10 2 5" + repeated(kSmiley, 40) + " 2 0\n",
          kAsked + "101\n    Read 5 from 5" + repeated(kSmiley, 39) + "...; " +
              repeated(kSmiley, 40) + " is left for the next answer\n" + kWorkingOfFiveInBaseTwo +
              kAsked + "0\n    " + repeated(kSmiley, 40) +
              " is not a number: the first base stays 10\n" + kWorkingOfZero + kEndAtNextCycle},
      Transcript{
          "RestOfFortyOneFourByteCharactersIsCut", "10 2 5" + repeated(kSmiley, 41) + " 2 0\n",
          kAsked + "101\n    Read 5 from 5" + repeated(kSmiley, 39) + "...; " +
              repeated(kSmiley, 40) + "... is left for the next answer\n" +
              kWorkingOfFiveInBaseTwo + kAsked + "0\n    " + repeated(kSmiley, 40) +
              "... is not a number: the first base stays 10\n" + kWorkingOfZero + kEndAtNextCycle},
      Transcript{"SixteenNotesAreAllShown", "10 1" + repeated("-1", 16) + " 2 5\n",
                 kFirstBase + kSecondBase + unusableBaseWarning("1") +
                     repeated(kSecondBase + unusableBaseWarning("-1"), 16) + kSecondBase + kNumber +
                     "101\n" + sixteenNotes + kWorkingOfFiveInBaseTwo + kEndAtNextCycle},
      Transcript{"NegativeNumberInBaseTwo", "10 2 -5\n",
                 kAsked + "-10-1\n" +
                     "    -5 / 2 = -2 remainder -1\n"
                     "    -2 / 2 = -1 remainder 0\n"
                     "    -1 / 2 = 0 remainder -1\n"
                     "    The remainders from the last to the first are the digits: -1, 0, -1\n"
                     "    Check: (-1)*2^2 + 0*2^1 + (-1)*2^0 = (-4) + 0 + (-1) = -5\n"
                     "    Usually written with a minus sign in front of the digits of 5: -101\n" +
                     kEndAtNextCycle},
      Transcript{"LetterDigitsInBaseSixteen", "10 16 255\n",
                 kFirstBase + kSecondBase + secondBaseWarning("16") + kNumber + "1515\n" +
                     "    The warning aside, the divisions use the second base as typed, 16\n"
                     "    255 / 16 = 15 remainder 15\n"
                     "    15 / 16 = 0 remainder 15\n"
                     "    The remainders from the last to the first are the digits: 15, 15\n"
                     "    Check: 15*16^1 + 15*16^0 = 240 + 15 = 255\n"
                     "    With A for 10, B for 11 and so on up to Z for 35: FF\n" +
                     kEndAtNextCycle},
      Transcript{"BaseThirtySixAboveTheNumber", "36 36 35\n",
                 kFirstBase + kSecondBase + bothBasesWarning("36,36") + kNumber + "35\n" +
                     "    The number is read in base 10; the first base, 36, only chooses a "
                     "warning\n"
                     "    The warning aside, the divisions use the second base as typed, 36\n"
                     "    35 / 36 = 0 remainder 35\n"
                     "    The remainder is the only digit: 35\n"
                     "    Check: 35*36^0 = 35\n"
                     "    With A for 10, B for 11 and so on up to Z for 35: Z\n" +
                     kEndAtNextCycle},
      Transcript{"NegativeDigitsHaveNoLetters", "10 16 -255\n",
                 kFirstBase + kSecondBase + secondBaseWarning("16") + kNumber + "-15-15\n" +
                     "    The warning aside, the divisions use the second base as typed, 16\n"
                     "    -255 / 16 = -15 remainder -15\n"
                     "    -15 / 16 = 0 remainder -15\n"
                     "    The remainders from the last to the first are the digits: -15, -15\n"
                     "    Check: (-15)*16^1 + (-15)*16^0 = (-240) + (-15) = -255\n"
                     "    Usually written with a minus sign in front of the digits of 255: -FF\n" +
                     kEndAtNextCycle},
      Transcript{"NegativeBaseTen", "10 -10 123\n",
                 kAsked + "1-23\n" +
                     "    123 / -10 = -12 remainder 3\n"
                     "    -12 / -10 = 1 remainder -2\n"
                     "    1 / -10 = 0 remainder 1\n"
                     "    The remainders from the last to the first are the digits: 1, -2, 3\n"
                     "    Check: 1*(-10)^2 + (-2)*(-10)^1 + 3*(-10)^0 = 100 + 20 + 3 = 123\n"
                     "    With digits from 0 to 9 only, the usual form in base -10: 283\n" +
                     kEndAtNextCycle},
      Transcript{"ZeroIsOneDivision", "10 2 0\n",
                 kAsked + "0\n" +
                     "    0 / 2 = 0 remainder 0\n"
                     "    The remainder is the only digit: 0\n"
                     "    Check: 0*2^0 = 0\n" +
                     kEndAtNextCycle},
      Transcript{
          "SmallestNumberInBaseTwo", "10 2 -2147483648\n",
          kAsked + "-1" + std::string(31, '0') + "\n" +
              "    -2147483648 / 2 = -1073741824 remainder 0\n"
              "    -1073741824 / 2 = -536870912 remainder 0\n"
              "    -536870912 / 2 = -268435456 remainder 0\n"
              "    -268435456 / 2 = -134217728 remainder 0\n"
              "    -134217728 / 2 = -67108864 remainder 0\n"
              "    -67108864 / 2 = -33554432 remainder 0\n"
              "    -33554432 / 2 = -16777216 remainder 0\n"
              "    -16777216 / 2 = -8388608 remainder 0\n"
              "    -8388608 / 2 = -4194304 remainder 0\n"
              "    -4194304 / 2 = -2097152 remainder 0\n"
              "    -2097152 / 2 = -1048576 remainder 0\n"
              "    -1048576 / 2 = -524288 remainder 0\n"
              "    -524288 / 2 = -262144 remainder 0\n"
              "    -262144 / 2 = -131072 remainder 0\n"
              "    -131072 / 2 = -65536 remainder 0\n"
              "    -65536 / 2 = -32768 remainder 0\n"
              "    -32768 / 2 = -16384 remainder 0\n"
              "    -16384 / 2 = -8192 remainder 0\n"
              "    -8192 / 2 = -4096 remainder 0\n"
              "    -4096 / 2 = -2048 remainder 0\n"
              "    -2048 / 2 = -1024 remainder 0\n"
              "    -1024 / 2 = -512 remainder 0\n"
              "    -512 / 2 = -256 remainder 0\n"
              "    -256 / 2 = -128 remainder 0\n"
              "    -128 / 2 = -64 remainder 0\n"
              "    -64 / 2 = -32 remainder 0\n"
              "    -32 / 2 = -16 remainder 0\n"
              "    -16 / 2 = -8 remainder 0\n"
              "    -8 / 2 = -4 remainder 0\n"
              "    -4 / 2 = -2 remainder 0\n"
              "    -2 / 2 = -1 remainder 0\n"
              "    -1 / 2 = 0 remainder -1\n"
              "    The remainders from the last to the first are the digits: -1, 0, 0, 0, 0, 0, 0, "
              "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n"
              "    Check: (-1)*2^31 + 0*2^30 + 0*2^29 + 0*2^28 + 0*2^27 + 0*2^26 + 0*2^25 + 0*2^24 "
              "+ 0*2^23 + 0*2^22 + 0*2^21 + 0*2^20 + 0*2^19 + 0*2^18 + 0*2^17 + 0*2^16 + 0*2^15 + "
              "0*2^14 + 0*2^13 + 0*2^12 + 0*2^11 + 0*2^10 + 0*2^9 + 0*2^8 + 0*2^7 + 0*2^6 + 0*2^5 "
              "+ 0*2^4 + 0*2^3 + 0*2^2 + 0*2^1 + 0*2^0 = (-2147483648) + 0 + 0 + 0 + 0 + 0 + 0 + 0 "
              "+ 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 "
              "+ 0 + 0 + 0 = -2147483648\n"
              "    Usually written with a minus sign in front of the digits of 2147483648: "
              "-10000000000000000000000000000000\n" +
              kEndAtNextCycle},
      Transcript{
          "SmallestNumberInBaseMinusTwo", "10 -2 -2147483648\n",
          kAsked + "1" + std::string(31, '0') + "\n" +
              "    -2147483648 / -2 = 1073741824 remainder 0\n"
              "    1073741824 / -2 = -536870912 remainder 0\n"
              "    -536870912 / -2 = 268435456 remainder 0\n"
              "    268435456 / -2 = -134217728 remainder 0\n"
              "    -134217728 / -2 = 67108864 remainder 0\n"
              "    67108864 / -2 = -33554432 remainder 0\n"
              "    -33554432 / -2 = 16777216 remainder 0\n"
              "    16777216 / -2 = -8388608 remainder 0\n"
              "    -8388608 / -2 = 4194304 remainder 0\n"
              "    4194304 / -2 = -2097152 remainder 0\n"
              "    -2097152 / -2 = 1048576 remainder 0\n"
              "    1048576 / -2 = -524288 remainder 0\n"
              "    -524288 / -2 = 262144 remainder 0\n"
              "    262144 / -2 = -131072 remainder 0\n"
              "    -131072 / -2 = 65536 remainder 0\n"
              "    65536 / -2 = -32768 remainder 0\n"
              "    -32768 / -2 = 16384 remainder 0\n"
              "    16384 / -2 = -8192 remainder 0\n"
              "    -8192 / -2 = 4096 remainder 0\n"
              "    4096 / -2 = -2048 remainder 0\n"
              "    -2048 / -2 = 1024 remainder 0\n"
              "    1024 / -2 = -512 remainder 0\n"
              "    -512 / -2 = 256 remainder 0\n"
              "    256 / -2 = -128 remainder 0\n"
              "    -128 / -2 = 64 remainder 0\n"
              "    64 / -2 = -32 remainder 0\n"
              "    -32 / -2 = 16 remainder 0\n"
              "    16 / -2 = -8 remainder 0\n"
              "    -8 / -2 = 4 remainder 0\n"
              "    4 / -2 = -2 remainder 0\n"
              "    -2 / -2 = 1 remainder 0\n"
              "    1 / -2 = 0 remainder 1\n"
              "    The remainders from the last to the first are the digits: 1, 0, 0, 0, 0, 0, 0, "
              "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n"
              "    Check: 1*(-2)^31 + 0*(-2)^30 + 0*(-2)^29 + 0*(-2)^28 + 0*(-2)^27 + 0*(-2)^26 + "
              "0*(-2)^25 + 0*(-2)^24 + 0*(-2)^23 + 0*(-2)^22 + 0*(-2)^21 + 0*(-2)^20 + 0*(-2)^19 + "
              "0*(-2)^18 + 0*(-2)^17 + 0*(-2)^16 + 0*(-2)^15 + 0*(-2)^14 + 0*(-2)^13 + 0*(-2)^12 + "
              "0*(-2)^11 + 0*(-2)^10 + 0*(-2)^9 + 0*(-2)^8 + 0*(-2)^7 + 0*(-2)^6 + 0*(-2)^5 + "
              "0*(-2)^4 + 0*(-2)^3 + 0*(-2)^2 + 0*(-2)^1 + 0*(-2)^0 = (-2147483648) + 0 + 0 + 0 + "
              "0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + "
              "0 + 0 + 0 + 0 + 0 + 0 + 0 = -2147483648\n"
              "    With digits from 0 to 1 only, the usual form in base -2: "
              "10000000000000000000000000000000\n" +
              kEndAtNextCycle},
      Transcript{"FailedAnswersThenTheEndMidCycle", "x 1 16 abc\n10 2",
                 kFirstBase + kSecondBase + unusableBaseWarning("1") + kSecondBase +
                     secondBaseWarning("16") + kNumber + "0\n" +
                     "    x is not a number: the first base stays 10\n"
                     "    The warning aside, the divisions use the second base as typed, 16\n"
                     "    abc is not a number: the number stays 0\n"
                     "    0 / 16 = 0 remainder 0\n"
                     "    The remainder is the only digit: 0\n"
                     "    Check: 0*16^0 = 0\n"
                     "    With A for 10, B for 11 and so on up to Z for 35: 0\n" +
                     kAsked + "\n"},
      Transcript{
          "FirstBaseOnlyChoosesAWarning", "7 2 15\n",
          kAsked + "1111\n" +
              "    The number is read in base 10; the first base, 7, only chooses a warning\n"
              "    15 / 2 = 7 remainder 1\n"
              "    7 / 2 = 3 remainder 1\n"
              "    3 / 2 = 1 remainder 1\n"
              "    1 / 2 = 0 remainder 1\n"
              "    The remainders from the last to the first are the digits: 1, 1, 1, 1\n"
              "    Check: 1*2^3 + 1*2^2 + 1*2^1 + 1*2^0 = 8 + 4 + 2 + 1 = 15\n" +
              kEndAtNextCycle},
      Transcript{"OutsideThirtyTwoBits", "10 -2147483649 99999999999\n",
                 kAsked + "0\n" +
                     "    -2147483649 is outside -2147483648 to 2147483647: the second base "
                     "stays 2\n"
                     "    99999999999 is outside -2147483648 to 2147483647: the number stays 0\n"
                     "    0 / 2 = 0 remainder 0\n"
                     "    The remainder is the only digit: 0\n"
                     "    Check: 0*2^0 = 0\n" +
                     kEndAtNextCycle},
      Transcript{"RestOfAWordIsTheNextAnswer", "10 2 5.5 2 6\n",
                 kAsked + "101\n" +
                     "    Read 5 from 5.5; .5 is left for the next answer\n"
                     "    5 / 2 = 2 remainder 1\n"
                     "    2 / 2 = 1 remainder 0\n"
                     "    1 / 2 = 0 remainder 1\n"
                     "    The remainders from the last to the first are the digits: 1, 0, 1\n"
                     "    Check: 1*2^2 + 0*2^1 + 1*2^0 = 4 + 0 + 1 = 5\n" +
                     kAsked + "110\n" +
                     "    .5 is not a number: the first base stays 10\n"
                     "    6 / 2 = 3 remainder 0\n"
                     "    3 / 2 = 1 remainder 1\n"
                     "    1 / 2 = 0 remainder 1\n"
                     "    The remainders from the last to the first are the digits: 1, 1, 0\n"
                     "    Check: 1*2^2 + 1*2^1 + 0*2^0 = 4 + 2 + 0 = 6\n" +
                     kEndAtNextCycle},
      Transcript{"UsualFormsInNegativeBases", "10 -2 6\n10 -2 -5\n10 -36 12345\n",
                 kAsked + "1-10\n" +
                     "    6 / -2 = -3 remainder 0\n"
                     "    -3 / -2 = 1 remainder -1\n"
                     "    1 / -2 = 0 remainder 1\n"
                     "    The remainders from the last to the first are the digits: 1, -1, 0\n"
                     "    Check: 1*(-2)^2 + (-1)*(-2)^1 + 0*(-2)^0 = 4 + 2 + 0 = 6\n"
                     "    With digits from 0 to 1 only, the usual form in base -2: 11010\n" +
                     kAsked + "-10-1\n" +
                     "    -5 / -2 = 2 remainder -1\n"
                     "    2 / -2 = -1 remainder 0\n"
                     "    -1 / -2 = 0 remainder -1\n"
                     "    The remainders from the last to the first are the digits: -1, 0, -1\n"
                     "    Check: (-1)*(-2)^2 + 0*(-2)^1 + (-1)*(-2)^0 = (-4) + 0 + (-1) = -5\n"
                     "    With digits from 0 to 1 only, the usual form in base -2: 1111\n" +
                     kAsked + "9-1833\n" +
                     "    12345 / -36 = -342 remainder 33\n"
                     "    -342 / -36 = 9 remainder -18\n"
                     "    9 / -36 = 0 remainder 9\n"
                     "    The remainders from the last to the first are the digits: 9, -18, 33\n"
                     "    Check: 9*(-36)^2 + (-18)*(-36)^1 + 33*(-36)^0 = 11664 + 648 + 33 = "
                     "12345\n"
                     "    With digits from 0 to 35 only, the usual form in base -36: AIX\n" +
                     kEndAtNextCycle},
      Transcript{"WordsAreShownSafelyAndCut",
                 "\x1b[2J 2 Gr\xc3\xbc\xc3\x9f"
                 "e\xff\xc2\x9b\x7f-abcdefghijklmnopqrstuvwxyz0123456789\n",
                 kAsked + "0\n" +
                     "    \\x1B[2J is not a number: the first base stays 10\n"
                     "    Gr\xc3\xbc\xc3\x9f"
                     "e\\xFF\\xC2\\x9B\\x7F-abcdefghijklmnopqrstuvwxyz01234... is "
                     "not a number: the number stays 0\n"
                     "    0 / 2 = 0 remainder 0\n"
                     "    The remainder is the only digit: 0\n"
                     "    Check: 0*2^0 = 0\n" +
                     kEndAtNextCycle},
      Transcript{"NotesOfAnUnusableBaseAskedAgainAndAgainAreCut",
                 "10 1" + repeated("-1", 19) + " 7 8\n",
                 kFirstBase + kSecondBase + unusableBaseWarning("1") +
                     repeated(kSecondBase + unusableBaseWarning("-1"), 19) + kSecondBase + kNumber +
                     "11\n" + notesOfMinusOnes() +
                     "    8 / 7 = 1 remainder 1\n"
                     "    1 / 7 = 0 remainder 1\n"
                     "    The remainders from the last to the first are the digits: 1, 1\n"
                     "    Check: 1*7^1 + 1*7^0 = 7 + 1 = 8\n" +
                     kEndAtNextCycle}};
}

}  // namespace numconv_transcripts
