// Both built programs at a terminal, as a person uses them: keys typed in any locale, the editor's
// own settings, Ctrl-C, a terminal that goes away, and reports of failures.
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "locales.hpp"
#include "numconv_transcripts.hpp"
#include "temporary_folder.hpp"
#include "terminal_keys.hpp"

namespace {

using testing_support::TerminalSession;
using testing_support::withCrLf;

using built_programs::kDecbin;
using built_programs::kNumconv;

using numconv_transcripts::kFirstBase;
using numconv_transcripts::kNumber;
using numconv_transcripts::kSecondBase;
const std::string& kDecbinBanner = decbin_transcripts::kBanner;
using decbin_transcripts::kHeading;
using decbin_transcripts::kPrompt;

TerminalSession::Setup withInput(TerminalSession::Input input) {
  TerminalSession::Setup setup;
  setup.input = input;
  return setup;
}

#if defined(LINE_EDITOR_BUILT)
// decbin's answer to one number: its line break, the heading, the digits and the next prompt.
std::string decbinAnswer(const std::string& digits) {
  return "\n" + decbin_transcripts::answerThenPrompt(digits);
}

using testing_support::keys::kBackspace;
using testing_support::keys::kCtrlD;
using testing_support::keys::kCtrlQ;
using testing_support::keys::kCtrlS;
using testing_support::keys::kHome;
using testing_support::keys::kRight;

// What a row needs in a folder of its own, made when its test runs.
enum class Home {
  none,
  // ~/.editrc, where Ctrl-T deletes the character before the cursor instead of swapping the last
  // two.
  withEditrc,
  // A Latin-1 locale, where every byte is a character of its own, selected in the environment.
  withLatin1Locale,
};

// A few keys typed at the first prompt, and what the screen shows once they are taken.
struct Keys {
  const char* name;
  const std::string* program;
  std::vector<std::string> environment;
  std::string keys;
  std::string screenEnd;
  Home home = Home::none;
};

void PrintTo(const Keys& row, std::ostream* output) {
  *output << row.name;
}

// The settings that point the program at what `home` asks for, made in `folder`.
std::vector<std::string> prepare(Home home, const testing_support::TemporaryFolder& folder) {
  switch (home) {
    case Home::withEditrc:
      std::ofstream(folder / ".editrc") << "bind ^T ed-delete-prev-char\n";
      return {"HOME=" + folder.path()};
    case Home::withLatin1Locale:
      if (!testing_support::makeLatin1Locale(folder.path())) {
        ADD_FAILURE() << "localedef could not make a Latin-1 locale";
      }
      return {"LOCPATH=" + folder.path(), std::string("LC_ALL=") + testing_support::kLatin1Locale};
    case Home::none:
      break;
  }
  return {};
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
      // A key of three bytes is one character, which Backspace takes back whole.
      {"UTF8ThreeByteBackspace",
       &kDecbin,
       {"LC_ALL=C.UTF-8"},
       "5\xe2\x82\xac" + kBackspace + "\r",
       decbinAnswer("101")},
      // A byte that forms no character shows as U+FFFD, and is a failed answer.
      {"UTF8ByteFFShowsAsReplacement",
       &kDecbin,
       {"LC_ALL=C.UTF-8"},
       "\xff\r",
       "\xef\xbf\xbd" + decbinAnswer("")},
      // In Latin-1 each byte is a character: Backspace takes back the second of two, and the
      // first is a failed answer after the 5.
      {"Latin1Backspace",
       &kDecbin,
       {},
       "5\xc3\xa9" + kBackspace + "\r",
       decbinAnswer("101") + kHeading + "\n\n\n\n" + kPrompt,
       Home::withLatin1Locale},
      // ... and \xff (\u00ff) is a failed answer, not the end of the input.
      {"Latin1ByteFFInAnAnswer", &kDecbin, {}, "\xff\r", decbinAnswer(""), Home::withLatin1Locale},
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
      {"EditrcFromHome", &kDecbin, {}, "56\x14\r", decbinAnswer("101"), Home::withEditrc},
  };
  return rows;
}

