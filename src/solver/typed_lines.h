// The lines of a typed equation as a result writes them: the equation as typed, from its tree
// (fractions stacked, "·" where a times sign was typed, brackets as typed), and the sides of a
// step towards its standard form, term by term.
#pragma once

#include <string_view>

#include "algebra/standard_form.h"
#include "algebra/typed_equation.h"
#include "solution/pieces.h"

namespace trivelda {

// `typed` is the text the equation was read from: where a times sign stands.
[[nodiscard]] line typed_equation_line(const typed_equation& equation, std::string_view typed);

// The step's sides; the terms a move step brought over are marked.
[[nodiscard]] line form_step_line(const form_step& step);

}  // namespace trivelda
