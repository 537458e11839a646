// The decimal reader against C++ formatted extraction of a double, which it stands in for:
// the same characters taken, the same value to the bit, the same failure.
#include "decbin/decimal_reader.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ios>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_extraction.hpp"

namespace {

using testing_support::Extraction;
using testing_support::scannedDecimal;
using testing_support::standardExtraction;

// Compares the two results for each text as a whole. EXPECT_EQ lets the loop go on after a
// mismatch, so one run shows every text that differs, and PrintToString escapes bytes such as \xff
// that would not print.
void expectSameAsStandardExtraction(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    EXPECT_EQ(scannedDecimal(text), standardExtraction(text)) << testing::PrintToString(text);
  }
}

// 2^-1075, exactly halfway between 0 and the smallest double.
std::string halfOfTheSmallestDouble() {
  std::string digits = "0.";
  digits += std::string(323, '0');
  // 2^-1075 is 5^1075 / 10^1075, so it has exactly 1075 decimal places: the 323 zeros above and
  // these 752 digits. Changing one would move the number off the halfway point. The exact tie
  // rounds to the even neighbour, 0, while a single 1 appended anywhere behind it makes the
  // smallest double the nearest.
  digits +=
      "24703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818"
      "08179961898982823477228588654633283551779698981993873980053909390631503565951557022639229085"
      "83924491051844359318028499365361525003193704576782492193656236698636584807570015857692699037"
      "06311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499"
      "97709659947045402082816622623785739345073633900796776193057750674017632467360096895134053553"
      "74585166611342237666786041621596804619144672918403005300575308490487653917113865916462395249"
      "12623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255"
      "18931369083625477918694866799496832404970582102851318545139621383772282614543769341253209859"
      "1327667236328125";
  return digits;
}

TEST(DecimalReader, TakesWhatStandardExtractionTakesOnOddInput) {
  // Some of these defeat shortcuts. 9007199254740993 is 2^53 + 1, a tie that rounds to the even
  // 9007199254740992, but a 1 after 900 zeros of fraction tips it to 9007199254740994, so no digit
  // may be ignored. Nor does the exponent alone decide overflow or underflow: 500 zeros and a 1
  // behind the point with e500 make 0.1, and 1 with 400 zeros and e-400 makes 1.
  expectSameAsStandardExtraction({
      "",
      " ",
      "\t\n",
      "5",
      "+5",
      "-5",
      "+",
      "-",
      ".",
      "+.",
      "-.",
      "-.5",
      "5.",
      ".5",
      "0",
      "-0",
      "+0",
      "00000",
      "0.000",
      "-0.0e7",
      "0e5",
      "0.e5",
      ".e5",
      "e5",
      "E5",
      "5e",
      "5E",
      "5e+",
      "5e-",
      "5E+7",
      "5e+-3",
      "5e3.5",
      "5.5.5",
      "1..2",
      "1.e",
      "1e5e5",
      "--5",
      "-+5",
      "+-5",
      " +e5",
      "1,5",
      "0x10",
      "inf",
      "-inf",
      "nan",
      "infinity",
      "12abc",
      "\t\n 7 ",
      "5 4",
      "1e400",
      "-1e400",
      "1e400x",
      "1e-400",
      "-1e-400",
      "2.4e-324",
      "2.5e-324",
      "4.9e-324",
      "1e-310",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "-1.7976931348623159e308",
      "179769313486231580793728971405301e276",
      "9007199254740993",
      "9007199254740993.0000000000000000000000001",
      "9007199254740993." + std::string(900, '0'),
      "9007199254740993." + std::string(900, '0') + "1",
      "9007199254740993" + std::string(900, '0'),
      "1e0000000000000000000000000000001",
      "1e99999999999999999999",
      "1e-99999999999999999999",
      "-0e99999999999999999999",
      "0." + std::string(500, '0') + "1e500",
      "1" + std::string(400, '0') + "e-400",
      "1" + std::string(1100, '0') + "e-1100",
      std::string(2000, '9'),
      "." + std::string(2000, '9') + "e2000",
      std::string(3000, '0') + "7",
      halfOfTheSmallestDouble(),
      halfOfTheSmallestDouble() + "1",
      halfOfTheSmallestDouble() + std::string(100, '0') + "1",
      "-" + halfOfTheSmallestDouble(),
      "5\xff",
      "\x80",
      "1e\xff",
      "8e+00000000000000000000000000000000000000000000000307",
  });
}

