#pragma once

#include <cstddef>
#include <string_view>

#include "console/fixed_text.hpp"

namespace console {

// Words as typed are shown in the working cut to this many characters, so that a long word costs
// no more than a short one.
inline constexpr std::size_t kMostShownCharacters = 40;
// Enough of a word's first bytes to show it: a UTF-8 character takes at most 4, and one more
// tells whether anything follows the characters shown.
inline constexpr std::size_t kBytesToShow = kMostShownCharacters * 4 + 1;

// A character shown takes at most 8 bytes (a C1 control character, two bytes each shown as \xHH),
// and "..." may follow.
using ShownText = FixedText<kMostShownCharacters * 8 + 3>;

namespace shown_text_detail {

// The length of the UTF-8 character at the start of `bytes`, or 0 where none begins there.
// Overlong forms, surrogates and values above U+10FFFF begin none.
constexpr std::size_t utf8CharacterLength(std::string_view bytes) {
  const auto byte = [&bytes](std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
  };
  const auto continuesIn = [&](std::size_t index, unsigned char low, unsigned char high) {
    return index < bytes.size() && byte(index) >= low && byte(index) <= high;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    return continuesIn(1, 0x80, 0xBF) ? 2 : 0;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return continuesIn(1, low, high) && continuesIn(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return continuesIn(1, low, high) && continuesIn(2, 0x80, 0xBF) && continuesIn(3, 0x80, 0xBF)
               ? 4
               : 0;
  }
  return 0;
}

// Control characters move a terminal's cursor or begin its escape sequences: C0, DEL, and C1
// (U+0080 to U+009F, which some terminals take as escapes in UTF-8 too).
constexpr bool isControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  return lead < 0x20 || lead == 0x7F ||
         (lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
}

}  // namespace shown_text_detail

// `bytes` as the working shows a word: at most kMostShownCharacters characters, then "..." when
// more follow in `bytes` or `continues` says the word goes on beyond them. A control character
// or a byte that is no part of a UTF-8 character is shown as \xHH for each byte, so that no
// answer can send a terminal escape through the working.
inline ShownText shownSafely(std::string_view bytes, bool continues) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  ShownText shown;
  std::size_t characters = 0;
  while (!bytes.empty() && characters < kMostShownCharacters) {
    std::size_t length = shown_text_detail::utf8CharacterLength(bytes);
    const bool escaped = length == 0 || shown_text_detail::isControl(bytes.substr(0, length));
    length = length == 0 ? 1 : length;
    for (std::size_t index = 0; index < length; ++index) {
      const auto byte = static_cast<unsigned char>(bytes[index]);
      if (escaped) {
        shown.append("\\x");
        shown.append(kHexDigits[byte >> 4]);
        shown.append(kHexDigits[byte & 0xF]);
      } else {
        shown.append(bytes[index]);
      }
    }
    bytes.remove_prefix(length);
    ++characters;
  }
  if (!bytes.empty() || continues) {
    shown.append("...");
  }
  return shown;
}

}  // namespace console
