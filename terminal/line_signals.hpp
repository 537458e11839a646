#pragma once

#include <termios.h>

#include <array>
#include <atomic>
#include <csignal>
#include <optional>

namespace terminal {

// The handlers LineSignals installs. A handler is given nothing but the signal's number, so it
// reaches the state it needs through the one static slot LineSignals fills for its lifetime.
extern "C" {
void noteLineSignal(int signal);
void restoreTerminalAndEnd(int signal);
}

// The process's signals while one line is edited, owned by one object: made, it takes them over;
// destroyed, it puts back every disposition, the signal mask and the slot the handlers read, as
// the program had them, so a signal between lines meets the program's own handling.
//
// Ctrl-Z and a resized terminal are handled by the program alone then, and only noted: a handler
// that drew or changed the terminal itself would do it in the middle of whatever the editor was
// writing, so a noted signal waits for the moment between two keys. Both stay blocked but for the
// wait for a key, which unblocks them in the same step as it starts (ppoll), so none can come
// between the last look at what was noted and the wait.
//
// Ctrl-C and the other signals that end the program put the terminal's modes back first, then
// end it as the program's own handling does. A signal the program ignores stays ignored.
//
// One line is edited at a time: a second object while one lives throws std::logic_error.
class LineSignals {
 public:
  // Throws std::system_error when the system refuses a change; what was changed before is put
  // back then.
  LineSignals();
  LineSignals(const LineSignals&) = delete;
  LineSignals& operator=(const LineSignals&) = delete;
  ~LineSignals() = default;

  // Whether Ctrl-Z, or a resize, came since the last call.
  [[nodiscard]] bool takeSuspension() noexcept { return suspensionAsked_.exchange(false); }
  [[nodiscard]] bool takeResize() noexcept { return resized_.exchange(false); }

  // Waits until `descriptor` has a byte to read (true) or a noted signal has come (false). Throws
  // std::system_error when the wait fails.
  [[nodiscard]] bool waitForKey(int descriptor) const;

  // Stops the program as Ctrl-Z does without an editor, and returns once it is continued. Throws
  // std::system_error when the system refuses a step.
  static void suspend();

 private:
  friend void noteLineSignal(int signal);
  friend void restoreTerminalAndEnd(int signal);

  // A signal's action as it was found, put back when this object ends if it was replaced.
  class SavedAction {
   public:
    explicit SavedAction(int signal);
    SavedAction(const SavedAction&) = delete;
    SavedAction& operator=(const SavedAction&) = delete;
    ~SavedAction();

    void replaceWith(void (*handler)(int));
    [[nodiscard]] int signal() const noexcept { return signal_; }
    [[nodiscard]] const struct sigaction& found() const noexcept { return found_; }

   private:
    int signal_;
    struct sigaction found_ {};
    bool replaced_ = false;
  };

  // The signals owned while a line is edited, blocked; the program's mask put back at the end.
  class BlockedSignals {
   public:
    BlockedSignals();
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;
    ~BlockedSignals();

    [[nodiscard]] const sigset_t& programsMask() const noexcept { return programsMask_; }

   private:
    sigset_t programsMask_{};
  };

  // This object in the slot the handlers read, from its first member to its last.
  class SlotClaim {
   public:
    explicit SlotClaim(LineSignals* owner);
    SlotClaim(const SlotClaim&) = delete;
    SlotClaim& operator=(const SlotClaim&) = delete;
    ~SlotClaim();
  };

  // Lock-free, as whatever a handler touches must be.
  static std::atomic<LineSignals*> handlersOwner;
  static_assert(std::atomic<LineSignals*>::is_always_lock_free);
  static_assert(std::atomic<bool>::is_always_lock_free);

  std::atomic<bool> suspensionAsked_{false};
  std::atomic<bool> resized_{false};
  // The terminal's modes before the editor took it over; nothing to put back when they could not
  // be read.
  std::optional<termios> modesBeforeEditing_;
  // Members are put back in the reverse order: the dispositions first, then the mask, so that a
  // signal still pending meets the program's own handling; the slot last.
  SlotClaim claim_{this};
  BlockedSignals blocked_;
  sigset_t whileWaiting_{};
  std::array<SavedAction, 2> noted_{{SavedAction{SIGTSTP}, SavedAction{SIGWINCH}}};
  std::array<SavedAction, 4> endings_{
      {SavedAction{SIGINT}, SavedAction{SIGQUIT}, SavedAction{SIGHUP}, SavedAction{SIGTERM}}};
};

}  // namespace terminal
