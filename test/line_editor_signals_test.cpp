// decbin's line editor and the signals a person sends it at a terminal: Ctrl-C and the like end it
// as the program's own handling says, Ctrl-Z stops it when asked and only then, and a resize is
// redrawn, whatever the shell or parent that started it blocked or ignored.
#include <gtest/gtest.h>
#include <termios.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "interactive_shell.hpp"
#include "terminal_keys.hpp"

#if defined(LINE_EDITOR_BUILT)
namespace {

using decbin_transcripts::kPrompt;
using testing_support::TerminalSession;
using testing_support::withCrLf;

using built_programs::kDecbin;
using testing_support::interactiveBash;
using testing_support::kShellPrompt;
using testing_support::keys::kCtrlC;
using testing_support::keys::kCtrlD;
using testing_support::keys::kCtrlQ;
using testing_support::keys::kCtrlS;
using testing_support::keys::kCtrlZ;
using testing_support::keys::kHome;

// What decbin shows at the terminal for an answer whose binary digits are `digits`, up to the
// next prompt.
std::string shownAnswer(const std::string& digits) {
  return withCrLf(decbin_transcripts::answerThenPrompt(digits));
}

void startDecbinIn(TerminalSession& shell) {
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt));
  shell.type(kDecbin + "\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt)) << shell.screen();
}

void endDecbinAndShell(TerminalSession& shell) {
  shell.type(kCtrlD);
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt)) << shell.screen();
  shell.type("exit\r");
  EXPECT_EQ(shell.waitForExit(), 0);
}

// A signal that ends the program, sent while a second line is edited: the first line's end must
// have put back the program's own handling of each signal, the ignored one ignored and the rest
// ending it with the terminal as it was.
struct Ending {
  const char* ignoredByTheShell;
  std::string sent;  // Ctrl-C, or the name of a signal sent to the program
  int signal;
};

void PrintTo(const Ending& row, std::ostream* output) {
  *output << row.ignoredByTheShell << " ignored, then "
          << (row.sent == kCtrlC ? "Ctrl-C" : row.sent);
}

class EndingSignalAfterALine : public testing::TestWithParam<Ending> {};

TEST_P(EndingSignalAfterALine, EndsTheProgramAndRestoresTheTerminal) {
  const Ending& row = GetParam();
  TerminalSession::Setup setup;
  setup.arguments = {"-c", "trap '' " + std::string(row.ignoredByTheShell) + "; exec \"$0\"",
                     kDecbin};
  TerminalSession terminal("/bin/sh", setup);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt));
  terminal.type("5\r");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(shownAnswer("101"))) << terminal.screen();
  terminal.type("12");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "12"));
  ASSERT_TRUE(terminal.waitUntilIdle());
  if (row.sent == kCtrlC) {
    terminal.type(kCtrlC);
  } else {
    terminal.sendSignal(row.signal);
  }
  EXPECT_EQ(terminal.waitForExit(), -1) << terminal.screen();
  EXPECT_EQ(terminal.endingSignal(), row.signal);
  EXPECT_EQ(terminal.localModes() & (ECHO | ICANON), static_cast<unsigned int>(ECHO | ICANON))
      << "the terminal is left in the editor's modes";
}

INSTANTIATE_TEST_SUITE_P(LineEditor, EndingSignalAfterALine,
                         testing::Values(Ending{"TERM", kCtrlC, SIGINT},
                                         Ending{"HUP", "SIGTERM", SIGTERM},
                                         Ending{"INT", "SIGTERM", SIGTERM},
                                         Ending{"QUIT", kCtrlC, SIGINT},
                                         Ending{"TERM", "SIGHUP", SIGHUP}),
                         [](const testing::TestParamInfo<Ending>& test) {
                           return std::string(test.param.ignoredByTheShell) + "IgnoredThen" +
                                  (test.param.sent == kCtrlC ? "CtrlC" : test.param.sent);
                         });

TEST(LineEditor, CtrlZWhileTheLineEndIsHeldStopsRightAfterTheLine) {
  TerminalSession shell("/bin/bash", interactiveBash());
  startDecbinIn(shell);
  shell.type("5");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt + "5"));
  // Output stopped, decbin takes Enter and waits to echo the line's end; Ctrl-Z then stops it
  // and lets the output go on.
  shell.type(kCtrlS + "\r");
  ASSERT_TRUE(shell.waitUntilIdle());
  shell.type(kCtrlZ);
  shell.type(kCtrlQ);
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt)) << shell.screen();
  const std::string& screen = shell.screen();
  const std::size_t lineEnd = screen.rfind(kPrompt + "5");
  ASSERT_NE(lineEnd, std::string::npos) << screen;
  EXPECT_EQ(screen.substr(lineEnd + kPrompt.size() + 1, 2), "\r\n")
      << "the line's end is cut short: " << screen;
  EXPECT_EQ(screen.find("Binary number", lineEnd), std::string::npos)
      << "decbin went on before it stopped: " << screen;
  shell.type("fg\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(shownAnswer("101"))) << shell.screen();
  endDecbinAndShell(shell);
}

TEST(LineEditor, ResizeIsRedrawnThoughItsParentBlockedIt) {
  TerminalSession::Setup setup;
  setup.blockedSignals = {SIGWINCH};
  TerminalSession terminal(kDecbin, setup);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt));
  terminal.type("12");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "12"));
  terminal.resize(30);
  const std::size_t from = terminal.screen().size();
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "12", from)) << terminal.screen();
  terminal.type("\r");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(shownAnswer("1100"))) << terminal.screen();
  terminal.type(kCtrlD);
  EXPECT_EQ(terminal.waitForExit(), 0) << terminal.screen();
}

TEST(LineEditor, CtrlZStopsItThoughItsParentBlockedIt) {
  TerminalSession shell("/bin/bash", interactiveBash({SIGTSTP}));
  startDecbinIn(shell);
  shell.type("12");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt + "12"));
  shell.type(kCtrlZ);
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt)) << shell.screen();
  shell.type("fg\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt + "12")) << shell.screen();
  shell.type("3\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(shownAnswer("1111011"))) << shell.screen();
  endDecbinAndShell(shell);
}

// `text` as rows of a screen `columns` wide, each row without the blanks at its end.
std::string rowsOf(const std::string& text, std::size_t columns) {
  std::string rows;
  for (std::size_t from = 0; from < text.size(); from += columns) {
    rows += (from > 0 ? "\n" : "") + text.substr(from, columns);
  }
  return rows;
}

TEST(LineEditor, ResizedWhileStoppedEditsAtTheNewWidthWhenContinued) {
  TerminalSession shell("/bin/bash", interactiveBash());
  startDecbinIn(shell);
  shell.type("1234567890");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt + "1234567890"));
  ASSERT_TRUE(shell.waitUntilIdle());
  shell.type(kCtrlZ);
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt)) << shell.screen();
  shell.resize(20);
  shell.type("fg\r");
  ASSERT_TRUE(shell.waitForShownToEndWith(rowsOf(kPrompt + "1234567890", 20))) << shell.shown();
  // Back to the line's start, a row up: the editor knows the line wraps at 20 columns.
  shell.type(kHome + "9");
  ASSERT_TRUE(shell.waitForShownToEndWith(rowsOf(kPrompt + "91234567890", 20))) << shell.shown();
  shell.type("\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(shownAnswer("1010100111110000000010000011011010010")))
      << shell.screen();
  endDecbinAndShell(shell);
}

}  // namespace
#endif
