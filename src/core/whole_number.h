// The whole numbers of the exact arithmetic: 128-bit integers whose every sum and product is
// checked, so that a value beyond the type's range is reported instead of wrapping around.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trivelda {

using whole_number = __int128;

// The largest magnitude a whole number of the arithmetic may have, 2^127 - 1 (about 1.7·10^38).
// The type's lowest value, -2^127, lies outside: so every value can be negated.
inline constexpr whole_number kWholeNumberMax =
    static_cast<whole_number>((static_cast<unsigned __int128>(1) << 127) - 1);

[[nodiscard]] constexpr bool in_whole_range(whole_number value) {
  return value >= -kWholeNumberMax;
}

// a + b, a - b and a · b; nullopt when the result lies beyond kWholeNumberMax.
[[nodiscard]] std::optional<whole_number> checked_sum(whole_number a, whole_number b);
[[nodiscard]] std::optional<whole_number> checked_difference(whole_number a, whole_number b);
[[nodiscard]] std::optional<whole_number> checked_product(whole_number a, whole_number b);

[[nodiscard]] constexpr whole_number magnitude_of(whole_number value) {
  return value < 0 ? -value : value;
}

// Greatest common divisor of the magnitudes; 0 only for (0, 0).
[[nodiscard]] whole_number greatest_common_divisor(whole_number a, whole_number b);

// The decimal digits of a value, with "-" before a negative one: "-170141183460469231731".
std::string whole_text(whole_number value);

// A run of decimal digits (at least one, nothing else) as a whole number; nullopt for any other
// text and for a value beyond kWholeNumberMax.
[[nodiscard]] std::optional<whole_number> read_whole(std::string_view digits);

}  // namespace trivelda