class KeysAtATerminal : public testing::TestWithParam<Keys> {};

TEST_P(KeysAtATerminal, ReachTheAnswer) {
  const Keys& row = GetParam();
  const auto whyNot = testing_support::whyLatin1CannotDecode();
  if (whyNot && row.home == Home::withLatin1Locale) {
    GTEST_SKIP() << *whyNot;
  }
  const testing_support::TemporaryFolder folder;
  TerminalSession::Setup setup;
  setup.environment = row.environment;
  const std::vector<std::string> home = prepare(row.home, folder);
  ASSERT_FALSE(HasFailure());
  setup.environment.insert(setup.environment.end(), home.begin(), home.end());
  TerminalSession terminal(*row.program, setup);
  const bool isDecbin = row.program == &kDecbin;
  ASSERT_TRUE(terminal.waitForScreenToEndWith(isDecbin ? kPrompt : kFirstBase));
  terminal.type(row.keys);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf(row.screenEnd))) << terminal.screen();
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
    // decbin is back waiting for the next key, as it is when a person types.
    ASSERT_TRUE(shell.waitUntilIdle());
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
  ASSERT_TRUE(shell.waitForScreenToEndWith(withCrLf(decbinAnswer("10011010010"))))
      << shell.screen();
  shell.type(kCtrlD);
  ASSERT_TRUE(shell.waitForScreenToEndWith("$ "));
  shell.type("exit\r");
  EXPECT_EQ(shell.waitForExit(), 0);
}

// `text` as rows of a screen `columns` wide, without the blanks at their ends, as
// ScreenModel::text() shows them.
std::string laidOut(const std::string& text, std::size_t columns) {
  std::string rows;
  for (std::size_t from = 0; from == 0 || from < text.size(); from += columns) {
    std::string row = text.substr(from, columns);
    row.erase(row.find_last_not_of(' ') + 1);
    rows += (from > 0 ? "\n" : "") + row;
  }
  return rows;
}

// decbin at a terminal whose width changes while answers are typed. After each step the whole
// screen is compared with what it must show: every line laid out at the width of the moment,
// the line being edited shown once, after its prompt.
class ResizedTerminal : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(terminal_.waitForScreenToEndWith(kPrompt)); }

  // The screen with the prompt of the answer being typed and `line` after it. Where they fill
  // their last row exactly, the editor puts the cursor at the start of the next row.
  [[nodiscard]] std::string screenWith(const std::string& line) const {
    std::string screen;
    for (const std::string& earlier : linesAbove_) {
      screen += laidOut(earlier, columns_) + "\n";
    }
    const std::string edited = kPrompt + line;
    return screen + laidOut(edited, columns_) + (edited.size() % columns_ == 0 ? "\n" : "");
  }

  void typeAndSee(const std::string& keys, const std::string& line) {
    terminal_.type(keys);
    ASSERT_TRUE(terminal_.waitForScreenToShow(screenWith(line))) << terminal_.shown();
  }

  // The line must be drawn again after the resize: the screen shows it once written anew.
  void resizeAndSee(std::size_t columns, const std::string& line) {
    columns_ = columns;
    terminal_.resize(static_cast<int>(columns));
    const std::size_t from = terminal_.screen().size();
    ASSERT_TRUE(terminal_.waitForScreenToShow(screenWith(line), from)) << terminal_.shown();
  }

  // Enter on `line`, whose binary digits are `digits`; decbin asks again.
  void enterAndSee(const std::string& line, const std::string& digits) {
    terminal_.type("\r");
    linesAbove_.insert(linesAbove_.end(),
                       {kPrompt + line, "", "Binary number:", digits, "", "", ""});
    ASSERT_TRUE(terminal_.waitForScreenToShow(screenWith(""))) << terminal_.shown();
  }

  void endInput() {
    terminal_.type(kCtrlD);
    EXPECT_EQ(terminal_.waitForExit(), 0) << terminal_.shown();
  }

  TerminalSession terminal_{kDecbin};
  std::size_t columns_ = 80;
  std::vector<std::string> linesAbove_{kDecbinBanner.substr(0, kDecbinBanner.size() - 1)};
};

