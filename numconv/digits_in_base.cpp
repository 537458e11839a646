#include "numconv/digits_in_base.hpp"

#include <array>
#include <cassert>
#include <cstddef>

namespace numconv {

BaseDigits digitsInBase(std::int32_t number, std::int32_t base) {
  assert(base < -1 || base > 1);
  std::array<std::int32_t, 32> leastSignificantFirst{};
  std::size_t count = 0;
  do {
    leastSignificantFirst[count++] = number % base;
    number /= base;
  } while (number != 0);

  BaseDigits digits;
  while (count > 0) {
    digits.appendDecimal(leastSignificantFirst[--count]);
  }
  return digits;
}

}  // namespace numconv
