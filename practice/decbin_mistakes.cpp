#include "practice/decbin_mistakes.hpp"

#include <algorithm>

#include "decbin/working.hpp"

namespace practice {
namespace {

// The question of numconv's practice that asks for the whole part in base 2.
Question wholePartQuestion(const DecimalQuestion& question) {
  return {.kind = Kind::toBinaryOctalHex,
          .number = static_cast<std::int32_t>(question.whole),
          .fromBase = 10,
          .toBase = 2};
}

std::optional<BinaryNumber> wrongNumber(DecimalMistake mistake, const DecimalQuestion& question) {
  BinaryNumber number = rightNumber(question);
  const auto index = static_cast<std::size_t>(mistake);
  if (index < kDivisionMistakes.size()) {
    if (question.whole == 0) {
      return std::nullopt;
    }
    const auto whole = wrongAnswer(kDivisionMistakes[index], wholePartQuestion(question));
    if (!whole) {
      return std::nullopt;
    }
    number.whole = *whole;
    return number;
  }
  if (question.places.empty()) {
    return std::nullopt;
  }
  const bool repeats = !number.block.empty();
  switch (mistake) {
    case DecimalMistake::doublingsStoppedEarly:
      // An ending fraction's last doubling, of 0.5, left out; a repeating one's digits written
      // out up to the doubling that gives a fraction back, as if they ended there.
      if (repeats) {
        number.fixed += number.block;
        number.block.clear();
      } else {
        number.fixed.pop_back();
      }
      return number;
    case DecimalMistake::digitFromFractionLeft:
      // Each digit is 1 where the fraction a doubling leaves is a half or more, as a learner
      // rounding that fraction writes it, rather than the doubling's whole part. Whether that
      // fraction is a half or more is what the next doubling's whole part says: each digit is
      // that of the next doubling, and the digits are the right ones moved one place to the left.
      if (!number.fixed.empty()) {
        number.fixed.erase(0, 1);
      } else {
        std::rotate(number.block.begin(), number.block.begin() + 1, number.block.end());
      }
      return number;
    case DecimalMistake::blockStartedEarly:
      if (!repeats || number.fixed.empty()) {
        return std::nullopt;
      }
      number.block.insert(number.block.begin(), number.fixed.back());
      number.fixed.pop_back();
      return number;
    case DecimalMistake::blockStartedLate:
      if (!repeats) {
        return std::nullopt;
      }
      number.fixed += number.block.front();
      number.block.erase(0, 1);
      return number;
    case DecimalMistake::blockEndedEarly:
      if (!repeats) {
        return std::nullopt;
      }
      number.block.pop_back();
      return number;
    case DecimalMistake::blockHalved:
      if (!repeats) {
        return std::nullopt;
      }
      number.block.resize(number.block.size() / 2);
      return number;
    default:
      return std::nullopt;
  }
}

// The line of the working, numbered from 0, where `mistake` parts from the right way. The
// working has the line of the whole part, its divisions, the remainders read and the check where
// the whole part is not 0; then the line that begins the fraction's doublings, a line for each
// doubling, and for a fraction that repeats, the line that says which fraction came back.
std::size_t partingLine(DecimalMistake mistake, const DecimalQuestion& question,
                        std::size_t fractionStart) {
  const auto index = static_cast<std::size_t>(mistake);
  if (index < kDivisionMistakes.size()) {
    return 1 + partingLine(kDivisionMistakes[index], wholePartQuestion(question));
  }
  const BinaryNumber right = rightNumber(question);
  const std::size_t lastDoubling = fractionStart + right.fixed.size() + right.block.size();
  switch (mistake) {
    case DecimalMistake::doublingsStoppedEarly:
      return right.block.empty() ? lastDoubling : lastDoubling + 1;
    case DecimalMistake::digitFromFractionLeft:
      return fractionStart + 1;
    default:
      return lastDoubling + 1;
  }
}

// The binary digit at `place` after the point, from 1.
char digitAt(const BinaryNumber& number, std::size_t place) {
  if (place <= number.fixed.size()) {
    return number.fixed[place - 1];
  }
  if (number.block.empty()) {
    return '0';
  }
  return number.block[(place - number.fixed.size() - 1) % number.block.size()];
}

}  // namespace

std::optional<std::string> wrongAnswer(DecimalMistake mistake, const DecimalQuestion& question) {
  const std::optional<BinaryNumber> number = wrongNumber(mistake, question);
  return number ? std::optional(written(*number)) : std::nullopt;
}

std::vector<DecimalMistake> mistakesGiving(const DecimalQuestion& question,
                                           std::string_view answer) {
  std::vector<DecimalMistake> mistakes;
  if (answer == rightAnswer(question)) {
    return mistakes;
  }
  for (std::size_t index = 0; index < kDecimalMistakes.size(); ++index) {
    const auto mistake = static_cast<DecimalMistake>(index);
    if (wrongAnswer(mistake, question) == answer) {
      mistakes.push_back(mistake);
    }
  }
  return mistakes;
}

std::string markedWorking(const DecimalQuestion& question,
                          std::span<const DecimalMistake> mistakes) {
  std::string working;
  if (question.whole > 0) {
    working += decbin::workingOfWholePartBinaryDigits(question.whole).view();
  }
  const auto fractionStart =
      static_cast<std::size_t>(std::count(working.begin(), working.end(), '\n'));
  if (!question.places.empty()) {
    // Given the whole part alone as the number read, whose fraction is 0 and so never the
    // fraction as typed, the working doubles the places, and puts the two together after a whole
    // part that is not 0.
    working +=
        decbin::workingOfTypedFraction(question.places, question.whole, question.whole > 0).view();
  }
  return withPartingsMarked(working, [&](std::size_t line) {
    return std::any_of(mistakes.begin(), mistakes.end(), [&](DecimalMistake mistake) {
      return partingLine(mistake, question, fractionStart) == line;
    });
  });
}

std::string whereItDiffers(const DecimalQuestion& question, std::string_view answer) {
  const auto given = std::get<BinaryNumber>(readBinaryNumber(answer, false, question.kind));
  const auto right =
      std::get<BinaryNumber>(readBinaryNumber(rightAnswer(question), false, question.kind));
  if (given.whole != right.whole) {
    const bool wholeAnswer = given.fixed.empty() && given.block.empty();
    return whereDigitsDiffer(given.whole, right.whole,
                             question.kind == DecimalKind::whole && wholeAnswer
                                 ? "Your answer"
                                 : "Your answer's whole part");
  }
  // Two fractions that differ do so before the longer digits before a block and a whole number of
  // both blocks.
  std::size_t place = 1;
  while (digitAt(given, place) == digitAt(right, place)) {
    ++place;
  }
  return "Your answer first differs from it at place " + std::to_string(place) +
         " after the point.\n";
}

}  // namespace practice
