#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/conversation.hpp"
#include "console/dialogue.hpp"

namespace practice {

// An answer in the form asked, written as the set of questions writes its right answers; or, for
// one that is not, what is wrong with its form.
struct Digits {
  std::string symbols;
};
struct FormComplaint {
  std::string text;
};

// How a mistake is told: `name` in the summary, `telling` to the learner who made it.
struct MistakeText {
  std::string_view name;
  std::string_view telling;
};

// The mark at the end of a line of working where the learner's way parts from the right one.
inline constexpr std::string_view kPartingMark = "  <- your working parts from here";

// `working` with kPartingMark at the end of each line, numbered from 0, that `parts` holds.
std::string withPartingsMarked(std::string_view working,
                               const std::function<bool(std::size_t line)>& parts);

// Where an answer that no known way gives parts from the right one, both written as digits alone:
// at which digit from the left, or, where one is the start of the other, how many each has. The
// sentence is about `whose` digits: "Your answer", or a part of it.
std::string whereDigitsDiffer(std::string_view answer, std::string_view right,
                              std::string_view whose = "Your answer");

// The questions a practice asks, one at a time, and what it knows of each: how an answer is read,
// the right one, the known wrong ways of working that give an answer, and the working. Mistakes
// are indices into mistakes().
class QuestionSet {
 public:
  QuestionSet() = default;
  QuestionSet(const QuestionSet&) = delete;
  QuestionSet& operator=(const QuestionSet&) = delete;
  virtual ~QuestionSet() = default;

  // What the practice says once at its start, and the help shown after it and on "?".
  [[nodiscard]] virtual std::string_view opening() const = 0;
  [[nodiscard]] virtual std::string_view help() const = 0;
  [[nodiscard]] virtual std::span<const MistakeText> mistakes() const = 0;

  // Draws the next question and gives it as it is set, on one line. The rest ask about it.
  virtual std::string nextQuestion() = 0;

  // `typed` is the line typed, or its first bytes where `cutShort`.
  [[nodiscard]] virtual std::variant<Digits, FormComplaint> readAnswer(std::string_view typed,
                                                                       bool cutShort) const = 0;
  [[nodiscard]] virtual std::string rightAnswer() const = 0;
  // The question's number and its right answer in a sentence without its end: "28 is 11100 in
  // base 2".
  [[nodiscard]] virtual std::string rightSaid() const = 0;
  // The mistakes whose way gives exactly `answer`, read by readAnswer(), which is not right.
  [[nodiscard]] virtual std::vector<std::size_t> mistakesGiving(std::string_view answer) const = 0;
  // Where `answer`, which no known way gives, parts from the right one: a line.
  [[nodiscard]] virtual std::string whereItDiffers(std::string_view answer) const = 0;
  // The working of the right answer, marked where each of `mistakes` parts from it.
  [[nodiscard]] virtual std::string markedWorking(std::span<const std::size_t> mistakes) const = 0;

  // The answer to the question: right, or else the mistakes it was named with.
  virtual void answered(bool right, std::span<const std::size_t> mistakes) = 0;
};

// A practice on `dialogue`: a question at a time from `questions`, each answer read as a line and
// checked by value, a wrong one answered with the mistake named and the working marked where the
// learner's way parts from it; when the input ends, or after `questionCount` questions, a summary.
void practise(console::Dialogue& dialogue, QuestionSet& questions,
              std::optional<std::uint64_t> questionCount);

// The kinds `options` asks for, as indices below `kindCount`: all of them when it names none.
std::vector<std::size_t> kindsAskedFor(const console::PracticeOptions& options,
                                       std::size_t kindCount);

// A set's kinds or mistakes, enumerations, as the indices the loop and the options use, and back.
template <typename Enumeration>
std::vector<std::size_t> indicesOf(std::span<const Enumeration> values) {
  std::vector<std::size_t> indices;
  std::transform(values.begin(), values.end(), std::back_inserter(indices),
                 [](Enumeration value) { return static_cast<std::size_t>(value); });
  return indices;
}
template <typename Enumeration>
std::vector<Enumeration> enumeratedAt(std::span<const std::size_t> indices) {
  std::vector<Enumeration> values;
  std::transform(indices.begin(), indices.end(), std::back_inserter(values),
                 [](std::size_t index) { return static_cast<Enumeration>(index); });
  return values;
}

// The seed `options` gives, or a new one each time without it.
std::uint64_t seedOf(const console::PracticeOptions& options);

}  // namespace practice
