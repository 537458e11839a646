#pragma once

#include <array>
#include <streambuf>

namespace terminal {

// Stream buffers on a file descriptor, read and written with the system's own calls.
//
// A call that fails throws std::system_error carrying the errno it left, taken the moment the
// call returned, so the reason shown to the user is the one that belongs to it. An interrupted
// call is simply made again.

// Reads in large blocks: one system call serves many answers.
class DescriptorInput : public std::streambuf {
 public:
  explicit DescriptorInput(int descriptor) noexcept : descriptor_(descriptor) {}

 protected:
  int_type underflow() override;

 private:
  int descriptor_;
  std::array<char, 65536> buffer_;
};

// Keeps no buffer of its own: whoever writes to it gathers text into large pieces first and
// writes them whole, never a character at a time.
class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int descriptor) noexcept : descriptor_(descriptor) {}

 protected:
  std::streamsize xsputn(const char_type* text, std::streamsize count) override;

 private:
  int descriptor_;
};

}  // namespace terminal
