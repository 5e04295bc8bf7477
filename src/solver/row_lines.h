// The rows of the elimination steps and how they are written: numbered equations, a row
// replaced by a combination of two, a row multiplied; shared by the elimination methods and
// the elimination after a zero determinant.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/fraction.h"
#include "solution/pieces.h"
#include "solution/solution.h"

namespace trivelda {

// The coefficients of a row, then its right side.
using exact_row = std::array<fraction, kMaxEquations + 1>;

// The name of an equation: its number (from 0) and how many times a changed equation has
// taken its place, "(2)", "(2′)", "(2″)".
struct equation_label {
  int number = 0;
  int changes = 0;
};

// The labels of equations 0 to n - 1 as entered.
std::array<equation_label, kMaxEquations> entered_labels();

// "2", "2′": the label's number with its primes, as a sentence names the equation.
std::string equation_name(equation_label label);

// "(2)", "(2′)": the label as written.
line equation_number(equation_label label);

// The equation of a row in n unknowns: "2x - 1/2 y = 3"; a left side without terms is "0".
line row_line(const exact_row& row, int n);

// Row `target` less `factor` times row `pivot`, every entry exact; false when one leaves the
// range. The factor is a copy: it may be an entry of the target itself.
[[nodiscard]] bool subtract_multiple(exact_row& target, const exact_row& pivot, fraction factor);

// "(2′) = (2) - 2·(1):   x + 3y = 4": row `target` less `factor` times row `pivot` and the row
// `row` it gives, under the target's next label, which the target takes.
line combination_step(equation_label& target, equation_label pivot, const fraction& factor,
                      const exact_row& row, int n);

// "(2′) = (2) · 3:   12x - 3y = 15", "(1′) = (1) · (-2):   ...": a row multiplied and the row it
// gives, under the next label, which the row takes.
line multiplied_step(equation_label& label, const fraction& factor, const exact_row& row, int n);

// The term of `variable` in the line marked, with its minus sign where it has one: the term
// a step makes opposite or cancels. A line without it stays as it is.
void mark_term(line& pieces, std::string_view variable);

// "(2) x + y = 3": a numbered equation.
line numbered(equation_label label, const line& equation);

}  // namespace trivelda
