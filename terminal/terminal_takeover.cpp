#include "terminal/terminal_takeover.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace terminal {
namespace {

void throwIfFailed(int result, const char* call) {
  if (result != 0) {
    throw std::system_error(errno, std::generic_category(), call);
  }
}

// Putting back what the system itself handed out fails only for a signal number it does not
// know; were it to fail, the program's handling of its signals would be unknown, and going on
// could leave the user's terminal in the editor's modes. Destructors cannot report it otherwise.
void stopIfFailed(int result) noexcept {
  if (result != 0) {
    std::abort();
  }
}

std::optional<termios> modesOf(int descriptor) {
  termios modes{};
  if (tcgetattr(descriptor, &modes) != 0) {
    return std::nullopt;
  }
  return modes;
}

// The errno of the code a handler interrupted, kept across the calls the handler makes.
class KeptErrno {
 public:
  KeptErrno() noexcept : value_(errno) {}
  KeptErrno(const KeptErrno&) = delete;
  KeptErrno& operator=(const KeptErrno&) = delete;
  ~KeptErrno() { errno = value_; }

 private:
  int value_;
};

}  // namespace

std::atomic<TerminalTakeover*> TerminalTakeover::handlersOwner{nullptr};

extern "C" void restoreTerminalAndEnd(int signal) {
  const KeptErrno kept;
  const TerminalTakeover* const owner = TerminalTakeover::handlersOwner.load();
  bool programsHandling = false;
  if (owner != nullptr) {
    if (owner->usersModes_) {
      // Whether the terminal took them back or not, the program ends as asked.
      tcsetattr(STDIN_FILENO, TCSANOW, &*owner->usersModes_);
    }
    for (const auto& ending : owner->endings_) {
      if (ending.signal() == signal) {
        programsHandling = sigaction(signal, &ending.found(), nullptr) == 0;
      }
    }
  }
  if (!programsHandling) {
    // This handler must not meet the signal again: the default action ends the program too.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, nullptr);
  }
  // Blocked until this handler returns, then handled as the program handles it.
  kill(getpid(), signal);
}

// Every call here is one a handler may make. Where one is refused, the program still stops and goes
// on as well as it can: a handler has nobody to report to.
extern "C" void restoreTerminalAndStop(int /*signal*/) {
  const KeptErrno kept;
  TerminalTakeover* const owner = TerminalTakeover::handlersOwner.load();
  const std::optional<termios> found = modesOf(STDIN_FILENO);
  if (owner != nullptr && owner->usersModes_) {
    tcsetattr(STDIN_FILENO, TCSANOW, &*owner->usersModes_);
  }
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  struct sigaction ours {};
  sigaction(SIGTSTP, &byDefault, &ours);
  kill(getpid(), SIGTSTP);
  sigset_t suspension;
  sigemptyset(&suspension);
  sigaddset(&suspension, SIGTSTP);
  sigset_t handlersMask;
  // The stop, held back until now, happens here.
  sigprocmask(SIG_UNBLOCK, &suspension, &handlersMask);
  sigprocmask(SIG_SETMASK, &handlersMask, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  if (found) {
    tcsetattr(STDIN_FILENO, TCSANOW, &*found);
  }
  if (owner != nullptr) {
    owner->continued_.store(true);
  }
}

extern "C" void noteResize(int /*signal*/) {
  TerminalTakeover* const owner = TerminalTakeover::handlersOwner.load();
  if (owner != nullptr) {
    owner->resized_.store(true);
  }
}

TerminalTakeover::SavedAction::SavedAction(int signal) : signal_(signal) {
  throwIfFailed(sigaction(signal, nullptr, &found_), "sigaction");
}

TerminalTakeover::SavedAction::~SavedAction() {
  if (replaced_) {
    stopIfFailed(sigaction(signal_, &found_, nullptr));
  }
}

void TerminalTakeover::SavedAction::replaceWith(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // A handler that returns lets the call it interrupted go on: a write between two lines is
  // never cut short by Ctrl-Z. The wait for a key is ended all the same (ppoll is never resumed).
  action.sa_flags = SA_RESTART;
  throwIfFailed(sigemptyset(&action.sa_mask), "sigemptyset");
  throwIfFailed(sigaction(signal_, &action, nullptr), "sigaction");
  replaced_ = true;
}

void TerminalTakeover::SavedAction::replaceUnlessIgnored(void (*handler)(int)) {
  if (found_.sa_handler != SIG_IGN) {
    replaceWith(handler);
  }
}

TerminalTakeover::BlockedSignals::BlockedSignals() {
  sigset_t held;
  throwIfFailed(sigemptyset(&held), "sigemptyset");
  throwIfFailed(sigaddset(&held, SIGTSTP), "sigaddset");
  throwIfFailed(sigaddset(&held, SIGWINCH), "sigaddset");
  throwIfFailed(sigprocmask(SIG_BLOCK, &held, &programsMask_), "sigprocmask");
}

TerminalTakeover::BlockedSignals::~BlockedSignals() {
  stopIfFailed(sigprocmask(SIG_SETMASK, &programsMask_, nullptr));
}

TerminalTakeover::SlotClaim::SlotClaim(TerminalTakeover* owner) {
  TerminalTakeover* vacant = nullptr;
  if (!handlersOwner.compare_exchange_strong(vacant, owner)) {
    throw std::logic_error("the terminal is taken over already");
  }
}

TerminalTakeover::SlotClaim::~SlotClaim() {
  handlersOwner.store(nullptr);
}

TerminalTakeover::TerminalTakeover() : usersModes_(modesOf(STDIN_FILENO)) {
  for (auto& ending : endings_) {
    ending.replaceUnlessIgnored(restoreTerminalAndEnd);
  }
  suspension_.replaceUnlessIgnored(restoreTerminalAndStop);
}

TerminalTakeover::~TerminalTakeover() {
  if (usersModes_) {
    // Once everything written has reached the terminal, as the modes it was written in ask; a
    // terminal that refuses them now cannot be helped, and nobody is left to tell.
    tcsetattr(STDIN_FILENO, TCSADRAIN, &*usersModes_);
  }
}

TerminalTakeover::EditedLine::EditedLine(TerminalTakeover& terminal)
    : whileWaiting_(blocked_.programsMask()) {
  throwIfFailed(sigdelset(&whileWaiting_, SIGTSTP), "sigdelset");
  throwIfFailed(sigdelset(&whileWaiting_, SIGWINCH), "sigdelset");
  resize_.replaceWith(noteResize);
  terminal.continued_.store(false);
  terminal.resized_.store(false);
}

bool TerminalTakeover::EditedLine::waitForKey(int descriptor) const {
  pollfd key{descriptor, POLLIN, 0};
  if (ppoll(&key, 1, nullptr, &whileWaiting_) >= 0) {
    return true;
  }
  if (errno != EINTR) {
    throw std::system_error(errno, std::generic_category(), "ppoll");
  }
  return false;
}

}  // namespace terminal
