#include "terminal/line_editor.hpp"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "terminal/edited_input.hpp"
#include "terminal/key_reader.hpp"
#include "terminal/terminal_output.hpp"
#include "terminal/terminal_takeover.hpp"

namespace terminal {

std::optional<int> converseThroughLineEditor(const console::Program& program,
                                             const console::Options& options) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0 || !setProcessLocaleForKeys()) {
    return std::nullopt;
  }
  // Made first: it reads the user's modes before the editor changes them, and it gives them back
  // after the editor has ended.
  std::optional<TerminalTakeover> terminal;
  try {
    terminal.emplace();
  } catch (const std::system_error&) {
    // The signals cannot be handled as the editor needs: the plain reading path serves.
    return std::nullopt;
  }
  const std::string name(program.name);
  TerminalOutput screen(stdout);
  EditedInput answers(name.c_str(), screen, *terminal);
  if (!answers.ready()) {
    return std::nullopt;
  }
  std::istream input(&answers);
  std::ostream output(&screen);
  return console::converse(program, options, input, output, std::cerr,
                           console::OutputAndErrors::onOneScreen);
}

}  // namespace terminal
