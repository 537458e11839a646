#include "decbin/decbin.hpp"

#include "decbin/binary_digits.hpp"
#include "decbin/decimal_reader.hpp"

namespace decbin {

void converseOneCycle(console::Dialogue& dialogue) {
  dialogue.write("Enter number:  ");
  const double number = readDecimal(dialogue).value;
  dialogue.write("\nBinary number:  \n");
  dialogue.write(wholePartBinaryDigits(number).view());
  dialogue.write("\n\n\n\n");
}

}  // namespace decbin
