#include "decbin/decbin.hpp"

#include "decbin/binary_digits.hpp"
#include "decbin/decimal_reader.hpp"
#include "decbin/working.hpp"

namespace decbin {

void converseOneCycle(console::Dialogue& dialogue, const console::Options& options) {
  dialogue.write("Enter number:  ");
  const DecimalAnswer answer = readDecimal(dialogue);
  dialogue.write("\nBinary number:  \n");
  dialogue.write(wholePartBinaryDigits(answer.value).view());
  if (options.explain) {
    dialogue.write("\n");
    dialogue.write(workingOfWholePartBinaryDigits(answer).view());
    dialogue.write("\n\n\n");
  } else {
    dialogue.write("\n\n\n\n");
  }
}

}  // namespace decbin