TEST(DecimalReader, TakesWhatStandardExtractionTakesOnRandomCharacters) {
  // The fixed seed repeats the same texts in each run with the same standard library, so a
  // mismatch can be reproduced.
  std::mt19937 random(1215);
  std::vector<std::string> texts;
  // Repeated characters set the odds: 25 of the 40 are digits, 7 of them 0, and 5 are points.
  constexpr std::string_view kAlphabet = "0123456789012345678900000.....eeE++--  \n";
  for (int round = 0; round < 30000; ++round) {
    std::string text;
    const auto length = std::uniform_int_distribution<std::size_t>(1, 24)(random);
    for (std::size_t position = 0; position < length; ++position) {
      text +=
          kAlphabet[std::uniform_int_distribution<std::size_t>(0, kAlphabet.size() - 1)(random)];
    }
    texts.push_back(text);
  }
  expectSameAsStandardExtraction(texts);
}

// A random decimal: a sign a third of the time, 1 to `mostDigits` digits with a decimal point
// somewhere among them (or none), and an exponent from `exponents`.
std::string randomDecimal(std::mt19937_64& random, std::size_t mostDigits,
                          std::uniform_int_distribution<int> exponents) {
  const auto digits = std::uniform_int_distribution<std::size_t>(1, mostDigits)(random);
  std::string text = random() % 3 == 0 ? "-" : "";
  // The upper bound is one past the last position the loop reaches, so drawing `digits` leaves the
  // point out. With 3 digits, 0 gives a form like .407, 2 gives 40.7 and 3 gives 407.
  const auto point = std::uniform_int_distribution<std::size_t>(0, digits)(random);
  for (std::size_t position = 0; position < digits; ++position) {
    if (position == point) {
      text += '.';
    }
    text += static_cast<char>('0' + random() % 10);
  }
  return text + "e" + std::to_string(exponents(random));
}

TEST(DecimalReader, TakesWhatStandardExtractionTakesOnRandomNumbers) {
  std::mt19937_64 random(20261215);
  std::vector<std::string> texts;
  texts.reserve(30000);
  for (int round = 0; round < 30000; ++round) {
    // Every tenth number may have up to 900 digits, far more than a double can hold. The exponents
    // reach past both ends of a double's range, about 4.9e-324 to 1.8e308, so that overflow and
    // underflow are tried too.
    texts.push_back(randomDecimal(random, round % 10 == 0 ? 900 : 25,
                                  std::uniform_int_distribution<int>(-360, 330)));
  }
  expectSameAsStandardExtraction(texts);
}

// Up to 17 significant digits scaled by at most 10^30 either way: where a conversion can find
// the nearest double by one multiplication or division (15 digits, 10^22), and just beyond.
TEST(DecimalReader, TakesWhatStandardExtractionTakesOnShortNumbersOfSmallScale) {
  std::mt19937_64 random(20261217);
  // Integers of 15 digits and 10^22 are exact as doubles, so a single operation rounds only once.
  // These texts sit on that edge: 16 nines exceed 2^53, 10^23 is not exact, and 4503599627370497
  // has 16 digits yet is exact, being 2^52 + 1. The last comes to 123456789012345 / 10^21, from
  // its 18 places and e-3.
  std::vector<std::string> texts = {"999999999999999e22",
                                    "999999999999999e-22",
                                    "9999999999999999e22",
                                    "999999999999999e23",
                                    "1e-23",
                                    "4503599627370497e-22",
                                    "0.000123456789012345e-3"};
  for (int round = 0; round < 30000; ++round) {
    texts.push_back(randomDecimal(random, 17, std::uniform_int_distribution<int>(-30, 30)));
  }
  expectSameAsStandardExtraction(texts);
}

