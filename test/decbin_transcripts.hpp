#pragma once

// decbin's whole conversations: what a user types, and all the program writes after its banner.
#include <string>
#include <vector>

#include "transcript.hpp"

namespace decbin_transcripts {

using testing_support::Transcript;

inline const std::string kBanner = "WELOME TO THE DECIMAL TO BINARY CONVERTER!!!\n";
inline const std::string kPrompt = "Enter number:  ";

// The cycle that answers with `digits`.
inline std::string cycle(const std::string& digits) {
  return kPrompt + "\nBinary number:  \n" + digits + "\n\n\n\n";
}
// The input ends where the next cycle asks for a number.
inline const std::string kEnd = kPrompt + "\n";
inline const std::string kLargestDoubleDigits = std::string(53, '1') + std::string(971, '0');

inline std::vector<Transcript> all() {
  return {
      Transcript{"Five", "5\n", cycle("101") + kEnd},
      Transcript{"PowersOfTwo", "4\n2\n1\n", cycle("100") + cycle("10") + cycle("1") + kEnd},
      Transcript{"Zero", "0\n", cycle("") + kEnd},
      Transcript{"FractionBelowOne", "0.75\n", cycle("") + kEnd},
      Transcript{"FractionIsDropped", "5.5\n1023.999\n",
                 cycle("101") + cycle(std::string(10, '1')) + kEnd},
      Transcript{
          "Exponent", "1e20\n",
          cycle("1010110101111000111010111100010110101100011000100000000000000000000") + kEnd},
      Transcript{"NearestDouble", "9007199254740993\n", cycle("1" + std::string(53, '0')) + kEnd},
      Transcript{"LargestDouble", "1.7976931348623157e308\n", cycle(kLargestDoubleDigits) + kEnd},
      Transcript{"TooLargeReadsAsTheLargestDouble", "1e400\n", cycle(kLargestDoubleDigits) + kEnd},
      Transcript{"TooSmallReadsAsZero", "1e-400\n", cycle("") + kEnd},
      Transcript{"ExponentMarkWithoutDigits", "5e\n5e+\n", cycle("") + cycle("") + kEnd},
      Transcript{"ManyDigitsScaledBackToOne", "1" + std::string(1100, '0') + "e-1100\n",
                 cycle("1") + kEnd},
      Transcript{"WindowsLineEndings", "5\r\n4\r\n\v\f2\r\n",
                 cycle("101") + cycle("100") + cycle("10") + kEnd},
      Transcript{"BytesAboveSevenBitsAreOrdinaryCharacters", "\xff 5\xff\x80 3\n",
                 cycle("") + cycle("101") + cycle("") + cycle("11") + kEnd},
      Transcript{"TwoNumbersOnOneLine", "5 4\n", cycle("101") + cycle("100") + kEnd},
      Transcript{"NegativeNumbers", "-5\n-5.5\n-1e400\n",
                 cycle("-101") + cycle("-101") + cycle("-" + kLargestDoubleDigits) + kEnd},
      Transcript{"NegativeWithoutWholePart", "-0.75\n-0\n", cycle("") + cycle("") + kEnd},
      Transcript{"EndBeforeAnyAnswer", "", kEnd},
      Transcript{"EndAfterBlanks", "5\n \t\n\n", cycle("101") + kEnd},
      Transcript{"LastAnswerWithoutLineBreak", "6", cycle("110") + kEnd},
      Transcript{"WordThatIsNoNumberIsSkippedWhole", "five 5\n", cycle("") + cycle("101") + kEnd},
      Transcript{"RestOfAWordAfterANumber", "5abc 6\n",
                 cycle("101") + cycle("") + cycle("110") + kEnd},
      Transcript{"RestOfATooLargeWord", "1e999x 2\n",
                 cycle(kLargestDoubleDigits) + cycle("10") + kEnd},
      Transcript{"RestOfAFailedExponent", "5e+x 3\n", cycle("") + cycle("11") + kEnd},
      Transcript{"OnlyASign", "- + 1\n", cycle("") + cycle("") + cycle("1") + kEnd}};
}

}  // namespace decbin_transcripts
