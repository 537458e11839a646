#pragma once

#include <termios.h>

#include <array>
#include <atomic>
#include <csignal>
#include <optional>

namespace terminal {

// The handlers TerminalTakeover installs. A handler is given nothing but the signal's number, so it
// reaches the state it needs through the one static slot TerminalTakeover fills for its lifetime.
extern "C" {
void restoreTerminalAndEnd(int signal);
void restoreTerminalAndStop(int signal);
void noteResize(int signal);
}

// The terminal for as long as the line editor owns it, owned by one object. Made, it keeps the
// terminal's modes as the user had them and takes the process's signals over; destroyed, it puts
// back the modes (keys typed ahead for whoever reads next stay unread), every disposition and the
// slot the handlers read, as the program had them.
//
// The editor's own modes stay on from the first line to the last, between lines too, so every
// signal that stops or ends the program gives the user's modes back first. Ctrl-C and the other
// signals that end the program then end it as the program's own handling does. Ctrl-Z stops it
// with the default action, and on continuing puts back the modes it found and notes it, so that a
// line being edited is drawn again. A signal the program ignores stays ignored.
//
// One at a time: a second object while one lives throws std::logic_error.
class TerminalTakeover {
 public:
  // Throws std::system_error when the system refuses a change; what was changed before is put
  // back then.
  TerminalTakeover();
  TerminalTakeover(const TerminalTakeover&) = delete;
  TerminalTakeover& operator=(const TerminalTakeover&) = delete;
  ~TerminalTakeover();

  // Whether the program was stopped and continued, or the terminal resized, since the last call
  // while a line is edited.
  [[nodiscard]] bool takeContinuation() noexcept { return continued_.exchange(false); }
  [[nodiscard]] bool takeResize() noexcept { return resized_.exchange(false); }

 private:
  // A signal's action as it was found, put back when this object ends if it was replaced.
  class SavedAction {
   public:
    explicit SavedAction(int signal);
    SavedAction(const SavedAction&) = delete;
    SavedAction& operator=(const SavedAction&) = delete;
    ~SavedAction();

    void replaceWith(void (*handler)(int));
    // Replaced unless the program ignores the signal.
    void replaceUnlessIgnored(void (*handler)(int));
    [[nodiscard]] int signal() const noexcept { return signal_; }
    [[nodiscard]] const struct sigaction& found() const noexcept { return found_; }

   private:
    int signal_;
    struct sigaction found_ {};
    bool replaced_ = false;
  };

  // The signals held while a line is edited, blocked; the program's mask put back at the end.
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

 public:
  // The length of one edited line, during which Ctrl-Z and a resize wait for the moment between
  // two keys: a handler that drew or stopped the program itself would do it in the middle of
  // whatever the editor was writing. Both stay blocked but for the wait for a key, which unblocks
  // them in the same step as it starts (ppoll), so none can come between the last look at what
  // was noted and the wait; and a resize, which the program otherwise leaves alone, is noted. What
  // was noted before the line began is forgotten: the editor draws a new line at the size of the
  // moment.
  class EditedLine {
   public:
    explicit EditedLine(TerminalTakeover& terminal);
    EditedLine(const EditedLine&) = delete;
    EditedLine& operator=(const EditedLine&) = delete;
    ~EditedLine() = default;

    // Waits until `descriptor` has a byte to read (true) or a signal has come (false). Throws
    // std::system_error when the wait fails.
    [[nodiscard]] bool waitForKey(int descriptor) const;

   private:
    // Put back in the reverse order: the disposition first, then the mask, so that a signal still
    // pending meets the handling between lines.
    BlockedSignals blocked_;
    sigset_t whileWaiting_{};
    SavedAction resize_{SIGWINCH};
  };

 private:
  friend void restoreTerminalAndEnd(int signal);
  friend void restoreTerminalAndStop(int signal);
  friend void noteResize(int signal);

  // This object in the slot the handlers read, from its first member to its last.
  class SlotClaim {
   public:
    explicit SlotClaim(TerminalTakeover* owner);
    SlotClaim(const SlotClaim&) = delete;
    SlotClaim& operator=(const SlotClaim&) = delete;
    ~SlotClaim();
  };

  // Lock-free, as whatever a handler touches must be.
  static std::atomic<TerminalTakeover*> handlersOwner;
  static_assert(std::atomic<TerminalTakeover*>::is_always_lock_free);
  static_assert(std::atomic<bool>::is_always_lock_free);

  std::atomic<bool> continued_{false};
  std::atomic<bool> resized_{false};
  // The terminal's modes as the user had them; nothing to put back when they could not be read.
  const std::optional<termios> usersModes_;
  // Members are put back in the reverse order: the dispositions, then the slot.
  SlotClaim claim_{this};
  std::array<SavedAction, 4> endings_{
      {SavedAction{SIGINT}, SavedAction{SIGQUIT}, SavedAction{SIGHUP}, SavedAction{SIGTERM}}};
  SavedAction suspension_{SIGTSTP};
};

}  // namespace terminal
