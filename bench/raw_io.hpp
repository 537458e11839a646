#pragma once

// Input and output with nothing but read(2) and write(2), for the floors the programs are
// measured against.
#include <unistd.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace bench {

inline std::string readAllInput() {
  std::string input;
  char chunk[65536];
  for (ssize_t got; (got = read(STDIN_FILENO, chunk, sizeof chunk)) > 0;) {
    input.append(chunk, static_cast<std::size_t>(got));
  }
  return input;
}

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
      const ssize_t put = write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
      if (put <= 0) {
        break;
      }
      done += static_cast<std::size_t>(put);
    }
    pending_.clear();
  }

  std::string pending_;
};

// Where the next answer starts, or npos when only blanks are left.
inline std::size_t nextAnswer(const std::string& input, std::size_t position) {
  return input.find_first_not_of(" \n", position);
}

}  // namespace bench
