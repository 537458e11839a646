/*
 * Runs one text through two readers, an istringstream's `>>` into a double and decbin::scanDecimal
 * on a console::Dialogue, and puts each result in an Extraction, so that a test can compare the
 * two with == and print them when they differ.
 */
#pragma once

// The decimal reader set beside the C++ formatted extraction of a double that it stands in for,
// on the same text: what each took, what it gave, whether it failed.
#include <bit>
#include <cstdint>
#include <ios>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "console/dialogue.hpp"
#include "decbin/decimal_reader.hpp"

namespace testing_support {

struct Extraction {
  bool inputEnded = false;  // only blanks were there
  // Kept as bits so that == tells 0 from -0 and finds a NaN equal to itself, which comparing
  // doubles would not.
  std::uint64_t valueBits = 0;
  bool failed = false;
  std::string rest;  // what was left unread

  bool operator==(const Extraction&) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const Extraction& extraction) {
  if (extraction.inputEnded) {
    return stream << "input ended";
  }
  stream << std::hexfloat << std::bit_cast<double>(extraction.valueBits) << std::defaultfloat
         << (extraction.failed ? " failed" : "") << ", left " << extraction.rest.size()
         << " characters:";
  // Byte codes of 40 characters at most; the cast through unsigned char shows a byte above 127 as
  // 128 to 255, not as a negative number.
  for (const char character : extraction.rest.substr(0, 40)) {
    stream << ' ' << static_cast<int>(static_cast<unsigned char>(character));
  }
  return stream;
}

inline Extraction standardExtraction(const std::string& text) {
  std::istringstream input(text);
  double value = 0;
  input >> value;
  Extraction extraction;
  // Taken from the text, since `>>` fails on blanks and on malformed input alike. The other fields
  // then keep their defaults, as in scannedDecimal's early return.
  extraction.inputEnded = text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
  if (!extraction.inputEnded) {
    extraction.valueBits = std::bit_cast<std::uint64_t>(value);
    // Read before clear() wipes the failure.
    extraction.failed = input.fail();
    input.clear();
    extraction.rest.assign(std::istreambuf_iterator<char>(input), {});
  }
  return extraction;
}

inline Extraction scannedDecimal(const std::string& text) {
  std::istringstream input(text);
  std::ostringstream output;
  console::Dialogue dialogue(input, output);
  Extraction extraction;
  try {
    dialogue.skipToAnswer();
  } catch (const console::InputEnded&) {
    extraction.inputEnded = true;
    return extraction;
  }
  const decbin::DecimalAnswer answer = decbin::scanDecimal(dialogue);
  extraction.valueBits = std::bit_cast<std::uint64_t>(answer.value);
  extraction.failed = answer.failed;
  // Starts at peek(), so that the character the scan stopped at counts as left unread.
  for (int character = dialogue.peek(); character != console::Dialogue::kEnd;
       character = dialogue.next()) {
    extraction.rest += static_cast<char>(character);
  }
  return extraction;
}

}  // namespace testing_support
