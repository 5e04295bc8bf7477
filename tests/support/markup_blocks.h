// The result markup as the tests write their expected texts: FR(N, D) for a fraction block and
// WH(W) for the whole part of a mixed number, in the app's output format.
#pragma once

#include <string>
#include <string_view>

#include "render/result_format.h"

namespace trivelda::testing {

inline std::string FR(std::string_view numerator, std::string_view denominator) {
  return fraction_block(numerator, denominator, 2);
}

inline std::string WH(std::string_view whole) {
  return whole_part_block(whole, 2);
}

}  // namespace trivelda::testing
