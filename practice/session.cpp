/*
 * Runs a practice as a loop over a QuestionSet: practise() shows a question, askForAnswer()
 * repeats the prompt until the set accepts the form of a line, and the answer is compared as text
 * with the right one. A wrong answer is looked up among the known mistakes, reported and counted
 * in a Tally, which writeSummary() prints when the questions or the input run out. One Lines
 * object serves the whole practice, since it remembers between answers whether a line break is
 * still to be passed. The other functions help to mark working, compare digits and turn options
 * into kinds and a seed.
 */
#include "practice/session.hpp"

#include <algorithm>
#include <random>

namespace practice {
namespace {

constexpr std::string_view kPrompt = "Answer: ";
constexpr std::string_view kHelpAsked = "?";

// A line longer than any answer is kept only this far: what follows is read and dropped, so that
// a line of any length costs the same memory.
constexpr std::size_t kMostKept = 256;

// The summary counts the answers that no known way gives under this name, after the mistakes.
constexpr std::string_view kNoKnownWay = "no known way";

struct TypedLine {
  std::string kept;
  bool cutShort = false;
};

// Reads the lines of a practice's answers. The line break that ends one is moved past only when
// the next is read, so that reading an answer never waits for the line after it.
class Lines {
 public:
  explicit Lines(console::Dialogue& dialogue) : dialogue_(dialogue) {}

  // The next line, or nothing once the input has ended.
  std::optional<TypedLine> read() {
    // With a line break still at hand, next() steps past it to the new line's first character;
    // otherwise that character is already current and peek() looks at it without moving on.
    int character = lineEndAtHand_ ? dialogue_.next() : dialogue_.peek();
    if (character == console::Dialogue::kEnd) {
      return std::nullopt;
    }
    TypedLine line;
    while (character != console::Dialogue::kEnd && character != '\n') {
      if (line.kept.size() < kMostKept) {
        line.kept += static_cast<char>(character);
      } else {
        line.cutShort = true;
      }
      character = dialogue_.next();
    }
    // An input ending in "101" without a line break still yields that line; the flag is then
    // false, so the next read() peeks rather than advancing.
    lineEndAtHand_ = character == '\n';
    return line;
  }