// One dialogue gives all four answers, so the order of the rows matters. If xyz were left behind,
// it would be read as the third answer and 5e+ as the fourth, whose row expects no failure: a
// number too small for a double is simply 0.
TEST(DecimalReader, GivesEachFailureItsValueAndDropsTheRestOfTheWord) {
  std::istringstream input("1e400 -1e400xyz 5e+ 1e-400");
  std::ostringstream output;
  console::Dialogue dialogue(input, output);
  constexpr double kLargest = std::numeric_limits<double>::max();
  struct Expected {
    double value;
    bool failed;
  };
  for (const auto [value, failed] : {Expected{kLargest, true}, Expected{-kLargest, true},
                                     Expected{0, true}, Expected{0, false}}) {
    const decbin::DecimalAnswer answer = decbin::readDecimal(dialogue);
    EXPECT_EQ(answer.value, value);
    EXPECT_EQ(answer.failed, failed);
  }
}

// The places of the fraction typed, wherever the point and the exponent put them, for a number
// that was read and typed in up to 1024 characters.
TEST(DecimalReader, HandsOnThePlacesOfTheFractionAsTyped) {
  struct Case {
    std::string typed;
    // Empty text means that a number was read and has no places; nullopt means that no places are
    // handed on.
    std::optional<std::string> places;
  };
  // The exponent moves the point and trailing zeros are dropped: 12.3400e-1 is 1.234, which gives
  // 234. The double nearest to 9007199254740993.5 has no fraction, so its 5 can come only from the
  // text. The limit is 40 places: 1e-40 has them, 1e-41 gives none. The rows with 1021 and 1022
  // zeros are 1024 and 1025 characters long.
  const std::vector<Case> cases = {
      {"0.1", "1"},
      {"-0.1", "1"},
      {"+.5", "5"},
      {"0.10000", "1"},
      {"0.1x", "1"},
      {"5", ""},
      {"5.", ""},
      {"-0", ""},
      {"25e-2", "25"},
      {"12.3400e-1", "234"},
      {"123456789e-3", "789"},
      {"1.25E1", "5"},
      {"1.5e+3", ""},
      {"100e-2", ""},
      {".5E-3", "0005"},
      {"9007199254740993.5", "5"},
      {"1e-40", std::string(39, '0') + "1"},
      {"0." + std::string(39, '0') + "1", std::string(39, '0') + "1"},
      {"1e-41", std::nullopt},
      {"0." + std::string(40, '0') + "1", std::nullopt},
      {"0.5" + std::string(39, '0') + "1", std::nullopt},
      {"1" + std::string(50, '0') + ".5e-50", std::nullopt},
      {"1" + std::string(50, '0') + "e-45", ""},
      {"0.000e-50", ""},
      {"1e-99999999999999999999", std::nullopt},
      // An exponent of 2^64 + 1, which a count that wrapped around would take for 1.
      {"5e-18446744073709551617", std::nullopt},
      {"5" + std::string(900, '0') + ".5e-880", std::nullopt},
      {"0.1" + std::string(1021, '0'), "1"},
      {"0.1" + std::string(1022, '0'), std::nullopt},
      {"1e99999999999999999999", std::nullopt},
      {"5e", std::nullopt},
      {".5e", std::nullopt},
      {"x", std::nullopt}};
  for (const auto& [typed, places] : cases) {
    SCOPED_TRACE(typed.substr(0, 60));
    std::istringstream input(typed);
    std::ostringstream output;
    console::Dialogue dialogue(input, output);
    const decbin::DecimalReading reading = decbin::readDecimalNoting(dialogue);
    // ASSERT_EQ ends the test if only one side has places, so the dereference below never meets an
    // empty optional. The condition after it asks for presence, not length: empty text is compared
    // too.
    ASSERT_EQ(reading.typedPlaces.has_value(), places.has_value());
    if (places) {
      EXPECT_EQ(reading.typedPlaces->view(), *places);
    }
  }
}

}  // namespace
