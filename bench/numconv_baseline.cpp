// The floor numconv is measured against: it parses the same answers and writes the same bytes,
// with raw read(2) and write(2) and no checks. It trusts its input to be well formed, as the
// generated answers are.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "numconv/digits_in_base.hpp"
#include "raw_io.hpp"

namespace {

constexpr std::string_view kWarningTail =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means ";
constexpr std::string_view kGlitch = ", or you would get a glitchy answer\n";

// The view points into the caller's `digits`, so it holds only until that array is written again.
// Twelve characters are enough for any value: -2147483648 takes eleven.
std::string_view decimal(std::int32_t value, char (&digits)[12]) {
  return {digits, static_cast<std::size_t>(std::to_chars(digits, digits + 12, value).ptr - digits)};
}

}  // namespace

int main() {
  bench::RawInput input;
  bench::RawOutput output;
  // Gives 0 where from_chars finds no number, as for the empty answer at the end of the input.
  const auto number = [](std::string_view answer) {
    std::int32_t value = 0;
    std::from_chars(answer.data(), answer.data() + answer.size(), value);
    return value;
  };
  char digits[12];
  output.put("WELOME TO THE NUMBER SYSTEM CONVERTER!!!\n");
  for (;;) {
    output.put("Enter first num base:  ");
    const std::string_view firstAnswer = input.nextAnswer();
    if (firstAnswer.empty()) {
      break;
    }
    // Converted before the next call of nextAnswer, which may move the characters that
    // `firstAnswer` points to.
    const std::int32_t first = number(firstAnswer);
    output.put("Enter second num base:  ");
    const std::int32_t second = number(input.nextAnswer());
    // Tested first so that two large bases, such as 12 and 16, give one joint warning instead of
    // the first base's own. A base of exactly 10 gives none.
    if (first > 10 && second > 10) {
      output.put("Warning:  Your first and second numbers' base is greater than ten(");
      output.put(decimal(first, digits));
      output.put(",");
      output.put(decimal(second, digits));
      output.put(kWarningTail);
      output.put("both your bases will be treated as 10");
      output.put(kGlitch);
    } else if (first > 10) {
      output.put("Warning:  Your first numbers base is greater than ten (");
      output.put(decimal(first, digits));
      output.put(kWarningTail);
      output.put("your first numbers base will be treated as 10");
      output.put(kGlitch);
    } else if (second > 10) {
      output.put("Warning:  Your second numbers base is greater than ten (");
      output.put(decimal(second, digits));
      output.put(kWarningTail);
      output.put("your second numbers base will be treated as 10");
      output.put(kGlitch);
    }
    output.put("Enter first num:  ");
    // The first base only chooses the warning; the digits come from the number and the second base
    // as typed.
    output.put(numconv::digitsInBase(number(input.nextAnswer()), second).view());
    output.put("\n");
  }
  // Reached when no first base is left. What is still pending goes out when `output` is destroyed.
  output.put("\n");
}
