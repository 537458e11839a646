// Whole practice sessions, byte for byte, held in-process on string streams. Each seeded
// transcript was captured once and checked by hand: its questions are what the seed gives on every
// platform.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <system_error>

#include "console/conversation.hpp"
#include "numconv/numconv.hpp"

namespace {

struct Session {
  int status;
  std::string output;
  std::string errors;
};

Session practiseOn(std::istream& input, const console::PracticeOptions& practice) {
  std::ostringstream output;
  std::ostringstream errors;
  const int status =
      console::converse(numconv::kProgram, {.practice = practice}, input, output, errors);
  return {status, output.str(), errors.str()};
}

Session practise(const console::PracticeOptions& practice, const std::string& answers) {
  std::istringstream input(answers);
  return practiseOn(input, practice);
}

const std::string kHelp =
    "Digits above 9 are letters, A for 10, B for 11 and so on up to Z for 35, capital or\n"
    "small. Answers are checked by value: leading zeros, and blanks or underscores between\n"
    "groups of digits, are accepted (1010 0101 or 1010_0101). Type ? to see this again. The\n"
    "practice ends with the input, and then says how it went.\n";
const std::string kOpening =
    "Practice: write each number in the base asked, then press Enter.\n" + kHelp;

TEST(PracticeTranscripts, EveryKindUntilTheInputEnds) {
  const Session session = practise({.kinds = {}, .seed = 2026, .questions = std::nullopt},
                                   "4\n12\n0011 1\n10111\n?\n11101\n\n");
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(session.errors, "");
  EXPECT_EQ(session.output,
            kOpening +
                "\n"
                "Write 100 (base 2) in base 10\n"
                "Answer: Right: 100 (base 2) is 4 in base 10.\n"
                "\n"
                "Write 28 in base 2\n"
                "Answer: 2 is not a digit in base 2, whose digits are 0 and 1.\n"
                "Answer: Not right: 28 is 11100 in base 2, not 111.\n"
                "You wrote the remainders from the first to the last: the digits are the "
                "remainders read from the last one back to the first.\n"
                "    28 / 2 = 14 remainder 0\n"
                "    14 / 2 = 7 remainder 0\n"
                "    7 / 2 = 3 remainder 1\n"
                "    3 / 2 = 1 remainder 1\n"
                "    1 / 2 = 0 remainder 1\n"
                "    The remainders from the last to the first are the digits: 1, 1, 1, 0, 0  "
                "<- your working parts from here\n"
                "    Check: 1*2^4 + 1*2^3 + 1*2^2 + 0*2^1 + 0*2^0 = 16 + 8 + 4 + 0 + 0 = 28\n"
                "\n"
                "Write 10111 (base 2) in base 10\n"
                "Answer: Not right: 10111 (base 2) is 23 in base 10, not 10111.\n"
                "You read the digits as a number in base 10: in another base each place is "
                "worth the base times the place to its right, not ten times.\n"
                "    23 / 2 = 11 remainder 1\n"
                "    11 / 2 = 5 remainder 1\n"
                "    5 / 2 = 2 remainder 1\n"
                "    2 / 2 = 1 remainder 0\n"
                "    1 / 2 = 0 remainder 1\n"
                "    The remainders from the last to the first are the digits: 1, 0, 1, 1, 1\n"
                "    Check: 1*2^4 + 0*2^3 + 1*2^2 + 1*2^1 + 1*2^0 = 16 + 0 + 4 + 2 + 1 = 23  "
                "<- your working parts from here\n"
                "\n"
                "Write 29 in base 2\n"
                "Answer: " +
                kHelp +
                "Answer: Right: 29 is 11101 in base 2.\n"
                "\n"
                "Write 38 in base 2\n"
                "Answer: Write the number's digits in base 2, then press Enter.\n"
                "Answer: \n"
                "\n"
                "Practice done: 4 questions answered, 2 right at the first try.\n"
                "Mistakes, by kind:\n"
                "  remainders read from the first to the last: 1\n"
                "  number read in base 10: 1\n");
}

TEST(PracticeTranscripts, ChosenKindsForAGivenNumberOfQuestions) {
  // The answers go on after the sixth question, and are not read.
  const Session session =
      practise({.kinds = {1, 2}, .seed = 1, .questions = 6}, "11\n21\n1d\n9\n100\n2i\n0\n");
  EXPECT_EQ(session.status, 0);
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

TEST(PracticeTranscripts, AnEmptyInputGivesTheSummaryAtOnce) {
  const Session session = practise({.kinds = {0}, .seed = 5, .questions = std::nullopt}, "");
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(session.output, kOpening +
                                "\n"
                                "Write 14 in base 2\n"
                                "Answer: \n"
                                "\n"
                                "Practice done: 0 questions answered, 0 right at the first try.\n"
                                "No mistakes.\n");
}

TEST(PracticeTranscripts, HostileAnswersAreSaidSafelyAndCostBoundedMemory) {
  // A line of four million digits, control bytes and an escape, a byte of no UTF-8 character,
  // then the right answer on a last line with no line break.
  const Session session = practise({.kinds = {0}, .seed = 5, .questions = std::nullopt},
                                   std::string(4'000'000, '1') + "\n\x01\n1\x1b[2J\n\xfe\n1110");
  EXPECT_EQ(session.status, 0);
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

// Input that hands out `text`, then fails to read any more.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    if (handedOut_) {
      throw std::system_error(EIO, std::generic_category());
    }
    handedOut_ = true;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_.front());
  }

 private:
  std::string text_;
  bool handedOut_ = false;
};

TEST(PracticeTranscripts, AReadErrorIsReportedAsTheConverterReportsOne) {
  FailingInput failing("1110\n");
  std::istream input(&failing);
  const Session session = practiseOn(input, {.kinds = {0}, .seed = 5, .questions = std::nullopt});
  EXPECT_EQ(session.status, 1);
  EXPECT_EQ(session.output, kOpening +
                                "\n"
                                "Write 14 in base 2\n"
                                "Answer: Right: 14 is 1110 in base 2.\n"
                                "\n"
                                "Write 30 in base 2\n"
                                "Answer: ");
  EXPECT_EQ(session.errors, "numconv: read error: Input/output error\n");
}

}  // namespace
