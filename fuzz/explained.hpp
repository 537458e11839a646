#pragma once

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "console/conversation.hpp"
#include "working_lines.hpp"

namespace fuzzing {

// Runs `program` on `input` with --explain and aborts unless it ends as it did without the option
// and, its lines of working dropped, writes `plain`, what it wrote then.
inline void checkExplained(const console::Program& program, const std::string& input,
                           int plainStatus, std::string_view plain) {
  std::istringstream explainedInput(input);
  std::ostringstream output;
  std::ostringstream errors;
  const int status = console::converse(program, {.explain = true}, explainedInput, output, errors);
  if (status != plainStatus || !errors.str().empty() ||
      testing_support::withoutWorking(output.str()) != plain) {
    std::cerr << "with --explain, status " << status << " and without the working:\n"
              << testing_support::withoutWorking(output.str()) << "\nwithout it:\n"
              << plain << '\n';
    std::abort();
  }
}

}  // namespace fuzzing
