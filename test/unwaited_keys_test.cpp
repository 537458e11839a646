// The terminal opened again for reads that never wait, on a pseudo-terminal of the test's own:
// a read finds the keys typed, or none at once, while the descriptor it was opened from, which
// the shell shares, still waits.
#include "terminal/unwaited_keys.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>

namespace {

// A pseudo-terminal whose keys reach a reader one by one, as in the line editor's modes.
class PseudoTerminal {
 public:
  PseudoTerminal() : keyboard_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (keyboard_ < 0 || grantpt(keyboard_) != 0 || unlockpt(keyboard_) != 0) {
      ADD_FAILURE() << "no pseudo-terminal";
      return;
    }
    screen_ = ::open(ptsname(keyboard_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios modes{};
    if (screen_ < 0 || tcgetattr(screen_, &modes) != 0) {
      ADD_FAILURE() << "the pseudo-terminal's other side does not open";
      return;
    }
    cfmakeraw(&modes);
    tcsetattr(screen_, TCSANOW, &modes);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal() {
    ::close(screen_);
    ::close(keyboard_);
  }

  // The descriptor a program reads its keys from.
  [[nodiscard]] int terminal() const { return screen_; }
  void type(const std::string& keys) const {
    ASSERT_EQ(::write(keyboard_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

 private:
  int keyboard_;
  int screen_ = -1;
};

struct ReadResult {
  ssize_t got;
  int error;
  char byte;
};

// One byte read from `descriptor`. A read that waits for a key nobody types fails the test; a key
// typed then lets it end.
ReadResult readOneByte(int descriptor, const PseudoTerminal& keyboard) {
  auto reading = std::async(std::launch::async, [descriptor] {
    ReadResult result{};
    result.got = ::read(descriptor, &result.byte, 1);
    result.error = errno;
    return result;
  });
  if (reading.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
    ADD_FAILURE() << "the read waited for a key";
    keyboard.type("x");
  }
  return reading.get();
}

TEST(UnwaitedKeys, FindNoKeyAtOnceWhereNoneIsTyped) {
  const PseudoTerminal keyboard;
  const terminal::UnwaitedKeys keys(keyboard.terminal());
  const ReadResult read = readOneByte(keys.descriptor(), keyboard);
  EXPECT_EQ(read.got, -1);
  EXPECT_EQ(read.error, EAGAIN);
}

TEST(UnwaitedKeys, ReadEachKeyTypedInTurn) {
  const PseudoTerminal keyboard;
  const terminal::UnwaitedKeys keys(keyboard.terminal());
  keyboard.type("5\r");
  // The keys are on their way through the terminal: the first read may come before them.
  pollfd typed{keys.descriptor(), POLLIN, 0};
  ASSERT_EQ(poll(&typed, 1, -1), 1);
  for (const char key : std::string("5\r")) {
    const ReadResult read = readOneByte(keys.descriptor(), keyboard);
    ASSERT_EQ(read.got, 1);
    EXPECT_EQ(read.byte, key);
  }
  EXPECT_EQ(readOneByte(keys.descriptor(), keyboard).error, EAGAIN);
}

TEST(UnwaitedKeys, LeaveTheSharedDescriptorWaiting) {
  const PseudoTerminal keyboard;
  const int flags = fcntl(keyboard.terminal(), F_GETFL);
  {
    const terminal::UnwaitedKeys keys(keyboard.terminal());
    EXPECT_NE(keys.descriptor(), keyboard.terminal());
    EXPECT_EQ(fcntl(keyboard.terminal(), F_GETFL), flags);
  }
  EXPECT_EQ(fcntl(keyboard.terminal(), F_GETFL), flags);
}

TEST(UnwaitedKeys, ReadThroughTheDescriptorItselfWhereItIsNoTerminal) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  {
    const terminal::UnwaitedKeys keys(pipeEnds[0]);
    EXPECT_EQ(keys.descriptor(), pipeEnds[0]);
  }
  EXPECT_NE(fcntl(pipeEnds[0], F_GETFD), -1) << "the pipe was closed with it";
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

}  // namespace
