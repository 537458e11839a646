#pragma once

#include "console/conversation.hpp"

namespace terminal {

// converse() on the process's standard input and output, read and written with the system's own
// calls so that each failure carries its reason; through the line editor where it serves.
int converseOnStandardStreams(const console::Program& program, const console::Options& options);

}  // namespace terminal
