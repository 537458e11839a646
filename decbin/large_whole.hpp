#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "console/fixed_text.hpp"
#include "decbin/double_parts.hpp"

namespace decbin {

// A whole number of up to kMostDigits decimal digits, in 9-digit limbs, the least significant
// first. Worked out with integers alone, so that every platform gives the same digits.
class LargeWhole {
 public:
  explicit LargeWhole(std::uint64_t value) {
    do {
      limbs_[count_++] = static_cast<std::uint32_t>(value % kLimbBase);
      value /= kLimbBase;
    } while (value != 0);
  }

  // The most digits of a number: those of a double's whole part (up to 2^1024), and of the places
  // of its fraction as a whole number (a numerator over 2^k is the numerator times 5^k over 10^k,
  // below 10^k); a typed fraction's numerator and denominator have far fewer.
  static constexpr auto kMostDigits =
      static_cast<std::size_t>(std::max(kMostWholeDecimalDigits, kMostFractionPlaces));

  // The number that `digits` (decimal, at least one, at most kMostDigits) write.
  static LargeWhole ofDigits(std::string_view digits) {
    assert(!digits.empty() && digits.size() <= kMostDigits);
    LargeWhole number;
    for (std::size_t end = digits.size(); end > 0;) {
      const std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
      const std::string_view limb = digits.substr(begin, end - begin);
      number.limbs_[number.count_++] = std::accumulate(
          limb.begin(), limb.end(), std::uint32_t{0}, [](std::uint32_t sum, char digit) {
            return sum * 10 + static_cast<std::uint32_t>(digit - '0');
          });
      end = begin;
    }
    number.dropLeadingZeroLimbs();
    return number;
  }

  // Multiplies by `factor`, which must not be 0.
  void multiplyBy(std::uint32_t factor) {
    assert(factor > 0);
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

  // `significand` times 2 to the power of `scale`, which must not be negative: a double's whole
  // part, as double_parts.hpp gives it.
  static LargeWhole timesPowerOfTwo(std::uint64_t significand, int scale) {
    LargeWhole number(significand);
    number.multiplyByPower(2, scale);
    return number;
  }

  // Multiplies by `base` (2 or more) to the power of `exponent`, by as many powers of the base at
  // a time as one limb's factor holds.
  void multiplyByPower(std::uint32_t base, int exponent) {
    assert(base >= 2);
    std::uint32_t stepFactor = base;
    int step = 1;
    while (stepFactor <= kLargestFactor / base) {
      stepFactor *= base;
      ++step;
    }
    for (; exponent >= step; exponent -= step) {
      multiplyBy(stepFactor);
    }
    for (; exponent > 0; --exponent) {
      multiplyBy(base);
    }
  }

  // Adds `addend`.
  void add(std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t index = 0; carry != 0; ++index) {
      if (index == count_) {
        assert(count_ < limbs_.size());
        limbs_[count_++] = 0;
      }
      const std::uint64_t sum = limbs_[index] + carry;
      limbs_[index] = static_cast<std::uint32_t>(sum % kLimbBase);
      carry = sum / kLimbBase;
    }
  }

  // Divides by `divisor`, from 1 to 2^32 - 1, and gives the remainder.
  std::uint32_t divideBy(std::uint32_t divisor) {
    assert(divisor > 0);
    std::uint64_t remainder = 0;
    for (std::size_t index = count_; index-- > 0;) {
      const std::uint64_t value = remainder * kLimbBase + limbs_[index];
      limbs_[index] = static_cast<std::uint32_t>(value / divisor);
      remainder = value % divisor;
    }
    dropLeadingZeroLimbs();
    return static_cast<std::uint32_t>(remainder);
  }

  // How many times `prime` divides the number, counted up to `most`: a copy is divided until a
  // remainder is left.
  [[nodiscard]] int multiplicity(std::uint32_t prime, int most) const {
    LargeWhole rest = *this;
    int count = 0;
    while (count < most && rest.divideBy(prime) == 0) {
      ++count;
    }
    return count;
  }

  // Subtracts `smaller`, which must not be larger.
  void subtract(const LargeWhole& smaller) {
    assert(*this >= smaller);
    std::uint32_t borrow = 0;
    for (std::size_t index = 0; index < count_; ++index) {
      const std::uint32_t taken = (index < smaller.count_ ? smaller.limbs_[index] : 0) + borrow;
      borrow = limbs_[index] < taken ? 1 : 0;
      limbs_[index] = limbs_[index] + (borrow != 0 ? kLimbBase : 0) - taken;
    }
    dropLeadingZeroLimbs();
  }

  std::strong_ordering operator<=>(const LargeWhole& other) const {
    if (count_ != other.count_) {
      return count_ <=> other.count_;
    }
    for (std::size_t index = count_; index-- > 0;) {
      if (limbs_[index] != other.limbs_[index]) {
        return limbs_[index] <=> other.limbs_[index];
      }
    }
    return std::strong_ordering::equal;
  }

  // Appends the digits, with leading zeros up to `width` digits.
  template <std::size_t Capacity>
  void appendTo(console::FixedText<Capacity>& text, std::size_t width) const {
    std::array<char, kLimbDigits> top{};
    const std::string_view topDigits(
        top.data(), static_cast<std::size_t>(
                        std::to_chars(top.data(), top.data() + top.size(), limbs_[count_ - 1]).ptr -
                        top.data()));
    const std::size_t length = topDigits.size() + (count_ - 1) * kLimbDigits;
    if (width > length) {
      text.append(width - length, '0');
    }
    text.append(topDigits);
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
  static constexpr std::size_t kLimbCount = (kMostDigits + kLimbDigits - 1) / kLimbDigits;
  // A limb times this, plus the carry, stays within 64 bits.
  static constexpr std::uint32_t kLargestFactor = 0xFFFF'FFFF;

  LargeWhole() = default;

  // Keeps the most significant limb non-zero, or a single limb for 0, so that the count of limbs
  // orders numbers.
  void dropLeadingZeroLimbs() {
    while (count_ > 1 && limbs_[count_ - 1] == 0) {
      --count_;
    }
  }

  std::array<std::uint32_t, kLimbCount> limbs_{};
  std::size_t count_ = 0;
};

}  // namespace decbin
