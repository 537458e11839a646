/*
 * Runs decbin's practice by putting its question source, answer reader and mistake finder behind
 * the QuestionSet interface that practise() takes. nextQuestion() stores the question it draws,
 * and reading, checking and explaining an answer all work on that stored question, so it has to
 * come before them. Mistakes cross the interface as plain indices and are turned into
 * DecimalMistake values, and back, at this border.
 */
#include "practice/decbin_set.hpp"

#include <string>
#include <vector>

#include "practice/decbin_mistakes.hpp"
#include "practice/decbin_question_source.hpp"
#include "practice/session.hpp"

namespace practice {
namespace {

constexpr std::string_view kOpening =
    "Practice: write each decimal number in base 2, then press Enter.\n";
constexpr std::string_view kHelp =
    "A fraction's digits follow a point (0.101, or .101). Where a block of them repeats\n"
    "without end, write it once, in brackets, at the end: 0.0(0011) for 0.000110011...\n"
    "Answers are checked by value: leading zeros, any block that gives the same digits\n"
    "(0.00(0110) for 0.0(0011)), and blanks or underscores between digits are accepted.\n"
    "Type ? to see this again. The practice ends with the input, and then says how it went.\n";

// Decimals written in base 2.
class Decimals : public QuestionSet {
 public:
  Decimals(std::span<const DecimalKind> kinds, std::uint64_t seed) : source_(kinds, seed) {}

  [[nodiscard]] std::string_view opening() const override { return kOpening; }
  [[nodiscard]] std::string_view help() const override { return kHelp; }
  [[nodiscard]] std::span<const MistakeText> mistakes() const override { return kDecimalMistakes; }

  std::string nextQuestion() override {
    question_ = source_.next();
    return questionLine(question_);
  }

  [[nodiscard]] std::variant<Digits, FormComplaint> readAnswer(std::string_view typed,
                                                               bool cutShort) const override {
    // The kind matters to the form: brackets are refused in the answer to a whole number.
    return readBinaryAnswer(typed, cutShort, question_.kind);
  }
  [[nodiscard]] std::string rightAnswer() const override {
    // The qualification is needed: inside the class the member of the same name hides the free
    // function.
    return practice::rightAnswer(question_);
  }
  [[nodiscard]] std::string rightSaid() const override {
    return givenNumber(question_) + " is " + rightAnswer() + " in base 2";
  }
  [[nodiscard]] std::vector<std::size_t> mistakesGiving(std::string_view answer) const override {
    // The indices also pick the texts from mistakes(), so DecimalMistake and kDecimalMistakes must
    // keep the same order.
    return indicesOf<DecimalMistake>(practice::mistakesGiving(question_, answer));
  }
  [[nodiscard]] std::string whereItDiffers(std::string_view answer) const override {
    return practice::whereItDiffers(question_, answer);
  }
  [[nodiscard]] std::string markedWorking(std::span<const std::size_t> mistakes) const override {
    return practice::markedWorking(question_, enumeratedAt<DecimalMistake>(mistakes));
  }

  // Call this before the next nextQuestion(), because the source files the mistakes under the kind
  // and number of the question it drew last. A mistake made at question 2 falls due at question 5,
  // and a right answer raises the level of later draws instead.
  void answered(bool right, std::span<const std::size_t> mistakes) override {
    source_.answered(right, enumeratedAt<DecimalMistake>(mistakes));
  }

 private:
  DecimalQuestionSource source_;
  DecimalQuestion question_{};
};

}  // namespace

void practiseDecbin(console::Dialogue& dialogue, const console::PracticeOptions& options) {
  // The indices become kinds by position, so DecimalKind and kDecimalKindNames must stay in step.
  const std::vector<DecimalKind> kinds =
      enumeratedAt<DecimalKind>(kindsAskedFor(options, kDecimalKindNames.size()));
  Decimals questions(kinds, seedOf(options));
  practise(dialogue, questions, options.questions);
}

}  // namespace practice
