// decbin as a user runs it: through a pipe, at a terminal, and with nowhere to write.
#include <gtest/gtest.h>

#include <string>

#include "child_process.hpp"

namespace {

using testing_support::onTerminal;
using testing_support::Output;
using testing_support::runPiped;
using testing_support::TerminalSession;

const std::string kProgram = DECBIN_PATH;
const std::string kBanner = "WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n";
const std::string kPrompt = "Enter number:  ";
const std::string kHeading = "\nBinary number:  \n";

TEST(DecbinProgram, ConvertsNumbersFromAPipe) {
  const auto finished = runPiped(kProgram, "5 4\n1e20\n-5.5\n");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output,
            kBanner + kPrompt + kHeading + "101\n\n\n\n" + kPrompt + kHeading + "100\n\n\n\n" +
                kPrompt + kHeading +
                "1010110101111000111010111100010110101100011000100000000000000000000\n\n\n\n" +
                kPrompt + kHeading + "-101\n\n\n\n" + kPrompt + "\n");
  EXPECT_EQ(finished.errors, "");
}

TEST(DecbinProgram, TalksWithAPersonAtATerminal) {
  TerminalSession terminal(kProgram);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(onTerminal(kBanner + kPrompt)));
  terminal.type("5\n");
  ASSERT_TRUE(
      terminal.waitForScreenToEndWith(onTerminal("5\n" + kHeading + "101\n\n\n\n" + kPrompt)));
  terminal.type("0.75\n");
  ASSERT_TRUE(
      terminal.waitForScreenToEndWith(onTerminal("0.75\n" + kHeading + "\n\n\n\n" + kPrompt)));
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.screen(),
            onTerminal(kBanner + kPrompt + "5\n" + kHeading + "101\n\n\n\n" + kPrompt + "0.75\n" +
                       kHeading + "\n\n\n\n" + kPrompt + "\n"));
}

TEST(DecbinProgram, StopsAtOnceWhenItsOutputCannotBeWritten) {
  for (const Output output : {Output::devFull, Output::closed}) {
    const auto finished = runPiped(kProgram, "5\n", output, /*repeatInput=*/true);
    EXPECT_EQ(finished.exitStatus, 1);
    EXPECT_EQ(finished.errors, "decbin: cannot write the output\n");
  }
}

}  // namespace
