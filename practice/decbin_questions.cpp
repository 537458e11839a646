/*
 * Turns a question into its text and its right answer, and a typed line into a number in base 2 or
 * a complaint about its form. The right answer, built from decbin's digits, and the typed one both
 * pass through written(), which brings equal values to one spelling, so they can be compared as
 * plain strings. Reading judges only the form of an answer, not whether it is right. No state is
 * kept between calls.
 */
#include "practice/decbin_questions.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "console/shown_text.hpp"
#include "decbin/binary_digits.hpp"
#include "decbin/typed_fraction.hpp"

namespace practice {
namespace {

constexpr std::string_view kNoDigits = "Write the number's digits in base 2, then press Enter.";

bool isBinaryDigit(char character) {
  return character == '0' || character == '1';
}

// The carriage return counts as a blank, so one left at the end of a typed line is trimmed with
// the other blanks.
bool isBlankInLine(char character) {
  return character == ' ' || character == '\t' || character == '\r';
}

bool isSeparator(char character) {
  return isBlankInLine(character) || character == '_';
}

// `block` as its shortest block: 0101 as 01.
std::string shortestRepeatOf(const std::string& block) {
  // Lengths are tried from the shortest up, so the first that fits is the one wanted. For 0101,
  // length 1 fails at the second digit and length 2 holds. An empty block comes back empty.
  for (std::size_t length = 1; length < block.size(); ++length) {
    if (block.size() % length != 0) {
      continue;
    }
    bool repeats = true;
    for (std::size_t at = length; at < block.size() && repeats; ++at) {
      repeats = block[at] == block[at - length];
    }
    if (repeats) {
      return block.substr(0, length);
    }
  }
  return block;
}

// One added at the last place of `digits`, a string of binary digits: 011 gives 100, 11 gives 100.
std::string plusOne(std::string digits) {
  std::size_t at = digits.size();
  while (at > 0 && digits[at - 1] == '1') {
    digits[--at] = '0';
  }
  // Every digit was 1, or there were none: the carry becomes a new first digit, and the result is
  // one longer than what came in.
  if (at == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    digits[at - 1] = '1';
  }
  return digits;
}

}  // namespace

std::string written(BinaryNumber number) {
  // This comes first because the tests below for a block of "1" or "0" would miss 11 or 000.
  number.block = shortestRepeatOf(number.block);
  // A digit before the block that is the block's last digit belongs to the block, turned once:
  // 0.00(0110) is 0.0(0011).
  while (!number.fixed.empty() && !number.block.empty() &&
         number.fixed.back() == number.block.back()) {
    number.block.insert(number.block.begin(), number.block.back());
    number.block.pop_back();
    number.fixed.pop_back();
  }
  if (number.block == "1") {
    // Whole part and fixed digits are added to as one string so that a carry can cross the point.
    // They are split again by counting from the end, as the sum may have grown at the front:
    // 0.0(1) gives 00, then 01, split into 0 and 1, while 1.(1) gives 10 with no fixed digits.
    const std::size_t fixedLength = number.fixed.size();
    const std::string sum = plusOne(number.whole + number.fixed);
    number.whole = sum.substr(0, sum.size() - fixedLength);
    number.fixed = sum.substr(sum.size() - fixedLength);
    number.block.clear();
  }
  if (number.block == "0") {
    number.block.clear();
  }
  // Zeros before a block hold its place, so they go only where the fraction ends. If all the
  // digits are 0, find_last_not_of() gives npos, which plus 1 wraps to 0, and the whole string is
  // erased.
  if (number.block.empty()) {
    number.fixed.erase(number.fixed.find_last_not_of('0') + 1);
  }
  number.whole.erase(0, number.whole.find_first_not_of('0'));

  std::string text = number.whole.empty() ? "0" : number.whole;
  if (!number.fixed.empty() || !number.block.empty()) {
    text += '.';
    text += number.fixed;
  }
  if (!number.block.empty()) {
    text += '(' + number.block + ')';
  }
  return text;
}

std::string givenNumber(const DecimalQuestion& question) {
  std::string given = std::to_string(question.whole);
  if (!question.places.empty()) {
    given += '.' + question.places;
  }
  return given;
}

std::string questionLine(const DecimalQuestion& question) {
  return "Write " + givenNumber(question) + " in base 2";
}

BinaryNumber rightNumber(const DecimalQuestion& question) {
  BinaryNumber number{std::string(decbin::wholePartBinaryDigits(question.whole).view()), "", ""};
  if (!question.places.empty()) {
    const decbin::BinaryExpansion expansion = decbin::binaryExpansionOf(question.places);
    // The split below takes everything after the preperiod for the block, so digits cut short
    // would pass for a complete one. The assertion is checked only in builds without NDEBUG.
    assert(!expansion.cut);
    const std::string_view digits = expansion.firstDigits.view();
    const auto fixedLength = static_cast<std::size_t>(expansion.preperiod);
    number.fixed = digits.substr(0, fixedLength);
    number.block = digits.substr(fixedLength);
  }
  return number;
}

std::string rightAnswer(const DecimalQuestion& question) {
  return written(rightNumber(question));
}

std::variant<BinaryNumber, FormComplaint> readBinaryNumber(std::string_view answer, bool cutShort,
                                                           DecimalKind kind) {
  if (cutShort) {
    return FormComplaint{"That answer is too long: no answer here needs more than 64 characters."};
  }
  while (!answer.empty() && isBlankInLine(answer.front())) {
    answer.remove_prefix(1);
  }
  while (!answer.empty() && isBlankInLine(answer.back())) {
    answer.remove_suffix(1);
  }
  const FormComplaint misplacedBrackets{
      "Brackets go around the block that repeats, after the point and at the end: 0.0(0011)."};
  // The parts are entered only in this order, so a point or bracket is in place only if the part
  // just before the one it opens is current.
  enum class Part : std::uint8_t { whole, fixed, block, afterBlock };
  Part part = Part::whole;
  BinaryNumber number;
  for (std::size_t at = 0; at < answer.size(); ++at) {
    const char character = answer[at];
    if (isBinaryDigit(character)) {
      if (part == Part::afterBlock) {
        return misplacedBrackets;
      }
      (part == Part::whole   ? number.whole
       : part == Part::fixed ? number.fixed
                             : number.block) += character;
    } else if ((character >= '2' && character <= '9') || (character >= 'a' && character <= 'z') ||
               (character >= 'A' && character <= 'Z')) {
      return FormComplaint{std::string(1, character) +
                           " is not a digit in base 2, whose digits are 0 and 1."};
    } else if (isSeparator(character)) {
      // A whole run of separators is taken at once and must have a digit on both sides. In "10 _
      // 1" the run starts at 2 and the next digit is at 5, so `at` becomes 4 and the loop's
      // increment lands on 5. An underscore at either end is refused here, since only blanks were
      // trimmed.
      const std::size_t next = answer.find_first_not_of(" \t\r_", at);
      if (at == 0 || !isBinaryDigit(answer[at - 1]) || next == std::string_view::npos ||
          !isBinaryDigit(answer[next])) {
        return FormComplaint{"A blank or an underscore stands only between two digits."};
      }
      at = next - 1;
    } else if (character == '.') {
      if (part != Part::whole) {
        return FormComplaint{
            "That answer has two points: a number has one, between its whole part and its "
            "fraction."};
      }
      // A point is accepted for a whole number too: 101.0 has the value of 101 and is written the
      // same.
      part = Part::fixed;
    } else if (character == '(' && kind == DecimalKind::whole) {
      return FormComplaint{
          "A whole number has no fraction, so no block of it repeats: write its digits without "
          "brackets."};
    } else if (character == '(') {
      if (part != Part::fixed) {
        return misplacedBrackets;
      }
      part = Part::block;
    } else if (character == ')') {
      if (part != Part::block) {
        return misplacedBrackets;
      }
      if (number.block.empty()) {
        return FormComplaint{
            "Brackets hold the block that repeats, so they are never empty: 0.0(0011)."};
      }
      part = Part::afterBlock;
    } else {
      // At least one byte is quoted, even where the length found is 0, so the complaint shows
      // something of what was typed.
      const std::size_t length = std::max<std::size_t>(
          console::shown_text_detail::utf8CharacterLength(answer.substr(at)), 1);
      return FormComplaint{
          std::string(console::shownSafely(answer.substr(at, length), false).view()) +
          (kind == DecimalKind::whole
               ? " is not a digit: write only the number's digits in base 2."
               : " is not a digit: write only the number's digits in base 2, with a point before "
                 "the fraction's and brackets around the block of them that repeats.")};
    }
  }
  if (part == Part::block) {
    return misplacedBrackets;
  }
  // An empty line and a lone point both end here, while "1." and ".1" pass: digits on one side of
  // the point are enough.
  if (number.whole.empty() && number.fixed.empty() && number.block.empty()) {
    return FormComplaint{std::string(kNoDigits)};
  }
  return number;
}

std::variant<Digits, FormComplaint> readBinaryAnswer(std::string_view answer, bool cutShort,
                                                     DecimalKind kind) {
  auto read = readBinaryNumber(answer, cutShort, kind);
  if (auto* number = std::get_if<BinaryNumber>(&read)) {
    return Digits{written(std::move(*number))};
  }
  return std::get<FormComplaint>(read);
}

}  // namespace practice