TEST_F(ResizedTerminal, DrawsTheLineAgainInPlaceAfterASignalAndKeepsIt) {
  typeAndSee("12", "12");
  terminal_.sendSignal(SIGWINCH);
  const std::size_t from = terminal_.screen().size();
  ASSERT_TRUE(terminal_.waitForScreenToEndWith(kPrompt + "12", from)) << terminal_.screen();
  EXPECT_EQ(terminal_.shown(), screenWith("12"));
  typeAndSee("3", "123");
  enterAndSee("123", "1111011");
  endInput();
}

TEST_F(ResizedTerminal, NarrowerAndWiderTheLineStaysInPlace) {
  typeAndSee("9", "9");
  resizeAndSee(30, "9");
  resizeAndSee(80, "9");
  typeAndSee("9", "99");
  enterAndSee("99", "1100011");
  endInput();
}

TEST_F(ResizedTerminal, ALineWiderThanTheTerminalWrapsInPlace) {
  typeAndSee("3456789", "3456789");
  // Resized again and again with no key between.
  resizeAndSee(20, "3456789");
  resizeAndSee(80, "3456789");
  resizeAndSee(12, "3456789");
  // Moves along the wrapped line go where the editor means.
  typeAndSee(kHome + kRight + "0", "30456789");
  enterAndSee("30456789", "1110100001011101111010101");
  endInput();
}

TEST_F(ResizedTerminal, ALineThatFillsTheNewWidthExactly) {
  // The prompt and the line: 20 columns. At the line's end the cursor stays on its row, right
  // after the 5; with the cursor on the 6, the 6 begins the second row.
  typeAndSee("12345", "12345");
  resizeAndSee(20, "12345");
  typeAndSee("6", "123456");
  resizeAndSee(80, "123456");
  typeAndSee(kHome + std::string(5, kRight.front()), "123456");
  resizeAndSee(20, "123456");
  typeAndSee("0", "1234506");
  // At the line's start, the cursor is on the prompt's row however long the line.
  typeAndSee(kHome, "1234506");
  resizeAndSee(16, "1234506");
  typeAndSee("9", "91234506");
  enterAndSee("91234506", "101011100000010000011001010");
  endInput();
}

TEST_F(ResizedTerminal, AControlCharacterTakesTwoColumns) {
  // Ctrl-V makes the next key part of the line: Ctrl-A shows as ^A.
  typeAndSee(
      "\x16\x01\x16\x02"
      "12345",
      "^A^B12345");
  resizeAndSee(23, "^A^B12345");
  resizeAndSee(24, "^A^B12345");
  typeAndSee(kHome + "\x0b", "");
  endInput();
}

TEST_F(ResizedTerminal, ATerminalNarrowerThanThePrompt) {
  typeAndSee("12", "12");
  resizeAndSee(10, "12");
  typeAndSee("3", "123");
  resizeAndSee(80, "123");
  enterAndSee("123", "1111011");
  endInput();
}

TEST_F(ResizedTerminal, ResizedTwiceBeforeALineIsTyped) {
  resizeAndSee(60, "");
  resizeAndSee(20, "");
  typeAndSee("3456789", "3456789");
  // Back to the line's start: the editor must know where the wrapped line begins.
  typeAndSee(kHome + "2", "23456789");
  enterAndSee("23456789", "1011001011110110000010101");
  endInput();
}

