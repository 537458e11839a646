// What both built programs do alike as a user runs them: talk with a person at a terminal, stop
// at once when their output cannot be written (conversing, explaining or practising), and end
// with --explain as without it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "numconv_transcripts.hpp"

namespace {

using testing_support::Output;
using testing_support::TerminalSession;
using testing_support::withCrLf;

// A line a person types, and all the program writes back, up to its next prompt.
struct Exchange {
  std::string line;
  std::string answer;
};

struct Program {
  std::string name;
  std::string path;
  std::string banner;
  std::string firstPrompt;
  std::vector<Exchange> atATerminal;
  std::string answers;  // a cycle's answers
  // Input that ends right after a word that is not a number, and all the program writes after its
  // banner with --explain.
  std::string explainedInput;
  std::string explainedOutput;
};

void PrintTo(const Program& program, std::ostream* stream) {
  *stream << program.name;
}

const std::vector<Program>& programs() {
  using decbin_transcripts::kHeading;
  using decbin_transcripts::kPrompt;
  using numconv_transcripts::kAsked;
  using numconv_transcripts::kFirstBase;
  using numconv_transcripts::kNumber;
  using numconv_transcripts::kSecondBase;
  using numconv_transcripts::secondBaseWarning;
  static const std::vector<Program> rows = {
      {"numconv",
       built_programs::kNumconv,
       numconv_transcripts::kBanner,
       kFirstBase,
       {{"10", kSecondBase},
        {"16", secondBaseWarning("16") + kNumber},
        {"255", "1515\n" + kFirstBase}},
       "10 2 10\n",
       "10 2 2\n10 16",
       kAsked + "10\n" +
           "    2 / 2 = 1 remainder 0\n"
           "    1 / 2 = 0 remainder 1\n"
           "    The remainders from the last to the first are the digits: 1, 0\n"
           "    Check: 1*2^1 + 0*2^0 = 2 + 0 = 2\n" +
           kFirstBase + kSecondBase + secondBaseWarning("16") + kNumber + "\n"},
      {"decbin",
       built_programs::kDecbin,
       decbin_transcripts::kBanner,
       kPrompt,
       {{"5", kHeading + "101\n\n\n\n" + kPrompt}, {"0.75", kHeading + "\n\n\n\n" + kPrompt}},
       "5\n",
       "2 five",
       kPrompt + kHeading + "10\n" +
           "    Whole part: 2\n"
           "    2 / 2 = 1 remainder 0\n"
           "    1 / 2 = 0 remainder 1\n"
           "    The remainders from the last to the first are the binary digits\n"
           "    Check: 1*2^1 + 0*2^0 = 2 + 0 = 2\n"
           "\n\n\n" +
           kPrompt + kHeading + "\n" +
           "    five is not a number: the number stays 0\n"
           "    Whole part: 0\n"
           "    The answer line is empty because the whole part is 0\n"
           "\n\n\n" +
           kPrompt + "\n"}};
  return rows;
}

std::string nameOf(const testing::TestParamInfo<Program>& row) {
  return row.param.name;
}

class EachProgram : public testing::TestWithParam<Program> {};

TEST_P(EachProgram, TalksWithAPersonAtATerminal) {
  const Program& program = GetParam();
  TerminalSession terminal(program.path);
  std::string shown = program.banner + program.firstPrompt;
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf(shown)));
  for (const auto& [line, answer] : program.atATerminal) {
    const std::string typed = line + "\n";
    terminal.type(typed);
    ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf(typed + answer))) << terminal.screen();
    shown.append(typed).append(answer);
  }
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.screen(), withCrLf(shown + "\n"));
}

TEST_P(EachProgram, ExplainingEndsAsThePlainDialogueDoes) {
  const Program& program = GetParam();
  const auto finished = testing_support::run({program.path, "--explain"}, program.explainedInput);
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output, program.banner + program.explainedOutput);
  EXPECT_EQ(finished.errors, "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, EachProgram, testing::ValuesIn(programs()), nameOf);

// Output that cannot be written, and the reason the system gives.
struct Unwritable {
  const char* name;
  Output output;
  const char* reason;
};

void PrintTo(const Unwritable& row, std::ostream* stream) {
  *stream << row.name;
}

// How a program is run: its options, and the part of a test's name that says so.
struct Mode {
  const char* name;
  std::vector<std::string> options;
};

void PrintTo(const Mode& mode, std::ostream* stream) {
  *stream << mode.name;
}

class UnwritableOutput : public testing::TestWithParam<std::tuple<Program, Mode, Unwritable>> {};

TEST_P(UnwritableOutput, StopsTheProgramAtOnceWithTheSystemsReason) {
  const auto& [program, mode, unwritable] = GetParam();
  testing_support::Command command = {program.path};
  command.insert(command.end(), mode.options.begin(), mode.options.end());
  const auto finished = testing_support::run(
      command, program.answers, testing_support::endlessInputWritingTo(unwritable.output));
  EXPECT_EQ(finished.exitStatus, 1);
  EXPECT_EQ(finished.errors, program.name + ": write error: " + unwritable.reason + "\n");
}

std::string nameOfUnwritable(const testing::TestParamInfo<UnwritableOutput::ParamType>& row) {
  const auto& [program, mode, unwritable] = row.param;
  return program.name + "_" + mode.name + unwritable.name;
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, UnwritableOutput,
    testing::Combine(testing::ValuesIn(programs()),
                     testing::Values(Mode{"", {}}, Mode{"Explained_", {"--explain"}},
                                     Mode{"Practising_", {"--practice", "--seed=1"}}),
                     testing::Values(Unwritable{"Full", Output::devFull, "No space left on device"},
                                     Unwritable{"Closed", Output::closed, "Bad file descriptor"})),
    nameOfUnwritable);

}  // namespace
