#include "decbin/decbin.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/fixed_text.hpp"
#include "console/reading_notes.hpp"
#include "console/shown_text.hpp"
#include "console/working_form.hpp"
#include "decbin/binary_digits.hpp"
#include "decbin/decimal_reader.hpp"
#include "decbin/exact_decimal.hpp"
#include "decbin/typed_fraction.hpp"
#include "decbin/working.hpp"

namespace decbin {
namespace {

constexpr std::string_view kPrompt = "Enter number:  ";
constexpr std::string_view kAnswerHeading = "\nBinary number:  \n";

// Reads answers as they are.
struct PlainAnswers {
  static DecimalAnswer read(console::Dialogue& dialogue) { return readDecimal(dialogue); }
  static void writeWorking(console::Dialogue& /*dialogue*/, double /*value*/) {}
};

// Reads answers and notes how each was read, for the working.
class NotedAnswers {
 public:
  DecimalAnswer read(console::Dialogue& dialogue) {
    dialogue.skipToAnswer();
    word_.emplace(dialogue);
    const DecimalReading reading = readDecimalNoting(dialogue);
    notes_ = notesOf(*word_, reading, dialogue);
    typedPlaces_ = reading.typedPlaces;
    typedWholePartIsRead_ = reading.typedWholePartIsRead;
    return reading.answer;
  }

  // The notes, then the working of the whole part, of the fraction, and of the fraction as typed.
  void writeWorking(console::Dialogue& dialogue, double value) const {
    dialogue.write(notes_.view());
    dialogue.write(workingOfWholePartBinaryDigits(value).view());
    dialogue.write(workingOfFraction(value).view());
    if (typedPlaces_) {
      dialogue.write(
          workingOfTypedFraction(typedPlaces_->view(), value, typedWholePartIsRead_).view());
    }
  }

 private:
  // A note on a word partly taken, and one on the number's value.
  using Notes = console::FixedText<console::Note::capacity() + console::ShownText::capacity() +
                                   ExactDecimal::capacity() + 128>;

  // Every note on how the number was read, in the order the working gives them. `dialogue` must
  // be where reading the answer left it.
  static Notes notesOf(const console::TypedWord& word, const DecimalReading& reading,
                       console::Dialogue& dialogue) {
    using Kind = DecimalReading::Kind;
    Notes notes;
    if (reading.kind == Kind::kNotANumber) {
      notes.append(console::notANumberNote(word, "number", "0").view());
      return notes;
    }
    if (reading.kind == Kind::kTooLarge) {
      notes.append(console::kWorkingIndent);
      notes.append("Too large for a double: taken as the largest one of its sign, ");
      notes.append(reading.answer.value < 0 ? "-1.7976931348623157e308\n"
                                            : "1.7976931348623157e308\n");
      return notes;
    }
    if (console::leftPartOfWord(dialogue)) {
      notes.append(console::partlyTakenNote(word, dialogue).view());
    }
    if (reading.kind == Kind::kTooSmall) {
      notes.append(console::kWorkingIndent);
      notes.append("Too small for a double: taken as 0\n");
    } else if (reading.kind == Kind::kNearest) {
      notes.append(console::kWorkingIndent);
      notes.append(word.shownTaken(dialogue).view());
      notes.append(
          " is not exactly a double: the computer stores the nearest number a double "
          "can hold, ");
      notes.append(exactDecimalOf(reading.answer.value).view());
      notes.append('\n');
    }
    return notes;
  }

  std::optional<console::TypedWord> word_;
  Notes notes_;
  std::optional<TypedPlaces> typedPlaces_;
  bool typedWholePartIsRead_ = false;
};

// Asks for a number and writes the binary digits of its whole part, and the working that
// `answers` noted.
template <typename Answers>
void converse(console::Dialogue& dialogue, Answers& answers) {
  dialogue.write(kPrompt);
  const DecimalAnswer answer = answers.read(dialogue);
  dialogue.write(kAnswerHeading);
  dialogue.write(wholePartBinaryDigits(answer.value).view());
  dialogue.write("\n");
  answers.writeWorking(dialogue, answer.value);
  dialogue.write("\n\n\n");
}

}  // namespace

void converseOneCycle(console::Dialogue& dialogue, const console::Options& options) {
  if (!options.explain) {
    PlainAnswers answers;
    converse(dialogue, answers);
    return;
  }
  NotedAnswers answers;
  converse(dialogue, answers);
}

}  // namespace decbin
