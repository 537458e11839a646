/*
 * Joins a console program to its JavaScript host through standard streams. Small JavaScript
 * functions exchange bytes with the host's objects through the module's memory, and the two stream
 * buffers call them to read and write. converseOnPage() runs the program on those streams and then
 * reports its status.
 */
#include "web/page_streams.hpp"

#include <emscripten.h>

#include <iostream>
#include <istream>
#include <ostream>
#include <string_view>

#include "console/command_line.hpp"

namespace web {
namespace {

// JavaScript, which clang-format would take for C++ and break.
// clang-format off

// The typed text copied into `buffer`: its length, 0 while nothing is typed, -1 once the input
// has ended.
EM_JS(int, takeTypedText, (char* buffer, int capacity), {
  const typed = Module.terminal.take(capacity);
  if (typed === null) {
    return -1;
  }
  HEAPU8.set(typed, buffer);
  return typed.length;
});

EM_ASYNC_JS(void, waitUntilTyped, (), {
  await Module.terminal.typed();
});

// A view of the module's memory, not a copy.
EM_JS(void, showOutput, (const char* text, int length), {
  Module.terminal.show(HEAPU8.subarray(text, text + length));
});

EM_JS(void, reportEnd, (int status), {
  Module.terminal.ended(status);
});

// The length is passed because a string_view need not end in a null.
EM_JS(void, offerPracticeKind, (const char* name, int length), {
  Module.practiceKinds.push(UTF8ToString(name, length));
});

// clang-format on

}  // namespace

PageInput::int_type PageInput::underflow() {
  const int capacity = static_cast<int>(buffer_.size());
  int taken = takeTypedText(buffer_.data(), capacity);
  // Asks again after each wait, since only a nonzero answer, text or the end, can be acted on.
  while (taken == 0) {
    waitUntilTyped();
    taken = takeTypedText(buffer_.data(), capacity);
  }
  if (taken < 0) {
    return traits_type::eof();
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + taken);
  // Converted so that a byte of 0xFF is not taken for the end of input.
  return traits_type::to_int_type(buffer_.front());
}

std::streamsize PageOutput::xsputn(const char_type* text, std::streamsize count) {
  showOutput(text, static_cast<int>(count));
  return count;
}

void offerPracticeKinds(const console::Program& program) {
  if (program.practice != nullptr) {
    for (const std::string_view kind : program.practice->kinds) {
      offerPracticeKind(kind.data(), static_cast<int>(kind.size()));
    }
  }
}

int converseOnPage(const console::Program& program, int argc, const char* const* argv) {
  PageInput inputBuffer;
  PageOutput outputBuffer;
  std::istream input(&inputBuffer);
  std::ostream output(&outputBuffer);
  const int status = console::answerCommandLineOrConverse(
      program, argc, argv, output, std::cerr, [&](const console::Options& options) {
        return console::converse(program, options, input, output, std::cerr);
      });
  // Reported only after the conversation has returned.
  reportEnd(status);
  return status;
}

}  // namespace web
