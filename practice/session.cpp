#include "practice/session.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "practice/mistakes.hpp"
#include "practice/question_source.hpp"

namespace practice {
namespace {

constexpr std::string_view kOpening =
    "Practice: write each number in the base asked, then press Enter.\n";
constexpr std::string_view kHelp =
    "Digits above 9 are letters, A for 10, B for 11 and so on up to Z for 35, capital or\n"
    "small. Answers are checked by value: leading zeros, and blanks or underscores between\n"
    "groups of digits, are accepted (1010 0101 or 1010_0101). Type ? to see this again. The\n"
    "practice ends with the input, and then says how it went.\n";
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
                                        std::int32_t base) {
  for (;;) {
    dialogue.write(kPrompt);
    const std::optional<TypedLine> line = lines.read();
    if (!line) {
      return std::nullopt;
    }
    if (line->kept == kHelpAsked) {
      dialogue.write(kHelp);
      continue;
    }
    const auto read = readAnswer(line->kept, line->cutShort, base);
    if (const auto* digits = std::get_if<Digits>(&read)) {
      return digits->symbols;
    }
    dialogue.write(std::get<FormComplaint>(read).text);
    dialogue.write("\n");
  }
}

// Where an answer that no known way gives parts from the right one.
std::string whereItDiffers(std::string_view answer, std::string_view right) {
  std::size_t same = 0;
  while (same < answer.size() && same < right.size() && answer[same] == right[same]) {
    ++same;
  }
  if (same == answer.size() || same == right.size()) {
    return "Your answer has " + std::to_string(answer.size()) + " digits, and the right one " +
           std::to_string(right.size()) + ".\n";
  }
  return "Your answer first differs from it at digit " + std::to_string(same + 1) +
         " from the left.\n";
}

struct Tally {
  std::uint64_t answered = 0;
  std::uint64_t rightAtFirstTry = 0;
  std::array<std::uint64_t, kMistakeCount> mistakes{};
  std::uint64_t noKnownWay = 0;
};

void writeSummary(console::Dialogue& dialogue, const Tally& tally) {
  dialogue.write("\nPractice done: ");
  dialogue.writeDecimal(static_cast<std::int64_t>(tally.answered));
  dialogue.write(tally.answered == 1 ? " question answered, " : " questions answered, ");
  dialogue.writeDecimal(static_cast<std::int64_t>(tally.rightAtFirstTry));
  dialogue.write(" right at the first try.\n");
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
  for (std::size_t index = 0; index < kMistakeCount; ++index) {
    writeCount(kMistakes[index].name, tally.mistakes[index]);
  }
  writeCount(kNoKnownWay, tally.noKnownWay);
}

std::vector<Kind> kindsAskedFor(const console::PracticeOptions& options) {
  std::vector<Kind> kinds;
  for (std::size_t index = 0; index < kKindNames.size(); ++index) {
    if (options.kinds.empty() ||
        std::find(options.kinds.begin(), options.kinds.end(), index) != options.kinds.end()) {
      kinds.push_back(static_cast<Kind>(index));
    }
  }
  return kinds;
}

std::uint64_t newSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) ^ device();
}

}  // namespace

void practise(console::Dialogue& dialogue, const console::PracticeOptions& options) {
  const std::vector<Kind> kinds = kindsAskedFor(options);
  QuestionSource questions(kinds, options.seed ? *options.seed : newSeed());
  Lines lines(dialogue);
  Tally tally;
  dialogue.write(kOpening);
  dialogue.write(kHelp);
  while (!options.questions || tally.answered < *options.questions) {
    const Question question = questions.next();
    dialogue.write("\n");
    dialogue.write(questionLine(question));
    dialogue.write("\n");
    const std::optional<std::string> answer = askForAnswer(dialogue, lines, question.toBase);
    if (!answer) {
      dialogue.write("\n");
      break;
    }
    ++tally.answered;
    const std::string right = rightAnswer(question);
    const std::string rightSaid =
        givenNumber(question) + " is " + right + " in base " + std::to_string(question.toBase);
    if (*answer == right) {
      ++tally.rightAtFirstTry;
      questions.answered(true, {});
      dialogue.write("Right: " + rightSaid + ".\n");
      continue;
    }
    const std::vector<Mistake> mistakes = mistakesGiving(question, *answer);
    questions.answered(false, mistakes);
    dialogue.write("Not right: " + rightSaid + ", not " + *answer + ".\n");
    for (const Mistake mistake : mistakes) {
      ++tally.mistakes[static_cast<std::size_t>(mistake)];
      dialogue.write(kMistakes[static_cast<std::size_t>(mistake)].telling);
      dialogue.write("\n");
    }
    if (mistakes.empty()) {
      ++tally.noKnownWay;
      dialogue.write(whereItDiffers(*answer, right));
    }
    dialogue.write(markedWorking(question, mistakes));
  }
  writeSummary(dialogue, tally);
}

}  // namespace practice
