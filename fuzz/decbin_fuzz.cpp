// Any bytes as decbin's whole input: the dialogue must keep its shape and end cleanly, with
// --explain too, and the decimal reader must take from the same bytes just what C++ formatted
// extraction takes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "console/conversation.hpp"
#include "decbin/decbin.hpp"
#include "decimal_extraction.hpp"
#include "explained.hpp"
#include "output_shape.hpp"

namespace {

// Runs the whole dialogue on in-memory streams, then walks the captured output from front to back.
void checkDialogue(const std::string& text) {
  std::istringstream input(text);
  std::ostringstream output;
  std::ostringstream errors;
  const int status = console::converse(decbin::kProgram, {}, input, output, errors);
  const std::string written = output.str();
  fuzzing::checkExplained(decbin::kProgram, text, status, written);
  fuzzing::OutputShape shape(written);
  if (status != 0 || !errors.str().empty()) {
    shape.fail("status 0 and no errors");
  }

  shape.expect("WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n");
  // The input decides how many rounds there are, so the only way out to the caller is a closing
  // line break straight after a prompt.
  for (;;) {
    shape.expect("Enter number:  ");
    if (shape.atClosingLineBreak()) {
      return;
    }
    shape.expect("\nBinary number:  \n");
    const bool negative = shape.accept("-");
    const std::string_view digits = shape.takeRun("01");
    // A whole part of 0 leaves the line empty, without a minus sign: -0.5 gives nothing, -5.5
    // gives -101. Finite doubles lie below 2^1024, hence at most 1024 digits, the first of them a
    // 1.
    if ((negative && digits.empty()) || digits.size() > 1024 ||
        (!digits.empty() && digits.front() != '1')) {
      shape.fail("binary digits");
    }
    shape.expect("\n\n\n\n");
  }
}

void checkReader(const std::string& text) {
  const auto scanned = testing_support::scannedDecimal(text);
  const auto standard = testing_support::standardExtraction(text);
  if (!(scanned == standard)) {
    std::cerr << "the reader gave " << scanned << "\nthe standard extraction gave " << standard
              << '\n';
    // Aborting makes the fuzzer keep this input as a failure; returning would count as a pass.
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built with the explicit size, because the data has no terminator and may hold zero bytes.
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkDialogue(text);
  checkReader(text);
  return 0;
}
