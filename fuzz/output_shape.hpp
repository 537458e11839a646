#pragma once

#include <string_view>

namespace fuzzing {

// Walks through a program's output, aborting with a message at the first thing out of place.
class OutputShape {
 public:
  explicit OutputShape(std::string_view output) : rest_(output) {}

  // Aborts unless the output goes on with `text`, and moves past it.
  void expect(std::string_view text);
  // Moves past `text` if the output goes on with it.
  bool accept(std::string_view text);
  // True when all that is left is the closing line break written at the end of the input.
  [[nodiscard]] bool atClosingLineBreak() const { return rest_ == "\n"; }
  // Moves past the longest run of characters from `allowed` and returns it.
  std::string_view takeRun(std::string_view allowed);
  // Moves past a decimal integer, with an optional minus sign, and returns its value.
  long long takeInteger();

  [[noreturn]] void fail(std::string_view what) const;

 private:
  std::string_view rest_;
};

}  // namespace fuzzing
