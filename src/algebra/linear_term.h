// A term of a side multiplied out: a coefficient and the unknown it multiplies, or a number,
// and the sides of an equation as lists of such terms.
#pragma once

#include <vector>

#include "core/fraction.h"

namespace trivelda {

struct linear_term {
  fraction coefficient;
  int unknown = -1;      // 0 x, 1 y, 2 z; -1 a number
  bool decimal = false;  // written as a decimal: it came from a typed decimal and terminates
};

// The same term: the same unknown, the same reduced coefficient, written the same way.
[[nodiscard]] inline bool operator==(const linear_term& a, const linear_term& b) {
  return a.unknown == b.unknown && a.decimal == b.decimal &&
         a.coefficient.state == b.coefficient.state &&
         a.coefficient.numerator == b.coefficient.numerator &&
         a.coefficient.denominator == b.coefficient.denominator;
}

// The terms of one side in the order they stand. A side that holds nothing else is the one
// number term 0 ("0 = 5" after every unknown has cancelled), never an empty list.
using linear_side = std::vector<linear_term>;

}  // namespace trivelda
