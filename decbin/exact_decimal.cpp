#include "decbin/exact_decimal.hpp"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "decbin/binary_digits.hpp"

namespace decbin {
namespace {

// A whole number of up to 1152 decimal digits, in 9-digit limbs, the least significant first:
// enough for 2^1024 and for 2^53 times 5^1074.
class LargeWhole {
 public:
  explicit LargeWhole(std::uint64_t value) {
    do {
      limbs_[count_++] = static_cast<std::uint32_t>(value % kLimbBase);
      value /= kLimbBase;
    } while (value != 0);
  }

  void multiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t index = 0; index < count_; ++index) {
      const std::uint64_t product = std::uint64_t{limbs_[index]} * factor + carry;
      limbs_[index] = static_cast<std::uint32_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    for (; carry != 0; carry /= kLimbBase) {
      assert(count_ < limbs_.size());
      limbs_[count_++] = static_cast<std::uint32_t>(carry % kLimbBase);
    }
  }

  // Multiplies by `base` to the power of `exponent`, `step` powers at a time, `step` powers of
  // the base being `stepFactor`.
  void multiplyByPower(std::uint32_t base, int exponent, int step, std::uint32_t stepFactor) {
    for (; exponent >= step; exponent -= step) {
      multiplyBy(stepFactor);
    }
    for (; exponent > 0; --exponent) {
      multiplyBy(base);
    }
  }

  // Appends the digits, with leading zeros up to `width` digits.
  template <std::size_t Capacity>
  void appendTo(console::FixedText<Capacity>& text, std::size_t width) const {
    std::array<char, kLimbDigits> top{};
    std::size_t topLength = 0;
    for (std::uint32_t rest = limbs_[count_ - 1]; rest != 0 || topLength == 0; rest /= 10) {
      top[topLength++] = static_cast<char>('0' + rest % 10);
    }
    const std::size_t length = topLength + (count_ - 1) * kLimbDigits;
    if (width > length) {
      text.append(width - length, '0');
    }
    while (topLength > 0) {
      text.append(top[--topLength]);
    }
    for (std::size_t index = count_ - 1; index-- > 0;) {
      char* const limb = text.extend(kLimbDigits);
      std::uint32_t rest = limbs_[index];
      for (std::size_t place = kLimbDigits; place-- > 0; rest /= 10) {
        limb[place] = static_cast<char>('0' + rest % 10);
      }
    }
  }

 private:
  static constexpr std::uint32_t kLimbBase = 1'000'000'000;
  static constexpr std::size_t kLimbDigits = 9;
  std::array<std::uint32_t, 128> limbs_{};
  std::size_t count_ = 0;
};

}  // namespace

Fraction fractionOf(double value) {
  assert(std::isfinite(value));
  constexpr int kFractionBits = 52;
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  const auto biasedExponent = static_cast<int>((bits >> kFractionBits) & 0x7ff);
  std::uint64_t significand = bits & ((std::uint64_t{1} << kFractionBits) - 1);
  int binaryPlaces = 1074;
  if (biasedExponent > 0) {
    significand |= std::uint64_t{1} << kFractionBits;
    binaryPlaces = 1075 - biasedExponent;
  }
  if (binaryPlaces <= 0) {
    return {};
  }
  std::uint64_t numerator =
      binaryPlaces >= 64 ? significand : significand & ((std::uint64_t{1} << binaryPlaces) - 1);
  if (numerator == 0) {
    return {};
  }
  const int trailingZeros = std::countr_zero(numerator);
  numerator >>= trailingZeros;
  return {numerator, binaryPlaces - trailingZeros};
}

DecimalPlaces decimalPlacesOf(Fraction fraction) {
  // numerator / 2^k is numerator * 5^k / 10^k.
  constexpr std::uint32_t kFiveToTheThirteenth = 1'220'703'125;
  LargeWhole scaled(fraction.numerator);
  scaled.multiplyByPower(5, fraction.binaryPlaces, 13, kFiveToTheThirteenth);
  DecimalPlaces places;
  if (fraction.binaryPlaces > 0) {
    scaled.appendTo(places, static_cast<std::size_t>(fraction.binaryPlaces));
  }
  return places;
}

ExactDecimal exactDecimalOf(double value) {
  const WholePart whole = wholePartOf(value);
  const Fraction fraction = fractionOf(value);
  ExactDecimal exact;
  if (std::signbit(value) && value != 0) {
    exact.append('-');
  }
  LargeWhole wholeDigits(whole.significand);
  wholeDigits.multiplyByPower(2, whole.scale, 31, std::uint32_t{1} << 31);
  wholeDigits.appendTo(exact, 1);
  if (fraction.binaryPlaces > 0) {
    exact.append('.');
    exact.append(decimalPlacesOf(fraction).view());
  }
  return exact;
}

}  // namespace decbin
