#pragma once

// The working --explain writes, read back: a whole conversation's output, each answer's line with
// the working after it, and the lines in parts.
#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/conversation.hpp"

namespace testing_support {

// All `program` writes on `answers`, with or without --explain.
inline std::string conversation(const console::Program& program, const std::string& answers,
                                bool explain) {
  std::istringstream input(answers);
  std::ostringstream output;
  std::ostringstream errors;
  EXPECT_EQ(console::converse(program, {.explain = explain}, input, output, errors), 0);
  return output.str();
}

// An answer's line, and the working after it without the four blanks that begin each line.
struct ExplainedAnswer {
  std::string answerLine;
  std::vector<std::string> working;
};

inline std::vector<ExplainedAnswer> explainedAnswers(const std::string& output) {
  std::vector<ExplainedAnswer> answers;
  std::istringstream lines(output);
  std::string previous;
  bool inWorking = false;
  for (std::string line; std::getline(lines, line); previous = line) {
    const bool isWorking = line.starts_with("    ");
    if (isWorking && !inWorking) {
      answers.push_back({previous, {}});
    }
    if (isWorking) {
      answers.back().working.push_back(line.substr(4));
    }
    inWorking = isWorking;
  }
  return answers;
}

// "D / B = Q remainder R", in parts.
struct Division {
  std::string dividend;
  std::string divisor;
  std::string quotient;
  std::string remainder;
};

inline std::optional<Division> divisionIn(std::string_view line) {
  const std::size_t slash = line.find(" / ");
  const std::size_t equals = line.find(" = ");
  const std::size_t remainder = line.find(" remainder ");
  if (slash == std::string_view::npos || equals == std::string_view::npos ||
      remainder == std::string_view::npos || !(slash < equals && equals < remainder)) {
    return std::nullopt;
  }
  return Division{std::string(line.substr(0, slash)),
                  std::string(line.substr(slash + 3, equals - slash - 3)),
                  std::string(line.substr(equals + 3, remainder - equals - 3)),
                  std::string(line.substr(remainder + 11))};
}

// The whole number `text` is; the test fails where it is none.
inline std::int64_t integerIn(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(failure == std::errc{} && end == text.data() + text.size()) << text;
  return value;
}

}  // namespace testing_support
