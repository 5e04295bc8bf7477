// Values in the parameters of a general solution (constant + Σ coefficient · parameter): their
// exact arithmetic and their terms as a step line writes them. The check and the
// back-substitution of a system with infinitely many solutions share them.
#pragma once

#include <optional>

#include "solution/pieces.h"
#include "solution/solution.h"

namespace trivelda {

// value · factor and a + b; nullopt when a value leaves the range.
[[nodiscard]] std::optional<affine_value> scaled(const affine_value& value, const fraction& factor);
[[nodiscard]] std::optional<affine_value> sum(const affine_value& a, const affine_value& b);

// The terms of a value: "5/3 - 2/3 t", "- 44/3", "0"; `first` when it leads its side, and
// " + 0" when a zero follows other terms.
line value_terms(const affine_value& value, int parameters, bool first);

// How many of the value's terms are not zero.
int term_count(const affine_value& value, int parameters);

// A coefficient times a value as a pupil puts the value in, its sign in front and the value
// in brackets where it has a sign or more than one term: "2 · (3 - 2t)", "- (- 1)", "+ t";
// `first` when it leads its side. `as_decimal` writes the coefficient as a decimal.
void append_product(line& out, const fraction& coefficient, const affine_value& value,
                    int parameters, bool first, bool as_decimal);

}  // namespace trivelda
