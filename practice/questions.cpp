#include "practice/questions.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "console/shown_text.hpp"
#include "numconv/digits_in_base.hpp"

namespace practice {
namespace {

// The value of a digit's symbol, small letters as capitals; nothing for any other character.
std::optional<std::int32_t> digitValue(char symbol) {
  if (symbol >= '0' && symbol <= '9') {
    return symbol - '0';
  }
  if (symbol >= 'a' && symbol <= 'z') {
    return symbol - 'a' + 10;
  }
  if (symbol >= 'A' && symbol <= 'Z') {
    return symbol - 'A' + 10;
  }
  return std::nullopt;
}

bool isBlankInLine(char character) {
  return character == ' ' || character == '\t' || character == '\r';
}

// "0 and 1", "0 to 7", "0 to 9 and A to F".
std::string digitsOfBase(std::int32_t base) {
  if (base == 2) {
    return "0 and 1";
  }
  std::string digits = "0 to ";
  digits += kDigitSymbols[static_cast<std::size_t>(std::min(base, 10) - 1)];
  if (base > 10) {
    digits += base == 11 ? " and A" : " and A to ";
    if (base > 11) {
      digits += kDigitSymbols[static_cast<std::size_t>(base - 1)];
    }
  }
  return digits;
}

}  // namespace

std::string symbolsInBase(std::int32_t value, std::int32_t base) {
  const numconv::Remainders remainders = numconv::remaindersInBase(value, base);
  std::string symbols;
  for (std::size_t place = remainders.count; place-- > 0;) {
    symbols += kDigitSymbols[static_cast<std::size_t>(remainders.leastSignificantFirst[place])];
  }
  return symbols;
}

std::string givenNumber(const Question& question) {
  std::string given = symbolsInBase(question.number, question.fromBase);
  if (question.fromBase != 10) {
    given += " (base " + std::to_string(question.fromBase) + ")";
  }
  return given;
}

std::string questionLine(const Question& question) {
  return "Write " + givenNumber(question) + " in base " + std::to_string(question.toBase);
}

std::string rightAnswer(const Question& question) {
  return symbolsInBase(question.number, question.toBase);
}

std::variant<Digits, FormComplaint> readAnswer(std::string_view answer, bool cutShort,
                                               std::int32_t base) {
  const std::string inBase = " in base " + std::to_string(base);
  if (cutShort) {
    return FormComplaint{"That answer is too long: no answer here has more than 32 digits."};
  }
  while (!answer.empty() && isBlankInLine(answer.front())) {
    answer.remove_prefix(1);
  }
  while (!answer.empty() && isBlankInLine(answer.back())) {
    answer.remove_suffix(1);
  }
  if (answer.empty()) {
    return FormComplaint{"Write the number's digits" + inBase + ", then press Enter."};
  }
  Digits digits;
  bool afterDigit = false;
  for (std::size_t at = 0; at < answer.size(); ++at) {
    const char character = answer[at];
    const std::optional<std::int32_t> value = digitValue(character);
    if (value && *value < base) {
      if (*value != 0 || !digits.symbols.empty()) {
        digits.symbols += kDigitSymbols[static_cast<std::size_t>(*value)];
      }
      afterDigit = true;
      continue;
    }
    if (value) {
      return FormComplaint{std::string(1, character) + " is not a digit" + inBase +
                           ", whose digits are " + digitsOfBase(base) + "."};
    }
    const bool separator = isBlankInLine(character) || character == '_';
    if (separator && afterDigit && at + 1 < answer.size()) {
      continue;
    }
    const std::size_t length = std::max<std::size_t>(
        console::shown_text_detail::utf8CharacterLength(answer.substr(at)), 1);
    return FormComplaint{
        (separator ? std::string("An underscore stands only between digits")
                   : std::string(console::shownSafely(answer.substr(at, length), false).view()) +
                         " is not a digit") +
        ": write only the number's digits" + inBase + "."};
  }
  if (digits.symbols.empty()) {
    digits.symbols = "0";
  }
  return digits;
}

// cppcheck-suppress constParameter ; drawing advances the engine
std::uint64_t drawBetween(std::mt19937_64& engine, std::uint64_t lowest, std::uint64_t highest) {
  const std::uint64_t count = highest - lowest + 1;
  // Draws below 2^64 mod count are thrown back, so that every value comes equally often.
  const std::uint64_t thrownBack = (std::numeric_limits<std::uint64_t>::max() - count + 1) % count;
  for (;;) {
    const std::uint64_t draw = engine();
    if (draw >= thrownBack) {
      return lowest + draw % count;
    }
  }
}

}  // namespace practice
