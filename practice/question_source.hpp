#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <vector>

#include "practice/mistakes.hpp"
#include "practice/questions.hpp"

namespace practice {

// The questions of a practice: drawn from the seed, small at first and larger as answers come
// right, and a kind of mistake made asked again a few questions later.
class QuestionSource {
 public:
  QuestionSource(std::span<const Kind> kinds, std::uint64_t seed);

  Question next();

  // The answer to the question next() gave last: right, or else the mistakes it was named with
  // (none where no known way gave it).
  void answered(bool right, std::span<const Mistake> mistakes);

 private:
  struct Again {
    std::uint64_t due;
    Question like;
    Mistake mistake;
  };
  // The largest magnitude asked at the level reached.
  [[nodiscard]] std::uint64_t largest() const;
  // A question of `kind` with a number drawn: in `base`, or, for a two's complement, in a pattern
  // of `bits`.
  Question drawn(Kind kind, std::int32_t base, std::int32_t bits);

  std::vector<Kind> kinds_;
  std::mt19937_64 engine_;
  std::uint64_t asked_ = 0;
  std::size_t level_ = 0;
  Question last_{};
  std::deque<Again> again_;
};

}  // namespace practice
