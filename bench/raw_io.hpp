#pragma once

// Input and output with nothing but read(2) and write(2), for the floors the programs are
// measured against.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace bench {

// Standard input read in large pieces, word by word. Words are answers, a few dozen characters
// at the most.
class RawInput {
 public:
  // The next word, or an empty one at the end of the input.
  std::string_view nextAnswer() {
    for (;;) {
      while (start_ < length_ && isBlank(buffer_[start_])) {
        ++start_;
      }
      std::size_t end = start_;
      while (end < length_ && !isBlank(buffer_[end])) {
        ++end;
      }
      if (end < length_ || (ended_ && end > start_)) {
        const std::string_view answer(buffer_.data() + start_, end - start_);
        start_ = end;
        return answer;
      }
      if (ended_) {
        return {};
      }
      receiveMore();
    }
  }

 private:
  static bool isBlank(char character) { return character == ' ' || character == '\n'; }

  void receiveMore() {
    std::memmove(buffer_.data(), buffer_.data() + start_, length_ - start_);
    length_ -= start_;
    start_ = 0;
    const ssize_t got = read(STDIN_FILENO, buffer_.data() + length_, buffer_.size() - length_);
    ended_ = got <= 0;
    length_ += ended_ ? 0 : static_cast<std::size_t>(got);
  }

  std::array<char, 65536> buffer_{};
  std::size_t start_ = 0;
  std::size_t length_ = 0;
  bool ended_ = false;
};

class RawOutput {
 public:
  ~RawOutput() { writeOut(); }

  void put(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= 65536) {
      writeOut();
    }
  }

 private:
  void writeOut() {
    for (std::size_t done = 0; done < pending_.size();) {
      const ssize_t written = write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
      if (written <= 0) {
        break;
      }
      done += static_cast<std::size_t>(written);
    }
    pending_.clear();
  }

  std::string pending_;
};

}  // namespace bench
