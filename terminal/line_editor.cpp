#include "terminal/line_editor.hpp"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>

#include "terminal/edited_input.hpp"
#include "terminal/key_reader.hpp"
#include "terminal/terminal_output.hpp"

namespace terminal {

std::optional<int> converseThroughLineEditor(const console::Program& program,
                                             const console::Options& options) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0 || !setProcessLocaleForKeys()) {
    return std::nullopt;
  }
  const std::string name(program.name);
  TerminalOutput screen(stdout);
  EditedInput answers(name.c_str(), screen);
  if (!answers.ready()) {
    return std::nullopt;
  }
  std::istream input(&answers);
  std::ostream output(&screen);
  return console::converse(program, options, input, output, std::cerr, console::Screen::terminal);
}

}  // namespace terminal
