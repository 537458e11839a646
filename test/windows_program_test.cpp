// The Windows programs, run under Wine on every whole transcript that the dialogue tests hold:
// the same bytes, with each line break written as CR LF. Run by hand or by CI with the paths of
// the two .exe programs in NUMCONV_EXE and DECBIN_EXE, Wine on the PATH, and WINEPREFIX made
// ready by test/prepare-wine: no test's program is then Wine's first, nor runs while Wine still
// boots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "numconv_transcripts.hpp"
#include "transcript.hpp"

namespace {

using testing_support::Transcript;

std::string requiredPath(const char* variable) {
  const char* path = std::getenv(variable);
  if (path == nullptr || *path == '\0') {
    throw std::runtime_error(std::string(variable) + " must name the program to run under Wine");
  }
  return path;
}

// The program in `variable` with those arguments, started by test/under-wine, beside this file,
// which starts it again when Wine failed to start it.
testing_support::Command underWine(const char* variable,
                                   const std::vector<std::string>& arguments = {}) {
  testing_support::Command command{
      (std::filesystem::path(__FILE__).parent_path() / "under-wine").string(),
      requiredPath(variable)};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

void expectUnderWine(const char* variable, std::string_view banner, const Transcript& transcript,
                     const std::vector<std::string>& arguments = {}) {
  const auto finished = testing_support::run(underWine(variable, arguments), transcript.input);
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output, testing_support::withCrLf(std::string(banner) + transcript.output));
  EXPECT_EQ(finished.errors, "");
}

class NumconvExe : public testing::TestWithParam<Transcript> {};
class DecbinExe : public testing::TestWithParam<Transcript> {};

TEST_P(NumconvExe, WritesTheTranscriptWithWindowsLineBreaks) {
  expectUnderWine("NUMCONV_EXE", numconv_transcripts::kBanner, GetParam());
}

TEST_P(DecbinExe, WritesTheTranscriptWithWindowsLineBreaks) {
  expectUnderWine("DECBIN_EXE", decbin_transcripts::kBanner, GetParam());
}

INSTANTIATE_TEST_SUITE_P(UnderWine, NumconvExe, testing::ValuesIn(numconv_transcripts::all()),
                         testing_support::nameOf);
INSTANTIATE_TEST_SUITE_P(UnderWine, DecbinExe, testing::ValuesIn(decbin_transcripts::all()),
                         testing_support::nameOf);

class ExplainingNumconvExe : public testing::TestWithParam<Transcript> {};
class ExplainingDecbinExe : public testing::TestWithParam<Transcript> {};

TEST_P(ExplainingNumconvExe, WritesTheTranscriptWithWindowsLineBreaks) {
  expectUnderWine("NUMCONV_EXE", numconv_transcripts::kBanner, GetParam(), {"--explain"});
}

TEST_P(ExplainingDecbinExe, WritesTheTranscriptWithWindowsLineBreaks) {
  expectUnderWine("DECBIN_EXE", decbin_transcripts::kBanner, GetParam(), {"--explain"});
}

INSTANTIATE_TEST_SUITE_P(UnderWine, ExplainingNumconvExe,
                         testing::ValuesIn(numconv_transcripts::explained()),
                         testing_support::nameOf);
INSTANTIATE_TEST_SUITE_P(UnderWine, ExplainingDecbinExe,
                         testing::ValuesIn(decbin_transcripts::explained()),
                         testing_support::nameOf);

struct ProgramExe {
  std::string name;
  const char* pathVariable;
};

class CommandLineUnderWine : public testing::TestWithParam<ProgramExe> {};

// There is no `man` on Windows: the help points at the manual's text file that the zip holds
// beside the program.
TEST_P(CommandLineUnderWine, HelpEndsByPointingAtTheManualBesideTheProgram) {
  const ProgramExe& program = GetParam();
  const auto finished = testing_support::run(underWine(program.pathVariable, {"--help"}), "");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_TRUE(finished.output.starts_with("Usage: " + program.name + " [OPTION]\r\n"))
      << finished.output;
  EXPECT_TRUE(finished.output.ends_with(testing_support::withCrLf(
      "\n\nFull documentation: " + program.name + ".txt, beside " + program.name + ".exe\n")))
      << finished.output;
  EXPECT_EQ(finished.errors, "");
}

TEST_P(CommandLineUnderWine, VersionIsTheProjects) {
  const ProgramExe& program = GetParam();
  const auto finished = testing_support::run(underWine(program.pathVariable, {"--version"}), "");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_TRUE(finished.output.starts_with(program.name + " (numconv-tools) " +
                                          NUMCONV_TOOLS_VERSION + "\r\n"))
      << finished.output;
  EXPECT_EQ(finished.errors, "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CommandLineUnderWine,
                         testing::Values(ProgramExe{"numconv", "NUMCONV_EXE"},
                                         ProgramExe{"decbin", "DECBIN_EXE"}),
                         [](const testing::TestParamInfo<ProgramExe>& testCase) {
                           return testCase.param.name;
                         });

}  // namespace
