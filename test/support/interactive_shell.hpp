#pragma once

// A shell a person works in at a terminal, starting the programs as a user does.
#include <string>
#include <utility>
#include <vector>

#include "child_process.hpp"

namespace testing_support {

// The prompt of the tests' shells, waited for to know that the shell is ready for a command.
inline const std::string kShellPrompt = "$ ";

// An interactive bash with job control, where Ctrl-Z stops a program and `fg` continues it, and
// none of the user's settings; `blockedSignals` blocked in it, as by its parent.
inline TerminalSession::Setup interactiveBash(std::vector<int> blockedSignals = {}) {
  TerminalSession::Setup setup;
  setup.arguments = {"--norc", "--noprofile", "-i"};
  setup.environment = {"PS1=" + kShellPrompt};
  setup.blockedSignals = std::move(blockedSignals);
  return setup;
}

}  // namespace testing_support
