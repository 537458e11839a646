#pragma once

namespace terminal {

// The terminal behind a descriptor, opened a second time for reads that never wait. The wait for
// a key and the read that takes it are two steps, and a key the wait saw may be gone by the read:
// Ctrl-Z and Ctrl-C discard every key not yet read. A read that waited then would hold back the
// stop, blocked until the line editor's next wait, until the user typed another key. The flag that
// keeps these reads from waiting belongs to this opening alone: the shell, and everything else
// that shares the terminal, still reads it as before.
//
// Where the terminal cannot be opened again, reads go through the descriptor itself.
class UnwaitedKeys {
 public:
  explicit UnwaitedKeys(int terminal);
  UnwaitedKeys(const UnwaitedKeys&) = delete;
  UnwaitedKeys& operator=(const UnwaitedKeys&) = delete;
  ~UnwaitedKeys();

  // The descriptor to read keys from: a read finds none, failing with EAGAIN, instead of waiting.
  [[nodiscard]] int descriptor() const noexcept { return opened_ >= 0 ? opened_ : terminal_; }

 private:
  int terminal_;
  int opened_;
};

}  // namespace terminal
