#pragma once

// Arithmetic on decimal numbers written out in digits, of any length, and numbers as typed: what
// the tests hold the programs' working to, worked out apart from the programs' own code.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// Whole decimal numbers are strings of digits without leading zeros (0 is "0").

// 2 * `decimal` + `bit`.
std::string twicePlus(const std::string& decimal, int bit);
// The number the binary digits `bits` stand for.
std::string decimalOfBinary(std::string_view bits);
// Whether `left` is at least `right`.
bool isAtLeast(const std::string& left, const std::string& right);
// `left` - `right`, `left` being at least `right`.
std::string minus(const std::string& left, const std::string& right);
// `number` divided by `divisor`, and the remainder.
std::pair<std::string, int> dividedBy(const std::string& number, int divisor);
// How many times `prime` divides `number`, which is not 0.
int timesDividing(std::string number, int prime);
// `number` + `addend`.
std::string plus(const std::string& number, unsigned addend);

// One doubling of the fraction numerator / 10^k, the numerator in k decimal digits: the numerator
// of the fraction left, in k digits, and the digit, '0' or '1'.
std::pair<std::string, char> doubledOnce(const std::string& numerator);

// The binary expansion of the fraction with the decimal `places`, by long division of their
// number by 10 to the power of their count, each remainder remembered until one comes again or
// is 0, for up to 64 digits: the digits, and where the block of digits that repeats begins, if
// it began within them, or that the expansion ended.
struct DividedOut {
  std::string digits;
  bool ends = false;
  std::optional<std::size_t> blockStart;
};

DividedOut longDivision(const std::string& places);

// A decimal number as typed (a sign, digits with a point, an exponent): its sign, and its
// magnitude as whole decimal digits over 10 to the power of `places`, 0 or more.
struct TypedDecimal {
  bool negative = false;
  std::string digits;
  std::int64_t places = 0;
};

// Throws std::invalid_argument when the exponent is not a 64-bit number.
TypedDecimal typedDecimal(std::string_view text);

// Whether `text`, a decimal number as typed, is `value` exactly: with `value` as m * 2^e,
// whether the digits times 2^-e are m times 10 to the power of the places, in whole decimal
// numbers.
bool isExactly(std::string_view text, double value);

// The places of the fraction of the magnitude of `text`, a decimal number as typed, without
// trailing zeros: the last `places` of its whole decimal digits.
std::string typedPlacesOf(std::string_view text);

// A number in plain decimal: digits, and a point followed by digits the last of which is not 0.
bool isPlainDecimal(std::string_view text);

}  // namespace testing_support
