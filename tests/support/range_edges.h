// The texts of whole numbers at the edge of the arithmetic's range: 2^4096 - 1, the largest
// magnitude it holds, one beyond, and powers of two about the square root of the range.
#pragma once

#include <string>

#include "core/whole_number.h"

namespace trivelda::testing {

inline std::string largest_whole_text() {
  return whole_text(kWholeNumberMax);
}

inline std::string beyond_whole_text() {
  return whole_text(kWholeNumberMax + 1);
}

inline std::string power_of_two_text(int exponent, int plus = 0) {
  return whole_text((whole_number(1) << exponent) + plus);
}

}  // namespace trivelda::testing
