#pragma once

#include <optional>

#include "console/conversation.hpp"

namespace terminal {

// converse() with answers read through a line editor (libedit), when standard input and standard
// output are both terminals: the line being typed can be edited, and Up and Down recall the
// answers given earlier in this run (kept in memory only). Each prompt is handed to the editor,
// which shows it and redraws it while the line is edited; everything else is written as it is
// without the editor. Nothing when either stream is not a terminal, or when the editor cannot be
// set up: the plain reading path serves then.
std::optional<int> converseThroughLineEditor(const console::Program& program,
                                             const console::Options& options);

}  // namespace terminal
