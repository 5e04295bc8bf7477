// The lines of a typed equation as a result writes them: the equation as typed, from its tree
// (fractions stacked, "·" where a times sign was typed, brackets as typed), and the sides of a
// step towards its standard form, term by term.
#pragma once

#include "algebra/standard_form.h"
#include "algebra/typed_equation.h"
#include "solution/pieces.h"

namespace trivelda {

[[nodiscard]] line typed_equation_line(const typed_equation& equation);

[[nodiscard]] line form_step_line(const linear_side& left, const linear_side& right);

}  // namespace trivelda
