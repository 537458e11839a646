#include "decbin/working.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "decbin/binary_digits.hpp"

namespace decbin {
namespace {

// A whole number of up to 309 decimal digits, as many as the largest double's whole part has,
// kept as its digits, most significant first, at the end of a fixed buffer.
class DecimalWhole {
 public:
  // `significand` times 2 to the power of `scale`.
  DecimalWhole(std::uint64_t significand, int scale) {
    std::array<char, 20> written{};
    const char* const end =
        std::to_chars(written.data(), written.data() + written.size(), significand).ptr;
    const auto length = static_cast<std::size_t>(end - written.data());
    first_ = digits_.size() - length;
    std::copy_n(written.data(), length, digits_.data() + first_);
    // Up to 2^59 at a time: a digit times that, plus the carry, stays below 2^63.
    constexpr int kLargestStep = 59;
    for (int left = scale; left > 0; left -= kLargestStep) {
      multiplyByPowerOfTwo(left < kLargestStep ? left : kLargestStep);
    }
  }

  // Divides the number by 2 and gives the remainder.
  int halve() {
    int remainder = 0;
    for (std::size_t index = first_; index < digits_.size(); ++index) {
      const int value = remainder * 10 + (digits_[index] - '0');
      digits_[index] = static_cast<char>('0' + value / 2);
      remainder = value % 2;
    }
    if (digits_[first_] == '0' && first_ + 1 < digits_.size()) {
      ++first_;
    }
    return remainder;
  }

  [[nodiscard]] std::string_view digits() const {
    return {digits_.data() + first_, digits_.size() - first_};
  }

 private:
  void multiplyByPowerOfTwo(int exponent) {
    std::uint64_t carry = 0;
    for (std::size_t index = digits_.size(); index-- > first_;) {
      const std::uint64_t value =
          (static_cast<std::uint64_t>(digits_[index] - '0') << exponent) + carry;
      digits_[index] = static_cast<char>('0' + value % 10);
      carry = value / 10;
    }
    for (; carry > 0; carry /= 10) {
      assert(first_ > 0);
      digits_[--first_] = static_cast<char>('0' + carry % 10);
    }
  }

  std::array<char, 309> digits_{};
  std::size_t first_ = 0;
};

constexpr int kMostDivisionsShown = 64;
constexpr int kDivisionsShownAtEachEnd = 8;

// One line for each division by 2, from `dividend` down to the quotient 0.
void appendDivisions(Working& working, std::uint64_t dividend) {
  do {
    working.append("    ");
    working.appendDecimal(dividend);
    working.append(" / 2 = ");
    working.appendDecimal(dividend / 2);
    working.append(" remainder ");
    working.appendDecimal(dividend % 2);
    working.append('\n');
    dividend /= 2;
  } while (dividend != 0);
}

}  // namespace

Working workingOfWholePartBinaryDigits(DecimalAnswer answer) {
  Working working;
  if (answer.tooLarge()) {
    working.append("    Too large for a double: taken as the largest one of its sign, ");
    working.append(answer.value < 0 ? "-1.7976931348623157e308\n" : "1.7976931348623157e308\n");
  }
  const WholePart whole = wholePartOf(answer.value);
  DecimalWhole magnitude(whole.significand, whole.scale);
  working.append("    Whole part: ");
  if (whole.negative && whole.digitCount > 0) {
    working.append('-');
  }
  working.append(magnitude.digits());
  working.append('\n');
  if (whole.digitCount == 0) {
    working.append("    A whole part of 0 has no binary digits\n");
    return working;
  }
  if (whole.negative) {
    working.append(
        "    Negative: the minus sign goes in front of the binary digits of the magnitude\n");
  }

  if (whole.digitCount <= kMostDivisionsShown) {
    appendDivisions(working, whole.significand << whole.scale);
  } else {
    for (int shown = 0; shown < kDivisionsShownAtEachEnd; ++shown) {
      working.append("    ");
      working.append(magnitude.digits());
      working.append(" / 2 = ");
      const int remainder = magnitude.halve();
      working.append(magnitude.digits());
      working.append(" remainder ");
      working.appendDecimal(remainder);
      working.append('\n');
    }
    working.append("    ... ");
    working.appendDecimal(whole.digitCount - 2 * kDivisionsShownAtEachEnd);
    working.append(" more divisions ...\n");
    // The last dividends lie within the significand's own bits.
    appendDivisions(
        working, whole.significand >> (whole.digitCount - kDivisionsShownAtEachEnd - whole.scale));
  }
  working.append("    The remainders from the last to the first are the binary digits\n");
  return working;
}

}  // namespace decbin
