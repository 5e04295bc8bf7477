// The steps that bring a typed equation into the standard form a·x + b·y + c·z = d, as data:
// each step is one line a pupil would write, both sides as a list of terms, and only the steps
// that change something are there. All arithmetic exact.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "algebra/linear_term.h"
#include "algebra/typed_equation.h"
#include "core/fraction.h"

namespace trivelda {

enum class form_step_kind {
  expand_brackets,     // brackets and quotients multiplied out: a plain sum on each side
  clear_denominators,  // both sides multiplied by the least common multiple of the denominators
  move_terms,          // the unknowns to the left, the numbers to the right, signs changed
  collect_terms,       // like terms added, the unknowns in their order
};

struct form_step {
  form_step_kind kind = form_step_kind::expand_brackets;
  linear_side left;  // the sides as this step leaves them
  linear_side right;
  whole_number factor = 1;  // clear_denominators: the multiple both sides were multiplied by
  // move_terms: how many terms at the end of each side came over from the other one, their
  // signs changed (the unknowns to the left, the numbers to the right).
  std::size_t moved_to_left = 0;
  std::size_t moved_to_right = 0;
};

// Σ coefficients[i] · unknown i = constant, exact and reduced.
// Each value is marked as a term of the working marks it: written as a decimal or not.
struct standard_form {
  std::array<fraction, kTypedUnknowns> coefficients{};
  fraction constant;
  std::array<bool, kTypedUnknowns> coefficient_decimal{};
  bool constant_decimal = false;
};

struct standard_form_working {
  std::vector<form_step> steps;  // none: the equation was typed in standard form
  standard_form result;          // an invalid fraction in it: a value beyond the range
};

[[nodiscard]] standard_form_working bring_to_standard_form(const typed_equation& equation);

}  // namespace trivelda
