/*
 * Writes numbers as digits, words the questions and their answers, reads typed answers and draws
 * random numbers evenly. A typed answer is brought to the form the right one is written in, so
 * that equal values give equal strings. A question holds its number as a signed value, and a two's
 * complement pattern is made from it only when that side is written. answerFormOf() turns a
 * question into the rules by which readAnswer() accepts or refuses a line.
 */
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
  // The base plays no part here: 'f' gives 5 + 10 = 15 even for a question in base 8. This lets
  // readAnswer() tell a digit too large for the base from a character that is no digit at all.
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
  // A carriage return counts as a blank, so one left at the end of a line that ended in CR LF is
  // trimmed with the rest.
  return character == ' ' || character == '\t' || character == '\r';
}

// "0 and 1", "0 to 7", "0 to 9 and A to F".
std::string digitsOfBase(std::int32_t base) {
  if (base == 2) {
    return "0 and 1";
  }
  std::string digits = "0 to ";
  // The decimal digits stop at base - 1 or at 9, whichever is smaller: 7 for base 8, 9 for base
  // 16, whose last letter is then symbol 15, F.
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
  // The remainders come last digit first, so they are read backwards: 1, 0, 1, 1 for 13 in base 2
  // gives 1101. The test comes before the decrement, so place 0 is still written and the unsigned
  // index is not used after wrapping.
  for (std::size_t place = remainders.count; place-- > 0;) {
    symbols += kDigitSymbols[static_cast<std::size_t>(remainders.leastSignificantFirst[place])];
  }
  return symbols;
}

bool isTwosComplement(Kind kind) {
  return kind == Kind::toTwosComplement || kind == Kind::fromTwosComplement;
}

std::string twosComplement(std::int32_t value, std::int32_t bits) {
  // A negative value's pattern is the value plus 2^bits, which sets the first bit.
  const std::int64_t pattern = value < 0 ? value + (std::int64_t{1} << bits) : value;
  std::string symbols;
  // Going down from the first bit writes exactly `bits` symbols and so keeps leading zeros. For -5
  // in 8 bits the pattern is 256 - 5 = 251, written 11111011.
  for (std::int32_t place = bits; place-- > 0;) {
    symbols += kDigitSymbols[static_cast<std::size_t>((pattern >> place) & 1)];
  }
  return symbols;
}

namespace {

// The number of a question written in `base`, which is one of its two: for a two's complement,
// the side in base 2 is the pattern and the other the number in decimal.
std::string writtenIn(const Question& question, std::int32_t base) {
  if (!isTwosComplement(question.kind)) {
    return symbolsInBase(question.number, base);
  }
  return base == 2 ? twosComplement(question.number, question.bits)
                   : std::to_string(question.number);
}

// "an 8-bit two's complement": of the widths asked, only 8 is said with a vowel first.
std::string patternWidthSaid(std::int32_t bits) {
  return (bits == kNarrowPattern ? "an " : "a ") + std::to_string(bits) + "-bit two's complement";
}

}  // namespace

std::string givenNumber(const Question& question) {
  std::string given = writtenIn(question, question.fromBase);
  if (question.fromBase != 10) {
    given += " (base " + std::to_string(question.fromBase) + ")";
  }
  return given;
}

std::string questionLine(const Question& question) {
  std::string line =
      "Write " + givenNumber(question) + " in base " + std::to_string(question.toBase);
  if (isTwosComplement(question.kind)) {
    line += " as " + patternWidthSaid(question.bits);
  }
  return line;
}

std::string rightAnswer(const Question& question) {
  return writtenIn(question, question.toBase);
}

std::string rightAnswerSaid(const Question& question) {
  const std::string right = rightAnswer(question);
  switch (question.kind) {
    case Kind::toTwosComplement:
      return givenNumber(question) + " is " + right + " as " + patternWidthSaid(question.bits);
    case Kind::fromTwosComplement:
      // The pattern is written directly, as givenNumber() would add "(base 2)" to it.
      return writtenIn(question, 2) + " as " + patternWidthSaid(question.bits) + " is " + right;
    default:
      return givenNumber(question) + " is " + right + " in base " + std::to_string(question.toBase);
  }
}

AnswerForm answerFormOf(const Question& question) {
  // The width is passed on only where the answer itself is the pattern. When a pattern is read
  // into decimal, bits stays 0, so leading zeros are dropped and no length is required.
  return {question.toBase, question.kind == Kind::toTwosComplement ? question.bits : 0,
          question.kind == Kind::fromTwosComplement};
}