 private:
  console::Dialogue& dialogue_;
  bool lineEndAtHand_ = false;
};

// Asks until an answer in the form asked comes, with the help on "?"; nothing once the input has
// ended.
std::optional<std::string> askForAnswer(console::Dialogue& dialogue, Lines& lines,
                                        const QuestionSet& questions) {
  for (;;) {
    dialogue.write(kPrompt);
    const std::optional<TypedLine> line = lines.read();
    if (!line) {
      return std::nullopt;
    }
    if (line->kept == kHelpAsked) {
      dialogue.write(questions.help());
      continue;
    }
    // Passing cutShort on lets the set tell a whole line of 256 characters from the start of a
    // longer one.
    const auto read = questions.readAnswer(line->kept, line->cutShort);
    if (const auto* digits = std::get_if<Digits>(&read)) {
      return digits->symbols;
    }
    dialogue.write(std::get<FormComplaint>(read).text);
    dialogue.write("\n");
  }
}

struct Tally {
  explicit Tally(std::size_t mistakeCount) : mistakes(mistakeCount) {}
  std::uint64_t answered = 0;
  std::uint64_t rightAtFirstTry = 0;
  std::vector<std::uint64_t> mistakes;
  std::uint64_t noKnownWay = 0;
};

void writeSummary(console::Dialogue& dialogue, const Tally& tally,
                  std::span<const MistakeText> mistakes) {
  dialogue.write("\nPractice done: ");
  dialogue.writeDecimal(static_cast<std::int64_t>(tally.answered));
  dialogue.write(tally.answered == 1 ? " question answered, " : " questions answered, ");
  dialogue.writeDecimal(static_cast<std::int64_t>(tally.rightAtFirstTry));
  dialogue.write(" right at the first try.\n");
  // Also true when nothing was answered, 0 being equal to 0.
  if (tally.rightAtFirstTry == tally.answered) {
    dialogue.write("No mistakes.\n");
    return;
  }
  dialogue.write("Mistakes, by kind:\n");
  const auto writeCount = [&dialogue](std::string_view name, std::uint64_t count) {
    if (count > 0) {
      dialogue.write("  ");
      dialogue.write(name);
      dialogue.write(": ");
      dialogue.writeDecimal(static_cast<std::int64_t>(count));
      dialogue.write("\n");
    }
  };
  // Both are indexed alike, so the tally must have been made for this same list. One wrong answer
  // can count under several names, so these counts may add up to more than the wrong answers.
  for (std::size_t index = 0; index < mistakes.size(); ++index) {
    writeCount(mistakes[index].name, tally.mistakes[index]);
  }
  writeCount(kNoKnownWay, tally.noKnownWay);
}

}  // namespace

std::string withPartingsMarked(std::string_view working,
                               const std::function<bool(std::size_t line)>& parts) {
  std::string shown;
  std::size_t line = 0;
  for (const char character : working) {
    // The mark goes in just before the line break, so a last line without one is never asked
    // about.
    if (character == '\n') {
      if (parts(line)) {
        shown += kPartingMark;
      }
      ++line;
    }
    shown += character;
  }
  return shown;
}

std::string whereDigitsDiffer(std::string_view answer, std::string_view right,
                              std::string_view whose) {
  std::size_t same = 0;
  while (same < answer.size() && same < right.size() && answer[same] == right[same]) {
    ++same;
  }
  // For "111" against "11100" the loop stops at 3, the end of the answer, and the counts 3 and 5
  // are told. For "11010" against "11100" it stops at 2, inside both, and digit 3 is named.
  if (same == answer.size() || same == right.size()) {
    return std::string(whose) + " has " + std::to_string(answer.size()) +
           " digits, and the right one " + std::to_string(right.size()) + ".\n";
  }
  return std::string(whose) + " first differs from it at digit " + std::to_string(same + 1) +
         " from the left.\n";
}

std::vector<std::size_t> kindsAskedFor(const console::PracticeOptions& options,
                                       std::size_t kindCount) {
  std::vector<std::size_t> kinds;
  for (std::size_t index = 0; index < kindCount; ++index) {
    // Walking the indices rather than the options gives ascending kinds without duplicates, and
    // leaves out any at or above kindCount.
    if (options.kinds.empty() ||
        std::find(options.kinds.begin(), options.kinds.end(), index) != options.kinds.end()) {
      kinds.push_back(index);
    }
  }
  return kinds;
}

std::uint64_t seedOf(const console::PracticeOptions& options) {
  if (options.seed) {
    return *options.seed;
  }
  std::random_device device;
  // Widened before the shift, because shifting a 32-bit value by 32 is undefined. One draw fills
  // the upper half and the other the lower.
  return (std::uint64_t{device()} << 32) ^ device();
}

void practise(console::Dialogue& dialogue, QuestionSet& questions,
              std::optional<std::uint64_t> questionCount) {
  Lines lines(dialogue);
  Tally tally(questions.mistakes().size());
  dialogue.write(questions.opening());
  dialogue.write(questions.help());
  // Without a count the input's end stops the loop; a count of 0 asks nothing. Help and complaints
  // about form leave `answered` alone.
  while (!questionCount || tally.answered < *questionCount) {
    dialogue.write("\n");
    dialogue.write(questions.nextQuestion());
    dialogue.write("\n");
    const std::optional<std::string> answer = askForAnswer(dialogue, lines, questions);
    if (!answer) {
      dialogue.write("\n");
      break;
    }
    ++tally.answered;
    const std::string right = questions.rightAnswer();
    if (*answer == right) {
      ++tally.rightAtFirstTry;
      questions.answered(true, {});
      dialogue.write("Right: " + questions.rightSaid() + ".\n");
      continue;
    }
    const std::vector<std::size_t> mistakes = questions.mistakesGiving(*answer);
    // The set is told the outcome before the texts are fetched, so answered() must not move on to
    // another question: rightSaid(), whereItDiffers() and markedWorking() still speak of this one.
    questions.answered(false, mistakes);
    dialogue.write("Not right: " + questions.rightSaid() + ", not " + *answer + ".\n");
    for (const std::size_t mistake : mistakes) {
      // Unchecked, so each index from mistakesGiving() must be below the size mistakes() had when
      // the tally was made.
      ++tally.mistakes[mistake];
      dialogue.write(questions.mistakes()[mistake].telling);
      dialogue.write("\n");
    }
    if (mistakes.empty()) {
      ++tally.noKnownWay;
      dialogue.write(questions.whereItDiffers(*answer));
    }
    dialogue.write(questions.markedWorking(mistakes));
  }
  writeSummary(dialogue, tally, questions.mistakes());
}

}  // namespace practice
