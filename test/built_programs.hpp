#pragma once

// The built programs the program tests run, where the build put them unless the environment says
// otherwise.
#include <string>

#include "child_process.hpp"

namespace built_programs {

inline const std::string kNumconv = testing_support::programPath("NUMCONV", NUMCONV_PATH);
inline const std::string kDecbin = testing_support::programPath("DECBIN", DECBIN_PATH);

}  // namespace built_programs
