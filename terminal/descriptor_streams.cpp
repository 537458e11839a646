/*
 * Moves bytes between a file descriptor and the stream buffers, repeating interrupted calls and
 * throwing on other failures. underflow() refills the whole buffer with one successful read, while
 * xsputn() loops until all its text is written.
 */
#include "terminal/descriptor_streams.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <system_error>

namespace terminal {
namespace {

// A count for one read or write call; on Windows those take an unsigned int.
unsigned int callCount(std::size_t count) {
  return static_cast<unsigned int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

}  // namespace

DescriptorInput::int_type DescriptorInput::underflow() {
  ssize_t got = 0;
  do {
    got = ::read(descriptor_, buffer_.data(), callCount(buffer_.size()));
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    throw std::system_error(errno, std::generic_category(), "read");
  }
  if (got == 0) {
    return traits_type::eof();
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  // to_int_type keeps a byte of 0xFF distinct from eof().
  return traits_type::to_int_type(buffer_.front());
}

std::streamsize DescriptorOutput::xsputn(const char_type* text, std::streamsize count) {
  std::streamsize written = 0;
  while (written < count) {
    const ssize_t put =
        ::write(descriptor_, text + written, callCount(static_cast<std::size_t>(count - written)));
    if (put < 0 && errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), "write");
    }
    // A write may take part of the text: after 3 of 10 bytes the next call offers the remaining 7.
    // An interrupted one adds nothing.
    written += put < 0 ? 0 : put;
  }
  return written;
}

}  // namespace terminal
