/*
 * Checks text from front to back by shrinking a view of what is left. A match is cut off the front
 * and a mismatch leaves the view whole, so fail() can show where the walk stopped.
 */
#include "output_shape.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void OutputShape::expect(std::string_view text) {
  if (!accept(text)) {
    fail(text);
  }
}

bool OutputShape::accept(std::string_view text) {
  if (!rest_.starts_with(text)) {
    return false;
  }
  rest_.remove_prefix(text.size());
  return true;
}

std::string_view OutputShape::takeRun(std::string_view allowed) {
  const std::string_view run = rest_.substr(0, rest_.find_first_not_of(allowed));
  rest_.remove_prefix(run.size());
  return run;
}

long long OutputShape::takeInteger() {
  long long value = 0;
  // A leading plus sign or blank, or a value too large for long long, is an error.
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  if (error != std::errc{}) {
    fail("an integer");
  }
  rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
  return value;
}

void OutputShape::fail(std::string_view what) const {
  // The precisions bound both views, which need not end in a null character.
  std::fprintf(stderr, "output out of shape: expected %.*s, found \"%.*s\"\n",
               static_cast<int>(what.size()), what.data(),
               static_cast<int>(rest_.substr(0, 200).size()), rest_.data());
  std::abort();
}

}  // namespace fuzzing
