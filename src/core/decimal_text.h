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
// whole value, always in positional notation ("0.0000001").
std::string number_text(double value);

// The decimal text of n/d (d positive) rounded to eight places: "2", "0.33333333",
// "2.27272727", "0.0000005".
std::string convert_fraction(const fraction& value);

// n/d rounded half up to `places` places, or to more where that rounding would show a value
// other than 0 as 0, or one that is not whole as whole: "0.00000003", "0.9999999997".
std::string decimal_text(const fraction& value, int places);

// Appends `value` with exactly `places` decimals (0 or more), as printf's "%.*f" writes it:
// the exact binary value rounded half to even, a minus sign for every negative value, also
// when it rounds to 0 ("-0.0"). The graph writes its thousands of coordinates this way.
void append_fixed(std::string& out, double value, int places);

}  // namespace trivelda