TEST_F(ResizedTerminal, ResizedAsTheNextLineBegins) {
  // No wait for the answer: the resize comes while decbin answers and starts the next line.
  terminal_.type("5\r");
  columns_ = 60;
  terminal_.resizeAtOnce(60);
  linesAbove_.insert(linesAbove_.end(), {kPrompt + "5", "", "Binary number:", "101", "", "", ""});
  ASSERT_TRUE(terminal_.waitForScreenToShow(screenWith(""))) << terminal_.shown();
  resizeAndSee(40, "");
  typeAndSee("6", "6");
  resizeAndSee(30, "6");
  enterAndSee("6", "110");
  endInput();
}

TEST_F(ResizedTerminal, ResizedWhileOutputIsStopped) {
  typeAndSee("1", "1");
  // Ctrl-S: the echo of the 2 and the redraw wait for Ctrl-Q. decbin takes the 2 before the
  // resize.
  terminal_.type(kCtrlS + "2");
  ASSERT_TRUE(terminal_.waitUntilIdle());
  terminal_.resize(60);
  columns_ = 60;
  terminal_.type(kCtrlQ);
  ASSERT_TRUE(terminal_.waitForScreenToShow(screenWith("12"))) << terminal_.shown();
  resizeAndSee(70, "12");
  enterAndSee("12", "1100");
  endInput();
}

TEST_F(ResizedTerminal, ResizedAfterTheLastLine) {
  resizeAndSee(60, "");
  // Ctrl-S holds decbin's last line break while it ends; the terminal is resized meanwhile.
  terminal_.type(kCtrlS + kCtrlD);
  ASSERT_TRUE(terminal_.waitUntilIdle());
  terminal_.resize(50);
  terminal_.type(kCtrlQ);
  EXPECT_EQ(terminal_.waitForExit(), 0) << terminal_.shown();
  EXPECT_EQ(terminal_.endingSignal(), 0);
}

TEST(AtATerminal, CtrlCIgnoredWhereTheProgramWasStartedStaysIgnored) {
  TerminalSession::Setup setup;
  setup.arguments = {"-c", "trap '' INT; exec \"$0\"", kDecbin};
  TerminalSession terminal("/bin/sh", setup);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt));
  terminal.type("12");
  ASSERT_TRUE(terminal.waitForScreenToEndWith("12"));
  terminal.type("\x03");
  ASSERT_TRUE(terminal.waitUntilIdle());
  terminal.type("3\r");
  ASSERT_TRUE(terminal.waitForScreenToShow(kDecbinBanner + kPrompt +
                                           "123\n\nBinary number:\n1111011\n\n\n\nEnter number:"))
      << terminal.shown();
  terminal.type(kCtrlD);
  EXPECT_EQ(terminal.waitForExit(), 0) << terminal.shown();
}

TEST(AtATerminal, ATerminalOfNoWidthIsNoTrouble) {
  // A pseudo-terminal that nobody gave a size says it is 0 columns wide.
  TerminalSession::Setup setup;
  setup.columns = 0;
  TerminalSession terminal(kDecbin, setup);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt));
  terminal.type("12");
  ASSERT_TRUE(terminal.waitForScreenToEndWith("12"));
  const std::size_t from = terminal.screen().size();
  terminal.sendSignal(SIGWINCH);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "12", from)) << terminal.screen();
  terminal.type("3\r");
  terminal.type(kCtrlD);
  EXPECT_EQ(terminal.waitForExit(), 0) << terminal.screen();
  EXPECT_NE(terminal.screen().find("1111011"), std::string::npos) << terminal.screen();
}
#endif

// A signal that ends the program while a line is typed: the terminal gets the user's modes back.
struct EndingMidLine {
  const char* name;
  const std::string* program;
  const std::string* prompt;
  int signal;
  std::string key;  // the key that sends it, or nothing: it is sent to the program
};

void PrintTo(const EndingMidLine& row, std::ostream* output) {
  *output << row.name;
}

class EndingSignalMidLine : public testing::TestWithParam<EndingMidLine> {};

