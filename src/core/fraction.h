// The exact rational number every computation of the app uses, and its arithmetic.
// Numerator and denominator are whole numbers of any length up to kWholeNumberBits bits; a fraction
// that holds no value (an overflow, a division by zero or an entry that could not be read) says so
// in its state, and every operation passes such an invalid value on instead of failing.
#pragma once

#include <string>

#include "core/whole_number.h"

namespace trivelda {

// Why a fraction holds no value. An overflow is out_of_range: the value exists, but the
// arithmetic cannot hold it.
enum class fraction_state : unsigned char { value, out_of_range, malformed };

struct fraction {
  whole_number numerator = 0;
  whole_number denominator = 1;
  fraction_state state = fraction_state::value;

  bool is_valid() const { return state == fraction_state::value; }
};

// Whether the fraction is 1 as it stands: 1/1 (an unreduced 2/2 is not).
[[nodiscard]] inline bool is_one(const fraction& value) {
  return value.numerator == 1 && value.denominator == 1;
}

// The fraction without its numerator's sign, its denominator kept.
[[nodiscard]] inline fraction magnitude_of(const fraction& value) {
  return {magnitude_of(value.numerator), value.denominator};
}

// An exact value as "p/q" in lowest terms with the sign in front, or "p" when whole:
// "-44/3", "7".
[[nodiscard]] std::string exact_text(const fraction& value);

// The invalid fraction that an overflow, or a division by zero, produces.
[[nodiscard]] fraction invalid_fraction();

// n/d as a double, for drawing and estimates: the quotient of the two parts as doubles, and
// where a part lies beyond a double's range, of both parts shifted down alike. NaN for an
// invalid fraction or a denominator of 0.
[[nodiscard]] double approximate_value(const fraction& f);

// Nearest whole number, halves upwards (2.5 gives 3, -2.5 gives -2); exact for every double.
[[nodiscard]] double round_half_up(double x);

// Greatest common divisor of the magnitudes; 1 for (0, 0), never negative.
[[nodiscard]] whole_number cancelling_divisor(const whole_number& a, const whole_number& b);
// Least common multiple; 0 unless both arguments are positive and the multiple fits.
[[nodiscard]] whole_number least_common_multiple_of_positives(const whole_number& a,
                                                              const whole_number& b);
// Least common multiple with 0 as the neutral start: least_common_multiple(0, b) is b; 0 for a
// negative argument or a multiple that does not fit.
[[nodiscard]] whole_number least_common_multiple(const whole_number& a, const whole_number& b);

// Brings f to lowest terms, with a positive denominator, in place and returns it; an invalid
// fraction stays as it is.
fraction& reduce(fraction& f);

// The four operations. With `lowest` true common factors are cancelled at every stage and
// the result is in lowest terms; with false the result keeps the form it was built in. A
// result beyond kWholeNumberMax, or an invalid operand, gives an invalid fraction.
[[nodiscard]] fraction summa(const fraction& a, const fraction& b, bool lowest);
[[nodiscard]] fraction subtraction(const fraction& a, const fraction& b, bool lowest);
[[nodiscard]] fraction multiplication(const fraction& a, const fraction& b, bool lowest);
[[nodiscard]] fraction division(const fraction& a, const fraction& b, bool lowest);

}  // namespace trivelda
