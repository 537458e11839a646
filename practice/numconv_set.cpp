/*
 * Runs a drill in number bases on a dialogue. One object holds the question being asked:
 * nextQuestion() replaces it, and reading, comparing and explaining an answer all work on that
 * one. nextQuestion() has to come first, since the initial question has base 0. What answered() is
 * told goes back to the source of the questions, which raises its level after a right answer and
 * queues each mistake to be asked about again.
 */
#include "practice/numconv_set.hpp"

#include <string>
#include <vector>

#include "practice/mistakes.hpp"
#include "practice/question_source.hpp"
#include "practice/session.hpp"

namespace practice {
namespace {

constexpr std::string_view kOpening =
    "Practice: write each number in the base asked, then press Enter.\n";
constexpr std::string_view kHelp =
    "Digits above 9 are letters, A for 10, B for 11 and so on up to Z for 35, capital or\n"
    "small. Answers are checked by value: leading zeros, and blanks or underscores between\n"
    "groups of digits, are accepted (1010 0101 or 1010_0101). Type ? to see this again. The\n"
    "practice ends with the input, and then says how it went.\n";
// Said besides where a two's complement may be asked.
constexpr std::string_view kTwosComplementHelp =
    "A two's complement is written with all its bits, leading zeros too, and a negative\n"
    "number in base 10 with a minus sign.\n";

// Whole numbers written in another base, or read from one.
class WholeNumbers : public QuestionSet {
 public:
  WholeNumbers(std::span<const Kind> kinds, std::uint64_t seed)
      : source_(kinds, seed), help_(kHelp) {
    // One two's complement kind among those asked is enough for the extra lines. The kinds stay
    // the same for the whole practice, so the help is put together once, here.
    if (std::any_of(kinds.begin(), kinds.end(), isTwosComplement)) {
      help_ += kTwosComplementHelp;
    }
  }

  [[nodiscard]] std::string_view opening() const override { return kOpening; }
  [[nodiscard]] std::string_view help() const override { return help_; }
  // The entries stand in the order of the Mistake enumerators, so an index into this span and the
  // enumerator with that value mean the same mistake.
  [[nodiscard]] std::span<const MistakeText> mistakes() const override { return kMistakes; }

  std::string nextQuestion() override {
    question_ = source_.next();
    return questionLine(question_);
  }

  [[nodiscard]] std::variant<Digits, FormComplaint> readAnswer(std::string_view typed,
                                                               bool cutShort) const override {
    // The namespace is spelled out because the member of the same name hides the free function
    // inside this class.
    return practice::readAnswer(typed, cutShort, answerFormOf(question_));
  }
  [[nodiscard]] std::string rightAnswer() const override {
    return practice::rightAnswer(question_);
  }
  [[nodiscard]] std::string rightSaid() const override { return rightAnswerSaid(question_); }
  [[nodiscard]] std::vector<std::size_t> mistakesGiving(std::string_view answer) const override {
    return indicesOf<Mistake>(practice::mistakesGiving(question_, answer));
  }
  // A number read from a pattern may be negative: its sign is compared first, then its digits.
  [[nodiscard]] std::string whereItDiffers(std::string_view answer) const override {
    const std::string right = rightAnswer();
    const bool negative = right.starts_with('-');
    if (answer.starts_with('-') != negative) {
      return negative ? "Your answer is not negative, and the right one is.\n"
                      : "Your answer is negative, and the right one is not.\n";
    }
    // The signs agree here, so both minus signs are dropped and only digits are compared: -13
    // against -15 becomes 13 against 15.
    return negative ? whereDigitsDiffer(answer.substr(1), std::string_view(right).substr(1))
                    : whereDigitsDiffer(answer, right);
  }
  [[nodiscard]] std::string markedWorking(std::span<const std::size_t> mistakes) const override {
    return practice::markedWorking(question_, enumeratedAt<Mistake>(mistakes));
  }

  void answered(bool right, std::span<const std::size_t> mistakes) override {
    // The question is not passed on: the source keeps the last one it gave, so this has to be
    // called before the next nextQuestion().
    source_.answered(right, enumeratedAt<Mistake>(mistakes));
  }

 private:
  QuestionSource source_;
  std::string help_;
  Question question_{};
};

}  // namespace

void practiseNumconv(console::Dialogue& dialogue, const console::PracticeOptions& options) {
  const std::vector<Kind> kinds = enumeratedAt<Kind>(kindsAskedFor(options, kKindNames.size()));
  WholeNumbers questions(kinds, seedOf(options));
  practise(dialogue, questions, options.questions);
}

}  // namespace practice
