// The rows of the elimination steps and how they are written: numbered equations, a row
// replaced by a combination of two, a row multiplied; shared by the elimination methods and
// the elimination after a zero determinant.
#pragma once

#include <array>
#include <string_view>

#include "core/fraction.h"
#include "render/pieces.h"
#include "solver/solution.h"

namespace trivelda {

// The coefficients of a row, then its right side.
using exact_row = std::array<fraction, kMaxEquations + 1>;

// "(2)": the number of equation r (from 0).
line equation_number(int r);

// The equation of a row in n unknowns: "2x - 1/2 y = 3"; a left side without terms is "0".
line row_line(const exact_row& row, int n);

// "(2) - 2·(1)", "(3) + 1/2·(2)", "(2) - (1)": row `target` less `factor` times row `pivot`.
line combination(int target, int pivot, const fraction& factor);

// Row `target` less `factor` times row `pivot`, every entry exact; false when one leaves the
// range. The factor is a copy: it may be an entry of the target itself.
[[nodiscard]] bool subtract_multiple(exact_row& target, const exact_row& pivot, fraction factor);

// "(2) - 2·(1):   x + 3y = 4": the combination and the row `row` it gives.
line combination_step(int target, int pivot, const fraction& factor, const exact_row& row, int n);

// "(1) · 2", "(2) · (-1)": a row multiplied.
line multiplied(int r, const fraction& factor);

// "(2) x + y = 3": a numbered equation.
line numbered(int r, const line& equation);

}  // namespace trivelda
