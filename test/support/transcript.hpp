#pragma once

// Whole conversations, compared byte for byte: what a user types, and all a program writes back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "console/conversation.hpp"
#include "working_lines.hpp"

namespace testing_support {

struct Transcript {
  const char* name;
  std::string input;
  std::string output;  // everything after the banner
};

// Runs `program` with `options` on the transcript's input; it must write `banner` and then
// exactly the transcript's output, report no error and end with status 0.
inline void expectTranscript(const console::Program& program, std::string_view banner,
                             const Transcript& transcript, const console::Options& options = {}) {
  std::istringstream input(transcript.input);
  std::ostringstream output;
  std::ostringstream errors;
  EXPECT_EQ(console::converse(program, options, input, output, errors), 0);
  EXPECT_EQ(output.str(), std::string(banner) + transcript.output);
  EXPECT_EQ(errors.str(), "");
}

}  // namespace testing_support
