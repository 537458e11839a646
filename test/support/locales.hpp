#pragma once

// The Latin-1 locale the tests make for themselves, and whether the C library can decode it.
#include <iconv.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// Every byte a character of its own.
inline constexpr const char* kLatin1Locale = "de_DE.ISO-8859-1";

// Makes kLatin1Locale in `folder`, for LOCPATH, with localedef (package locales). localedef writes
// the build machine's byte order unless told otherwise, and the tests may run on a CPU of the
// other (s390x under qemu), whose C library reads only its own. False when localedef fails.
inline bool makeLatin1Locale(const std::string& folder) {
  const std::string byteOrder =
      std::endian::native == std::endian::big ? "--big-endian" : "--little-endian";
  const std::string command =
      "localedef " + byteOrder + " -f ISO-8859-1 -i de_DE '" + folder + "/" + kLatin1Locale + "'";
  return std::system(command.c_str()) == 0;
}

// Why no Latin-1 locale decodes here, or nothing when it does. The C library turns a character
// set other than ASCII and UTF-8 into wide characters through a module of its own (gconv), which a
// C library cross-built for another CPU may come without: Debian's cross packages ship none.
inline std::optional<std::string> whyLatin1CannotDecode() {
  const iconv_t conversion = iconv_open("WCHAR_T", "ISO-8859-1");
  if (reinterpret_cast<std::intptr_t>(conversion) == -1) {
    return "this C library has no module for the ISO-8859-1 character set (gconv's "
           "ISO8859-1.so), so no Latin-1 locale can decode a byte above 127 here";
  }
  iconv_close(conversion);
  return std::nullopt;
}

}  // namespace testing_support
