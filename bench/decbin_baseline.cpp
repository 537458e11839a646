// The floor decbin is measured against: it parses the same numbers and writes the same bytes,
// with raw read(2), write(2) and std::from_chars, and no checks. It trusts its input to be well
// formed, as the generated numbers are.
#include <charconv>
#include <string>

#include "decbin/binary_digits.hpp"
#include "raw_io.hpp"

int main() {
  const std::string input = bench::readAllInput();
  bench::RawOutput output;
  output.put("WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n");
  for (std::size_t position = 0;;) {
    output.put("Enter number:  ");
    position = bench::nextAnswer(input, position);
    if (position == std::string::npos) {
      break;
    }
    double number = 0;
    position = static_cast<std::size_t>(
        std::from_chars(input.data() + position, input.data() + input.size(), number).ptr -
        input.data());
    output.put("\nBinary number:  \n");
    output.put(decbin::wholePartBinaryDigits(number).view());
    output.put("\n\n\n\n");
  }
  output.put("\n");
}
