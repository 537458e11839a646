// Whole practice sessions, byte for byte, held in-process on string streams. Each seeded
// transcript was captured once and checked by hand: its questions are what the seed gives on every
// platform.
#include <gtest/gtest.h>

#include <cerrno>
#include <istream>
#include <string>
#include <system_error>

#include "failing_input.hpp"
#include "numconv/numconv.hpp"
#include "practice_session.hpp"

namespace {

using practice_session::practise;
using practice_session::practiseOn;
using practice_session::Session;
using testing_support::FailingInput;

// Kept apart from the sentence that opens a practice because ? repeats the help alone: the first
// transcript below expects it in the middle of a question, without the "Practice:" line.
const std::string kHelp =
    "Digits above 9 are letters, A for 10, B for 11 and so on up to Z for 35, capital or\n"
    "small. Answers are checked by value: leading zeros, and blanks or underscores between\n"
    "groups of digits, are accepted (1010 0101 or 1010_0101). Type ? to see this again. The\n"
    "practice ends with the input, and then says how it went.\n";
// Expected for kinds 0, 1 and 2; the sessions with kinds 3 and 4, or with an empty list, open with
// kOpeningWithPatterns.
const std::string kOpening =
    "Practice: write each number in the base asked, then press Enter.\n" + kHelp;
// Where a two's complement may be asked, the help says how patterns are written.
const std::string kHelpWithPatterns =
    kHelp +
    "A two's complement is written with all its bits, leading zeros too, and a negative\n"
    "number in base 10 with a minus sign.\n";
const std::string kOpeningWithPatterns =
    "Practice: write each number in the base asked, then press Enter.\n" + kHelpWithPatterns;

// Seven lines go to five questions. 7 is refused in base 6 and the question stays open, so 53 is
// the answer marked: 23 = 3*6 + 5 is 35, and 53 has the remainders in the order they were found.
// 250 is 11111010 read with no sign, where 250 - 256 = -6 is right. The ? costs nothing: -24 after
// it still counts as right at the first try. The empty line brings a reminder, and the fifth
// question, unanswered at the end, is not counted.
TEST(PracticeTranscripts, EveryKindUntilTheInputEnds) {
  // No number of questions is set, so only the end of the input stops this session. The answers
  // are written for the questions this seed gives: another seed would set them against the wrong
  // ones.
  const Session session =
      practise(numconv::kProgram, {.kinds = {}, .seed = 2026, .questions = std::nullopt},
               "3\n7\n53\n250\n?\n-24\n\n");
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(session.errors, "");
  // The answers are not echoed, so each reply follows its prompt on the same line. The last
  // prompt, left without an answer, is closed with a line break before the summary.
  EXPECT_EQ(
      session.output,
      kOpeningWithPatterns +
          "\n"
          "Write 3 in base 5\n"
          "Answer: Right: 3 is 3 in base 5.\n"
          "\n"
          "Write 23 in base 6\n"
          "Answer: 7 is not a digit in base 6, whose digits are 0 to 5.\n"
          "Answer: Not right: 23 is 35 in base 6, not 53.\n"
          "You wrote the remainders from the first to the last: the digits are the remainders read "
          "from the last one back to the first.\n"
          "    23 / 6 = 3 remainder 5\n"
          "    3 / 6 = 0 remainder 3\n"
          "    The remainders from the last to the first are the digits: 3, 5  <- your working "
          "parts from here\n"
          "    Check: 3*6^1 + 5*6^0 = 18 + 5 = 23\n"
          "\n"
          "Write 11111010 (base 2) in base 10 as an 8-bit two's complement\n"
          "Answer: Not right: 11111010 as an 8-bit two's complement is -6, not 250.\n"
          "You read the pattern as a number with no sign: in a two's complement the first bit's "
          "place is worth -128 in 8 bits (-32768 in 16), not +128, so a pattern that begins with 1 "
          "is negative.\n"
          "    The first bit is 1, so the number is negative  <- your working parts from here\n"
          "    Bits inverted: 00000101\n"
          "    Plus 1: 00000110\n"
          "    110 (base 2) in base 10 is 6\n"
          "    With the minus sign: -6\n"
          "\n"
          "Write 11101000 (base 2) in base 10 as an 8-bit two's complement\n"
          "Answer: " +
          kHelpWithPatterns +
          "Answer: Right: 11101000 as an 8-bit two's complement is -24.\n"
          "\n"
          "Write 29 in base 6\n"
          "Answer: Write the number's digits in base 6, then press Enter.\n"
          "Answer: \n"
          "\n"
          "Practice done: 4 questions answered, 2 right at the first try.\n"
          "Mistakes, by kind:\n"
          "  remainders read from the first to the last: 1\n"
          "  first bit read as positive: 1\n");
}

// For -1, 11111110 is 00000001 inverted, without the 1 added. 249 is 256 - 7. In 11111010 the
// seven bits after the first make 122, hence -122. For -4, 100 inverted is 011, plus 1 is 100,
// filled up to 00000100. For -27, 10011011 is a 1 before 0011011. A mistake may come back with
// another number: -1 leads to -4 and -4 to -27, while 11111001 and 11111010 return as they were.
TEST(PracticeTranscripts, EachWayOfWorkingATwosComplementWrong) {
  // Too few bits and a minus sign in a pattern are asked again; then the bits inverted without
  // adding 1, the pattern read with no sign, the first bit taken for a minus sign, the complement
  // in the magnitude's own bits, each asked about again three questions later, and a 1 for the
  // sign written before a magnitude; after the third answer right at the first try, 16 bits, and
  // 8 again for the question asked again; last, a number read without its minus sign.
  const Session session =
      practise(numconv::kProgram, {.kinds = {3, 4}, .seed = 2, .questions = std::nullopt},
               "1111 111\n-00000001\n11111110\n249\n-122\n00000100\n-7\n-6\n1001 1011\n"
               "1101_0000\n11101001\n1111 1111 1110 1001\n\n10111010\n1316\n");
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(session.errors, "");
  // The arrow moves with the mistake: it stands at "Plus 1" when only the 1 was forgotten, at the
  // 8-bit line when the magnitude was not widened first, and at the first bit when the sign was
  // missed. 1316 matches no known mistake, so its working has no arrow. Answers of the wrong
  // length and empty lines are asked again without counting, so -23 and -70 are still right at the
  // first try: 5 right and 6 mistakes make the 11.
  EXPECT_EQ(
      session.output,
      kOpeningWithPatterns +
          "\n"
          "Write -1 in base 2 as an 8-bit two's complement\n"
          "Answer: This answer has 7 bits, and an 8-bit two's complement has exactly 8.\n"
          "Answer: A two's complement has no minus sign: its first bit says whether the number is "
          "negative.\n"
          "Answer: Not right: -1 is 11111111 as an 8-bit two's complement, not 11111110.\n"
          "You inverted the bits but did not add 1: after inverting the bits, add 1, both to write "
          "a negative number's pattern and to read one back.\n"
          "    1 in base 2 is 1\n"
          "    In 8 bits: 00000001\n"
          "    Bits inverted: 11111110\n"
          "    Plus 1: 11111111  <- your working parts from here\n"
          "\n"
          "Write 11111001 (base 2) in base 10 as an 8-bit two's complement\n"
          "Answer: Not right: 11111001 as an 8-bit two's complement is -7, not 249.\n"
          "You read the pattern as a number with no sign: in a two's complement the first bit's "
          "place is worth -128 in 8 bits (-32768 in 16), not +128, so a pattern that begins with 1 "
          "is negative.\n"
          "    The first bit is 1, so the number is negative  <- your working parts from here\n"
          "    Bits inverted: 00000110\n"
          "    Plus 1: 00000111\n"
          "    111 (base 2) in base 10 is 7\n"
          "    With the minus sign: -7\n"
          "\n"
          "Write 11111010 (base 2) in base 10 as an 8-bit two's complement\n"
          "Answer: Not right: 11111010 as an 8-bit two's complement is -6, not -122.\n"
          "You took the first bit for a minus sign before the magnitude's bits: in a two's "
          "complement, a negative number's bits are its magnitude's bits inverted, plus 1.\n"
          "    The first bit is 1, so the number is negative\n"
          "    Bits inverted: 00000101  <- your working parts from here\n"
          "    Plus 1: 00000110\n"
          "    110 (base 2) in base 10 is 6\n"
          "    With the minus sign: -6\n"
          "\n"
          "Write -4 in base 2 as an 8-bit two's complement\n"
          "Answer: Not right: -4 is 11111100 as an 8-bit two's complement, not 00000100.\n"
          "You inverted and added 1 in the magnitude's own bits, then filled up with zeros: write "
          "the magnitude in all the bits first, leading zeros too, and invert them all, so that "
          "the leading zeros become the 1s that make it negative.\n"
          "    4 in base 2 is 100\n"
          "    In 8 bits: 00000100  <- your working parts from here\n"
          "    Bits inverted: 11111011\n"
          "    Plus 1: 11111100\n"
          "\n"
          "Write 11111001 (base 2) in base 10 as an 8-bit two's complement\n"
          "Answer: Right: 11111001 as an 8-bit two's complement is -7.\n"
          "\n"
          "Write 11111010 (base 2) in base 10 as an 8-bit two's complement\n"
          "Answer: Right: 11111010 as an 8-bit two's complement is -6.\n"
          "\n"
          "Write -27 in base 2 as an 8-bit two's complement\n"
          "Answer: Not right: -27 is 11100101 as an 8-bit two's complement, not 10011011.\n"
          "You took the first bit for a minus sign before the magnitude's bits: in a two's "
          "complement, a negative number's bits are its magnitude's bits inverted, plus 1.\n"
          "    27 in base 2 is 11011\n"
          "    In 8 bits: 00011011  <- your working parts from here\n"
          "    Bits inverted: 11100100\n"
          "    Plus 1: 11100101\n"
          "\n"
          "Write -48 in base 2 as an 8-bit two's complement\n"
          "Answer: Right: -48 is 11010000 as an 8-bit two's complement.\n"
          "\n"
          "Write -23 in base 2 as a 16-bit two's complement\n"
          "Answer: This answer has 8 bits, and a 16-bit two's complement has exactly 16.\n"
          "Answer: Right: -23 is 1111111111101001 as a 16-bit two's complement.\n"
          "\n"
          "Write -70 in base 2 as an 8-bit two's complement\n"
          "Answer: Write the pattern's 8 bits, then press Enter.\n"
          "Answer: Right: -70 is 10111010 as an 8-bit two's complement.\n"
          "\n"
          "Write 1111101011011100 (base 2) in base 10 as a 16-bit two's complement\n"
          "Answer: Not right: 1111101011011100 as a 16-bit two's complement is -1316, not 1316.\n"
          "Your answer is not negative, and the right one is.\n"
          "    The first bit is 1, so the number is negative\n"
          "    Bits inverted: 0000010100100011\n"
          "    Plus 1: 0000010100100100\n"
          "    10100100100 (base 2) in base 10 is 1316\n"
          "    With the minus sign: -1316\n"
          "\n"
          "Write -400 in base 2 as a 16-bit two's complement\n"
          "Answer: \n"
          "\n"
          "Practice done: 11 questions answered, 5 right at the first try.\n"
          "Mistakes, by kind:\n"
          "  bits inverted without adding 1: 1\n"
          "  sign written as a 1 before the magnitude: 2\n"
          "  complement worked in too few bits: 1\n"
          "  first bit read as positive: 1\n"
          "  no known way: 1\n");
}

// Neither answer fits a known mistake, so the reply names the first difference instead. -6 against
// 6 differs in its sign, and the digits are not mentioned. 11111101 is 253 - 256 = -3, and -31 has
// the right sign, so the lengths are compared next, 2 digits against 1: the minus sign is not
// counted as a digit.
TEST(PracticeTranscripts, ANumberReadFromAPatternIsComparedSignFirst) {
  // A minus sign where the first bit is 0; then the right sign, and the digits after it compared.
  const Session session =
      practise(numconv::kProgram, {.kinds = {4}, .seed = 5, .questions = 2}, "-6\n-31\n");
  // The second answer reaches the number of questions set, so the session ends there, with no
  // further prompt left open before the summary.
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(session.output,
            kOpeningWithPatterns +
                "\n"
                "Write 00000110 (base 2) in base 10 as an 8-bit two's complement\n"
                "Answer: Not right: 00000110 as an 8-bit two's complement is 6, not -6.\n"
                "Your answer is negative, and the right one is not.\n"
                "    The first bit is 0, so the number is not negative\n"
                "    110 (base 2) in base 10 is 6\n"
                "\n"
                "Write 11111101 (base 2) in base 10 as an 8-bit two's complement\n"
                "Answer: Not right: 11111101 as an 8-bit two's complement is -3, not -31.\n"
                "Your answer has 2 digits, and the right one 1.\n"
                "    The first bit is 1, so the number is negative\n"
                "    Bits inverted: 00000010\n"
                "    Plus 1: 00000011\n"
                "    11 (base 2) in base 10 is 3\n"
                "    With the minus sign: -3\n"
                "\n"
                "Practice done: 2 questions answered, 0 right at the first try.\n"
                "Mistakes, by kind:\n"
                "  no known way: 2\n");
}

// With A taken for 11, D stands for 14, so 1d is the answer given for 34 = 1*20 + 14, where 1E is
// right; 59 = 2*20 + 19 gives 2i in the same way. Small letters are accepted and shown as
// capitals. 100 fits no known mistake: 66 in base 16 is 6*16 + 6 = 102, which has as many digits
// and the same first two, so the reply names the third.
TEST(PracticeTranscripts, ChosenKindsForAGivenNumberOfQuestions) {
  // The answers go on after the sixth question, and are not read.
  const Session session = practise(numconv::kProgram, {.kinds = {1, 2}, .seed = 1, .questions = 6},
                                   "11\n21\n1d\n9\n100\n2i\n0\n");
  EXPECT_EQ(session.status, 0);
  // The arrow comes after the check, at the line with the letters: the divisions were right, and
  // only writing 14 or 19 as a letter went wrong. The number given in base 16 is checked the other
  // way round, by dividing 102 back into its digits.
  EXPECT_EQ(session.output,
            kOpening +
                "\n"
                "Write 6 in base 5\n"
                "Answer: Right: 6 is 11 in base 5.\n"
                "\n"
                "Write 11 in base 5\n"
                "Answer: Right: 11 is 21 in base 5.\n"
                "\n"
                "Write 34 in base 20\n"
                "Answer: Not right: 34 is 1E in base 20, not 1D.\n"
                "You took A for 11: A is 10, B is 11 and so on up to Z for 35.\n"
                "    34 / 20 = 1 remainder 14\n"
                "    1 / 20 = 0 remainder 1\n"
                "    The remainders from the last to the first are the digits: 1, 14\n"
                "    Check: 1*20^1 + 14*20^0 = 20 + 14 = 34\n"
                "    With A for 10, B for 11 and so on up to Z for 35: 1E  "
                "<- your working parts from here\n"
                "\n"
                "Write 9 in base 29\n"
                "Answer: Right: 9 is 9 in base 29.\n"
                "\n"
                "Write 66 (base 16) in base 10\n"
                "Answer: Not right: 66 (base 16) is 102 in base 10, not 100.\n"
                "Your answer first differs from it at digit 3 from the left.\n"
                "    102 / 16 = 6 remainder 6\n"
                "    6 / 16 = 0 remainder 6\n"
                "    The remainders from the last to the first are the digits: 6, 6\n"
                "    Check: 6*16^1 + 6*16^0 = 96 + 6 = 102\n"
                "    With A for 10, B for 11 and so on up to Z for 35: 66\n"
                "\n"
                // The letters mistake, three questions later, on a number that shows it.
                "Write 59 in base 20\n"
                "Answer: Not right: 59 is 2J in base 20, not 2I.\n"
                "You took A for 11: A is 10, B is 11 and so on up to Z for 35.\n"
                "    59 / 20 = 2 remainder 19\n"
                "    2 / 20 = 0 remainder 2\n"
                "    The remainders from the last to the first are the digits: 2, 19\n"
                "    Check: 2*20^1 + 19*20^0 = 40 + 19 = 59\n"
                "    With A for 10, B for 11 and so on up to Z for 35: 2J  "
                "<- your working parts from here\n"
                "\n"
                "Practice done: 6 questions answered, 3 right at the first try.\n"
                "Mistakes, by kind:\n"
                "  letters taken one too high: 2\n"
                "  no known way: 1\n");
}

// A question is written before its answer is read, so an input with nothing in it still shows one.
// That question is not counted, and with no mistakes to list, one sentence takes the place of the
// list.
TEST(PracticeTranscripts, AnEmptyInputGivesTheSummaryAtOnce) {
  const Session session =
      practise(numconv::kProgram, {.kinds = {0}, .seed = 5, .questions = std::nullopt}, "");
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(session.output, kOpening +
                                "\n"
                                "Write 14 in base 2\n"
                                "Answer: \n"
                                "\n"
                                "Practice done: 0 questions answered, 0 right at the first try.\n"
                                "No mistakes.\n");
}

// The first four lines are refused and the question stays open, so 1110 = 8 + 4 + 2 is still right
// at the first try. The rest of the long line must be dropped up to its line break, or its digits
// would be taken as further answers. Sent back as it is, the escape with [2J would clear a
// terminal's screen. In a C++ string, \x takes all the hexadecimal digits after it, so an edit
// here must keep some other character behind each byte.
TEST(PracticeTranscripts, HostileAnswersAreSaidSafelyAndCostBoundedMemory) {
  // A line of four million digits, control bytes and an escape, a byte of no UTF-8 character,
  // then the right answer on a last line with no line break.
  const Session session =
      practise(numconv::kProgram, {.kinds = {0}, .seed = 5, .questions = std::nullopt},
               std::string(4'000'000, '1') + "\n\x01\n1\x1b[2J\n\xfe\n1110");
  EXPECT_EQ(session.status, 0);
  // Each doubled backslash stands for one, so a reply shows four plain characters in place of the
  // byte. In the third answer the leading 1 is a digit in base 2, and the escape after it is what
  // is named.
  EXPECT_EQ(session.output,
            kOpening +
                "\n"
                "Write 14 in base 2\n"
                "Answer: That answer is too long: no answer here has more than 32 digits.\n"
                "Answer: \\x01 is not a digit: write only the number's digits in base 2.\n"
                "Answer: \\x1B is not a digit: write only the number's digits in base 2.\n"
                "Answer: \\xFE is not a digit: write only the number's digits in base 2.\n"
                "Answer: Right: 14 is 1110 in base 2.\n"
                "\n"
                "Write 30 in base 2\n"
                "Answer: \n"
                "\n"
                "Practice done: 1 question answered, 1 right at the first try.\n"
                "No mistakes.\n");
}

// Uses practiseOn because a string stream can only run out. The end of the input gives a summary
// and status 0; a failed read must give an error message and status 1.
TEST(PracticeTranscripts, AReadErrorIsReportedAsTheConverterReportsOne) {
  // Must outlive the stream below, which keeps a pointer to it as its buffer and does not own it.
  FailingInput failing("1110\n", std::system_error(EIO, std::generic_category()));
  std::istream input(&failing);
  const Session session =
      practiseOn(numconv::kProgram, input, {.kinds = {0}, .seed = 5, .questions = std::nullopt});
  EXPECT_EQ(session.status, 1);
  // The first answer arrived whole and is marked. The failure comes at the second prompt, which
  // stays open with no line break, and no summary follows.
  EXPECT_EQ(session.output, kOpening +
                                "\n"
                                "Write 14 in base 2\n"
                                "Answer: Right: 14 is 1110 in base 2.\n"
                                "\n"
                                "Write 30 in base 2\n"
                                "Answer: ");
  // After the program's name, the wording is what the standard library gives for EIO, so it
  // depends on the platform.
  EXPECT_EQ(session.errors, "numconv: read error: Input/output error\n");
}

}  // namespace
