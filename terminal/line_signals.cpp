#include "terminal/line_signals.hpp"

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

}  // namespace

std::atomic<LineSignals*> LineSignals::handlersOwner{nullptr};

extern "C" void noteLineSignal(int signal) {
  LineSignals* const owner = LineSignals::handlersOwner.load();
  if (owner == nullptr) {
    return;
  }
  (signal == SIGTSTP ? owner->suspensionAsked_ : owner->resized_).store(true);
}

extern "C" void restoreTerminalAndEnd(int signal) {
  const LineSignals* const owner = LineSignals::handlersOwner.load();
  bool programsHandling = false;
  if (owner != nullptr) {
    if (owner->modesBeforeEditing_) {
      // Whether the terminal took them back or not, the program ends as asked.
      tcsetattr(STDIN_FILENO, TCSANOW, &*owner->modesBeforeEditing_);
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

LineSignals::SavedAction::SavedAction(int signal) : signal_(signal) {
  throwIfFailed(sigaction(signal, nullptr, &found_), "sigaction");
}

LineSignals::SavedAction::~SavedAction() {
  if (replaced_) {
    stopIfFailed(sigaction(signal_, &found_, nullptr));
  }
}

void LineSignals::SavedAction::replaceWith(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  throwIfFailed(sigemptyset(&action.sa_mask), "sigemptyset");
  throwIfFailed(sigaction(signal_, &action, nullptr), "sigaction");
  replaced_ = true;
}

LineSignals::BlockedSignals::BlockedSignals() {
  sigset_t owned;
  throwIfFailed(sigemptyset(&owned), "sigemptyset");
  throwIfFailed(sigaddset(&owned, SIGTSTP), "sigaddset");
  throwIfFailed(sigaddset(&owned, SIGWINCH), "sigaddset");
  throwIfFailed(sigprocmask(SIG_BLOCK, &owned, &programsMask_), "sigprocmask");
}

LineSignals::BlockedSignals::~BlockedSignals() {
  stopIfFailed(sigprocmask(SIG_SETMASK, &programsMask_, nullptr));
}

LineSignals::SlotClaim::SlotClaim(LineSignals* owner) {
  LineSignals* vacant = nullptr;
  if (!handlersOwner.compare_exchange_strong(vacant, owner)) {
    throw std::logic_error("the signals of one line are owned already");
  }
}

LineSignals::SlotClaim::~SlotClaim() {
  handlersOwner.store(nullptr);
}

LineSignals::LineSignals()
    : modesBeforeEditing_(modesOf(STDIN_FILENO)), whileWaiting_(blocked_.programsMask()) {
  for (auto& noted : noted_) {
    throwIfFailed(sigdelset(&whileWaiting_, noted.signal()), "sigdelset");
    noted.replaceWith(noteLineSignal);
  }
  for (auto& ending : endings_) {
    if (ending.found().sa_handler != SIG_IGN) {
      ending.replaceWith(restoreTerminalAndEnd);
    }
  }
}

bool LineSignals::waitForKey(int descriptor) const {
  pollfd key{descriptor, POLLIN, 0};
  if (ppoll(&key, 1, nullptr, &whileWaiting_) >= 0) {
    return true;
  }
  if (errno != EINTR) {
    throw std::system_error(errno, std::generic_category(), "ppoll");
  }
  return false;
}

void LineSignals::suspend() {
  SavedAction ours(SIGTSTP);
  ours.replaceWith(SIG_DFL);
  throwIfFailed(kill(getpid(), SIGTSTP), "kill");
  sigset_t suspension;
  throwIfFailed(sigemptyset(&suspension), "sigemptyset");
  throwIfFailed(sigaddset(&suspension, SIGTSTP), "sigaddset");
  // The stop, held back until now, happens here.
  throwIfFailed(sigprocmask(SIG_UNBLOCK, &suspension, nullptr), "sigprocmask");
  throwIfFailed(sigprocmask(SIG_BLOCK, &suspension, nullptr), "sigprocmask");
}

}  // namespace terminal
