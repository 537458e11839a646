/*
 * Runs console::converse on a scripted input and returns its status with everything it wrote;
 * practise wraps a string of answers for practiseOn, which takes any input stream, such as one
 * that fails.
 */
#pragma once

// A practice session of either program, held in-process on string streams.
#include <istream>
#include <sstream>
#include <string>

#include "console/conversation.hpp"

namespace practice_session {

struct Session {
  int status;
  std::string output;
  std::string errors;
};

inline Session practiseOn(const console::Program& program, std::istream& input,
                          const console::PracticeOptions& practice) {
  // Separate buffers, so a test can tell error messages from the transcript.
  std::ostringstream output;
  std::ostringstream errors;
  const int status = console::converse(program, {.practice = practice}, input, output, errors);
  return {status, output.str(), errors.str()};
}

inline Session practise(const console::Program& program, const console::PracticeOptions& practice,
                        const std::string& answers) {
  std::istringstream input(answers);
  return practiseOn(program, input, practice);
}

}  // namespace practice_session
