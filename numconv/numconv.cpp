/*
 * Holds the dialogue that asks for two bases and a number and writes the number's digits in the
 * second base. converseOneCycle() picks one of two answer readers, and the templates below run the
 * same questions with either. Both readers get their values from readInt32() and fall back to the
 * question's default when it fails, so the digits do not depend on the reader. The noting reader
 * also gathers remarks along the way, which come out after the digits.
 */
#include "numconv/numconv.hpp"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/reading_notes.hpp"
#include "console/working_form.hpp"
#include "numconv/digits_in_base.hpp"
#include "numconv/working.hpp"

namespace numconv {
namespace {

constexpr std::int32_t kDefaultFirstBase = 10;
// Has to be a usable base: readUsableSecondBase() takes it for an answer that cannot be read, and
// would ask again otherwise.
constexpr std::int32_t kDefaultSecondBase = 2;
constexpr std::int32_t kDefaultNumber = 0;

constexpr std::string_view kFirstBasePrompt = "Enter first num base:  ";
constexpr std::string_view kSecondBasePrompt = "Enter second num base:  ";
constexpr std::string_view kNumberPrompt = "Enter first num:  ";

constexpr std::string_view kBothBasesWarning =
    "Warning:  Your first and second numbers' base is greater than ten(";
constexpr std::string_view kBothBasesWarningEnd =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means both your bases will be treated as 10, or you would get a glitchy "
    "answer\n";
constexpr std::string_view kFirstBaseWarning =
    "Warning:  Your first numbers base is greater than ten (";
constexpr std::string_view kFirstBaseWarningEnd =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means your first numbers base will be treated as 10, or you would get a glitchy "
    "answer\n";
constexpr std::string_view kSecondBaseWarning =
    "Warning:  Your second numbers base is greater than ten (";
constexpr std::string_view kSecondBaseWarningEnd =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means your second numbers base will be treated as 10, or you would get a "
    "glitchy answer\n";
constexpr std::string_view kUnusableBaseWarning = "Warning:  Your second numbers base (";
constexpr std::string_view kUnusableBaseWarningEnd =
    ") can not be used, enter a base other than -1, 0 and 1\n";

// Reads answers as they are.
struct PlainAnswers {
  // A failed reading turns into the default without a word. The unused question and the empty
  // methods below match what the templates call on NotedAnswers.
  static std::int32_t read(console::Dialogue& dialogue, std::string_view /*question*/,
                           std::int32_t defaultValue) {
    const Int32Reading reading = readInt32(dialogue);
    return reading.kind == Int32Reading::Kind::kRead ? reading.value : defaultValue;
  }
  void noteFirstBase(std::int32_t /*base*/) {}
  void noteSecondBase(std::int32_t /*base*/) {}
  static void writeWorking(console::Dialogue& /*dialogue*/, std::int32_t /*number*/,
                           std::int32_t /*base*/) {}
};

// Reads answers and notes how each was read, for the working.
class NotedAnswers {
 public:
  std::int32_t read(console::Dialogue& dialogue, std::string_view question,
                    std::int32_t defaultValue) {
    dialogue.skipToAnswer();
    // Made before readInt32() consumes the characters, and after the skip, so that it starts at
    // the answer itself.
    const console::TypedWord word(dialogue);
    const Int32Reading reading = readInt32(dialogue);
    if (reading.kind != Int32Reading::Kind::kRead) {
      notes_.add(failedAnswerNote(word, reading.kind, question, defaultValue));
      return defaultValue;
    }
    // A successful reading stops at the first character that is not a digit and drops nothing:
    // "12abc" gives 12 and leaves "abc" in the dialogue.
    if (console::leftPartOfWord(dialogue)) {
      notes_.add(console::partlyTakenNote(word, dialogue));
    }
    return reading.value;
  }

  void noteFirstBase(std::int32_t base) {
    // The first base goes no further than the warnings, since askForConversion() returns only the
    // number and the second base. At 10 the note would tell the user nothing new.
    if (base != kDefaultFirstBase) {
      console::Note note;
      note.append(console::kWorkingIndent);
      note.append("The number is read in base 10; the first base, ");
      note.appendDecimal(base);
      note.append(", only chooses a warning\n");
      notes_.add(note);
    }
  }

  void noteSecondBase(std::int32_t base) {
    // Up to 10 there is no warning to set right. Above it the warning speaks of 10, yet 255 in
    // base 16 still comes out as "1515".
    if (base > kLargestSingleDigitBase) {
      console::Note note;
      note.append(console::kWorkingIndent);
      note.append("The warning aside, the divisions use the second base as typed, ");
      note.appendDecimal(base);
      note.append('\n');
      notes_.add(note);
    }
  }

  // The notes, then the working of the digits and the usual form.
  void writeWorking(console::Dialogue& dialogue, std::int32_t number, std::int32_t base) const {
    notes_.writeTo(dialogue);
    dialogue.write(workingOfDigitsInBase(number, base).view());
    dialogue.write(usualFormOf(number, base).view());
  }

 private:
  static console::Note failedAnswerNote(const console::TypedWord& word, Int32Reading::Kind failure,
                                        std::string_view question, std::int32_t defaultValue) {
    // The longest 32-bit value, -2147483648, takes 11 characters.
    console::FixedText<12> defaultText;
    defaultText.appendDecimal(defaultValue);
    // read() calls this for failures only, so what passes this test is a number out of range.
    if (failure == Int32Reading::Kind::kNotANumber) {
      return console::notANumberNote(word, question, defaultText.view());
    }
    console::Note note;
    note.append(console::kWorkingIndent);
    note.append(word.shown().view());
    note.append(" is outside -2147483648 to 2147483647: the ");
    note.append(question);
    note.append(" stays ");
    note.append(defaultText.view());
    note.append('\n');
    return note;
  }

