/*
 * Does exact arithmetic on whole numbers written as decimal digits, highest first, so that tests
 * can check conversions without rounding. twicePlus() is the base: converting from binary,
 * producing binary digits of a fraction and comparing with a double all repeat it. twicePlus(),
 * minus() and dividedBy() strip leading zeros down to a single "0", which isAtLeast() and the zero
 * test in longDivision() depend on. typedDecimal() splits typed text into digits and a count of
 * decimal places for isExactly() and typedPlacesOf(). Characters are taken as digits without a
 * check.
 */
#include "decimal_arithmetic.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <system_error>

namespace testing_support {

// Doubles from the last digit up, with `bit` (0 or 1) as the first carry: "65" and 1 give 11, then
// 13, so "131".
std::string twicePlus(const std::string& decimal, int bit) {
  std::string result(decimal.size() + 1, '0');
  int carry = bit;
  for (std::size_t index = decimal.size(); index-- > 0;) {
    const int value = (decimal[index] - '0') * 2 + carry;
    result[index + 1] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  result[0] = static_cast<char>('0' + carry);
  // Stops at the last digit, so that zero stays "0" and not an empty string.
  const std::size_t first = std::min(result.find_first_not_of('0'), result.size() - 1);
  return result.substr(first);
}

// "101" goes 0, 1, 2, 5; no bits at all give "0".
std::string decimalOfBinary(std::string_view bits) {
  std::string decimal = "0";
  for (const char bit : bits) {
    decimal = twicePlus(decimal, bit - '0');
  }
  return decimal;
}

// Neither side may have leading zeros, since the longer one counts as larger. At equal length the
// order of the characters is the order of the numbers.
bool isAtLeast(const std::string& left, const std::string& right) {
  return left.size() != right.size() ? left.size() > right.size() : left >= right;
}

// Needs `left` to be at least `right`. "100" minus "1" borrows twice to "099", returned as "99".
std::string minus(const std::string& left, const std::string& right) {
  std::string result = left;
  int borrow = 0;
  for (std::size_t place = 0; place < result.size(); ++place) {
    const std::size_t index = result.size() - 1 - place;
    const int taken = (place < right.size() ? right[right.size() - 1 - place] - '0' : 0) + borrow;
    const int digit = result[index] - '0' - taken;
    borrow = digit < 0 ? 1 : 0;
    result[index] = static_cast<char>('0' + digit + borrow * 10);
  }
  return result.substr(std::min(result.find_first_not_of('0'), result.size() - 1));
}

// The remainder stays below the divisor, so each step gives one digit: "17" by 5 gives "03" and 2,
// returned as "3" and 2.
std::pair<std::string, int> dividedBy(const std::string& number, int divisor) {
  std::string quotient;
  int remainder = 0;
  for (const char digit : number) {
    const int value = remainder * 10 + (digit - '0');
    quotient += static_cast<char>('0' + value / divisor);
    remainder = value % divisor;
  }
  return {quotient.substr(std::min(quotient.find_first_not_of('0'), quotient.size() - 1)),
          remainder};
}

// "40" and 2 go 20, 10, 5, so 3. `number` must not be zero, which would divide forever.
int timesDividing(std::string number, int prime) {
  for (int count = 0;; ++count) {
    auto [quotient, remainder] = dividedBy(number, prime);
    if (remainder != 0) {
      return count;
    }
    number = std::move(quotient);
  }
}

// The whole addend starts as the carry: "95" plus 12 leaves 7, then 0, then a new leading 1, so
// "107".
std::string plus(const std::string& number, unsigned addend) {
  std::string sum = number;
  unsigned carry = addend;
  for (std::size_t index = sum.size(); carry != 0;) {
    if (index == 0) {
      sum.insert(sum.begin(), '0');
      index = 1;
    }
    --index;
    const unsigned value = static_cast<unsigned>(sum[index] - '0') + carry;
    sum[index] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  return sum;
}

// Takes the digits after a decimal point and gives the next binary digit with the fraction left:
// "75" doubles to 150, so '1' and "50".
std::pair<std::string, char> doubledOnce(const std::string& numerator) {
  const std::string denominator = "1" + std::string(numerator.size(), '0');
  std::string doubled = twicePlus(numerator, 0);
  const bool one = isAtLeast(doubled, denominator);
  if (one) {
    doubled = minus(doubled, denominator);
  }
  // Padded to the old length, because the length sets the denominator of the next call.
  return {std::string(numerator.size() - doubled.size(), '0') + doubled, one ? '1' : '0'};
}

// Writes the fraction 0.`places` in binary. "2" leaves remainders 2, 4, 8, 6 and then 2 again:
// digits 0011, repeating from index 0.
DividedOut longDivision(const std::string& places) {
  DividedOut divided;
  std::string remainder = places.substr(std::min(places.find_first_not_of('0'), places.size() - 1));
  const std::string denominator = "1" + std::string(places.size(), '0');
  std::map<std::string, std::size_t> seen;
  for (;;) {
    if (remainder == "0") {
      divided.ends = true;
      return divided;
    }
    if (const auto before = seen.find(remainder); before != seen.end()) {
      divided.blockStart = before->second;
      return divided;
    }
    // Gives up after 64 digits, with neither an end nor a repeating block recorded.
    if (divided.digits.size() == 64) {
      return divided;
    }
    seen.emplace(remainder, divided.digits.size());
    remainder = twicePlus(remainder, 0);
    const bool one = isAtLeast(remainder, denominator);
    if (one) {
      remainder = minus(remainder, denominator);
    }
    divided.digits += one ? '1' : '0';
  }
}

// The value is `digits` over ten to the power `places`: "-1.25e1" gives "125" and 1 place, "1.5e3"
// gives "1500" and 0.
TypedDecimal typedDecimal(std::string_view text) {
  TypedDecimal typed;
  typed.negative = text.starts_with('-');
  text.remove_prefix(typed.negative || text.starts_with('+') ? 1 : 0);
  const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
  std::string_view exponent = mark < text.size() ? text.substr(mark + 1) : "0";
  // from_chars() does not accept a plus sign.
  exponent.remove_prefix(exponent.starts_with('+') ? 1 : 0);
  std::int64_t power = 0;
  const auto [end, failure] =
      std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  if (failure != std::errc{} || end != exponent.data() + exponent.size()) {
    throw std::invalid_argument("no 64-bit exponent in " + std::string(text));
  }
  typed.places = -power;
  bool afterPoint = false;
  for (const char character : text.substr(0, mark)) {
    if (character == '.') {
      afterPoint = true;
    } else {
      typed.digits += character;
      typed.places += afterPoint ? 1 : 0;
    }
  }
  // Keeps `places` from being negative, which the callers rely on when they convert it to a size.
  if (typed.places < 0) {
    typed.digits.append(static_cast<std::size_t>(-typed.places), '0');
    typed.places = 0;
  }
  return typed;
}

bool isExactly(std::string_view text, double value) {
  const auto [negative, digits, places] = typedDecimal(text);
  const bool allZeros = digits.find_first_not_of('0') == std::string::npos;
  // The sign of a zero is ignored: "-0" matches 0.0.
  if (value == 0 || allZeros) {
    return value == 0 && allZeros;
  }
  if (negative != (value < 0)) {
    return false;
  }
  int binaryExponent = 0;
  // frexp() gives a fraction from 0.5 up to 1, so 53 doublings make a double's significand a whole
  // number.
  const auto significand =
      static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(value), &binaryExponent), 53));
  binaryExponent -= 53;
  std::string left = digits;
  std::string right = std::to_string(significand);
  // Both sides are multiplied out to avoid fractions. For "0.5", 5 doubled 53 times equals 2 to
  // the 52nd with one zero appended.
  for (int doubling = 0; doubling < std::abs(binaryExponent); ++doubling) {
    std::string& doubled = binaryExponent < 0 ? left : right;
    doubled = twicePlus(doubled, 0);
  }
  right.append(static_cast<std::size_t>(places), '0');
  left.erase(0, std::min(left.find_first_not_of('0'), left.size()));
  return left == right;
}

// "1.250" gives "25", "5e-3" gives "005", and a whole number gives an empty string.
std::string typedPlacesOf(std::string_view text) {
  const TypedDecimal typed = typedDecimal(text);
  const auto placeCount = static_cast<std::size_t>(typed.places);
  std::string places = typed.digits.size() >= placeCount
                           ? typed.digits.substr(typed.digits.size() - placeCount)
                           : std::string(placeCount - typed.digits.size(), '0') + typed.digits;
  const std::size_t last = places.find_last_not_of('0');
  places.resize(last == std::string::npos ? 0 : last + 1);
  return places;
}

// "100" and "0.5" pass; ".5", "5." and "0.50" do not, as the rule on a last zero applies only
// after a point.
bool isPlainDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos &&
         (point == std::string_view::npos ||
          (point > 0 && point + 1 < text.size() && !text.ends_with('0') &&
           text.find('.', point + 1) == std::string_view::npos));
}

}  // namespace testing_support
