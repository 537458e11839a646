#include "decbin/decimal_reader.hpp"

#if DECBIN_READS_WITH_FAST_FLOAT
#include <fast_float/fast_float.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "console/fixed_text.hpp"
#include "decbin/double_parts.hpp"
#include "decbin/exact_decimal.hpp"
#include "decbin/large_whole.hpp"

namespace decbin {
namespace {

// The double nearest to the digits and exponent in [begin, end) ("123e-4": digits, 'e', an
// exponent within ±100000; no sign, no point). Nothing when the value lies outside the doubles,
// above the largest or below the smallest. The standard library's from_chars is exact; fast_float,
// the same conversion, stands in where the standard library has none for doubles.
std::optional<double> nearestDouble(const char* begin, const char* end) {
  double value = 0;
#if DECBIN_READS_WITH_FAST_FLOAT
  const auto result = fast_float::from_chars(begin, end, value);
#else
  const auto result = std::from_chars(begin, end, value);
#endif
  if (result.ec == std::errc::result_out_of_range || std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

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
    const char* end =
        std::to_chars(digits_.data() + length, digits_.data() + digits_.size(), scale).ptr;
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

  // Whether the digits have a value other than 0.
  [[nodiscard]] bool anyNonZero() const { return count_ > 0; }

  // The places of the fraction of the value times 10^exponent, for a number that a double holds.
  // Such a number has at most kMostWholeDecimalDigits whole digits, so a non-zero digit beyond
  // the kept ones lies hundreds of places after the point, more than kMostTypedPlaces.
  [[nodiscard]] std::optional<TypedPlaces> fractionPlaces(std::int64_t exponent) const {
    if (droppedNonZero_) {
      return std::nullopt;
    }
    return typedFractionPlaces({digits_.data(), count_}, scale_ + exponent);
  }

  // Whether the whole part of the value times 10^exponent is that of `magnitude`, for a number
  // whose fractionPlaces() there are: all its whole digits are kept.
  [[nodiscard]] bool hasWholePartOf(double magnitude, std::int64_t exponent) const {
    const std::int64_t wholeDigits = static_cast<std::int64_t>(count_) + scale_ + exponent;
    const WholePart whole = wholePartOf(magnitude);
    if (count_ == 0 || wholeDigits <= 0 || whole.digitCount == 0) {
      return (count_ == 0 || wholeDigits <= 0) && whole.digitCount == 0;
    }
    if (wholeDigits > kMostWholeDecimalDigits) {
      return false;
    }
    using WholeDigits = console::FixedText<kMostWholeDecimalDigits>;
    WholeDigits typed;
    const auto kept = std::min(count_, static_cast<std::size_t>(wholeDigits));
    typed.append({digits_.data(), kept});
    typed.append(static_cast<std::size_t>(wholeDigits) - kept, '0');
    WholeDigits readWhole;
    LargeWhole::timesPowerOfTwo(whole.significand, whole.scale).appendTo(readWhole, 1);
    return typed.view() == readWhole.view();
  }

  // Whether the value times 10^exponent is `magnitude` exactly. A double has at most 767
  // significant digits, so a number with a non-zero digit beyond the 800 kept is none.
  [[nodiscard]] bool isExactly(double magnitude, std::int64_t exponent) const {
    if (droppedNonZero_) {
      return false;
    }
    if (count_ == 0 || magnitude == 0) {
      return count_ == 0 && magnitude == 0;
    }
    // Both as significant digits without trailing zeros, times a power of ten.
    std::size_t length = count_;
    std::int64_t scale = scale_ + exponent;
    for (; digits_[length - 1] == '0'; --length) {
      ++scale;
    }
    const ExactDecimal exact = exactDecimalOf(magnitude);
    std::string_view exactDigits = exact.view();
    const std::size_t point = std::min(exactDigits.find('.'), exactDigits.size());
    std::int64_t exactScale = 0;
    std::string joined(exactDigits.substr(0, point));
    if (point < exactDigits.size()) {
      joined.append(exactDigits.substr(point + 1));
      exactScale -= static_cast<std::int64_t>(exactDigits.size() - point - 1);
    }
    std::string_view significant = joined;
    significant.remove_prefix(std::min(significant.find_first_not_of('0'), significant.size()));
    while (significant.ends_with('0')) {
      significant.remove_suffix(1);
      ++exactScale;
    }
    return scale == exactScale && significant == std::string_view(digits_.data(), length);
  }

 private:
  static constexpr std::size_t kKept = 800;

  // The kept digits, a folded '1' and "e-100000".
  std::array<char, kKept + 1 + 1 + 8> digits_;
  std::size_t count_ = 0;
  std::int64_t scale_ = 0;
  bool droppedNonZero_ = false;
};

// Reads one decimal number as scanDecimal() says, and has `finish` (significand, sign,
// exponent, how many characters the number took) give the value of one that does not fail.
template <typename Finish>
DecimalAnswer scan(console::Dialogue& dialogue, Finish finish) {
  const std::uint64_t start = dialogue.position();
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
    return finish(significand, negative, 0, dialogue.position() - start);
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
  return finish(significand, negative, negativeExponent ? -exponent : exponent,
                dialogue.position() - start);
}

// Reads one answer as scanDecimal() does, through `finish` as scan() does, and drops what is left
// of a word that fails.
template <typename Finish>
DecimalAnswer read(console::Dialogue& dialogue, Finish finish) {
  dialogue.skipToAnswer();
  const DecimalAnswer answer = scan(dialogue, finish);
  if (answer.failed) {
    dialogue.discardRestOfWord();
  }
  return answer;
}

// The value of a number that does not fail, for readers that need nothing more.
constexpr auto kValueOf = [](Significand& significand, bool negative, std::int64_t exponent,
                             std::uint64_t /*typedLength*/) {
  return significand.toDouble(negative, exponent);
};

}  // namespace

DecimalAnswer scanDecimal(console::Dialogue& dialogue) {
  return scan(dialogue, kValueOf);
}

DecimalAnswer readDecimal(console::Dialogue& dialogue) {
  return read(dialogue, kValueOf);
}

DecimalReading readDecimalNoting(console::Dialogue& dialogue) {
  using Kind = DecimalReading::Kind;
  DecimalReading reading;
  reading.answer = read(dialogue, [&reading](Significand& significand, bool negative,
                                             std::int64_t exponent, std::uint64_t typedLength) {
    const DecimalAnswer answer = significand.toDouble(negative, exponent);
    if (answer.failed) {
      reading.kind = Kind::kTooLarge;
      return answer;
    }
    if (answer.value == 0 && significand.anyNonZero()) {
      reading.kind = Kind::kTooSmall;
    } else if (!significand.isExactly(std::fabs(answer.value), exponent)) {
      reading.kind = Kind::kNearest;
    }
    if (typedLength <= kMostTypedCharacters) {
      reading.typedPlaces = significand.fractionPlaces(exponent);
      reading.typedWholePartIsRead =
          reading.typedPlaces && significand.hasWholePartOf(std::fabs(answer.value), exponent);
    }
    return answer;
  });
  if (reading.answer.failed && reading.kind != Kind::kTooLarge) {
    reading.kind = Kind::kNotANumber;
  }
  return reading;
}

}  // namespace decbin
