#include "decbin/decimal_reader.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

namespace decbin {
namespace {

// The double nearest to the digits and exponent in [begin, end) ("123e-4": digits, 'e', an
// exponent within ±100000; no sign, no point), which a '\0' follows. Nothing when the value lies
// above the largest double; nothing or 0 when it lies below the smallest.
#if defined(__cpp_lib_to_chars) && !defined(DECBIN_WITHOUT_FLOATING_FROM_CHARS)
std::optional<double> nearestDouble(const char* begin, const char* end) {
  double value = 0;
  if (std::from_chars(begin, end, value).ec == std::errc::result_out_of_range) {
    return std::nullopt;
  }
  return value;
}
#else
// Every power of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number of at most 15 digits is an exact double, and so is a power of ten up to 10^22: one
// multiplication or division of the two, which rounds correctly, gives the nearest double
// (Clinger's fast path). Nothing for other numbers, or where arithmetic is done in a wider type
// and rounded twice.
std::optional<double> nearestByOneOperation(const char* begin, const char* end) {
  constexpr std::ptrdiff_t kExactDigits = 15;
  const char* const mark = std::find(begin, end, 'e');
  int scale = 0;
  std::from_chars(mark + 1, end, scale);
  if (FLT_EVAL_METHOD != 0 || mark - begin > kExactDigits || scale < -22 || scale > 22) {
    return std::nullopt;
  }
  std::int64_t digits = 0;
  for (const char* digit = begin; digit != mark; ++digit) {
    digits = digits * 10 + (*digit - '0');
  }
  const auto significand = static_cast<double>(digits);
  const double power = kExactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
  return scale < 0 ? significand / power : significand * power;
}

// The standard library has no floating-point from_chars. strtod rounds as exactly, and with no
// decimal point in the text no locale can change what it means; but some C libraries take long
// over it (in a 128-bit long double done in software), so the numbers that one operation finds
// exactly are found so.
std::optional<double> nearestDouble(const char* begin, const char* end) {
  if (const auto exact = nearestByOneOperation(begin, end)) {
    return exact;
  }
  const double value = std::strtod(begin, nullptr);
  if (std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}
#endif

// The significant digits of a number and the power of ten they are scaled by, kept in bounded
// space however long the number is typed.
//
// Beyond 800 significant digits only whether any later digit is non-zero can change how a decimal
// rounds to a double: every double and every midpoint between two doubles is written in fewer
// digits. Such later digits are therefore folded into one trailing '1'.
class Significand {
 public:
  void addDigit(char digit, bool afterPoint) {
    if (count_ == 0 && digit == '0') {
      scale_ -= afterPoint ? 1 : 0;
      return;
    }
    if (count_ < kKept) {
      digits_[count_++] = digit;
      scale_ -= afterPoint ? 1 : 0;
      return;
    }
    scale_ += afterPoint ? 0 : 1;
    droppedNonZero_ = droppedNonZero_ || digit != '0';
  }

  // The value times 10^exponent, rounded to the nearest double, with `negative` for its sign.
  DecimalAnswer toDouble(bool negative, std::int64_t exponent) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (count_ == 0) {
      return {negative ? -0.0 : 0.0, false};
    }
    std::size_t length = count_;
    std::int64_t scale = scale_ + exponent;
    if (droppedNonZero_) {
      digits_[length++] = '1';
      --scale;
    }
    digits_[length++] = 'e';
    // Far out of range either way; kept small enough for any conversion to read.
    scale = std::clamp<std::int64_t>(scale, -100000, 100000);
    char* end =
        std::to_chars(digits_.data() + length, digits_.data() + digits_.size() - 1, scale).ptr;

    *end = '\0';
    const std::optional<double> magnitude = nearestDouble(digits_.data(), end);
    if (!magnitude) {
      // Out of range above the largest double or below the smallest one.
      const bool tooLarge = scale + static_cast<std::int64_t>(count_) > 0;
      if (tooLarge) {
        return {negative ? -kLargest : kLargest, true};
      }
      return {negative ? -0.0 : 0.0, false};
    }
    return {negative ? -*magnitude : *magnitude, false};
  }

 private:
  static constexpr std::size_t kKept = 800;

  // The kept digits, a folded '1', "e-100000" and a closing '\0'.
  std::array<char, kKept + 1 + 1 + 8 + 1> digits_;
  std::size_t count_ = 0;
  std::int64_t scale_ = 0;
  bool droppedNonZero_ = false;
};

}  // namespace

DecimalAnswer scanDecimal(console::Dialogue& dialogue) {
  int character = dialogue.peek();
  const bool negative = character == '-';
  if (negative || character == '+') {
    character = dialogue.next();
  }

  Significand significand;
  bool anyDigit = false;
  bool afterPoint = false;
  for (;; character = dialogue.next()) {
    if (console::isDigit(character)) {
      significand.addDigit(static_cast<char>(character), afterPoint);
      anyDigit = true;
    } else if (character == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) {
    return {0, true};
  }
  if (character != 'e' && character != 'E') {
    return significand.toDouble(negative, 0);
  }

  character = dialogue.next();
  const bool negativeExponent = character == '-';
  if (negativeExponent || character == '+') {
    character = dialogue.next();
  }
  // Saturates far beyond any exponent that could still matter, however many digits follow.
  constexpr std::int64_t kHugeExponent = std::int64_t{1} << 40;
  std::int64_t exponent = 0;
  bool anyExponentDigit = false;
  for (; console::isDigit(character); character = dialogue.next()) {
    exponent = std::min(exponent * 10 + (character - '0'), kHugeExponent);
    anyExponentDigit = true;
  }
  if (!anyExponentDigit) {
    return {0, true};
  }
  return significand.toDouble(negative, negativeExponent ? -exponent : exponent);
}

DecimalAnswer readDecimal(console::Dialogue& dialogue) {
  dialogue.skipToAnswer();
  const DecimalAnswer answer = scanDecimal(dialogue);
  if (answer.failed) {
    dialogue.discardRestOfWord();
  }
  return answer;
}

}  // namespace decbin
