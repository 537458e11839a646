#include "terminal/unwaited_keys.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace terminal {
namespace {

int openAgain(int terminal) {
  std::array<char, PATH_MAX> path{};
  if (ttyname_r(terminal, path.data(), path.size()) != 0) {
    return -1;
  }
  // The terminal is opened for reading keys only: never as the process's controlling terminal.
  return ::open(path.data(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

UnwaitedKeys::UnwaitedKeys(int terminal) : terminal_(terminal), opened_(openAgain(terminal)) {}

UnwaitedKeys::~UnwaitedKeys() {
  if (opened_ >= 0) {
    ::close(opened_);
  }
}

}  // namespace terminal
