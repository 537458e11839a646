#include "console/dialogue.hpp"

#include <charconv>
#include <limits>

namespace console {

void Dialogue::writeDecimal(std::int64_t value) {
  char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  write({std::begin(digits), end});
}

void Dialogue::flush() {
  if (!output_.flush()) {
    throw OutputFailed{};
  }
}

void Dialogue::skipToAnswer() {
  if (!output_) {
    throw OutputFailed{};
  }
  int character = peek();
  while (isBlank(character)) {
    advance();
    character = peek();
  }
  if (character == kEnd) {
    throw InputEnded{};
  }
}

void Dialogue::discardRestOfWord() {
  for (int character = peek(); character != kEnd && !isBlank(character); character = peek()) {
    advance();
  }
}

}  // namespace console