TEST_P(EndingSignalMidLine, EndsTheProgramAndLeavesTheTerminalAsItWas) {
  const EndingMidLine& row = GetParam();
  TerminalSession terminal(*row.program);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(*row.prompt));
  terminal.type("12");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(*row.prompt + "12"));
  ASSERT_TRUE(terminal.waitUntilIdle());
  if (row.key.empty()) {
    terminal.sendSignal(row.signal);
  } else {
    terminal.type(row.key);
  }
  EXPECT_EQ(terminal.waitForExit(), -1);
  EXPECT_EQ(terminal.endingSignal(), row.signal);
  const unsigned int modes = terminal.localModes();
  EXPECT_NE(modes & ECHO, 0U) << "echo is off";
  EXPECT_NE(modes & ICANON, 0U) << "line mode is off";
}

INSTANTIATE_TEST_SUITE_P(
    AtATerminal, EndingSignalMidLine,
    testing::Values(EndingMidLine{"NumconvCtrlC", &kNumconv, &kFirstBase, SIGINT, "\x03"},
                    EndingMidLine{"DecbinHangUp", &kDecbin, &kPrompt, SIGHUP, ""},
                    EndingMidLine{"DecbinTerminated", &kDecbin, &kPrompt, SIGTERM, ""}),
    [](const testing::TestParamInfo<EndingMidLine>& row) { return std::string(row.param.name); });

// A program that leads a session without a controlling terminal, as a daemon's does, at a
// terminal that is no session's: neither its start nor its opening the terminal again for the
// keys makes the terminal its own, so Ctrl-C there is a key that sends no signal.
TEST(AtATerminal, TakesNoTerminalForItsOwn) {
  TerminalSession::Setup setup;
  setup.controllingTerminal = false;
  TerminalSession terminal(kDecbin, setup);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt));
  terminal.type("\x03");
  terminal.type("5\r");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf(kHeading + "101\n\n\n\n" + kPrompt)))
      << terminal.screen();
  terminal.type("\x04");
  EXPECT_EQ(terminal.waitForExit(), 0) << terminal.screen();
}

TEST(AtATerminal, AnInputTerminalThatGoesAwayIsAReadError) {
  // Gone while the program waits for a key, its read fails, whether a line was begun or not: what
  // was typed of it is not an answer. A read begun after the terminal has gone finds the end of
  // the input instead, as a terminal that hung up reports.
  for (const std::string typed : {"", "12"}) {
    SCOPED_TRACE("typed before the terminal went away: \"" + typed + "\"");
#if defined(LINE_EDITOR_BUILT)
    // The line editor shows the line where the program writes.
    const std::string& shown = typed;
#else
    // The input terminal echoes the keys itself, on a screen of its own.
    const std::string shown;
#endif
    TerminalSession terminal(kNumconv, withInput(TerminalSession::Input::ownTerminal));
    ASSERT_TRUE(terminal.waitForScreenToEndWith(kFirstBase));
    terminal.type(typed);
    ASSERT_TRUE(terminal.waitForScreenToEndWith(kFirstBase + shown));
    ASSERT_TRUE(terminal.waitUntilIdle());
    terminal.hangUpInput();
    EXPECT_EQ(terminal.waitForExit(), 1);
    EXPECT_EQ(terminal.pipedErrors(), "numconv: read error: Input/output error\n");
    // The report starts on a line of its own.
    EXPECT_TRUE(terminal.screen().ends_with(withCrLf(kFirstBase + shown + "\n")))
        << terminal.screen();
  }
}

TEST(AtATerminal, AReportStartsOnALineOfItsOwn) {
  TerminalSession terminal(kDecbin, withInput(TerminalSession::Input::closed));
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_EQ(terminal.screen(),
            withCrLf(kDecbinBanner + kPrompt + "\ndecbin: read error: Bad file descriptor\n"));
}

}  // namespace
