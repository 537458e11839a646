#include "decbin/decbin.hpp"

#include <optional>
#include <string_view>

#include "console/reading_notes.hpp"
#include "console/shown_text.hpp"
#include "console/working_form.hpp"
#include "decbin/binary_digits.hpp"
#include "decbin/decimal_reader.hpp"
#include "decbin/exact_decimal.hpp"
#include "decbin/working.hpp"

namespace decbin {
namespace {

constexpr std::string_view kPrompt = "Enter number:  ";
constexpr std::string_view kAnswerHeading = "\nBinary number:  \n";

// Reads the number as readDecimal() does, writes the answer, and then the working: how the
// answer was read, the working of its whole part and its fraction, and the fraction as typed.
void converseExplained(console::Dialogue& dialogue) {
  dialogue.skipToAnswer();
  const console::TypedWord word(dialogue);
  const DecimalReading reading = scanDecimalNoting(dialogue);
  const DecimalAnswer& answer = reading.answer;
  const console::ShownText taken = word.shownTaken(dialogue);
  const std::optional<std::string_view> typed = word.taken(dialogue);
  std::optional<console::Note> readingNote;
  if (answer.failed) {
    if (!answer.tooLarge()) {
      readingNote = console::notANumberNote(word, "number", "0");
    }
    dialogue.discardRestOfWord();
  } else if (console::leftPartOfWord(dialogue)) {
    readingNote = console::partlyTakenNote(word, dialogue);
  }

  dialogue.write(kAnswerHeading);
  dialogue.write(wholePartBinaryDigits(answer.value).view());
  dialogue.write("\n");
  if (readingNote) {
    dialogue.write(readingNote->view());
  }
  if (reading.tooSmall) {
    dialogue.write(console::kWorkingIndent);
    dialogue.write("Too small for a double: taken as 0\n");
  } else if (!answer.failed && !reading.exact) {
    dialogue.write(console::kWorkingIndent);
    dialogue.write(taken.view());
    dialogue.write(" is not exactly a double: it is read as the nearest one, ");
    dialogue.write(exactDecimalOf(answer.value).view());
    dialogue.write("\n");
  }
  dialogue.write(workingOfWholePartBinaryDigits(answer).view());
  dialogue.write(workingOfFraction(answer.value).view());
  if (!answer.failed && typed) {
    dialogue.write(workingOfTypedFraction(*typed, answer.value).view());
  }
  dialogue.write("\n\n\n");
}

}  // namespace

void converseOneCycle(console::Dialogue& dialogue, const console::Options& options) {
  dialogue.write(kPrompt);
  if (options.explain) {
    converseExplained(dialogue);
    return;
  }
  const DecimalAnswer answer = readDecimal(dialogue);
  dialogue.write(kAnswerHeading);
  dialogue.write(wholePartBinaryDigits(answer.value).view());
  dialogue.write("\n\n\n\n");
}

}  // namespace decbin
