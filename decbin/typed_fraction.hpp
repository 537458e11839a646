#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/fixed_text.hpp"

namespace decbin {

// The most decimal places of a typed fraction whose binary expansion the working shows: 40
// places make a numerator and a denominator of up to 133 bits, and a period of up to 28 digits.
inline constexpr std::size_t kMostTypedPlaces = 40;

// The most characters of a number whose fraction as typed the working shows: one typed longer is
// not one a person reads place by place, and its working leaves the line out.
inline constexpr std::size_t kMostTypedCharacters = 1024;

using TypedPlaces = console::FixedText<kMostTypedPlaces>;

// The decimal places of the fraction of `digits` times 10 to the power of `scale`, without
// trailing zeros: "234" for 1234 and -3, "25" for 25 and -2, thirty-nine zeros and a 1 for 1 and
// -40, none for 7 and 0 or 50 and -1. Nothing when there are more than kMostTypedPlaces.
std::optional<TypedPlaces> typedFractionPlaces(std::string_view digits, std::int64_t scale);

// The most binary digits of an expansion written out.
inline constexpr std::size_t kMostExpansionDigits = 64;

// The binary expansion of a fraction: after its first `preperiod` digits, a block of `period`
// digits repeats without end, or, where `period` is empty, the expansion ends with them. Both
// are the shortest that can be.
struct BinaryExpansion {
  // The first digits after the point: all of them up to the end of the first block, or the first
  // kMostExpansionDigits where that is longer, as `cut` then says.
  console::FixedText<kMostExpansionDigits> firstDigits;
  bool cut = false;
  int preperiod = 0;
  // The length of the block in decimal, as long as 4 * 5^39 = 7275957614183425903320312500
  // digits, or empty for an expansion that ends.
  console::FixedText<28> period;
};

// The binary expansion of the fraction with the decimal `places` (at most kMostTypedPlaces, the
// last of them not 0), worked out with integers: the fraction is a / 10^k, a / (2^s * 5^t) in
// lowest terms, whose expansion has s digits before its block, and a block as long as the order
// of 2 modulo 5^t: 4 * 5^(t - 1) for t of 1 or more, 2 being a primitive root modulo every power
// of 5. The digits come from long division.
BinaryExpansion binaryExpansionOf(std::string_view places);

}  // namespace decbin
