// Reading the texts typed into the coefficient grid ("12", "2.8", "1/5", "2_3/5") into
// exact fractions. Failures come back as invalid fractions whose state tells the kind.
#pragma once

#include <string_view>

#include "core/fraction.h"

namespace trivelda {

// The result for a value or piece beyond the range of the arithmetic.
fraction out_of_range_entry();
// The result for a text that is no number.
fraction malformed_entry();
bool is_out_of_range(const fraction& f);
bool is_malformed(const fraction& f);

// One grid entry, or a number of the expression engine's working text. `is_coefficient` is
// true for the coefficient of a variable (an empty text then reads as 1 and a lone "-" as -1)
// and false for a right-hand side.
[[nodiscard]] fraction parse_entry(std::string_view text, bool is_coefficient);

// An integer or decimal text, in lowest terms, or a failure result.
[[nodiscard]] fraction convert_decimal(std::string_view text);

}  // namespace trivelda
