// Both built programs at a terminal, as a person uses them: keys typed in any locale, the editor's
// own settings, Ctrl-C, a terminal that goes away, and reports of failures.
#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"

namespace {

using testing_support::onTerminal;
using testing_support::TerminalSession;

const std::string kNumconv = testing_support::programPath("NUMCONV", NUMCONV_PATH);
const std::string kDecbin = testing_support::programPath("DECBIN", DECBIN_PATH);

const std::string kFirstBase = "Enter first num base:  ";
const std::string kSecondBase = "Enter second num base:  ";
const std::string kNumber = "Enter first num:  ";
const std::string kDecbinBanner = "WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n";
const std::string kPrompt = "Enter number:  ";
const std::string kHeading = "\nBinary number:  \n";

TerminalSession::Setup withInput(TerminalSession::Input input) {
  TerminalSession::Setup setup;
  setup.input = input;
  return setup;
}

#if defined(LINE_EDITOR_BUILT)
// decbin's answer to one number: its line break, the heading, the digits and the next prompt.
std::string decbinAnswer(const std::string& digits) {
  return "\n" + kHeading + digits + "\n\n\n\n" + kPrompt;
}

const std::string kBackspace = "\x7f";
const std::string kCtrlD = "\x04";

// A few keys typed at the first prompt, and what the screen shows once they are taken.
struct Keys {
  const char* name;
  const std::string* program;
  std::vector<std::string> environment;
  std::string keys;
  std::string screenEnd;
};

void PrintTo(const Keys& row, std::ostream* output) {
  *output << row.name;
}

std::string editrcHome() {
  std::string home = testing::TempDir() + "editrc-home";
  std::filesystem::create_directories(home);
  // Ctrl-T deletes the character before the cursor, instead of swapping the last two.
  std::ofstream(home + "/.editrc") << "bind ^T ed-delete-prev-char\n";
  return home;
}

const std::vector<Keys>& keyRows() {
  static const std::vector<Keys> rows = {
      {"UTF8Backspace",
       &kDecbin,
       {"LC_ALL=C.UTF-8"},
       "5\xc3\xa9" + kBackspace + "\r",
       decbinAnswer("101")},
      {"CLocaleBackspace",
       &kDecbin,
       {"LC_ALL=C"},
       "5\xc3\xa9" + kBackspace + "\r",
       decbinAnswer("101")},
      // A byte that is no character in the C locale is still one key: Backspace takes it back.
      {"CLocaleByteFFBackspace",
       &kDecbin,
       {"LC_ALL=C"},
       "5\xff" + kBackspace + "\r",
       decbinAnswer("101")},
      // ... and in an answer it is a character like any other, not the end of the input.
      {"CLocaleByteFFInAnAnswer",
       &kDecbin,
       {"LC_ALL=C"},
       "\xff 5\r",
       decbinAnswer("") + kHeading + "101\n\n\n\n" + kPrompt},
      // A byte that breaks a character off is a key of its own: here Backspace, which takes back
      // the broken character.
      {"UTF8BrokenCharacter",
       &kDecbin,
       {"LC_ALL=C.UTF-8"},
       "5\xc3" + kBackspace + "\r",
       decbinAnswer("101")},
      {"CtrlDAtTheEndOfALine",
       &kNumconv,
       {},
       "10" + kCtrlD + " 2 5\r",
       "\n" + kSecondBase + kNumber + "101\n" + kFirstBase},
      {"EditrcFromHome", &kDecbin, {"HOME=" + editrcHome()}, "56\x14\r", decbinAnswer("101")},
  };
  return rows;
}

class KeysAtATerminal : public testing::TestWithParam<Keys> {};

TEST_P(KeysAtATerminal, ReachTheAnswer) {
  const Keys& row = GetParam();
  TerminalSession::Setup setup;
  setup.environment = row.environment;
  TerminalSession terminal(*row.program, setup);
  const bool isDecbin = row.program == &kDecbin;
  ASSERT_TRUE(terminal.waitForScreenToEndWith(isDecbin ? kPrompt : kFirstBase));
  terminal.type(row.keys);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(onTerminal(row.screenEnd))) << terminal.screen();
  terminal.type(kCtrlD);
  EXPECT_EQ(terminal.waitForExit(), 0) << terminal.screen();
}

