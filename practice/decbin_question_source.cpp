#include "practice/decbin_question_source.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "practice/questions.hpp"

namespace practice {
namespace {

// What is asked at a level: a level is gained with each answer right at the first try.
struct Level {
  std::uint64_t largestWhole;  // of a whole number asked
  // The most places of a fraction that ends: as many in decimal as in binary.
  std::uint64_t mostEndingPlaces;
  // The most decimal places of a fraction that repeats, and the most factors 5 of its lowest
  // denominator: with t of them, the block is 4 * 5^(t - 1) digits long.
  std::uint64_t mostRepeatingPlaces;
  int mostFactorsFive;
  std::uint64_t largestWholeBeforePoint;  // of a number with a fraction
};
constexpr std::array<Level, 7> kLevels{{
    {15, 2, 1, 1, 0},
    {31, 3, 1, 1, 0},
    {63, 3, 2, 1, 7},
    {255, 4, 2, 1, 15},
    {1023, 5, 3, 1, 31},
    {4095, 6, 2, 2, 31},
    {65535, 6, 3, 2, 255},
}};
// A mistake is asked about again after this many other questions.
constexpr std::uint64_t kAskedAgainAfter = 3;
// How many questions are drawn at most for one that can show the mistake asked about again.
constexpr int kMostDrawsForMistake = 64;

std::uint64_t powerOf(std::uint64_t base, std::uint64_t exponent) {
  std::uint64_t power = 1;
  for (std::uint64_t factor = 0; factor < exponent; ++factor) {
    power *= base;
  }
  return power;
}

// How many times `factor` divides `number`, at most `most`.
int multiplicity(std::uint64_t number, std::uint64_t factor, int most) {
  int count = 0;
  while (count < most && number % factor == 0) {
    number /= factor;
    ++count;
  }
  return count;
}

// `number` as `places` decimal digits, with leading zeros.
std::string withPlaces(std::uint64_t number, std::uint64_t places) {
  const std::string digits = std::to_string(number);
  return std::string(static_cast<std::size_t>(places) - digits.size(), '0') + digits;
}

}  // namespace

DecimalQuestionSource::DecimalQuestionSource(std::span<const DecimalKind> kinds, std::uint64_t seed)
    : kinds_(kinds.begin(), kinds.end()), engine_(seed) {}

DecimalQuestion DecimalQuestionSource::drawn(DecimalKind kind) {
  const Level& level = kLevels[std::min(level_, kLevels.size() - 1)];
  if (kind == DecimalKind::whole) {
    return {kind, static_cast<std::uint32_t>(drawBetween(engine_, 2, level.largestWhole)), ""};
  }
  std::string places;
  if (kind == DecimalKind::endingFraction) {
    // An odd number of 2^-p: p decimal places, the last a 5.
    const std::uint64_t count = drawBetween(engine_, 1, level.mostEndingPlaces);
    const std::uint64_t odd = 2 * drawBetween(engine_, 0, powerOf(2, count - 1) - 1) + 1;
    places = withPlaces(odd * powerOf(5, count), count);
  } else {
    // n / 10^k repeats where its lowest denominator keeps a factor 5 of 10^k that n does not
    // cancel; n ends in no 0, so that the number has k places.
    const std::uint64_t count = drawBetween(engine_, 1, level.mostRepeatingPlaces);
    for (;;) {
      const std::uint64_t numerator = drawBetween(engine_, 1, powerOf(10, count) - 1);
      const int factorsFive =
          static_cast<int>(count) - multiplicity(numerator, 5, static_cast<int>(count));
      if (numerator % 10 != 0 && factorsFive >= 1 && factorsFive <= level.mostFactorsFive) {
        places = withPlaces(numerator, count);
        break;
      }
    }
  }
  return {kind, static_cast<std::uint32_t>(drawBetween(engine_, 0, level.largestWholeBeforePoint)),
          places};
}

DecimalQuestion DecimalQuestionSource::next() {
  ++asked_;
  if (!again_.empty() && again_.front().due <= asked_) {
    const Again again = again_.front();
    again_.pop_front();
    lastKind_ = again.kind;
    for (int draw = 1;; ++draw) {
      DecimalQuestion question = drawn(again.kind);
      const auto wrong = wrongAnswer(again.mistake, question);
      if ((wrong && *wrong != rightAnswer(question)) || draw == kMostDrawsForMistake) {
        return question;
      }
    }
  }
  lastKind_ = kinds_[static_cast<std::size_t>(drawBetween(engine_, 0, kinds_.size() - 1))];
  return drawn(lastKind_);
}

void DecimalQuestionSource::answered(bool right, std::span<const DecimalMistake> mistakes) {
  if (right) {
    ++level_;
  }
  std::transform(mistakes.begin(), mistakes.end(), std::back_inserter(again_),
                 [this](DecimalMistake mistake) {
                   return Again{asked_ + kAskedAgainAfter, lastKind_, mistake};
                 });
}

}  // namespace practice
