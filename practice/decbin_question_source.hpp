#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <vector>

#include "practice/decbin_mistakes.hpp"
#include "practice/decbin_questions.hpp"

namespace practice {

// decbin's questions: drawn from the seed, short at first (fractions of few places, short blocks)
// and longer as answers come right (whole parts before the point, longer blocks), and a kind of
// mistake made asked again a few questions later.
class DecimalQuestionSource {
 public:
  DecimalQuestionSource(std::span<const DecimalKind> kinds, std::uint64_t seed);

  DecimalQuestion next();

  // The answer to the question next() gave last: right, or else the mistakes it was named with
  // (none where no known way gave it).
  void answered(bool right, std::span<const DecimalMistake> mistakes);

 private:
  struct Again {
    std::uint64_t due;
    DecimalKind kind;
    DecimalMistake mistake;
  };
  DecimalQuestion drawn(DecimalKind kind);

  std::vector<DecimalKind> kinds_;
  std::mt19937_64 engine_;
  std::uint64_t asked_ = 0;
  std::size_t level_ = 0;
  DecimalKind lastKind_{};
  std::deque<Again> again_;
};

}  // namespace practice
