#pragma once

// The lines of working that --explain adds to a dialogue.
#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

// `text` without the lines of working that --explain adds: those that begin with four blanks.
inline std::string withoutWorking(std::string_view text) {
  std::string kept;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    const std::size_t lineBreak = text.find('\n', lineStart);
    const std::size_t lineEnd = lineBreak == std::string::npos ? text.size() : lineBreak + 1;
    if (text.compare(lineStart, 4, "    ") != 0) {
      kept.append(text, lineStart, lineEnd - lineStart);
    }
    lineStart = lineEnd;
  }
  return kept;
}

}  // namespace testing_support
