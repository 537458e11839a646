// Words as the working shows them: cut to 40 characters, and nothing a terminal would act on.
#include "console/shown_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// One row of the table: `bytes` and `continues` are the two arguments of shownSafely(), `shown` is
// the exact text expected back, with an escaped byte spelt as four characters.
struct ShownCase {
  // Becomes the last part of the test's name, so it must be unique and hold letters and digits
  // only.
  std::string_view name;
  // Built from a literal, this would end at the first zero byte, so a row with one would need an
  // explicit length.
  std::string bytes;
  // True when more follows than `bytes` holds: "123" then comes back as "123...", though it is far
  // below 40 characters.
  bool continues;
  std::string shown;
};

// Names the row in test listings, which must read the same in every build.
void PrintTo(const ShownCase& shownCase, std::ostream* stream) {
  *stream << testing::PrintToString(shownCase.bytes) << (shownCase.continues ? " and more" : "");
}

class ShownSafely : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownSafely, ShowsTheWordSafelyAndCut) {
  const ShownCase& shownCase = GetParam();
  // The temporary result lives until the comparison is done, so a view into it is still valid
  // there.
  EXPECT_EQ(console::shownSafely(shownCase.bytes, shownCase.continues).view(), shownCase.shown);
}

// Exactly 40 characters: 26 letters, 10 digits and 4 letters. Its substr(3) has 37, so three
// multi-byte characters in front of it make 40 again, and the "x" after them is the 41st.
const std::string k40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";

// Some literals are split because a hex escape takes in every hex digit that follows: "\x9b"
// directly before "1m" would read as the single escape \x9b1.
INSTANTIATE_TEST_SUITE_P(
    Words, ShownSafely,
    testing::Values(
        ShownCase{"Plain", "5.5", false, "5.5"},
        ShownCase{"FortyCharactersAreAllShown", k40, false, k40},
        ShownCase{"AFortyFirstIsCut", k40 + "E", false, k40 + "..."},
        ShownCase{"MoreBeyondTheBytesSeen", "123", true, "123..."},
        ShownCase{"UTF8CharactersCountOnceEach",
                  "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80" + k40.substr(3) + "x", false,
                  "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80" + k40.substr(3) + "..."},
        ShownCase{"ControlCharacters", "\x1b[2J\x7f\x01", false, "\\x1B[2J\\x7F\\x01"},
        ShownCase{"C1ControlCharacters",
                  "a\xc2\x9b"
                  "1m\xc2\xa0",
                  false, "a\\xC2\\x9B1m\xc2\xa0"},
        ShownCase{"BytesOfNoUTF8Character", "\xff\x80\xc0\xaf\xed\xa0\x80\xf5\x80", false,
                  "\\xFF\\x80\\xC0\\xAF\\xED\\xA0\\x80\\xF5\\x80"},
        ShownCase{"ACharacterCutShort", "ab\xe2\x82", false, "ab\\xE2\\x82"},
        // Each edge of UTF-8 and of the control ranges, one byte on either side.
        ShownCase{"LastC0Control",
                  "a\x1f"
                  "b",
                  false, "a\\x1Fb"},
        ShownCase{"FirstAndLastPrintable", " ~", false, " ~"},
        ShownCase{"FirstC1Control",
                  "a\xc2\x80"
                  "b",
                  false, "a\\xC2\\x80b"},
        ShownCase{"LastC1Control",
                  "a\xc2\x9f"
                  "b",
                  false, "a\\xC2\\x9Fb"},
        ShownCase{"OverlongTwoBytes", "\xc1\xbf", false, "\\xC1\\xBF"},
        ShownCase{"LastTwoByteCharacter", "\xdf\xbf", false, "\xdf\xbf"},
        ShownCase{"OverlongThreeBytes", "\xe0\x80\x80|\xe0\x9f\xbf", false,
                  "\\xE0\\x80\\x80|\\xE0\\x9F\\xBF"},
        ShownCase{"FirstThreeByteCharacter", "\xe0\xa0\x80", false, "\xe0\xa0\x80"},
        ShownCase{"LastBeforeSurrogates", "\xed\x9f\xbf", false, "\xed\x9f\xbf"},
        ShownCase{"OverlongFourBytes", "\xf0\x8f\xbf\xbf", false, "\\xF0\\x8F\\xBF\\xBF"},
        ShownCase{"FirstFourByteCharacter", "\xf0\x90\x80\x80", false, "\xf0\x90\x80\x80"},
        ShownCase{"LastCharacter", "\xf4\x8f\xbf\xbf", false, "\xf4\x8f\xbf\xbf"},
        ShownCase{"BeyondTheLastCharacter", "\xf4\x90\x80\x80", false, "\\xF4\\x90\\x80\\x80"},
        ShownCase{"LeadBytesOfNoCharacter", "\xf5\x80\x80\x80|\xf7\xbf\xbf\xbf", false,
                  "\\xF5\\x80\\x80\\x80|\\xF7\\xBF\\xBF\\xBF"},
        ShownCase{"EscapedBytesCountOnceEach", std::string(41, '\x1b'), false,
                  [] {
                    std::string shown;
                    // Of 41 escape bytes 40 are shown, each as four characters, so the result is
                    // 160 characters and the dots: the limit counts characters of the input, not
                    // of the output.
                    for (int count = 0; count < 40; ++count) {
                      shown += "\\x1B";
                    }
                    return shown + "...";
                  }()}),
    [](const testing::TestParamInfo<ShownCase>& row) { return std::string(row.param.name); });

}  // namespace
