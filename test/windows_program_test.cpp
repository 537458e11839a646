// The Windows programs, run under Wine on every whole transcript that the dialogue tests hold:
// the same bytes, with each line break written as CR LF. Run by hand or by CI with the paths of
// the two .exe programs in NUMCONV_EXE and DECBIN_EXE, Wine on the PATH, and WINEPREFIX made
// ready by test/prepare-wine: no test's program is then Wine's first, nor runs while Wine still
// boots.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "program_transcripts.hpp"

namespace {

using program_transcripts::ProgramTranscript;

// The Windows build of `program` (numconv or decbin), at the path in NUMCONV_EXE or DECBIN_EXE.
std::string exePath(const std::string& program) {
  std::string variable;
  for (const char letter : program) {
    variable += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  variable += "_EXE";
  const char* path = std::getenv(variable.c_str());
  if (path == nullptr || *path == '\0') {
    throw std::runtime_error(variable + " must name the program to run under Wine");
  }
  return path;
}

// The Windows build of `program` with those arguments, started by test/under-wine, beside this
// file, which starts it again when Wine failed to start it.
testing_support::Command underWine(const std::string& program,
                                   const std::vector<std::string>& arguments = {}) {
  testing_support::Command command{
      (std::filesystem::path(__FILE__).parent_path() / "under-wine").string(), exePath(program)};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

class TranscriptUnderWine : public testing::TestWithParam<ProgramTranscript> {};

TEST_P(TranscriptUnderWine, IsWrittenWithWindowsLineBreaks) {
  const ProgramTranscript& row = GetParam();
  const auto finished = testing_support::run(
      underWine(row.program,
                row.explained ? std::vector<std::string>{"--explain"} : std::vector<std::string>{}),
      row.transcript.input);
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output, testing_support::withCrLf(row.banner + row.transcript.output));
  EXPECT_EQ(finished.errors, "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TranscriptUnderWine,
                         testing::ValuesIn(program_transcripts::all()),
                         program_transcripts::nameOf);

class CommandLineUnderWine : public testing::TestWithParam<std::string> {};

// There is no `man` on Windows: the help points at the manual's text file that the zip holds
// beside the program.
TEST_P(CommandLineUnderWine, HelpEndsByPointingAtTheManualBesideTheProgram) {
  const std::string& program = GetParam();
  const auto finished = testing_support::run(underWine(program, {"--help"}), "");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_TRUE(finished.output.starts_with("Usage: " + program + " [OPTION]\r\n"))
      << finished.output;
  EXPECT_TRUE(finished.output.ends_with(testing_support::withCrLf(
      "\n\nFull documentation: " + program + ".txt, beside " + program + ".exe\n")))
      << finished.output;
  EXPECT_EQ(finished.errors, "");
}

TEST_P(CommandLineUnderWine, VersionIsTheProjects) {
  const std::string& program = GetParam();
  const auto finished = testing_support::run(underWine(program, {"--version"}), "");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_TRUE(
      finished.output.starts_with(program + " (numconv-tools) " + NUMCONV_TOOLS_VERSION + "\r\n"))
      << finished.output;
  EXPECT_EQ(finished.errors, "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CommandLineUnderWine, testing::Values("numconv", "decbin"),
                         [](const testing::TestParamInfo<std::string>& testCase) {
                           return testCase.param;
                         });

}  // namespace
