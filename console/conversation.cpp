#include "console/conversation.hpp"

#include <iostream>

namespace console {

int converse(const Program& program, std::istream& input, std::ostream& output,
             std::ostream& errors) {
  Dialogue dialogue(input, output);
  try {
    dialogue.write(program.banner);
    try {
      for (;;) {
        program.cycle(dialogue);
      }
    } catch (const InputEnded&) {
      dialogue.write("\n");
      dialogue.flush();
    }
    return 0;
  } catch (const OutputFailed&) {
    errors << program.name << ": cannot write the output\n" << std::flush;
    return 1;
  }
}

int converseOnStandardStreams(const Program& program) {
  // Unsynchronised streams keep their own buffers, which is what lets a pipe of answers run
  // without a system call per prompt.
  std::ios_base::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::cerr.tie(nullptr);
  return converse(program, std::cin, std::cout, std::cerr);
}

}  // namespace console
