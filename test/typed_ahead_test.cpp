// Keys typed at a terminal before decbin asks for them: right after Enter, while decbin still
// works out and writes its answer, each key reaches the next line as if typed there. Each is typed
// at several delays after Enter, with every core kept busy, so that decbin loses its processor at
// any moment; the answer with the longest working (21 KB) leaves the longest time between two
// lines for the keys to come in. Without the line editor the terminal gathers the lines itself,
// and echoes each key where it is typed: there Ctrl-D must end decbin all the same.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "interactive_shell.hpp"
#include "terminal_keys.hpp"

namespace {

using decbin_transcripts::kPrompt;
using testing_support::TerminalSession;

using built_programs::kDecbin;
using testing_support::kShellPrompt;
using testing_support::keys::kCtrlD;
const std::string kLongestWorking = "2.2250738585072009e-308";
// How soon after Enter the keys are typed: the timing of the input, never a wait for the program.
const std::vector<std::chrono::milliseconds> kDelays = {
    std::chrono::milliseconds(0), std::chrono::milliseconds(1), std::chrono::milliseconds(2),
    std::chrono::milliseconds(5), std::chrono::milliseconds(10)};

// Every core kept busy by child processes that spin, for as long as the object lives.
class BusyCores {
 public:
  BusyCores() {
    const unsigned int cores = std::max(1U, std::thread::hardware_concurrency());
    const pid_t test = getpid();
    for (unsigned int core = 0; core < cores; ++core) {
      const pid_t child = fork();
      if (child == 0) {
        // Ended with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != test) {
          _exit(0);
        }
        volatile unsigned long spins = 0;
        for (;;) {
          spins = spins + 1;
        }
      }
      if (child > 0) {
        spinners_.push_back(child);
      }
    }
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;
  ~BusyCores() {
    for (const pid_t spinner : spinners_) {
      kill(spinner, SIGKILL);
      waitpid(spinner, nullptr, 0);
    }
  }

 private:
  std::vector<pid_t> spinners_;
};

TerminalSession::Setup explaining() {
  TerminalSession::Setup setup;
  setup.arguments = {"--explain"};
  return setup;
}

// decbin at a terminal, asked the answer with the longest working.
void answerTheLongestWorking(TerminalSession& terminal) {
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt)) << terminal.screen();
  terminal.type(kLongestWorking + "\r");
}

// Where two screens part, with a little of each around it: a whole screen is some 40 KB.
std::string whereTheyPart(const std::string& expected, const std::string& shown) {
  const auto parting = std::mismatch(expected.begin(), expected.end(), shown.begin(), shown.end());
  const std::size_t at = static_cast<std::size_t>(parting.first - expected.begin());
  const std::size_t from = at > 200 ? at - 200 : 0;
  return "the screens part at byte " + std::to_string(at) + "; expected:\n" +
         expected.substr(from, 400) + "\n-- shown:\n" + shown.substr(from, 400);
}

// Keys typed ahead of the next prompt, which end decbin one way or another.
struct KeysAhead {
  const char* name;
  std::string keys;
};

void PrintTo(const KeysAhead& row, std::ostream* output) {
  *output << row.name;
}

class KeysTypedAhead : public testing::TestWithParam<KeysAhead> {
 protected:
  BusyCores busyCores_;
};

class KeyTypedAhead : public testing::Test {
 protected:
  BusyCores busyCores_;
};

// An interactive shell that leaves the terminal as the program it ran left it.
TerminalSession::Setup interactiveSh() {
  TerminalSession::Setup setup;
  setup.arguments = {"-i"};
  setup.environment = {"PS1=" + kShellPrompt};
  return setup;
}

// What the screen shows once decbin has ended, each line of `keys` typed when decbin asks for it.
std::string shownWhenTypedAtEachPrompt(const std::string& keys) {
  TerminalSession terminal(kDecbin, explaining());
  answerTheLongestWorking(terminal);
  for (std::size_t start = 0; start < keys.size();) {
    EXPECT_TRUE(terminal.waitForScreenToEndWith(kPrompt, terminal.screen().size()))
        << terminal.screen();
    const std::size_t lineEnd = keys.find('\r', start);
    const std::size_t end = lineEnd == std::string::npos ? keys.size() : lineEnd + 1;
    terminal.type(keys.substr(start, end - start));
    start = end;
  }
  EXPECT_EQ(terminal.waitForExit(), 0) << terminal.screen();
  return terminal.shown();
}

TEST_P(KeysTypedAhead, ReachTheNextLineAsIfTypedThere) {
  const KeysAhead& row = GetParam();
  const std::string expected = shownWhenTypedAtEachPrompt(row.keys);
  ASSERT_FALSE(HasFailure());
  for (const auto delay : kDelays) {
    SCOPED_TRACE("typed " + std::to_string(delay.count()) + " ms after Enter");
    TerminalSession terminal(kDecbin, explaining());
    answerTheLongestWorking(terminal);
    std::this_thread::sleep_for(delay);
    terminal.type(row.keys);
    EXPECT_EQ(terminal.waitForExit(), 0) << "decbin did not end";
    const std::string shown = terminal.shown();
    EXPECT_TRUE(shown == expected) << whereTheyPart(expected, shown);
  }
}

