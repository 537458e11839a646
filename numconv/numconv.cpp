#include "numconv/numconv.hpp"

#include <algorithm>
#include <limits>
#include <string_view>

#include "numconv/digits_in_base.hpp"
#include "numconv/working.hpp"

namespace numconv {
namespace {

constexpr std::int32_t kDefaultFirstBase = 10;
constexpr std::int32_t kDefaultSecondBase = 2;
constexpr std::int32_t kDefaultNumber = 0;

constexpr std::string_view kFirstBasePrompt = "Enter first num base:  ";
constexpr std::string_view kSecondBasePrompt = "Enter second num base:  ";
constexpr std::string_view kNumberPrompt = "Enter first num:  ";

constexpr std::string_view kBothBasesWarning =
    "Warning:  Your first and second numbers' base is greater than ten(";
constexpr std::string_view kBothBasesWarningEnd =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means both your bases will be treated as 10, or you would get a glitchy "
    "answer\n";
constexpr std::string_view kFirstBaseWarning =
    "Warning:  Your first numbers base is greater than ten (";
constexpr std::string_view kFirstBaseWarningEnd =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means your first numbers base will be treated as 10, or you would get a glitchy "
    "answer\n";
constexpr std::string_view kSecondBaseWarning =
    "Warning:  Your second numbers base is greater than ten (";
constexpr std::string_view kSecondBaseWarningEnd =
    ") allthough this will compute, there are no values greater than 0-9 to put in a single "
    "digit.  This means your second numbers base will be treated as 10, or you would get a "
    "glitchy answer\n";
constexpr std::string_view kUnusableBaseWarning = "Warning:  Your second numbers base (";
constexpr std::string_view kUnusableBaseWarningEnd =
    ") can not be used, enter a base other than -1, 0 and 1\n";

// Asks for the second base until the answer is one that numbers can be written in.
std::int32_t readUsableSecondBase(console::Dialogue& dialogue) {
  for (;;) {
    dialogue.write(kSecondBasePrompt);
    const std::int32_t base = readInt32(dialogue).value_or(kDefaultSecondBase);
    if (isUsableBase(base)) {
      return base;
    }
    dialogue.write(kUnusableBaseWarning);
    dialogue.writeDecimal(base);
    dialogue.write(kUnusableBaseWarningEnd);
  }
}

void warnAboutBasesAboveTen(console::Dialogue& dialogue, std::int32_t firstBase,
                            std::int32_t secondBase) {
  const bool firstAboveTen = firstBase > kLargestSingleDigitBase;
  const bool secondAboveTen = secondBase > kLargestSingleDigitBase;
  if (firstAboveTen && secondAboveTen) {
    dialogue.write(kBothBasesWarning);
    dialogue.writeDecimal(firstBase);
    dialogue.write(",");
    dialogue.writeDecimal(secondBase);
    dialogue.write(kBothBasesWarningEnd);
  } else if (firstAboveTen) {
    dialogue.write(kFirstBaseWarning);
    dialogue.writeDecimal(firstBase);
    dialogue.write(kFirstBaseWarningEnd);
  } else if (secondAboveTen) {
    dialogue.write(kSecondBaseWarning);
    dialogue.writeDecimal(secondBase);
    dialogue.write(kSecondBaseWarningEnd);
  }
}

}  // namespace

std::optional<std::int32_t> readInt32(console::Dialogue& dialogue) {
  dialogue.skipToAnswer();
  int character = dialogue.peek();
  const bool negative = character == '-';
  if (negative || character == '+') {
    character = dialogue.next();
  }
  // The magnitude stops growing once it is out of range, however many digits follow.
  constexpr std::int64_t kOutOfRange = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t magnitude = 0;
  bool anyDigit = false;
  while (console::isDigit(character)) {
    anyDigit = true;
    magnitude = std::min(magnitude * 10 + (character - '0'), kOutOfRange);
    character = dialogue.next();
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (!anyDigit || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    dialogue.discardRestOfWord();
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

void converseOneCycle(console::Dialogue& dialogue, const console::Options& options) {
  dialogue.write(kFirstBasePrompt);
  const std::int32_t firstBase = readInt32(dialogue).value_or(kDefaultFirstBase);
  const std::int32_t secondBase = readUsableSecondBase(dialogue);
  warnAboutBasesAboveTen(dialogue, firstBase, secondBase);
  dialogue.write(kNumberPrompt);
  const std::int32_t number = readInt32(dialogue).value_or(kDefaultNumber);
  dialogue.write(digitsInBase(number, secondBase).view());
  dialogue.write("\n");
  if (options.explain) {
    dialogue.write(workingOfDigitsInBase(number, secondBase).view());
  }
}

}  // namespace numconv
