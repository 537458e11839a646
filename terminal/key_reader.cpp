#include "terminal/key_reader.hpp"

#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <utility>

namespace terminal {
namespace {

constexpr std::size_t kInvalid = static_cast<std::size_t>(-1);
constexpr std::size_t kIncomplete = static_cast<std::size_t>(-2);

}  // namespace

std::optional<wchar_t> KeyReader::next() {
  std::size_t count = 0;
  if (carried_) {
    bytes_[count++] = *std::exchange(carried_, std::nullopt);
  } else if (const auto byte = readByte_()) {
    bytes_[count++] = *byte;
  } else {
    return std::nullopt;
  }
  for (;;) {
    std::mbstate_t state{};
    wchar_t key = 0;
    switch (std::mbrtowc(&key, bytes_.data(), count, &state)) {
      case kIncomplete:
        if (count < bytes_.size()) {
          const auto byte = readByte_();
          if (!byte) {
            return std::nullopt;
          }
          bytes_[count++] = *byte;
          continue;
        }
        break;
      case kInvalid:
        // The byte that broke a sequence may start a character of its own.
        if (count > 1) {
          carried_ = bytes_[count - 1];
        }
        break;
      default:
        return key;
    }
    return kReplacement;
  }
}

bool decodesEveryByte() {
  for (int value = 0; value <= UCHAR_MAX; ++value) {
    const char byte = static_cast<char>(value);
    std::mbstate_t state{};
    wchar_t character = 0;
    if (std::mbrtowc(&character, &byte, 1, &state) > 1) {
      return false;
    }
  }
  return true;
}

bool setProcessLocaleForKeys() {
  // A user's locale that cannot be set leaves the one in place, which is judged the same way.
  std::setlocale(LC_CTYPE, "");
  if (MB_CUR_MAX > 1 || decodesEveryByte()) {
    return true;
  }
  return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
}

}  // namespace terminal
