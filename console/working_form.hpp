#pragma once

// The form every working shares, whichever program writes it, and the lines of working both
// programs write.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "console/fixed_text.hpp"

namespace console {

// Every line of working begins with this indent, which sets it apart from the dialogue's own
// lines: whoever reads the working (grep, the page, the tests) finds it by it.
inline constexpr std::string_view kWorkingIndent = "    ";

// A long run of like lines is cut to its two ends, so that the working of any answer stays short.
inline constexpr std::size_t kShownAtEachEnd = 8;

// How a run of like lines of working is cut short: a run of up to `mostShown` lines is written
// whole; of a longer one, the first kShownAtEachEnd lines and the last kShownAtEachEnd, and between
// them "    ... K more WHAT ...", WHAT being `what`.
struct Elision {
  std::size_t mostShown;
  std::string_view what;

  // Writes a run of `count` lines: those shown through `writeLines(begin, end)`, which writes the
  // run's lines from `begin` up to `end`, called for the first lines before the last, and the
  // line between the ends through `writeGap(line)`.
  template <typename WriteLines, typename WriteGap>
  void write(std::size_t count, WriteLines writeLines, WriteGap writeGap) const {
    if (count <= mostShown) {
      writeLines(std::size_t{0}, count);
      return;
    }
    writeLines(std::size_t{0}, kShownAtEachEnd);
    FixedText<20> leftOut;
    leftOut.appendDecimal(count - 2 * kShownAtEachEnd);
    writeGap(gap(leftOut.view()).view());
    writeLines(count - kShownAtEachEnd, count);
  }

  // The line between the ends, "    ... K more WHAT ...", K being the decimal digits `leftOut`:
  // a run too long to count in any integer type (a typed fraction's block of up to 28 digits)
  // gives them itself.
  [[nodiscard]] FixedText<64> gap(std::string_view leftOut) const {
    FixedText<64> line;
    line.append(kWorkingIndent);
    line.append("... ");
    line.append(leftOut);
    line.append(" more ");
    line.append(what);
    line.append(" ...\n");
    return line;
  }
};

// A whole number in a line of working: an integer, or one too large for any, which appends its
// own digits (decbin's LargeWhole).
template <std::size_t Capacity, typename Whole>
void appendWhole(FixedText<Capacity>& working, const Whole& whole) {
  if constexpr (std::integral<Whole>) {
    working.appendDecimal(whole);
  } else {
    whole.appendTo(working, 1);
  }
}

// A value in a sum or a product, in parentheses when negative: "+ (-4)" rather than "+ -4".
template <std::size_t Capacity, std::integral Integer>
void appendTerm(FixedText<Capacity>& working, Integer value) {
  if (std::cmp_less(value, 0)) {
    working.append('(');
    working.appendDecimal(value);
    working.append(')');
  } else {
    working.appendDecimal(value);
  }
}

// The lines of working that find a whole number's digits in a base, as both programs write them:
// the divisions by the base, how their remainders give the digits, and the check that the digits
// give the number again. `base` is an integer, or a std::integral_constant for a base known when
// compiling, which then costs nothing to write.

// "    D / B = Q remainder R": one division, of `dividend`, which `divide(dividend)` leaves as the
// quotient, the next dividend, giving the remainder, a digit.
template <std::size_t Capacity, typename Whole, typename Base, typename Divide>
void appendDivision(FixedText<Capacity>& working, Whole& dividend, Base base, Divide divide) {
  working.append(kWorkingIndent);
  appendWhole(working, dividend);
  working.append(" / ");
  working.appendDecimal(static_cast<std::int64_t>(base));
  working.append(" = ");
  const auto remainder = divide(dividend);
  appendWhole(working, dividend);
  working.append(" remainder ");
  working.appendDecimal(remainder);
  working.append('\n');
}

// "    The remainders from the last to the first are the WHAT", WHAT being `what`, after the
// divisions: the line goes on as its writer says.
template <std::size_t Capacity>
void appendDigitsFromRemainders(FixedText<Capacity>& working, std::string_view what) {
  working.append(kWorkingIndent);
  working.append("The remainders from the last to the first are the ");
  working.append(what);
}

// "    Check: 1*2^2 + 0*2^1 + 1*2^0 = 4 + 0 + 1 = 5": the `count` digits, from the most
// significant, each times the base to the power of its place, then those products where there are
// more than one, and their sum, the number. `digitAt(place)` gives the digit at each place, from
// 0; every power, product and partial sum must fit in `Whole`, of at most 64 bits.
template <std::integral Whole, std::size_t Capacity, typename Base, typename DigitAt>
void appendCheck(FixedText<Capacity>& working, Base base, int count, DigitAt digitAt) {
  const auto wholeBase = static_cast<Whole>(base);
  working.append(kWorkingIndent);
  working.append("Check: ");
  for (int place = count; place-- > 0;) {
    appendTerm(working, digitAt(place));
    working.append('*');
    appendTerm(working, +base);
    working.append('^');
    working.appendDecimal(place);
    working.append(place > 0 ? " + " : " = ");
  }
  std::array<Whole, std::numeric_limits<std::uint64_t>::digits> powers{1};
  for (int place = 1; place < count; ++place) {
    powers[static_cast<std::size_t>(place)] =
        powers[static_cast<std::size_t>(place - 1)] * wholeBase;
  }
  Whole sum = 0;
  for (int place = count; place-- > 0;) {
    const Whole product = digitAt(place) * powers[static_cast<std::size_t>(place)];
    sum += product;
    if (count > 1) {
      appendTerm(working, product);
      working.append(place > 0 ? " + " : " = ");
    }
  }
  working.appendDecimal(sum);
  working.append('\n');
}

}  // namespace console
