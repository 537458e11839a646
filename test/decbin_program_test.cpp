// decbin as a user runs it: through a pipe, and with nowhere to write (what it does as numconv
// does: both_programs_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "temporary_folder.hpp"

namespace {

using testing_support::Input;
using testing_support::Output;
using testing_support::run;
using testing_support::runPiped;

using built_programs::kDecbin;
using decbin_transcripts::kHeading;
using decbin_transcripts::kPrompt;

TEST(DecbinProgram, ConvertsNumbersFromAPipe) {
  // A byte 0xff first in what a read brings is a character like any other, not the end.
  const auto finished = runPiped(kDecbin, "\xff 5 4\n1e20\n-5.5\n");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output,
            decbin_transcripts::kBanner + kPrompt + kHeading + "\n\n\n\n" + kPrompt + kHeading +
                "101\n\n\n\n" + kPrompt + kHeading + "100\n\n\n\n" + kPrompt + kHeading +
                "1010110101111000111010111100010110101100011000100000000000000000000\n\n\n\n" +
                kPrompt + kHeading + "-101\n\n\n\n" + kPrompt + "\n");
  EXPECT_EQ(finished.errors, "");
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
  const auto finished = run({kDecbin}, "", streams);
  EXPECT_EQ(finished.exitStatus, 1);
  EXPECT_EQ(finished.errors, "decbin: write error: No space left on device\n");
  // The banner and first prompt are written out before the first read, and fail.
  EXPECT_EQ(finished.inputOffset, 0);
}

}  // namespace
