#include "numconv/digits_in_base.hpp"

#include <array>
#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace numconv {
namespace {

// Bases of letters and digits, either sign: every base a person is likely to ask for.
constexpr std::int32_t kLargestConstantBase = 36;

using RemaindersRoutine = Remainders (*)(std::int32_t number, std::int32_t base);

template <std::int32_t Base>
Remainders remaindersInConstantBase(std::int32_t number, std::int32_t /*same as Base*/) {
  return remaindersDividingBy(number, std::integral_constant<std::int32_t, Base>{});
}

// The routine for each base from -kLargestConstantBase up; -1, 0 and 1, which no caller gives,
// have the general one rather than a division by a constant that cannot be made.
template <std::int32_t... Offsets>
constexpr auto routinesByBase(std::integer_sequence<std::int32_t, Offsets...> /*offsets*/) {
  return std::array<RemaindersRoutine, sizeof...(Offsets)>{[] {
    constexpr std::int32_t kBase = Offsets - kLargestConstantBase;
    if constexpr (isUsableBase(kBase)) {
      return &remaindersInConstantBase<kBase>;
    } else {
      return &remaindersDividingBy<std::int32_t>;
    }
  }()...};
}

constexpr auto kRoutinesByBase =
    routinesByBase(std::make_integer_sequence<std::int32_t, 2 * kLargestConstantBase + 1>{});

}  // namespace

Remainders remaindersInBase(std::int32_t number, std::int32_t base) {
  assert(isUsableBase(base));
  if (base < -kLargestConstantBase || base > kLargestConstantBase) {
    return remaindersDividingBy(number, base);
  }
  const std::int32_t routine = base + kLargestConstantBase;
  return kRoutinesByBase[static_cast<std::size_t>(routine)](number, base);
}

BaseDigits digitsInBase(std::int32_t number, std::int32_t base) {
  const Remainders remainders = remaindersInBase(number, base);
  BaseDigits digits;
  for (std::size_t place = remainders.count; place-- > 0;) {
    digits.appendDecimal(remainders.leastSignificantFirst[place]);
  }
  return digits;
}

}  // namespace numconv
