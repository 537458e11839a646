// numconv as a user runs it: through a pipe, at a terminal, and with nowhere to write.
#include <gtest/gtest.h>

#include <string>

#include "child_process.hpp"

namespace {

using testing_support::onTerminal;
using testing_support::Output;
using testing_support::runPiped;
using testing_support::TerminalSession;

const std::string kProgram = NUMCONV_PATH;
const std::string kBanner = "WELOME TO THE NUMBER SYSTEM CONVERTER!!!\n";
const std::string kFirstBase = "Enter first num base:  ";
const std::string kSecondBase = "Enter second num base:  ";
const std::string kNumber = "Enter first num:  ";
const std::string kSecondBaseWarning =
    "Warning:  Your second numbers base is greater than ten (16) allthough this will compute, "
    "there are no values greater than 0-9 to put in a single digit.  This means your second "
    "numbers base will be treated as 10, or you would get a glitchy answer\n";

TEST(NumconvProgram, ConvertsAnswersFromAPipe) {
  const auto finished = runPiped(kProgram, "10 2 10\n10\n16\n255\n");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output, kBanner + kFirstBase + kSecondBase + kNumber + "1010\n" + kFirstBase +
                                 kSecondBase + kSecondBaseWarning + kNumber + "1515\n" +
                                 kFirstBase + "\n");
  EXPECT_EQ(finished.errors, "");
}

TEST(NumconvProgram, ConvertsManyCyclesFromAPipe) {
  // More than any pipe or stream buffer holds, in both directions at once.
  std::string answers;
  const std::string asked = kFirstBase + kSecondBase + kNumber;
  std::string expected = kBanner;
  for (int cycle = 0; cycle < 100000; ++cycle) {
    const std::string number = std::to_string(cycle);
    answers.append("8 10 ").append(number).append("\n");
    expected.append(asked).append(number).append("\n");
  }
  expected += kFirstBase + "\n";
  const auto finished = runPiped(kProgram, answers);
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_TRUE(finished.output == expected) << "the output differs from the expected transcript";
}

TEST(NumconvProgram, TalksWithAPersonAtATerminal) {
  TerminalSession terminal(kProgram);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(onTerminal(kBanner + kFirstBase)));
  terminal.type("10\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(onTerminal("10\n" + kSecondBase)));
  terminal.type("16\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(onTerminal("16\n" + kSecondBaseWarning + kNumber)));
  terminal.type("255\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(onTerminal("255\n1515\n" + kFirstBase)));
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.screen(),
            onTerminal(kBanner + kFirstBase + "10\n" + kSecondBase + "16\n" + kSecondBaseWarning +
                       kNumber + "255\n1515\n" + kFirstBase + "\n"));
}

TEST(NumconvProgram, ReportsOutputThatCannotBeWritten) {
  for (const Output output : {Output::devFull, Output::closed}) {
    const auto finished = runPiped(kProgram, "10 2 10\n", output, /*repeatInput=*/true);
    EXPECT_EQ(finished.exitStatus, 1);
    EXPECT_EQ(finished.errors, "numconv: cannot write the output\n");
  }
}

}  // namespace
