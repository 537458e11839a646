// Preloaded into a program (LD_PRELOAD) by the tests of a key or a signal that comes between two
// steps of the line editor, where a gap of some microseconds would make them a matter of luck: it
// widens the gap, once. KEY_GAP names the step held back:
//
//   read  the first read of a terminal, whose key the wait for a key has just seen
//   wait  the first wait for a key (ppoll of a terminal) after a key has been read
//
// and KEY_GAP_NOTICE a file made when the gap begins, for the test to wait for before it sends
// the signal. The step goes on once a signal the editor holds back (Ctrl-Z's, a resize's) is
// pending or a handler has run, or after ten seconds, so that a program never hangs here.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {

enum class Step { none, read, wait };

Step heldStep() {
  const char* step = std::getenv("KEY_GAP");
  if (step == nullptr) {
    return Step::none;
  }
  return std::string_view(step) == "read"   ? Step::read
         : std::string_view(step) == "wait" ? Step::wait
                                            : Step::none;
}

bool keyRead = false;
bool gapTaken = false;

// Whether `descriptor` is a terminal; errno as it was.
bool isTerminal(int descriptor) {
  const int kept = errno;
  const bool terminal = isatty(descriptor) == 1;
  errno = kept;
  return terminal;
}

bool heldSignalPending() {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, SIGTSTP) == 1 || sigismember(&pending, SIGWINCH) == 1;
}

void holdBack() {
  gapTaken = true;
  const int kept = errno;
  if (const char* notice = std::getenv("KEY_GAP_NOTICE")) {
    const int file = open(notice, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0) {
      close(file);
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!heldSignalPending() && std::chrono::steady_clock::now() < deadline) {
    const timespec slice{0, 1000000};
    // Ended early only by a handler: the signal was not held back.
    if (nanosleep(&slice, nullptr) != 0 && errno == EINTR) {
      break;
    }
  }
  errno = kept;
}

template <typename Function>
Function following(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The parameters are named as the C library's declarations name them, with reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)

extern "C" ssize_t read(int __fd, void* __buf, size_t __nbytes) {
  static const auto systemsRead = following<ssize_t (*)(int, void*, size_t)>("read");
  const bool terminal = isTerminal(__fd);
  if (terminal && !gapTaken && heldStep() == Step::read) {
    holdBack();
  }
  const ssize_t got = systemsRead(__fd, __buf, __nbytes);
  keyRead = keyRead || (terminal && got > 0);
  return got;
}

extern "C" int ppoll(pollfd* __fds, nfds_t __nfds, const timespec* __timeout,
                     const sigset_t* __ss) {
  static const auto systemsPpoll =
      following<int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*)>("ppoll");
  if (keyRead && !gapTaken && heldStep() == Step::wait && __nfds > 0 && isTerminal(__fds[0].fd)) {
    holdBack();
  }
  return systemsPpoll(__fds, __nfds, __timeout, __ss);
}

// NOLINTEND(bugprone-reserved-identifier)
