#pragma once

// The form every working shares, whichever program writes it.
#include <cstddef>
#include <string_view>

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
    // The indent, a count of up to 20 digits, `what` and the words around them.
    FixedText<64> gap;
    gap.append(kWorkingIndent);
    gap.append("... ");
    gap.appendDecimal(count - 2 * kShownAtEachEnd);
    gap.append(" more ");
    gap.append(what);
    gap.append(" ...\n");
    writeGap(gap.view());
    writeLines(count - kShownAtEachEnd, count);
  }
};

}  // namespace console
