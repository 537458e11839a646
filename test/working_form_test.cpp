// Runs of like lines of working cut to their two ends, at each side of where the cut begins.
#include "console/working_form.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct ElisionCase {
  std::size_t mostShown;
  std::size_t count;
  // The numbers of the lines written, from 0, and the line between the ends.
  std::string written;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case with it.
void PrintTo(const ElisionCase& elisionCase, std::ostream* stream) {
  *stream << elisionCase.count << " of at most " << elisionCase.mostShown;
}

class Elision : public testing::TestWithParam<ElisionCase> {};

TEST_P(Elision, WritesTheLinesShownInOrderAndHowManyAreLeftOut) {
  const ElisionCase& elisionCase = GetParam();
  std::string written;
  const console::Elision elision{elisionCase.mostShown, "steps"};
  // Both callbacks append to one string, so the comparison also checks that the gap comes between
  // the two ends. The line ranges are half-open: `end` is not written.
  elision.write(
      elisionCase.count,
      [&written](std::size_t begin, std::size_t end) {
        for (std::size_t line = begin; line < end; ++line) {
          written += std::to_string(line) + ' ';
        }
      },
      [&written](std::string_view gap) { written += gap; });
  EXPECT_EQ(written, elisionCase.written);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Elision,
    testing::Values(
        ElisionCase{16, 0, ""}, ElisionCase{16, 1, "0 "},
        ElisionCase{16, 16, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 "},
        ElisionCase{16, 17, "0 1 2 3 4 5 6 7     ... 1 more steps ...\n9 10 11 12 13 14 15 16 "},
        ElisionCase{64, 64,
                    "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 "
                    "29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 "
                    "55 56 57 58 59 60 61 62 63 "},
        ElisionCase{64, 65, "0 1 2 3 4 5 6 7     ... 49 more steps ...\n57 58 59 60 61 62 63 64 "},
        ElisionCase{64, 1074,
                    "0 1 2 3 4 5 6 7     ... 1058 more steps ...\n"
                    "1066 1067 1068 1069 1070 1071 1072 1073 "}));

}  // namespace
