// Decimal texts: the decimal of a fraction as a result writes it, exact where it ends soon
// and otherwise correctly rounded, and the texts of doubles the graph is drawn with. Every
// value itself stays exact; only its decimal text may be rounded.
#pragma once

#include <string>

#include "core/fraction.h"

namespace trivelda {

// The places of every rounded decimal of a result (more only where these would show a value
// that is not 0 as 0).
inline constexpr int mg_decimal_max = 7;
// The most places a decimal is written out with exactly: as many as a typed entry can have.
inline constexpr int kExactDecimalPlaces = 15;

// A decimal as written, always with a point ("1.5714286", "-0.000000005", "3"), and whether
// it is the value itself or the value rounded (written after "≈").
struct decimal_form {
  std::string text;
  bool exact = true;
  bool operator==(const decimal_form&) const = default;
};

// The decimal of a fraction (positive denominator): written out exactly where it ends within
// kExactDecimalPlaces places ("0.000000005", "2.5"), otherwise rounded to mg_decimal_max places
// ("1.5714286").
decimal_form convert_fraction(const fraction& value);

// The fraction rounded half away from zero to `places` places (0 or more), or to the first
// place after them that shows a digit where they would round a value other than 0 to 0
// ("0.00000002" for 0.000000015 at seven places); zeros at the end dropped.
std::string rounded_decimal(const fraction& value, int places);

// The shortest text that reads back as the same double: no trailing zeros, no point for a
// whole value, always in positional notation ("0.0000001").
std::string number_text(double value);

// Appends `value` with exactly `places` decimals (0 or more), as printf's "%.*f" writes it:
// the exact binary value rounded half to even, a minus sign for every negative value, also
// when it rounds to 0 ("-0.0"). The graph writes its thousands of coordinates this way.
void append_fixed(std::string& out, double value, int places);

}  // namespace trivelda