#if defined(LINE_EDITOR_BUILT)
using testing_support::keys::kBackspace;
using testing_support::keys::kCtrlC;
using testing_support::keys::kCtrlZ;
using testing_support::keys::kHome;
using testing_support::keys::kKillToTheEnd;
using testing_support::keys::kLeft;
using testing_support::keys::kUp;
// The modes a terminal gathers lines, echoes and sends signals with, as the tests' terminals start.
constexpr unsigned int kLineModes = ECHO | ICANON | ISIG | IEXTEN;
#endif

std::vector<KeysAhead> keysAhead() {
  std::vector<KeysAhead> rows = {{"CtrlD", kCtrlD}};
#if defined(LINE_EDITOR_BUILT)
  rows.insert(rows.end(), {{"Letter", "7\r" + kCtrlD},
                           {"Backspace", "78" + kBackspace + "\r" + kCtrlD},
                           // The answer recalled, and its last character taken back.
                           {"UpAndBackspace", kUp + kBackspace + "\r" + kCtrlD},
                           {"Left", "12" + kLeft + "3\r" + kCtrlD}});
#endif
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Terminal, KeysTypedAhead, testing::ValuesIn(keysAhead()),
                         [](const testing::TestParamInfo<KeysAhead>& test) {
                           return test.param.name;
                         });

TEST_F(KeyTypedAhead, AfterTheLastLineReachesTheShell) {
  TerminalSession shell("/bin/sh", interactiveSh());
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt));
  for (const auto delay : kDelays) {
    SCOPED_TRACE("typed " + std::to_string(delay.count()) + " ms after Ctrl-D");
    const std::size_t start = shell.screen().size();
    shell.type(kDecbin + "\r");
    ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt, start)) << shell.screen().substr(start);
    shell.type(kCtrlD);
    std::this_thread::sleep_for(delay);
    // The shell's answer, 42, is nowhere in what is typed.
    shell.type("echo $((6 * 7))\r");
    EXPECT_TRUE(shell.waitForScreenToHold("42\r\n" + kShellPrompt, start))
        << shell.screen().substr(start);
  }
  shell.type("exit\r");
  EXPECT_EQ(shell.waitForExit(), 0);
}

#if defined(LINE_EDITOR_BUILT)

// The terminal's own echo of a control key, `echo` (^C), at the `from`th byte of `screen` or
// after it, with what stands around it. A key typed at the prompt is never echoed by the terminal.
std::string echoOf(const std::string& echo, const std::string& screen, std::size_t from = 0) {
  const std::size_t at = screen.find(echo, from);
  if (at == std::string::npos) {
    return {};
  }
  return screen.substr(at > 80 ? at - 80 : 0, 160);
}

TEST_F(KeyTypedAhead, CtrlCEndsTheProgramAndLeavesTheTerminalAsItWas) {
  for (const auto delay : kDelays) {
    SCOPED_TRACE("typed " + std::to_string(delay.count()) + " ms after Enter");
    TerminalSession terminal(kDecbin, explaining());
    answerTheLongestWorking(terminal);
    std::this_thread::sleep_for(delay);
    terminal.type(kCtrlC);
    EXPECT_EQ(terminal.waitForExit(), -1);
    EXPECT_EQ(terminal.endingSignal(), SIGINT);
    EXPECT_EQ(terminal.localModes() & kLineModes, kLineModes) << "the terminal is left changed";
    EXPECT_EQ(echoOf("^C", terminal.screen()), "");
  }
}

TEST_F(KeyTypedAhead, CtrlZStopsTheProgramWhichGoesOnWhenContinued) {
  TerminalSession shell("/bin/sh", interactiveSh());
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt));
  for (const auto delay : kDelays) {
    SCOPED_TRACE("typed " + std::to_string(delay.count()) + " ms after Enter");
    const std::size_t start = shell.screen().size();
    shell.type(kDecbin + " --explain\r");
    answerTheLongestWorking(shell);
    std::this_thread::sleep_for(delay);
    shell.type(kCtrlZ);
    ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt, shell.screen().size()))
        << shell.screen().substr(start);
    EXPECT_EQ(shell.localModes() & kLineModes, kLineModes) << "decbin stopped, its modes left";
    const std::size_t continued = shell.screen().size();
    shell.type("fg\r");
    // decbin asks again: for the next answer, or for the one it was reading, whose keys the
    // terminal discarded where it had not read them when Ctrl-Z came.
    ASSERT_TRUE(shell.waitForScreenToHold(kPrompt, continued)) << shell.screen().substr(continued);
    const std::size_t answered = shell.screen().size();
    shell.type(kHome + kKillToTheEnd + "5\r");
    ASSERT_TRUE(shell.waitForScreenToHold("\r\nBinary number:  \r\n101\r\n", answered))
        << shell.screen().substr(answered);
    shell.type(kCtrlD);
    ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt, shell.screen().size()))
        << shell.screen().substr(answered);
    EXPECT_EQ(echoOf("^Z", shell.screen(), start), "");
  }
  shell.type("exit\r");
  EXPECT_EQ(shell.waitForExit(), 0);
}

#endif

}  // namespace
