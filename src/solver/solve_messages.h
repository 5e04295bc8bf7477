// The fixed texts and message rows that a solve ends with or writes into its result.
#pragma once

#include <string_view>

namespace trivelda {

// An entry, a product or a determinant beyond the range of the arithmetic.
inline constexpr std::string_view kValueOutOfRange = "ERROR: VALUE OUT OF RANGE";

inline constexpr int kIncorrectCoefficientsRow = 1;  // a malformed entry or no common denominator
inline constexpr int kSolutionHeadingRow = 20;       // "Solution:" above the steps
inline constexpr int kZeroDeterminantRow = 22;       // the system has no single solution

}  // namespace trivelda
