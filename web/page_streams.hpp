#pragma once

#include <array>
#include <streambuf>

#include "console/conversation.hpp"

namespace web {

// The stream buffers between a program's dialogue and the page (or any JavaScript host) that
// holds the WebAssembly module. The host gives the module a `terminal` object:
//   take(capacity)  the typed text not yet taken, at most `capacity` bytes, as a Uint8Array:
//                   empty while nothing is typed, null once the input has ended;
//   typed()         a promise that settles once take() has something to give;
//   show(bytes)     shows the program's output; `bytes` is valid during the call only;
//   ended(status)   the program has ended with that exit status.

// Takes what is typed in large pieces, and waits for the page only when nothing typed is left:
// the program is suspended (Asyncify) until the next answer is sent.
class PageInput : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  std::array<char, 65536> buffer_;
};

// Hands each piece it is given to the page whole. The dialogue gathers its texts and writes them
// at each flush, so the page receives them in pieces, never a character at a time.
class PageOutput : public std::streambuf {
 protected:
  std::streamsize xsputn(const char_type* text, std::streamsize count) override;
};

// The command line answered on the page, as at a terminal (the host passes the arguments to the
// module factory: createProgram({terminal, arguments: ["--explain"]})), or else converse() with
// the page as the terminal; tells the page the exit status, and returns it.
int converseOnPage(const console::Program& program, int argc, const char* const* argv);

// Hands the host the names of the kinds of question `program`'s practice sets, as --practice=KINDS
// takes them, one at a time, to the array `practiceKinds` of the object given to the module
// factory; none for a program without a practice. Each program's entry exports it as
// offerPracticeKinds(), which the host calls on a module made without running the program
// (createProgram({noInitialRun: true, practiceKinds: []})), to know what it may offer before it
// runs it.
void offerPracticeKinds(const console::Program& program);

}  // namespace web
