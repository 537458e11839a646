// The line editor's key reader, in-process: bytes in, keys out, in the locales people leave set.
#include "terminal/key_reader.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "locales.hpp"

namespace {

constexpr const char* kUtf8 = "C.UTF-8";
constexpr const char* kC = "C";
constexpr const char* kLatin1 = testing_support::kLatin1Locale;

// A Latin-1 locale, where every byte is a character of its own, made in a folder of its own the
// first time a test asks for it and removed when the tests end; LOCPATH points newlocale() at it,
// ahead of any folders LOCPATH named before.
class Latin1Locale {
 public:
  static void make() { static const Latin1Locale locale; }

  Latin1Locale(const Latin1Locale&) = delete;
  Latin1Locale& operator=(const Latin1Locale&) = delete;
  ~Latin1Locale() {
    if (previousPath_) {
      setenv("LOCPATH", previousPath_->c_str(), 1);
    } else {
      unsetenv("LOCPATH");
    }
    std::filesystem::remove_all(folder_);
  }

 private:
  Latin1Locale() {
    std::string folder = testing::TempDir() + "key-reader-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    folder_ = folder;
    std::string searched = folder;
    if (const char* path = std::getenv("LOCPATH"); path != nullptr && *path != '\0') {
      previousPath_ = path;
      searched += ":" + *previousPath_;
    }
    if (!testing_support::makeLatin1Locale(folder) || setenv("LOCPATH", searched.c_str(), 1) != 0) {
      std::filesystem::remove_all(folder_);
      throw std::runtime_error("localedef could not make a Latin-1 locale");
    }
  }

  std::filesystem::path folder_;
  std::optional<std::string> previousPath_;
};

// The calling thread decodes in the named locale until the end of the scope; the process's own
// locale is left alone. Throws std::runtime_error when the locale is not there.
class ThreadLocale {
 public:
  explicit ThreadLocale(const std::string& name) {
    if (name == kLatin1) {
      Latin1Locale::make();
    }
    locale_ = newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale_ == static_cast<locale_t>(nullptr)) {
      throw std::runtime_error("no locale " + name);
    }
    previous_ = uselocale(locale_);
  }
  ThreadLocale(const ThreadLocale&) = delete;
  ThreadLocale& operator=(const ThreadLocale&) = delete;
  ~ThreadLocale() {
    uselocale(previous_);
    freelocale(locale_);
  }

 private:
  locale_t locale_ = static_cast<locale_t>(nullptr);
  locale_t previous_ = static_cast<locale_t>(nullptr);
};

// Every key `bytes` give, up to the end of the input.
std::wstring keysOf(const std::string& bytes) {
  std::size_t at = 0;
  terminal::KeyReader reader([&]() -> std::optional<char> {
    if (at == bytes.size()) {
      return std::nullopt;
    }
    return bytes[at++];
  });
  std::wstring keys;
  while (const auto key = reader.next()) {
    keys += *key;
  }
  return keys;
}

struct Decoding {
  const char* name;
  const char* locale;
  std::string bytes;
  std::wstring keys;
};

void PrintTo(const Decoding& row, std::ostream* out) {
  *out << row.name;
}

class KeyDecoding : public testing::TestWithParam<Decoding> {};

TEST_P(KeyDecoding, GivesEveryKey) {
  const Decoding& row = GetParam();
  const auto whyNot = testing_support::whyLatin1CannotDecode();
  if (whyNot && row.locale == std::string_view(kLatin1)) {
    GTEST_SKIP() << *whyNot;
  }
  const ThreadLocale locale(row.locale);
  EXPECT_EQ(keysOf(row.bytes), row.keys);
}

const Decoding kDecodings[] = {
    {"Utf8Ascii", kUtf8, "5 x\r", L"5 x\r"},
    {"Utf8TwoBytes", kUtf8, "5\xc3\xa9", L"5\u00e9"},
    {"Utf8ThreeBytes", kUtf8, "\xe2\x82\xac", L"\u20ac"},
    {"Utf8FourBytes", kUtf8, "\xf0\x9f\x98\x80!", L"\U0001F600!"},
    {"Utf8StrayContinuationByte", kUtf8, "\xa9x", L"\uFFFDx"},
    {"Utf8ByteFF", kUtf8,
     "1\xff"
     "2",
     L"1\uFFFD2"},
    {"Utf8OverlongIsTwoReplacements", kUtf8, "\xc0\xaf", L"\uFFFD\uFFFD"},
    // The byte that breaks a sequence is a key of its own, or starts the next character.
    {"Utf8BrokenByAscii", kUtf8, "\xc3(", L"\uFFFD("},
    {"Utf8BrokenByAStart", kUtf8, "\xe2\x82\xc3\xa9", L"\uFFFD\u00e9"},
    {"Utf8BrokenTwiceInARow", kUtf8, "\xe2\xe2\x82\xac", L"\uFFFD\u20ac"},
    // An unfinished character at the end of the input is no key: the input has ended.
    {"Utf8EndInsideACharacter", kUtf8, "a\xc3", L"a"},
    {"CAscii", kC, "ab\r", L"ab\r"},
    {"CHighByte", kC, "\xe9", L"\uFFFD"},
    {"CUtf8PairIsTwoKeys", kC, "5\xc3\xa9", L"5\uFFFD\uFFFD"},
    {"Latin1HighBytes", kLatin1, "\xe9\xff", L"\u00e9\u00ff"},
    {"Latin1Utf8PairIsTwoKeys", kLatin1, "5\xc3\xa9", L"5\u00c3\u00a9"},
};
INSTANTIATE_TEST_SUITE_P(Locales, KeyDecoding, testing::ValuesIn(kDecodings),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(KeyReader, EveryByteIsACharacterInLatin1Only) {
  for (const char* name : {kUtf8, kC, kLatin1}) {
    const auto whyNot = testing_support::whyLatin1CannotDecode();
    if (whyNot && name == std::string_view(kLatin1)) {
      GTEST_SKIP() << *whyNot;
    }
    const ThreadLocale locale(name);
    EXPECT_EQ(terminal::decodesEveryByte(), std::string(name) == kLatin1) << name;
  }
}

TEST(KeyReader, AFailedReadInsideACharacterReachesTheCaller) {
  const ThreadLocale locale(kUtf8);
  bool first = true;
  terminal::KeyReader reader([&]() -> std::optional<char> {
    if (std::exchange(first, false)) {
      return '\xc3';
    }
    throw std::system_error(EIO, std::generic_category(), "read");
  });
  try {
    reader.next();
    FAIL() << "no failure";
  } catch (const std::system_error& failure) {
    EXPECT_EQ(failure.code(), std::error_code(EIO, std::generic_category()));
  }
}

}  // namespace
