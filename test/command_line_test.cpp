// The command line of both built programs: what each argument list writes, where, and the status;
// standard input is a file of answers, and must be left unread. And what each reports when its
// input cannot be read.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "numconv_transcripts.hpp"
#include "temporary_folder.hpp"

namespace {

using testing_support::Command;
using testing_support::Input;

using built_programs::kDecbin;
using built_programs::kNumconv;

// The two programs' help texts differ only in the name, the summary and the practice options, so
// the common lines stand here once. Both summary and practiceOptions must end in a newline: the
// text that follows them starts a new line, and after the summary a blank one.
std::string helpText(const std::string& name, const std::string& summary,
                     const std::string& practiceOptions = "") {
  return "Usage: " + name + " [OPTION]\n" + summary +
         "\n"
         "Answers are read from standard input; several may share a line, and the\n"
         "program ends when its input ends.\n"
         "\n"
         "      --explain  show the working behind each answer\n" +
         practiceOptions +
         "  -h, --help     display this help and exit\n"
         "      --version  output version information and exit\n"
         "\n"
         "Exit status:\n"
         " 0  if the input ended,\n"
         " 1  if the input could not be read or the output could not be written,\n"
         " 2  if the command line was wrong.\n"
         "\n"
         "Full documentation: man " +
         name + "\n";
}

// GoogleTest asks for the rows that use this string when it registers the parameterized tests from
// main, after the strings of this file have been built.
const std::string kNumconvHelp =
    helpText("numconv",
             "Ask for two bases and a number, again and again, and write the number's digits\n"
             "in the second base, each digit as a decimal number; warn about bases above ten.\n",
             "      --practice[=KINDS]  set questions instead, check the answers and name\n"
             "                 the mistakes; KINDS is a comma list of these (all without it):\n"
             "                 to-2-8-16, to-any-base, from-2-8-16, to-twos-complement,\n"
             "                 from-twos-complement\n"
             "      --seed=N   with --practice, the same questions for the same N\n"
             "      --questions=N  with --practice, end after N questions\n");
const std::string kDecbinHelp =
    helpText("decbin",
             "Ask for a decimal number, again and again, and write the binary digits of its\n"
             "whole part, exact for every number a double holds.\n",
             "      --practice[=KINDS]  set questions instead, check the answers and name\n"
             "                 the mistakes; KINDS is a comma list of these (all without it):\n"
             "                 whole, ending-fraction, repeating-fraction\n"
             "      --seed=N   with --practice, the same questions for the same N\n"
             "      --questions=N  with --practice, end after N questions\n");

// The version comes from the macro the build defines, so these rows hold for whichever version is
// built. The macro is joined to a std::string with +, so it must expand to something a string can
// take, such as a literal.
std::string versionText(const std::string& name) {
  return name + " (numconv-tools) " + NUMCONV_TOOLS_VERSION +
         "\n"
         "Copyright (c) 2026 The numconv-tools developers\n"
         "License MIT: <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// A refused command line is answered on two lines, the complaint and the way to the help, both
// under the program's name: "numconv: extra operand 'foo'", then "Try 'numconv --help' for more
// information."
std::string refusal(const std::string& name, const std::string& complaint) {
  return name + ": " + complaint + "\nTry '" + name + " --help' for more information.\n";
}

// One command line and everything it must give. Output and errors are compared whole, so an empty
// string means that nothing at all may be written there.
struct Case {
  // Becomes the end of the test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores.
  std::string name;
  // The program's path comes first and the arguments after it. It is never empty: PrintTo reads
  // front() without asking.
  Command command;
  int exitStatus;
  std::string output;
  std::string errors;
};

// The arguments as typed, without the program's path, which differs from build to build.
void PrintTo(const Case& testCase, std::ostream* stream) {
  // Where the path has no slash, rfind gives npos, and adding 1 wraps it round to 0, so the whole
  // path is kept.
  const std::string& program = testCase.command.front();
  *stream << program.substr(program.rfind('/') + 1);
  // PrintToString puts quotes around each argument, which makes the empty operand visible and
  // shows where one argument ends and the next begins.
  for (std::size_t argument = 1; argument < testCase.command.size(); ++argument) {
    *stream << ' ' << testing::PrintToString(testCase.command[argument]);
  }
}

// The plain TEST cases below use the same suite name but not this fixture. There is no clash,
// since the parameterized tests are registered with a prefix, as BothPrograms/CommandLine.
class CommandLine : public testing::TestWithParam<Case> {};

// The file holds answers that the dialogue would accept, so a program that wrongly went on to its
// dialogue would write more than the row allows and also move the input's offset.
TEST_P(CommandLine, IsAnsweredWithoutReadingTheInput) {
  const Case& expected = GetParam();
  const testing_support::TemporaryFolder folder;
  const std::string answers = folder / "answers";
  // The stream is a temporary, closed at the end of this statement, so the answers are in the file
  // before the program starts.
  std::ofstream(answers) << "10 2 10\n5\n";
  testing_support::Streams streams;
  streams.input = Input::file;
  streams.inputFile = answers;
  const auto finished = testing_support::run(expected.command, "", streams);
  EXPECT_EQ(finished.exitStatus, expected.exitStatus);
  EXPECT_EQ(finished.output, expected.output);
  EXPECT_EQ(finished.errors, expected.errors);
  // The file is ten bytes long, so a single buffered read would take it whole. The check catches a
  // read that leaves no trace in the output, such as one made before the options were looked at.
  EXPECT_EQ(finished.inputOffset, 0);
}

// Options are taken from left to right and the first decisive one wins: --version before --bogus
// gives the version, while -x before --help is refused. An operand is refused only after the
// options have been looked at, so foo --help still gives help, but after -- even --help is an
// operand. A bad value is reported in either order, as --questions=0 before --practice shows, and
// 18446744073709551616 is 2^64, one more than 64 unsigned bits can hold. The lambda takes each
// test's name from its row.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, CommandLine,
    testing::Values(
        Case{"NumconvHelp", {kNumconv, "--help"}, 0, kNumconvHelp, ""},
        Case{"NumconvShortHelp", {kNumconv, "-h"}, 0, kNumconvHelp, ""},
        Case{"NumconvVersion", {kNumconv, "--version"}, 0, versionText("numconv"), ""},
        Case{"NumconvFirstOptionDecides",
             {kNumconv, "--version", "--bogus"},
             0,
             versionText("numconv"),
             ""},
        Case{"NumconvHelpBeforeAnOperand", {kNumconv, "foo", "--help"}, 0, kNumconvHelp, ""},
        Case{"NumconvUnknownOption",
             {kNumconv, "--bogus"},
             2,
             "",
             refusal("numconv", "unrecognized option '--bogus'")},
        Case{"NumconvUnknownShortOption",
             {kNumconv, "-x", "--help"},
             2,
             "",
             refusal("numconv", "unrecognized option '-x'")},
        Case{"NumconvOperand", {kNumconv, "foo"}, 2, "", refusal("numconv", "extra operand 'foo'")},
        Case{"NumconvDashIsAnOperand",
             {kNumconv, "-"},
             2,
             "",
             refusal("numconv", "extra operand '-'")},
        Case{"NumconvOptionAfterDoubleDashIsAnOperand",
             {kNumconv, "--", "--help"},
             2,
             "",
             refusal("numconv", "extra operand '--help'")},
        Case{"NumconvEmptyOperand", {kNumconv, ""}, 2, "", refusal("numconv", "extra operand ''")},
        Case{"NumconvExplainThenHelp", {kNumconv, "--explain", "--help"}, 0, kNumconvHelp, ""},
        Case{"NumconvNearExplainIsRefused",
             {kNumconv, "--explainx"},
             2,
             "",
             refusal("numconv", "unrecognized option '--explainx'")},
        Case{"NumconvExplainAfterDoubleDashIsAnOperand",
             {kNumconv, "--", "--explain"},
             2,
             "",
             refusal("numconv", "extra operand '--explain'")},
        Case{"NumconvPracticeUnknownKind",
             {kNumconv, "--practice=to-2-8-16,bogus"},
             2,
             "",
             refusal("numconv", "unknown practice kind in '--practice=to-2-8-16,bogus'")},
        Case{"NumconvPracticeNoKind",
             {kNumconv, "--practice="},
             2,
             "",
             refusal("numconv", "unknown practice kind in '--practice='")},
        Case{"NumconvNearPracticeIsRefused",
             {kNumconv, "--practicex"},
             2,
             "",
             refusal("numconv", "unrecognized option '--practicex'")},
        Case{"NumconvPracticeInvalidSeed",
             {kNumconv, "--practice", "--seed=-1"},
             2,
             "",
             refusal("numconv", "invalid seed '--seed=-1'")},
        Case{"NumconvPracticeSeedTooLarge",
             {kNumconv, "--practice", "--seed=18446744073709551616"},
             2,
             "",
             refusal("numconv", "invalid seed '--seed=18446744073709551616'")},
        Case{"NumconvPracticeNoQuestions",
             {kNumconv, "--questions=0", "--practice"},
             2,
             "",
             refusal("numconv", "invalid number of questions '--questions=0'")},
        Case{"NumconvSeedWithoutPractice",
             {kNumconv, "--seed=5"},
             2,
             "",
             refusal("numconv", "option without --practice '--seed=5'")},
        Case{"NumconvPracticeThenHelp",
             {kNumconv, "--practice=from-2-8-16", "--seed=5", "--help"},
             0,
             kNumconvHelp,
             ""},
        Case{"DecbinPracticeNumconvsKind",
             {kDecbin, "--practice=whole,to-2-8-16"},
             2,
             "",
             refusal("decbin", "unknown practice kind in '--practice=whole,to-2-8-16'")},
        Case{"DecbinQuestionsWithoutPractice",
             {kDecbin, "--questions=3"},
             2,
             "",
             refusal("decbin", "option without --practice '--questions=3'")},
        Case{"DecbinPracticeThenHelp",
             {kDecbin, "--practice=repeating-fraction", "--help"},
             0,
             kDecbinHelp,
             ""},
        Case{"DecbinHelp", {kDecbin, "--help"}, 0, kDecbinHelp, ""},
        Case{"DecbinShortHelp", {kDecbin, "-h"}, 0, kDecbinHelp, ""},
        Case{"DecbinVersion", {kDecbin, "--version"}, 0, versionText("decbin"), ""},
        Case{"DecbinUnknownOption",
             {kDecbin, "--bogus"},
             2,
             "",
             refusal("decbin", "unrecognized option '--bogus'")},
        Case{"DecbinExplainWithAnOperand",
             {kDecbin, "foo", "--explain"},
             2,
             "",
             refusal("decbin", "extra operand 'foo'")},
        Case{"DecbinOperand",
             {kDecbin, "foo", "bar"},
             2,
             "",
             refusal("decbin", "extra operand 'foo'")}),
    [](const testing::TestParamInfo<Case>& testCase) { return testCase.param.name; });

// The double dash ends the options and is no operand itself, so nothing is left to refuse and the
// program goes on to ask.
TEST(CommandLine, WithOnlyADoubleDashRunsTheDialogue) {
  // The three answers share one line: from base 10, to base 2, the number 10, whose digits are
  // 1010. The input then ends at the next question, which is an ordinary end with status 0.
  const auto finished = testing_support::run({kNumconv, "--"}, "10 2 10\n");
  EXPECT_EQ(finished.exitStatus, 0);
  EXPECT_EQ(finished.output, numconv_transcripts::kBanner + numconv_transcripts::kAsked + "1010\n" +
                                 numconv_transcripts::kEndAtNextCycle);
}

// The working comes after the digits and before the next question. The three command lines must
// give the same dialogue: a double dash after --explain does not undo it, and a second --explain
// does not show the working twice.
TEST(CommandLine, ExplainShowsTheWorkingBeforeADoubleDashAndAgain) {
  const std::string dialogue =
      numconv_transcripts::kBanner + numconv_transcripts::kAsked + "10\n" +
      "    2 / 2 = 1 remainder 0\n"
      "    1 / 2 = 0 remainder 1\n"
      "    The remainders from the last to the first are the digits: 1, 0\n"
      "    Check: 1*2^1 + 0*2^0 = 2 + 0 = 2\n" +
      numconv_transcripts::kEndAtNextCycle;
  // Each element is spelled out as a Command because a loop over a braced list needs elements of
  // one stated type to deduce its own.
  for (const Command& command :
       {Command{kNumconv, "--explain"}, Command{kNumconv, "--explain", "--"},
        Command{kNumconv, "--explain", "--explain"}}) {
    const auto finished = testing_support::run(command, "10 2 2\n");
    EXPECT_EQ(finished.exitStatus, 0);
    EXPECT_EQ(finished.output, dialogue);
    EXPECT_EQ(finished.errors, "");
  }
}

// The question, 14, follows from seed 5 and the kind, so a change in how questions are drawn
// changes the expected text even where the practice itself still works. The second input line,
// 0.1, would be answered if the practice went on after the one question asked for.
TEST(CommandLine, DecbinPractisesWithTheOptionsInAnyOrder) {
  const auto finished = testing_support::run(
      {kDecbin, "--questions=1", "--practice=whole", "--seed=5"}, "1110\n0.1\n");
  EXPECT_EQ(finished.exitStatus, 0);
  // The reply stands on the same line as "Answer: " because the typed line, with its newline, goes
  // only to the input and is not echoed into the output.
  EXPECT_EQ(finished.output,
            "Practice: write each decimal number in base 2, then press Enter.\n"
            "A fraction's digits follow a point (0.101, or .101). Where a block of them repeats\n"
            "without end, write it once, in brackets, at the end: 0.0(0011) for 0.000110011...\n"
            "Answers are checked by value: leading zeros, any block that gives the same digits\n"
            "(0.00(0110) for 0.0(0011)), and blanks or underscores between digits are accepted.\n"
            "Type ? to see this again. The practice ends with the input, and then says how it "
            "went.\n"
            "\n"
            "Write 14 in base 2\n"
            "Answer: Right: 14 is 1110 in base 2.\n"
            "\n"
            "Practice done: 1 question answered, 1 right at the first try.\n"
            "No mistakes.\n");
  EXPECT_EQ(finished.errors, "");
}

// The help is short enough to wait in an output buffer, so the failure may come only when that
// buffer is flushed. A program that did not check the flush would end with status 0 and lose the
// text in silence.
TEST(CommandLine, HelpThatCannotBeWrittenIsReported) {
  for (const std::string& program : {kNumconv, kDecbin}) {
    testing_support::Streams streams;
    // Linux's /dev/full takes an open like any other device and fails each write with "No space
    // left on device".
    streams.output = testing_support::Output::devFull;
    const auto finished = testing_support::run({program, "--help"}, "", streams);
    EXPECT_EQ(finished.exitStatus, 1);
    // Only the end of the message is compared, so whatever stands before the colon is left open
    // here.
    EXPECT_TRUE(finished.errors.ends_with(": write error: No space left on device\n"))
        << finished.errors;
  }
}

// Standard input that cannot be read: the program asks once, reports why, and fails, with
// --explain as without it.
struct Unreadable {
  const char* name;
  // Points at kNumconv or kDecbin, which live until the test program ends, so rows can be copied
  // without care for the pointer.
  const std::string* program;
  Input input;
  // The banner and the first question: the program asks before it reads, so both are already
  // written when the read fails.
  std::string output;
  std::string errors;
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as
// Unreadable. Without it a failing row would be shown as raw bytes.
void PrintTo(const Unreadable& row, std::ostream* stream) {
  *stream << row.name;
}

// The second half of the parameter says whether --explain is added, so each unreadable input is
// tried in both ways with the same expectations.
class UnreadableInput : public testing::TestWithParam<std::tuple<Unreadable, bool /*explain*/>> {};

TEST_P(UnreadableInput, IsReportedWithTheSystemsReason) {
  const auto& [row, explain] = GetParam();
  Command command = {*row.program};
  if (explain) {
    command.emplace_back("--explain");
  }
  // A closed descriptor fails the read with "Bad file descriptor". A directory can be opened, but
  // reading from it fails with "Is a directory". An end of input would instead give status 0, so
  // the program must tell the two apart.
  const auto finished = testing_support::run(command, "", testing_support::inputFrom(row.input));
  EXPECT_EQ(finished.exitStatus, 1);
  EXPECT_EQ(finished.output, row.output);
  EXPECT_EQ(finished.errors, row.errors);
}

// The suffix keeps the two tests of a row apart, as NumconvClosed and NumconvClosedExplained;
// GoogleTest refuses names that repeat.
std::string nameOfUnreadable(const testing::TestParamInfo<UnreadableInput::ParamType>& row) {
  const auto& [unreadable, explain] = row.param;
  return std::string(unreadable.name) + (explain ? "Explained" : "");
}

// Nothing follows the first question, not even the text that closes an ordinary dialogue, so a
// program that took the failure for an end of input would not match.
const std::string kNumconvAsks = numconv_transcripts::kBanner + numconv_transcripts::kFirstBase;
const std::string kDecbinAsks = decbin_transcripts::kBanner + decbin_transcripts::kPrompt;

// Combine pairs each of the four rows with false and true, which makes eight tests.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, UnreadableInput,
    testing::Combine(
        testing::Values(Unreadable{"NumconvClosed", &kNumconv, Input::closed, kNumconvAsks,
                                   "numconv: read error: Bad file descriptor\n"},
                        Unreadable{"NumconvDirectory", &kNumconv, Input::directory, kNumconvAsks,
                                   "numconv: read error: Is a directory\n"},
                        Unreadable{"DecbinClosed", &kDecbin, Input::closed, kDecbinAsks,
                                   "decbin: read error: Bad file descriptor\n"},
                        Unreadable{"DecbinDirectory", &kDecbin, Input::directory, kDecbinAsks,
                                   "decbin: read error: Is a directory\n"}),
        testing::Bool()),
    nameOfUnreadable);

}  // namespace
