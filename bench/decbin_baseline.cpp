// The floor decbin is measured against: it parses the same numbers and writes the same bytes,
// with raw read(2), write(2) and std::from_chars, and no checks. It trusts its input to be well
// formed, as the generated numbers are.
#include <charconv>
#include <string_view>

#include "decbin/binary_digits.hpp"
#include "raw_io.hpp"

int main() {
  bench::RawInput input;
  bench::RawOutput output;
  output.put("WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n");
  for (;;) {
    output.put("Enter number:  ");
    const std::string_view answer = input.nextAnswer();
    if (answer.empty()) {
      break;
    }
    double number = 0;
    std::from_chars(answer.data(), answer.data() + answer.size(), number);
    output.put("\nBinary number:  \n");
    output.put(decbin::wholePartBinaryDigits(number).view());
    output.put("\n\n\n\n");
  }
  output.put("\n");
}
