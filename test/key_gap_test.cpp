// A signal that comes in the gap between two steps of decbin's line editor: between the wait that
// saw a key and the read that takes it, and between the last look at what was noted and the next
// wait. The gap lasts some microseconds; test/support/key_gap.cpp, preloaded, holds the step after
// it back until the signal has come, so that every run meets it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "built_programs.hpp"
#include "child_process.hpp"
#include "decbin_transcripts.hpp"
#include "interactive_shell.hpp"
#include "temporary_folder.hpp"
#include "terminal_keys.hpp"

namespace {

using decbin_transcripts::answerThenPrompt;
using decbin_transcripts::kPrompt;
using testing_support::TerminalSession;
using testing_support::withCrLf;

using built_programs::kDecbin;
using testing_support::kShellPrompt;
using testing_support::keys::kCtrlD;
using testing_support::keys::kCtrlZ;

// The settings that preload the library holding back `step`, which makes `notice` when it does.
// The address sanitizer's runtime wants to be the first library loaded, and is told to let this
// one come first: it still sees every read the program makes, after the library.
std::vector<std::string> gapAt(const std::string& step, const std::string& notice) {
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  return {std::string("LD_PRELOAD=") + KEY_GAP_LIBRARY, "KEY_GAP=" + step,
          "KEY_GAP_NOTICE=" + notice,
          "ASAN_OPTIONS=" + std::string(sanitizerOptions != nullptr ? sanitizerOptions : "") +
              ":verify_asan_link_order=0"};
}

bool waitForFile(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Ctrl-Z discards the key the wait saw: the read that comes after it finds nothing, and must
// neither wait for another key, nor fail, nor take it for the end of the input.
TEST(KeyGap, CtrlZBeforeTheKeyIsReadStopsTheProgramAtOnce) {
  const testing_support::TemporaryFolder folder;
  const std::string notice = folder / "gap";
  TerminalSession shell("/bin/bash", testing_support::interactiveBash());
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt));
  std::string command;
  for (const std::string& setting : gapAt("read", notice)) {
    command += setting + " ";
  }
  shell.type(command + kDecbin + "\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt)) << shell.screen();
  shell.type("5");
  ASSERT_TRUE(waitForFile(notice));
  shell.type(kCtrlZ);
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt)) << shell.screen();
  EXPECT_NE(shell.screen().find("Stopped"), std::string::npos) << shell.screen();
  shell.type("fg\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(kPrompt)) << shell.screen();
  shell.type("3\r");
  ASSERT_TRUE(shell.waitForScreenToEndWith(withCrLf(answerThenPrompt("11")))) << shell.screen();
  shell.type(kCtrlD);
  ASSERT_TRUE(shell.waitForScreenToEndWith(kShellPrompt)) << shell.screen();
  const std::size_t from = shell.screen().size();
  shell.type("echo status $?\r");
  ASSERT_TRUE(shell.waitForScreenToHold("status 0\r\n", from)) << shell.screen();
  shell.type("exit\r");
  EXPECT_EQ(shell.waitForExit(), 0);
}

// A resize noted after the last look at what was noted must end the wait that follows.
TEST(KeyGap, ResizeBeforeTheWaitForAKeyIsRedrawnAtOnce) {
  const testing_support::TemporaryFolder folder;
  const std::string notice = folder / "gap";
  TerminalSession::Setup setup;
  setup.environment = gapAt("wait", notice);
  TerminalSession terminal(kDecbin, setup);
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt));
  terminal.type("1");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "1"));
  ASSERT_TRUE(waitForFile(notice));
  terminal.resize(30);
  const std::size_t from = terminal.screen().size();
  ASSERT_TRUE(terminal.waitForScreenToEndWith(kPrompt + "1", from)) << terminal.screen();
  terminal.type("2\r");
  ASSERT_TRUE(terminal.waitForScreenToEndWith(withCrLf(answerThenPrompt("1100"))))
      << terminal.screen();
  terminal.type(kCtrlD);
  EXPECT_EQ(terminal.waitForExit(), 0) << terminal.screen();
}

}  // namespace
