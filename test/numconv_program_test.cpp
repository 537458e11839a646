// numconv as a user runs it: through a pipe, and at a terminal where a person edits and recalls
// answers (what it does as decbin does: both_programs_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "numconv_transcripts.hpp"
#include "temporary_folder.hpp"
#include "terminal_keys.hpp"

namespace {

using testing_support::run;
using testing_support::runPiped;
using testing_support::TerminalSession;
using testing_support::withCrLf;

using built_programs::kNumconv;
using numconv_transcripts::kBanner;
using numconv_transcripts::kFirstBase;
using numconv_transcripts::kNumber;
using numconv_transcripts::kSecondBase;
const std::string kSecondBaseWarning = numconv_transcripts::secondBaseWarning("16");

TEST(NumconvProgram, ConvertsAnswersFromAPipe) {
  const auto finished = runPiped(kNumconv, "10 2 10\n10\n16\n255\n");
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
  const auto finished = runPiped(kNumconv, answers);
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_TRUE(finished.output == expected) << "the output differs from the expected transcript";
}

TEST(NumconvProgram, CostsNoWritePerPromptOnPipedAnswers) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is not installed";
  }
  constexpr int kCycles = 100000;
  std::string answers;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    answers.append("8 10 ").append(std::to_string(cycle)).append("\n");
  }
  const testing_support::TemporaryFolder folder;
  const std::string trace = folder / "writes";
  // The leak checker of a sanitizer build cannot work under a tracer.
  const auto finished = run(
      {"strace", "-E", "ASAN_OPTIONS=detect_leaks=0", "-e", "trace=write", "-o", trace, kNumconv},
      answers);
  EXPECT_EQ(finished.exitStatus, 0) << finished.errors;
  std::ifstream traced(trace);
  int writes = 0;
  for (std::string call; std::getline(traced, call);) {
    writes += call.starts_with("write(1,") ? 1 : 0;
  }
  // Output goes out in large pieces: one write for some hundreds of cycles.
  EXPECT_GT(writes, 0);
  EXPECT_LT(writes, kCycles / 100);
}

#if defined(LINE_EDITOR_BUILT)
using testing_support::keys::kLeft;
using testing_support::keys::kUp;

TEST(NumconvProgram, LetsAPersonEditAnAnswer) {
  TerminalSession terminal(kNumconv);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kFirstBase));
  terminal.type("10 2\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kNumber));
  terminal.type("15" + kLeft + "2\n");
  // 125, not 152 or 15: the 2 went in before the 5.
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf("1111101\n" + kFirstBase)));
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(NumconvProgram, RecallsAnEarlierAnswerWithUp) {
  TerminalSession terminal(kNumconv);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kFirstBase));
  terminal.type("10\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kSecondBase));
  terminal.type("2\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kNumber));
  // Up twice: the answer before last, 10, converted to base 2.
  terminal.type(kUp + kUp + "\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf("1010\n" + kFirstBase)));
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(NumconvProgram, EndsOnCtrlDOnlyAtAnEmptyLine) {
  TerminalSession terminal(kNumconv);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kFirstBase));
  terminal.type("10 2\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kNumber));
  // Within a line, Ctrl-D deletes the character under the cursor: 105 becomes 15.
  terminal.type("105" + kLeft + kLeft + "\x04\n");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf("1111\n" + kFirstBase)));
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_TRUE(terminal.screen().ends_with(withCrLf(kFirstBase + "\n"))) << terminal.screen();
}
#endif

TEST(NumconvProgram, ReadsAnswersPlainlyWhenOnlyItsInputIsATerminal) {
  TerminalSession terminal(kNumconv, TerminalSession::Output::pipe);
  terminal.type("10 2 10\n");
  // The terminal itself echoes the line; nothing else is shown on it.
  ASSERT_TRUE(terminal.waitForScreenToEndWith("10 2 10\r\n"));
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.screen(), "10 2 10\r\n");
  EXPECT_EQ(terminal.pipedOutput(),
            kBanner + kFirstBase + kSecondBase + kNumber + "1010\n" + kFirstBase + "\n");
}

}  // namespace