INSTANTIATE_TEST_SUITE_P(LineEditor, KeysAtATerminal, testing::ValuesIn(keyRows()),
                         [](const testing::TestParamInfo<Keys>& test) { return test.param.name; });

TEST(LineEditor, KeepsEditingTheLineWhenSuspendedAgainAndAgain) {
  // A shell with job control runs decbin, which is suspended and continued twice in one line.
  TerminalSession::Setup setup;
  setup.arguments = {"--norc", "--noprofile", "-i"};
  setup.environment = {"PS1=$ "};
  TerminalSession shell("/bin/bash", setup);
  ASSERT_TRUE(shell.waitForScreenToEndWith("$ "));
  shell.type(kDecbin + "\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt));
  std::string typed = "12";
  shell.type(typed);
  for (const char* more : {"3", "5"}) {
    ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt + typed));
    // A person's pause: decbin is back waiting for the next key, as it is when a person types.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    shell.type("\x1a");
    ASSERT_TRUE(shell.waitForScreenToEndWith("$ ")) << shell.screen();
    shell.type("fg\r");
    // Continued, decbin draws its line again and edits it as before: no echo of the terminal's.
    ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt + typed)) << shell.screen();
    EXPECT_EQ(shell.localModes() & (ECHO | ICANON), 0U) << "the terminal is not the editor's";
    shell.type(more);
    typed += more;
  }
  shell.type(kBackspace + "4\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(onTerminal(decbinAnswer("10011010010"))))
      << shell.screen();
  shell.type(kCtrlD);
  ASSERT_TRUE(shell.waitForScreenToEndWith("$ "));
  shell.type("exit\r");
  EXPECT_EQ(shell.waitForExit(), 0);
}

TEST(LineEditor, DrawsTheLineAgainAfterASignalAndKeepsIt) {
  TerminalSession terminal(kDecbin);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt));
  terminal.type("12");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "12"));
  terminal.sendSignal(SIGWINCH);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "12" + kPrompt + "12"))
      << terminal.screen();
  terminal.type("3\r");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(onTerminal(decbinAnswer("1111011"))));
  terminal.type(kCtrlD);
  EXPECT_EQ(terminal.waitForExit(), 0);
}
#endif

TEST(AtATerminal, CtrlCEndsTheProgramAndLeavesTheTerminalAsItWas) {
  TerminalSession terminal(kNumconv);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kFirstBase));
  terminal.type("12\x03");
  EXPECT_EQ(terminal.waitForExit(), -1);
  EXPECT_EQ(terminal.endingSignal(), SIGINT);
  const unsigned int modes = terminal.localModes();
  EXPECT_NE(modes & ECHO, 0U) << "echo is off";
  EXPECT_NE(modes & ICANON, 0U) << "line mode is off";
}

TEST(AtATerminal, AnInputTerminalThatGoesAwayIsAReadError) {
  TerminalSession terminal(kNumconv, withInput(TerminalSession::Input::ownTerminal));
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kFirstBase));
  terminal.hangUpInput();
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_EQ(terminal.pipedErrors(), "numconv: read error: Input/output error\n");
  // The report starts on a line of its own.
  EXPECT_TRUE(terminal.screen().ends_with(onTerminal(kFirstBase + "\n"))) << terminal.screen();
}

TEST(AtATerminal, AReportStartsOnALineOfItsOwn) {
  TerminalSession terminal(kDecbin, withInput(TerminalSession::Input::closed));
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_EQ(terminal.screen(),
            onTerminal(kDecbinBanner + kPrompt + "\ndecbin: read error: Bad file descriptor\n"));
}

}  // namespace
