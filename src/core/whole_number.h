// The whole numbers of the exact arithmetic: integers of any length up to kWholeNumberBits
// bits, so that the exact values of a pupil's written work are held whatever their size, and a
// value that truly cannot be held is reported instead of taking unbounded memory.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivelda {

// Values up to 128 bits are held inside the number itself, without allocation; longer ones
// grow as needed. Without expression templates every operation yields a plain value.
using whole_number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                   boost::multiprecision::et_off>;

// The length in bits a magnitude may have: values below 2^4096 (about 10^1233) are held.
inline constexpr unsigned kWholeNumberBits = 4096;

// The largest magnitude a whole number of the arithmetic may have, 2^4096 - 1.
inline const whole_number kWholeNumberMax = (whole_number(1) << kWholeNumberBits) - 1;

// A magnitude below 2^kWholeNumberBits fills at most that many bits' worth of limbs; the count
// of limbs in use is at hand, so the check costs one comparison.
[[nodiscard]] inline bool in_whole_range(const whole_number& value) {
  return value.backend().size() * whole_number::backend_type::limb_bits <= kWholeNumberBits;
}

// a + b, a - b and a · b; nullopt when the result lies beyond kWholeNumberMax.
[[nodiscard]] std::optional<whole_number> checked_sum(const whole_number& a, const whole_number& b);
[[nodiscard]] std::optional<whole_number> checked_difference(const whole_number& a,
                                                             const whole_number& b);
[[nodiscard]] std::optional<whole_number> checked_product(const whole_number& a,
                                                          const whole_number& b);

[[nodiscard]] inline whole_number magnitude_of(const whole_number& value) {
  return boost::multiprecision::abs(value);
}

// Whether a magnitude fits in one 64-bit limb, as those of nearly every system do: such values
// take the native arithmetic's short paths.
[[nodiscard]] inline bool fits_one_limb(const whole_number& value) {
  return value.backend().size() == 1;
}

// The magnitude of a value that fits in one limb.
[[nodiscard]] inline std::uint64_t one_limb_magnitude(const whole_number& value) {
  return *value.backend().limbs();
}

// Greatest common divisor of the magnitudes; 0 only for (0, 0).
[[nodiscard]] whole_number greatest_common_divisor(const whole_number& a, const whole_number& b);

// a / divisor for a divisor (not 0) that divides a, as the cancellations of a fraction's parts
// by a common divisor: the commonest divisor, 1, costs no division.
[[nodiscard]] whole_number exact_quotient(const whole_number& a, const whole_number& divisor);

// The decimal digits of a value, with "-" before a negative one: "-170141183460469231731".
std::string whole_text(const whole_number& value);

// A run of decimal digits (at least one, nothing else) as a whole number; nullopt for any other
// text and for a value beyond kWholeNumberMax.
[[nodiscard]] std::optional<whole_number> read_whole(std::string_view digits);

}  // namespace trivelda