std::variant<Digits, FormComplaint> readAnswer(std::string_view answer, bool cutShort,
                                               const AnswerForm& form) {
  const std::string inBase = " in base " + std::to_string(form.base);
  // This comes before any reading, because the first part of a long line could pass for a complete
  // answer with another value.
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
    return FormComplaint{form.bits != 0
                             ? "Write the pattern's " + std::to_string(form.bits) +
                                   " bits, then press Enter."
                             : "Write the number's digits" + inBase + ", then press Enter."};
  }
  const auto isDigit = [&form](char character) {
    const std::optional<std::int32_t> value = digitValue(character);
    return value && *value < form.base;
  };
  // The minus sign is taken off only when a digit follows at once. In "- 5" it stays in the text,
  // and the loop below complains about it.
  const bool negative =
      form.mayBeNegative && answer.size() > 1 && answer.front() == '-' && isDigit(answer[1]);
  if (negative) {
    answer.remove_prefix(1);
  }
  Digits digits;
  bool afterDigit = false;
  for (std::size_t at = 0; at < answer.size(); ++at) {
    const char character = answer[at];
    const std::optional<std::int32_t> value = digitValue(character);
    if (isDigit(character)) {
      // A zero before any other digit is dropped, so 007 becomes 7, but in a pattern it is a bit
      // and is kept.
      if (*value != 0 || !digits.symbols.empty() || form.bits != 0) {
        digits.symbols += kDigitSymbols[static_cast<std::size_t>(*value)];
      }
      // Set for a dropped zero too, so 0_1 is accepted. It is not cleared again, so several
      // separators in a row also pass.
      afterDigit = true;
      continue;
    }
    // A symbol that has a value but failed isDigit() is too large for the base, such as 9 in base
    // 8.
    if (value) {
      return FormComplaint{std::string(1, character) + " is not a digit" + inBase +
                           ", whose digits are " + digitsOfBase(form.base) + "."};
    }
    if (character == '-' && form.bits != 0) {
      return FormComplaint{
          "A two's complement has no minus sign: its first bit says whether the number is "
          "negative."};
    }
    if (character == '-' && form.mayBeNegative) {
      return FormComplaint{"A minus sign stands only just before the first digit."};
    }
    const bool separator = isBlankInLine(character) || character == '_';
    // Only an underscore can fail this test. Blanks at both ends are already trimmed, and a blank
    // further in is reached only after a digit, as the first character must be one to get past
    // this loop.
    if (separator && afterDigit && at + 1 < answer.size()) {
      continue;
    }
    // The complaint quotes a whole UTF-8 character, not just its first byte, and takes at least
    // one byte so that there is something to quote.
    const std::size_t length = std::max<std::size_t>(
        console::shown_text_detail::utf8CharacterLength(answer.substr(at)), 1);
    return FormComplaint{
        (separator ? std::string("An underscore stands only between digits")
                   : std::string(console::shownSafely(answer.substr(at, length), false).view()) +
                         " is not a digit") +
        ": write only the number's digits" + inBase + "."};
  }
  // Separators are already left out of the count, so 1010 0101 has 8 bits.
  if (form.bits != 0 && digits.symbols.size() != static_cast<std::size_t>(form.bits)) {
    return FormComplaint{"This answer has " + std::to_string(digits.symbols.size()) +
                         (digits.symbols.size() == 1 ? " bit" : " bits") + ", and " +
                         patternWidthSaid(form.bits) + " has exactly " + std::to_string(form.bits) +
                         "."};
  }
  // Nothing is left only when every digit typed was a zero, so 000 reads as 0.
  if (digits.symbols.empty()) {
    digits.symbols = "0";
  }
  // The sign goes back on after the zeros are dropped: -05 becomes -5, while -0 becomes plain 0.
  if (negative && digits.symbols != "0") {
    digits.symbols.insert(0, 1, '-');
  }
  return digits;
}

// cppcheck-suppress constParameter ; drawing advances the engine
std::uint64_t drawBetween(std::mt19937_64& engine, std::uint64_t lowest, std::uint64_t highest) {
  // Both ends belong to the range. `highest` must not be below `lowest`, and the range must not
  // span all 2^64 values, or count would wrap to 0 and the remainder below would divide by it.
  const std::uint64_t count = highest - lowest + 1;
  // Draws below 2^64 mod count are thrown back, so that every value comes equally often.
  const std::uint64_t thrownBack = (std::numeric_limits<std::uint64_t>::max() - count + 1) % count;
  for (;;) {
    const std::uint64_t draw = engine();
    // For a count of 3, 2^64 mod 3 is 1, so only a draw of 0 is thrown back and the values left
    // divide evenly by 3. Less than half of all draws are ever refused, so the loop soon ends.
    if (draw >= thrownBack) {
      return lowest + draw % count;
    }
  }
}

}  // namespace practice
