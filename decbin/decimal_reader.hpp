#pragma once

#include <optional>

#include "console/dialogue.hpp"
#include "decbin/typed_fraction.hpp"

namespace decbin {

struct DecimalAnswer {
  double value = 0;
  bool failed = false;
};

// Reads one decimal number, taking exactly the characters that C++ formatted extraction of a
// double takes and giving exactly its value and failure, without its unbounded buffer:
// an optional sign, digits with at most one decimal point, and an exponent mark ('e' or 'E', once
// a digit has been seen) with an optional sign and digits.
//  - No digit, or an exponent mark without exponent digits ("5e", "5e+"): value 0, failed.
//  - Too large for a double: the largest finite double of its sign, failed.
//  - Too small for a double: 0 of its sign, not failed.
// Expects to start at the first character of an answer (see Dialogue::skipToAnswer).
DecimalAnswer scanDecimal(console::Dialogue& dialogue);

// Reads one answer as a decimal number. What is left of a word that fails is dropped, so the
// next answer starts afresh.
DecimalAnswer readDecimal(console::Dialogue& dialogue);

// How a decimal number was read, for the working.
struct DecimalReading {
  enum class Kind {
    // The number as typed is the double read.
    kExact,
    // The number is read as the double nearest to it.
    kNearest,
    // Too large for a double: read as the largest finite one of its sign, and failed.
    kTooLarge,
    // Not 0 but too small for a double: read as 0 of its sign.
    kTooSmall,
    // No number: read as 0, and failed.
    kNotANumber,
  };

  DecimalAnswer answer;
  Kind kind = Kind::kExact;
  // The decimal places of the fraction of the number's magnitude as typed, as
  // typedFractionPlaces() gives them, for a number that did not fail and was typed in up to
  // kMostTypedCharacters characters; nothing otherwise.
  std::optional<TypedPlaces> typedPlaces;
  // Whether the whole part of the number's magnitude as typed is that of the double read, where
  // there are typedPlaces: 5.1 and 9007199254740994.5 keep theirs, 0.99999999999999999999 and
  // 9007199254740993.5 do not.
  bool typedWholePartIsRead = false;
};

// Reads one answer as readDecimal() does, and says how.
DecimalReading readDecimalNoting(console::Dialogue& dialogue);

}  // namespace decbin
