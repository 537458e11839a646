// Any bytes as numconv's whole input: the dialogue must keep its shape and end cleanly, with
// --explain too.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "console/conversation.hpp"
#include "explained.hpp"
#include "numconv/numconv.hpp"
#include "output_shape.hpp"

namespace {

constexpr std::string_view kFirstBasePrompt = "Enter first num base:  ";
constexpr std::string_view kSecondBasePrompt = "Enter second num base:  ";
constexpr std::string_view kNumberPrompt = "Enter first num:  ";
// The wording all three warnings share after the quoted bases. The words that differ come next,
// and kGlitch then closes the line.
constexpr std::string_view kTail =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means ";
constexpr std::string_view kGlitch = ", or you would get a glitchy answer\n";

// Checks one warning about bases above ten, if there is one.
void checkBaseWarning(fuzzing::OutputShape& shape) {
  // A failed accept() leaves the position where it was, so the three wordings can be tried in
  // turn.
  if (shape.accept("Warning:  Your first and second numbers' base is greater than ten(")) {
    const long long first = shape.takeInteger();
    shape.expect(",");
    const long long second = shape.takeInteger();
    if (first <= 10 || second <= 10) {
      shape.fail("two bases above ten");
    }
    shape.expect(kTail);
    shape.expect("both your bases will be treated as 10");
  } else if (shape.accept("Warning:  Your first numbers base is greater than ten (")) {
    if (shape.takeInteger() <= 10) {
      shape.fail("a first base above ten");
    }
    shape.expect(kTail);
    shape.expect("your first numbers base will be treated as 10");
  } else if (shape.accept("Warning:  Your second numbers base is greater than ten (")) {
    if (shape.takeInteger() <= 10) {
      shape.fail("a second base above ten");
    }
    shape.expect(kTail);
    shape.expect("your second numbers base will be treated as 10");
  } else {
    // No warning is in order too: the walk sees only the output, which does not show the bases
    // typed.
    return;
  }
  shape.expect(kGlitch);
}

// Checks the digits of a conversion: decimal digits, each perhaps with a minus sign.
void checkDigits(fuzzing::OutputShape& shape) {
  const std::string_view digits = shape.takeRun("0123456789-");
  // A negative number puts a minus sign on digits inside the run, as in "-10-1" for -5 in base 2,
  // so a sign may stand anywhere except last or next to another.
  if (digits.empty() || digits.back() == '-' || digits.find("--") != std::string_view::npos) {
    shape.fail("digits");
  }
  shape.expect("\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream input(text);
  std::ostringstream output;
  std::ostringstream errors;
  const int status = console::converse(numconv::kProgram, {}, input, output, errors);
  // Must outlive `shape`, which holds only a view of it.
  const std::string written = output.str();
  fuzzing::checkExplained(numconv::kProgram, text, status, written);
  fuzzing::OutputShape shape(written);
  if (status != 0 || !errors.str().empty()) {
    shape.fail("status 0 and no errors");
  }

  shape.expect("WELOME TO THE NUMBER SYSTEM CONVERTER!!!\n");
  // Each pass is one cycle of the dialogue. The input may run out at any prompt, so the closing
  // line break is looked for after each one; it is the only way out of the loop besides aborting.
  for (;;) {
    shape.expect(kFirstBasePrompt);
    if (shape.atClosingLineBreak()) {
      return 0;
    }
    shape.expect(kSecondBasePrompt);
    // The parenthesis right after "base" tells this warning from the one about a base above ten,
    // which goes on with "is" and is left for checkBaseWarning().
    while (!shape.atClosingLineBreak() && shape.accept("Warning:  Your second numbers base (")) {
      const long long base = shape.takeInteger();
      if (base < -1 || base > 1) {
        shape.fail("an unusable base");
      }
      shape.expect(") can not be used, enter a base other than -1, 0 and 1\n");
      shape.expect(kSecondBasePrompt);
    }
    if (shape.atClosingLineBreak()) {
      return 0;
    }
    checkBaseWarning(shape);
    shape.expect(kNumberPrompt);
    if (shape.atClosingLineBreak()) {
      return 0;
    }
    checkDigits(shape);
  }
}
