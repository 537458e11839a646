// decbin as a user runs it: through a pipe, at a terminal, with nothing to read and with nowhere
// to write.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "temporary_folder.hpp"

namespace {

using testing_support::Input;
using testing_support::Output;
using testing_support::run;
using testing_support::runPiped;
using testing_support::TerminalSession;
using testing_support::withCrLf;

const std::string kProgram = testing_support::programPath("DECBIN", DECBIN_PATH);
using decbin_transcripts::kBanner;
using decbin_transcripts::kPrompt;
const std::string kHeading = "\nBinary number:  \n";

TEST(DecbinProgram, ConvertsNumbersFromAPipe) {
  // A byte 0xff first in what a read brings is a character like any other, not the end.
  const auto finished = runPiped(kProgram, "\xff 5 4\n1e20\n-5.5\n");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output,
            kBanner + kPrompt + kHeading + "\n\n\n\n" + kPrompt + kHeading + "101\n\n\n\n" +
                kPrompt + kHeading + "100\n\n\n\n" + kPrompt + kHeading +
                "1010110101111000111010111100010110101100011000100000000000000000000\n\n\n\n" +
                kPrompt + kHeading + "-101\n\n\n\n" + kPrompt + "\n");
  EXPECT_EQ(finished.errors, "");
}

TEST(DecbinProgram, TalksWithAPersonAtATerminal) {
  TerminalSession terminal(kProgram);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf(kBanner + kPrompt)));
  terminal.type("5\n");
  ASSERT_TRUE(
      terminal.waitForScreenToEndWith(withCrLf("5\n" + kHeading + "101\n\n\n\n" + kPrompt)));
  terminal.type("0.75\n");
  ASSERT_TRUE(
      terminal.waitForScreenToEndWith(withCrLf("0.75\n" + kHeading + "\n\n\n\n" + kPrompt)));
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.screen(),
            withCrLf(kBanner + kPrompt + "5\n" + kHeading + "101\n\n\n\n" + kPrompt + "0.75\n" +
                     kHeading + "\n\n\n\n" + kPrompt + "\n"));
}

TEST(DecbinProgram, StopsAtOnceWhenItsOutputCannotBeWritten) {
  struct Case {
    Output output;
    const char* message;
  };
  for (const auto& [output, message] :
       {Case{Output::devFull, "decbin: write error: No space left on device\n"},
        Case{Output::closed, "decbin: write error: Bad file descriptor\n"}}) {
    const auto finished = run({kProgram}, "5\n", testing_support::endlessInputWritingTo(output));
    EXPECT_EQ(finished.exitStatus, 1);
    EXPECT_EQ(finished.errors, message);
  }
}

TEST(DecbinProgram, ReadsNothingMoreOnceItsOutputCannotBeWritten) {
  const testing_support::TemporaryFolder folder;
  const std::string answers = folder / "answers";
  {
    std::ofstream file(answers);
    for (int answer = 0; answer < 200000; ++answer) {
      file << answer << ".5\n";
    }
  }
  testing_support::Streams streams;
  streams.input = Input::file;
  streams.inputFile = answers;
  streams.output = Output::devFull;
  const auto finished = run({kProgram}, "", streams);
  EXPECT_EQ(finished.exitStatus, 1);
  EXPECT_EQ(finished.errors, "decbin: write error: No space left on device\n");
  // The banner and first prompt are written out before the first read, and fail.
  EXPECT_EQ(finished.inputOffset, 0);
}

TEST(DecbinProgram, ExplainingEndsAndFailsAsThePlainDialogueDoes) {
  // The end of the input right after a word that is not a number.
  const auto ended = run({kProgram, "--explain"}, "2 five");
  EXPECT_EQ(ended.exitStatus, 0);
  EXPECT_EQ(ended.output,
            kBanner + kPrompt + kHeading + "10\n" +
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
                kPrompt + "\n");
  EXPECT_EQ(ended.errors, "");

  const auto full = run({kProgram, "--explain"}, "1e308\n",
                        testing_support::endlessInputWritingTo(Output::devFull));
  EXPECT_EQ(full.exitStatus, 1);
  EXPECT_EQ(full.errors, "decbin: write error: No space left on device\n");

  const auto unread =
      run({kProgram, "--explain"}, "", testing_support::inputFrom(Input::directory));
  EXPECT_EQ(unread.exitStatus, 1);
  EXPECT_EQ(unread.output, kBanner + kPrompt);
  EXPECT_EQ(unread.errors, "decbin: read error: Is a directory\n");
}

}  // namespace
