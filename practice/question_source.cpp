#include "practice/question_source.hpp"

#include <algorithm>
#include <array>
#include <iterator>

namespace practice {
namespace {

// The largest number asked at each level: a level is gained with each answer right at the first
// try.
constexpr std::array<std::uint64_t, 7> kLargestAtLevel{15, 31, 63, 255, 1023, 4095, 65535};
// From this level on, base 2 gives way to base 8 and 16 as well, and the bases from 3 to 9 to
// any base from 2 to 36.
constexpr std::size_t kOtherBasesLevel = 2;
// A mistake is asked about again after this many other questions.
constexpr std::uint64_t kAskedAgainAfter = 3;
// How many numbers are drawn at most for a question that can show the mistake asked about again.
constexpr int kMostDrawsForMistake = 64;
// One pattern in this many read from a two's complement is of a number that is not negative, to
// show what a first bit of 0 means; the rest are of negative numbers.
constexpr std::uint64_t kOneNotNegativeIn = 8;

}  // namespace

QuestionSource::QuestionSource(std::span<const Kind> kinds, std::uint64_t seed)
    : kinds_(kinds.begin(), kinds.end()), engine_(seed) {}

std::uint64_t QuestionSource::largest() const {
  return kLargestAtLevel[std::min(level_, kLargestAtLevel.size() - 1)];
}

Question QuestionSource::drawn(Kind kind, std::int32_t base, std::int32_t bits) {
  if (isTwosComplement(kind)) {
    const std::uint64_t firstBitsPlace = std::uint64_t{1} << (bits - 1);
    const bool negative =
        kind == Kind::toTwosComplement || drawBetween(engine_, 1, kOneNotNegativeIn) != 1;
    const auto magnitude = static_cast<std::int32_t>(drawBetween(
        engine_, 1, std::min(largest(), negative ? firstBitsPlace : firstBitsPlace - 1)));
    const std::int32_t number = negative ? -magnitude : magnitude;
    return kind == Kind::fromTwosComplement ? Question{kind, number, 2, 10, bits}
                                            : Question{kind, number, 10, 2, bits};
  }
  const auto number = static_cast<std::int32_t>(drawBetween(engine_, 2, largest()));
  return kind == Kind::fromBinaryOctalHex ? Question{kind, number, base, 10}
                                          : Question{kind, number, 10, base};
}

Question QuestionSource::next() {
  ++asked_;
  if (!again_.empty() && again_.front().due <= asked_) {
    const Again again = again_.front();
    again_.pop_front();
    const std::int32_t base =
        again.like.kind == Kind::fromBinaryOctalHex ? again.like.fromBase : again.like.toBase;
    for (int draw = 1;; ++draw) {
      last_ = drawn(again.like.kind, base, again.like.bits);
      const auto wrong = wrongAnswer(again.mistake, last_);
      if ((wrong && *wrong != rightAnswer(last_)) || draw == kMostDrawsForMistake) {
        return last_;
      }
    }
  }
  const Kind kind = kinds_[static_cast<std::size_t>(drawBetween(engine_, 0, kinds_.size() - 1))];
  std::int32_t base = 2;
  std::int32_t bits = 0;
  if (kind == Kind::toAnyBase) {
    base = level_ < kOtherBasesLevel ? static_cast<std::int32_t>(drawBetween(engine_, 3, 9))
                                     : static_cast<std::int32_t>(drawBetween(engine_, 2, 35));
    base += base >= 10 ? 1 : 0;  // base 10 would ask for the number as it stands
  } else if (isTwosComplement(kind)) {
    // 8 bits while they hold the level's numbers, then 16.
    bits = largest() <= std::uint64_t{1} << (kNarrowPattern - 1) ? kNarrowPattern : kWidePattern;
  } else if (level_ >= kOtherBasesLevel) {
    constexpr std::array<std::int32_t, 3> kBases{2, 8, 16};
    base = kBases[static_cast<std::size_t>(drawBetween(engine_, 0, kBases.size() - 1))];
  }
  last_ = drawn(kind, base, bits);
  return last_;
}

void QuestionSource::answered(bool right, std::span<const Mistake> mistakes) {
  if (right) {
    ++level_;
  }
  std::transform(mistakes.begin(), mistakes.end(), std::back_inserter(again_),
                 [this](Mistake mistake) {
                   return Again{asked_ + kAskedAgainAfter, last_, mistake};
                 });
}

}  // namespace practice
