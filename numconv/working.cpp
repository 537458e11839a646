#include "numconv/working.hpp"

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

#include "console/working_form.hpp"
#include "numconv/digits_in_base.hpp"

namespace numconv {
namespace {

constexpr std::int32_t kLargestLetterBase = 36;
constexpr std::string_view kDigitSymbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

Working workingOfDigitsInBase(std::int32_t number, std::int32_t base) {
  assert(isUsableBase(base));
  Working working;
  const Remainders remainders = remaindersInBase(number, base);
  const auto& leastSignificantFirst = remainders.leastSignificantFirst;
  const std::size_t count = remainders.count;
  // Each division's dividend is the value of the digits from its place up, so the dividends are
  // rebuilt from the most significant digit down, with no division; the last quotient is 0.
  std::array<std::int64_t, kMostDigits + 1> dividends{};
  for (std::size_t place = count; place-- > 0;) {
    dividends[place] = dividends[place + 1] * base + leastSignificantFirst[place];
  }
  for (std::size_t place = 0; place < count; ++place) {
    std::int64_t dividend = dividends[place];
    console::appendDivision(working, dividend, base, [&](std::int64_t& quotient) {
      quotient = dividends[place + 1];
      return leastSignificantFirst[place];
    });
  }

  if (count == 1) {
    working.append(console::kWorkingIndent);
    working.append("The remainder is the only digit: ");
  } else {
    console::appendDigitsFromRemainders(working, "digits: ");
  }
  for (std::size_t place = count; place-- > 0;) {
    working.appendDecimal(leastSignificantFirst[place]);
    working.append(place > 0 ? ", " : "\n");
  }

  // |base| to the power of the highest place is at most |number|, so every power, product and
  // partial sum fits in 64 bits.
  console::appendCheck<std::int64_t>(
      working, base, static_cast<int>(count), [&leastSignificantFirst](int place) {
        return std::int64_t{leastSignificantFirst[static_cast<std::size_t>(place)]};
      });

  if (base > kLargestSingleDigitBase && base <= kLargestLetterBase && number >= 0) {
    working.append(console::kWorkingIndent);
    working.append("With A for 10, B for 11 and so on up to Z for 35: ");
    for (std::size_t place = count; place-- > 0;) {
      working.append(kDigitSymbols[static_cast<std::size_t>(leastSignificantFirst[place])]);
    }
    working.append('\n');
  }
  return working;
}

UsualForm usualFormOf(std::int32_t number, std::int32_t base) {
  UsualForm line;
  const bool negativeInLetterBase = number < 0 && base >= 2 && base <= kLargestLetterBase;
  const bool negativeLetterBase = base <= -2 && base >= -kLargestLetterBase;
  if (!negativeInLetterBase && !negativeLetterBase) {
    return line;
  }
  // In 64 bits, where the magnitude of -2147483648 fits.
  std::int64_t rest = number;
  const std::int64_t magnitude = number < 0 ? -rest : rest;
  if (negativeInLetterBase) {
    line.append(console::kWorkingIndent);
    line.append("Usually written with a minus sign in front of the digits of ");
    line.appendDecimal(magnitude);
    line.append(": -");
    rest = magnitude;
  } else {
    line.append(console::kWorkingIndent);
    line.append("With digits from 0 to ");
    line.appendDecimal(-base - 1);
    line.append(" only, the usual form in base ");
    line.appendDecimal(base);
    line.append(": ");
  }
  // A remainder below 0 is raised by |base| and the quotient by 1 to make up for it, which keeps
  // quotient * base + remainder the same.
  std::array<char, kMostDigits + 2> leastSignificantFirst{};
  std::size_t count = 0;
  do {
    std::int64_t remainder = rest % base;
    rest /= base;
    if (remainder < 0) {
      remainder -= base;
      rest += 1;
    }
    leastSignificantFirst[count++] = kDigitSymbols[static_cast<std::size_t>(remainder)];
  } while (rest != 0);
  while (count > 0) {
    line.append(leastSignificantFirst[--count]);
  }
  line.append('\n');
  return line;
}

}  // namespace numconv
