#include "practice/mistakes.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "console/working_form.hpp"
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

// The working's lines for a negative number written as a pattern, in order.
enum ToPatternLine : std::uint8_t {
  magnitudeInBinary,
  magnitudeInAllBits,
  allBitsInverted,
  oneAdded
};
// The working's lines for a pattern read as a negative number, in order (a pattern whose first
// bit is 0 has only the first line, and the magnitude read).
enum FromPatternLine : std::uint8_t {
  firstBitSaid,
  patternInverted,
  oneAddedToPattern,
  magnitudeRead,
  minusSignAdded
};

std::string inverted(std::string bits) {
  std::transform(bits.begin(), bits.end(), bits.begin(),
                 [](char bit) { return bit == '0' ? '1' : '0'; });
  return bits;
}

// What a wrong way gives for the pattern of -`magnitude` in `bits`, as the learner writes it.
std::optional<std::string> wrongPattern(Mistake mistake, std::int32_t magnitude,
                                        std::int32_t bits) {
  const std::int64_t patternCount = std::int64_t{1} << bits;
  switch (mistake) {
    case Mistake::bitsInvertedWithoutAddingOne:
      return twosComplement(static_cast<std::int32_t>(patternCount - 1 - magnitude), bits);
    case Mistake::signBeforeTheMagnitude:
      // Only a magnitude that leaves the first bit free can have a sign written there.
      return magnitude < patternCount / 2
                 ? std::optional(twosComplement(
                       static_cast<std::int32_t>(patternCount / 2 + magnitude), bits))
                 : std::nullopt;
    case Mistake::complementInTheMagnitudesWidth: {
      // Inverted and plus 1 in its own width, the magnitude leaves 2^width - magnitude.
      const auto width = static_cast<std::int32_t>(symbolsInBase(magnitude, 2).size());
      return twosComplement(static_cast<std::int32_t>((std::int64_t{1} << width) - magnitude),
                            bits);
    }
    default: {
      // The magnitude's digits found a wrong way, then the complement worked the right way:
      // 2^bits - magnitude, and 0 for 0. The wrong magnitude always fits the pattern: only
      // rounding up gives a digit more than the magnitude has, and never for 2^(bits-1), the one
      // magnitude with all the bits, which halves exactly.
      const std::optional<std::string> digits = wrongDigitsInBase(mistake, magnitude, 2);
      if (!digits) {
        return std::nullopt;
      }
      const std::int64_t wrongMagnitude =
          std::accumulate(digits->begin(), digits->end(), std::int64_t{0},
                          [](std::int64_t value, char digit) { return value * 2 + (digit - '0'); });
      return twosComplement(
          static_cast<std::int32_t>((patternCount - wrongMagnitude) % patternCount), bits);
    }
  }
}

// What a wrong way gives for `value` read from its pattern in `bits`, in decimal. Each way parts
// from the right one on a pattern whose first bit is 1, and none on one whose first bit is 0.
// No way here works the complement in too few bits: a negative pattern's leading 1s are its sign
// drawn out, so working it in any narrower width that drops only leading 1s gives the same
// magnitude.
std::optional<std::string> wrongValueOfPattern(Mistake mistake, std::int32_t value,
                                               std::int32_t bits) {
  if (value >= 0) {
    return std::nullopt;
  }
  const std::int64_t patternCount = std::int64_t{1} << bits;
  const std::int64_t pattern = value + patternCount;
  switch (mistake) {
    case Mistake::bitsInvertedWithoutAddingOne:
      return std::to_string(-(patternCount - 1 - pattern));
    case Mistake::signBeforeTheMagnitude:
      return std::to_string(-(pattern - patternCount / 2));
    case Mistake::firstBitReadAsPositive:
      return std::to_string(pattern);
    default:
      return std::nullopt;
  }
}

std::string workingOfPattern(const Question& question) {
  std::string working;
  const auto writeLine = [&working](const std::string& line) {
    working += console::kWorkingIndent;
    working += line;
    working += '\n';
  };
  const std::string bits = std::to_string(question.bits);
  const std::int32_t magnitude = question.number < 0 ? -question.number : question.number;
  const std::string magnitudeInBinary = symbolsInBase(magnitude, 2);
  if (question.kind == Kind::toTwosComplement) {
    writeLine(std::to_string(magnitude) + " in base 2 is " + magnitudeInBinary);
    const std::string allBits = twosComplement(magnitude, question.bits);
    writeLine("In " + bits + " bits: " + allBits);
    writeLine("Bits inverted: " + inverted(allBits));
    writeLine("Plus 1: " + twosComplement(question.number, question.bits));
    return working;
  }
  const std::string magnitudeRead =
      magnitudeInBinary + " (base 2) in base 10 is " + std::to_string(magnitude);
  if (question.number >= 0) {
    writeLine("The first bit is 0, so the number is not negative");
    writeLine(magnitudeRead);
    return working;
  }
  writeLine("The first bit is 1, so the number is negative");
  writeLine("Bits inverted: " + inverted(twosComplement(question.number, question.bits)));
  writeLine("Plus 1: " + twosComplement(magnitude, question.bits));
  writeLine(magnitudeRead);
  writeLine("With the minus sign: " + std::to_string(question.number));
  return working;
}

std::size_t partingLineOfPattern(Mistake mistake, Kind kind) {
  if (kind == Kind::toTwosComplement) {
    switch (mistake) {
      case Mistake::bitsInvertedWithoutAddingOne:
        return oneAdded;
      case Mistake::signBeforeTheMagnitude:
      case Mistake::complementInTheMagnitudesWidth:
        return magnitudeInAllBits;
      default:
        return magnitudeInBinary;
    }
  }
  switch (mistake) {
    case Mistake::bitsInvertedWithoutAddingOne:
      return oneAddedToPattern;
    case Mistake::signBeforeTheMagnitude:
      return patternInverted;
    default:
      return firstBitSaid;
  }
}

bool convertsFromDecimal(const Question& question) {
  return question.fromBase == 10;
}

}  // namespace

std::size_t partingLine(Mistake mistake, const Question& question) {
  if (isTwosComplement(question.kind)) {
    return partingLineOfPattern(mistake, question.kind);
  }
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
  switch (question.kind) {
    case Kind::toTwosComplement:
      return wrongPattern(mistake, -question.number, question.bits);
    case Kind::fromTwosComplement:
      return wrongValueOfPattern(mistake, question.number, question.bits);
    default:
      return convertsFromDecimal(question)
                 ? wrongDigitsInBase(mistake, question.number, question.toBase)
                 : wrongValueOfDigits(mistake, question.number, question.fromBase);
  }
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
  const std::string working =
      isTwosComplement(question.kind)
          ? workingOfPattern(question)
          : std::string(numconv::workingOfDigitsInBase(question.number, base).view());
  return withPartingsMarked(working, [&](std::size_t line) {
    return std::any_of(mistakes.begin(), mistakes.end(),
                       [&](Mistake mistake) { return partingLine(mistake, question) == line; });
  });
}

}  // namespace practice
