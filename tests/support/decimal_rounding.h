// What correct rounding of a decimal means, worked out on exact rationals for the tests that
// read the decimals a result writes: the written decimal lies within half a unit of its last
// place of the exact value, a tie on the side away from 0, at the places asked for or, where
// those would show a value other than 0 as 0, at the first place that shows a digit.
#pragma once

#include <string>

#include "support/exact_reference.h"

namespace trivelda::testing {

// Why `decimal` (written with `decimal_places` places) is not `exact` correctly rounded to
// `places`; empty when it is.
inline std::string rounding_fault(const rational& exact, const rational& decimal,
                                  int decimal_places, int places) {
  exact_field field;
  exact_int half_units = 2;  // 2 · 10^p: |exact| · half_units >= 1 is "at least half a unit"
  for (int p = 0; p < places; ++p) half_units *= 10;
  const exact_int magnitude = exact.n < 0 ? -exact.n : exact.n;
  while (magnitude != 0 && magnitude * half_units < exact.d) {
    half_units *= 10;
    ++places;
  }
  if (decimal_places > places) return "more places than " + std::to_string(places);
  rational error = field.sub(decimal, exact);
  const bool above = error.n > 0;
  if (error.n < 0) error.n = -error.n;
  if (error.n * half_units > error.d) return "more than half a unit off";
  if (error.n * half_units == error.d && above != (exact.n > 0)) return "a tie rounded towards 0";
  return {};
}

}  // namespace trivelda::testing
