// The decimal text of a fraction, rounded to eight places for display; the value itself
// always stays exact.
#pragma once

#include <string>

#include "core/fraction.h"

namespace trivelda {

inline constexpr int mg_decimal_max = 7;
inline constexpr double mg_round = 10000000.0;              // 10 ^ mg_decimal_max
inline constexpr double mg_max_round = 1000000000000000.0;  // the largest rounding scale

// a / b rounded to eight decimal places, or to the first of nine to fifteen places that
// keeps a non-zero digit; 0 when a or b is 0.
double ml_round_check(double a, double b);

// The shortest text that reads back as the same double: no trailing zeros, no point for a
// whole value, exponent form ("1e-7", "1.5e-7") below 0.000001.
std::string number_text(double value);

// The decimal text of n/d (d positive): "2", "0.33333333", "2.27272727", "5e-7".
std::string convert_fraction(const fraction& value);

}  // namespace trivelda