  // Kept in the order of the questions, and for one cycle only, as converseOneCycle() makes a new
  // reader each time.
  console::ReadingNotes notes_;
};

// Asks for the second base until the answer is one that numbers can be written in.
template <typename Answers>
std::int32_t readUsableSecondBase(console::Dialogue& dialogue, Answers& answers) {
  // Only an answer read as -1, 0 or 1 is asked for again. One that cannot be read becomes the
  // default and ends the loop.
  for (;;) {
    dialogue.write(kSecondBasePrompt);
    const std::int32_t base = answers.read(dialogue, "second base", kDefaultSecondBase);
    if (isUsableBase(base)) {
      return base;
    }
    dialogue.write(kUnusableBaseWarning);
    dialogue.writeDecimal(base);
    dialogue.write(kUnusableBaseWarningEnd);
  }
}

// Inlined into both kinds of cycle, as it was when there was one: a call of its own would cost
// the plain cycle about 1% more instructions.
[[gnu::always_inline]] inline void warnAboutBasesAboveTen(console::Dialogue& dialogue,
                                                          std::int32_t firstBase,
                                                          std::int32_t secondBase) {
  // Ten itself gives no warning, and neither does a negative base of any size, such as -16.
  const bool firstAboveTen = firstBase > kLargestSingleDigitBase;
  const bool secondAboveTen = secondBase > kLargestSingleDigitBase;
  if (firstAboveTen && secondAboveTen) {
    dialogue.write(kBothBasesWarning);
    dialogue.writeDecimal(firstBase);
    dialogue.write(",");
    dialogue.writeDecimal(secondBase);
    dialogue.write(kBothBasesWarningEnd);
  } else if (firstAboveTen) {
    dialogue.write(kFirstBaseWarning);
    dialogue.writeDecimal(firstBase);
    dialogue.write(kFirstBaseWarningEnd);
  } else if (secondAboveTen) {
    dialogue.write(kSecondBaseWarning);
    dialogue.writeDecimal(secondBase);
    dialogue.write(kSecondBaseWarningEnd);
  }
}

// What one cycle asks to be done: the number, and the base to write it in.
struct Conversion {
  std::int32_t number;
  // Always usable, as digitsInBase() requires, because it comes from readUsableSecondBase().
  std::int32_t toBase;
};

// Asks for two bases and a number, with the warnings about them.
template <typename Answers>
Conversion askForConversion(console::Dialogue& dialogue, Answers& answers) {
  dialogue.write(kFirstBasePrompt);
  const std::int32_t firstBase = answers.read(dialogue, "first base", kDefaultFirstBase);
  answers.noteFirstBase(firstBase);
  const std::int32_t secondBase = readUsableSecondBase(dialogue, answers);
  answers.noteSecondBase(secondBase);
  // Waits for both bases, since the wording depends on which of them are above ten; the number is
  // asked for only afterwards.
  warnAboutBasesAboveTen(dialogue, firstBase, secondBase);
  dialogue.write(kNumberPrompt);
  const std::int32_t number = answers.read(dialogue, "number", kDefaultNumber);
  return {number, secondBase};
}

// Asks one question and writes the digits, and the working that `answers` noted.
template <typename Answers>
void converse(console::Dialogue& dialogue, Answers& answers) {
  const Conversion asked = askForConversion(dialogue, answers);
  dialogue.write(digitsInBase(asked.number, asked.toBase).view());
  dialogue.write("\n");
  // Follows the finished line of digits, so the output up to here is the same with either reader.
  answers.writeWorking(dialogue, asked.number, asked.toBase);
}

}  // namespace

Int32Reading readInt32(console::Dialogue& dialogue) {
  dialogue.skipToAnswer();
  int character = dialogue.peek();
  const bool negative = character == '-';
  // One sign at most is taken. A sign with no digit after it leaves `anyDigit` false and counts as
  // not a number.
  if (negative || character == '+') {
    character = dialogue.next();
  }
  // The magnitude stops growing once it is out of range, however many digits follow.
  constexpr std::int64_t kOutOfRange = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t magnitude = 0;
  bool anyDigit = false;
  while (console::isDigit(character)) {
    anyDigit = true;
    magnitude = std::min(magnitude * 10 + (character - '0'), kOutOfRange);
    character = dialogue.next();
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (!anyDigit) {
    // Without this the rest of the failed word would be taken as the answer to the next question.
    dialogue.discardRestOfWord();
    return {0, Int32Reading::Kind::kNotANumber};
  }
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    dialogue.discardRestOfWord();
    return {0, Int32Reading::Kind::kOutOfRange};
  }
  return {static_cast<std::int32_t>(value), Int32Reading::Kind::kRead};
}

void converseOneCycle(console::Dialogue& dialogue, const console::Options& options) {
  // The choice is made once per cycle, by type, so the plain dialogue carries no tests for
  // --explain.
  if (!options.explain) {
    PlainAnswers answers;
    converse(dialogue, answers);
    return;
  }
  NotedAnswers answers;
  converse(dialogue, answers);
}

}  // namespace numconv
