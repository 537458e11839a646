// Words as the working shows them: cut to 40 characters, and nothing a terminal would act on.
#include "console/shown_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

struct ShownCase {
  std::string_view name;
  std::string bytes;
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
  EXPECT_EQ(console::shownSafely(shownCase.bytes, shownCase.continues).view(), shownCase.shown);
}

const std::string k40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";

INSTANTIATE_TEST_SUITE_P(
    Words, ShownSafely,
    testing::Values(ShownCase{"Plain", "5.5", false, "5.5"},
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
                    ShownCase{"BytesOfNoUTF8Character", "\xff\x80\xc0\xaf\xed\xa0\x80\xf5\x80",
                              false, "\\xFF\\x80\\xC0\\xAF\\xED\\xA0\\x80\\xF5\\x80"},
                    ShownCase{"ACharacterCutShort", "ab\xe2\x82", false, "ab\\xE2\\x82"},
                    ShownCase{"EscapedBytesCountOnceEach", std::string(41, '\x1b'), false,
                              [] {
                                std::string shown;
                                for (int count = 0; count < 40; ++count) {
                                  shown += "\\x1B";
                                }
                                return shown + "...";
                              }()}),
    [](const testing::TestParamInfo<ShownCase>& row) { return std::string(row.param.name); });

}  // namespace
