#pragma once

// What a terminal sends when a person presses these keys.
#include <string>

namespace testing_support::keys {

inline const std::string kBackspace = "\x7f";
inline const std::string kCtrlC = "\x03";
inline const std::string kCtrlD = "\x04";
inline const std::string kCtrlQ = "\x11";
inline const std::string kCtrlS = "\x13";
inline const std::string kCtrlZ = "\x1a";
inline const std::string kHome = "\x01";          // Ctrl-A
inline const std::string kRight = "\x06";         // Ctrl-F
inline const std::string kKillToTheEnd = "\x0b";  // Ctrl-K
inline const std::string kUp = "\x1b[A";
inline const std::string kLeft = "\x1b[D";

}  // namespace testing_support::keys
