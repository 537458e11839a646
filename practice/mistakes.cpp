#include "practice/mistakes.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "numconv/digits_in_base.hpp"
#include "numconv/working.hpp"

namespace practice {
namespace {

// Digits written most significant first, as rightAnswer() writes them: leading zeros dropped.
std::string written(const std::vector<std::int32_t>& mostSignificantFirst) {
  std::string symbols;
  for (const std::int32_t digit : mostSignificantFirst) {
    if (digit != 0 || !symbols.empty()) {
      symbols += kDigitSymbols[static_cast<std::size_t>(digit)];
    }
  }
  return symbols.empty() ? "0" : symbols;
}

std::vector<std::int32_t> mostSignificantFirst(std::int32_t number, std::int32_t base) {
  const numconv::Remainders remainders = numconv::remaindersInBase(number, base);
  return {remainders.leastSignificantFirst.rbegin() +
              static_cast<std::ptrdiff_t>(numconv::kMostDigits - remainders.count),
          remainders.leastSignificantFirst.rend()};
}

bool anyAbove(const std::vector<std::int32_t>& digits, std::int32_t least) {
  return std::any_of(digits.begin(), digits.end(), [least](auto digit) { return digit >= least; });
}

// The value of `digits` in `base`, each place worth `firstPlace` times base^place.
std::int64_t valueOf(const std::vector<std::int32_t>& mostSignificantFirst, std::int64_t base,
                     std::int64_t firstPlace) {
  return firstPlace *
         std::accumulate(
             mostSignificantFirst.begin(), mostSignificantFirst.end(), std::int64_t{0},
             [base](std::int64_t value, std::int32_t digit) { return value * base + digit; });
}

// Each letter's digit moved by `step` (the learner's A stands for 10 + step).
std::vector<std::int32_t> lettersMoved(std::vector<std::int32_t> digits, std::int32_t step) {
  std::transform(digits.begin(), digits.end(), digits.begin(),
                 [step](std::int32_t digit) { return digit >= 10 ? digit + step : digit; });
  return digits;
}

std::optional<std::string> wrongDigitsInBase(Mistake mistake, std::int32_t number,
                                             std::int32_t base) {
  std::vector<std::int32_t> digits = mostSignificantFirst(number, base);
  const bool severalDigits = digits.size() > 1;
  switch (mistake) {
    case Mistake::remaindersFirstToLast:
      return written({digits.rbegin(), digits.rend()});
    case Mistake::lastDivisionLeftOut:
      return severalDigits ? std::optional(written({digits.begin() + 1, digits.end()}))
                           : std::nullopt;
    case Mistake::firstRemainderLeftOut:
      return severalDigits ? std::optional(written({digits.begin(), digits.end() - 1}))
                           : std::nullopt;
    case Mistake::quotientRoundedUp: {
      std::vector<std::int32_t> remainders;
      for (std::int32_t dividend = number; dividend != 0;
           dividend = dividend < base ? 0 : (dividend + base - 1) / base) {
        remainders.insert(remainders.begin(), dividend % base);
      }
      return written(remainders);
    }
    case Mistake::digitWrittenInDecimal: {
      if (!anyAbove(digits, 10)) {
        return std::nullopt;
      }
      std::string symbols;
      for (const std::int32_t digit : digits) {
        symbols += std::to_string(digit);
      }
      return symbols;
    }
    // Whoever takes A for 11 writes 11 as A; 10 then has no letter, and the way does not apply.
    case Mistake::letterTakenOneHigh:
      return anyAbove(digits, 11) && std::count(digits.begin(), digits.end(), 10) == 0
                 ? std::optional(written(lettersMoved(digits, -1)))
                 : std::nullopt;
    case Mistake::letterTakenOneLow:
      return anyAbove(digits, 10) && !anyAbove(digits, base - 1)
                 ? std::optional(written(lettersMoved(digits, 1)))
                 : std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> wrongValueOfDigits(Mistake mistake, std::int32_t number,
                                              std::int32_t base) {
  const std::vector<std::int32_t> digits = mostSignificantFirst(number, base);
  const auto decimal = [](std::int64_t value) { return std::optional(std::to_string(value)); };
  switch (mistake) {
    case Mistake::readInBaseTen:
      return anyAbove(digits, 10) ? std::nullopt : decimal(valueOf(digits, 10, 1));
    case Mistake::placesFromBaseToTheOne:
      return decimal(valueOf(digits, base, base));
    case Mistake::placesFromTheWrongEnd:
      return decimal(valueOf({digits.rbegin(), digits.rend()}, base, 1));
    case Mistake::letterTakenOneHigh:
      return anyAbove(digits, 10) ? decimal(valueOf(lettersMoved(digits, 1), base, 1))
                                  : std::nullopt;
    case Mistake::letterTakenOneLow:
      return anyAbove(digits, 10) ? decimal(valueOf(lettersMoved(digits, -1), base, 1))
                                  : std::nullopt;
    default:
      return std::nullopt;
  }
}

bool convertsFromDecimal(const Question& question) {
  return question.kind != Kind::fromBinaryOctalHex;
}

}  // namespace

std::size_t partingLine(Mistake mistake, const Question& question) {
  const std::int32_t base = convertsFromDecimal(question) ? question.toBase : question.fromBase;
  const std::size_t divisions = numconv::remaindersInBase(question.number, base).count;
  switch (mistake) {
    case Mistake::remaindersFirstToLast:
      return divisions;
    case Mistake::lastDivisionLeftOut:
      return divisions - 1;
    case Mistake::firstRemainderLeftOut:
      return 0;
    case Mistake::quotientRoundedUp: {
      std::size_t line = 0;
      for (std::int32_t dividend = question.number; dividend >= base && dividend % base == 0;
           dividend /= base) {
        ++line;
      }
      return line;
    }
    case Mistake::digitWrittenInDecimal:
      return divisions + 2;
    case Mistake::letterTakenOneHigh:
    case Mistake::letterTakenOneLow:
      return convertsFromDecimal(question) ? divisions + 2 : divisions + 1;
    default:
      return divisions + 1;
  }
}

std::optional<std::string> wrongAnswer(Mistake mistake, const Question& question) {
  return convertsFromDecimal(question)
             ? wrongDigitsInBase(mistake, question.number, question.toBase)
             : wrongValueOfDigits(mistake, question.number, question.fromBase);
}

std::vector<Mistake> mistakesGiving(const Question& question, std::string_view answer) {
  std::vector<Mistake> mistakes;
  if (answer == rightAnswer(question)) {
    return mistakes;
  }
  for (std::size_t index = 0; index < kMistakeCount; ++index) {
    const auto mistake = static_cast<Mistake>(index);
    if (wrongAnswer(mistake, question) == answer) {
      mistakes.push_back(mistake);
    }
  }
  return mistakes;
}

std::string markedWorking(const Question& question, const std::vector<Mistake>& mistakes) {
  const std::int32_t base = convertsFromDecimal(question) ? question.toBase : question.fromBase;
  const numconv::Working working = numconv::workingOfDigitsInBase(question.number, base);
  return withPartingsMarked(working.view(), [&](std::size_t line) {
    return std::any_of(mistakes.begin(), mistakes.end(),
                       [&](Mistake mistake) { return partingLine(mistake, question) == line; });
  });
}

}  // namespace practice
