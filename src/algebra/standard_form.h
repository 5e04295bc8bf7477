// The steps that bring a typed equation into the standard form a·x + b·y + c·z = d, as data:
// each step is one line a pupil would write, both sides as a list of terms, and only the steps
// that change something are there. All arithmetic exact.
#pragma once

#include <array>
#include <vector>

#include "algebra/typed_equation.h"
#include "core/fraction.h"

namespace trivelda {

struct linear_term {
  fraction coefficient;
  int unknown = -1;      // 0 x, 1 y, 2 z; -1 a number
  bool decimal = false;  // written as a decimal: it came from a typed decimal and terminates
};

// The same term: the same unknown, the same reduced coefficient, written the same way.
[[nodiscard]] inline bool operator==(const linear_term& a, const linear_term& b) {
  return a.unknown == b.unknown && a.decimal == b.decimal &&
         a.coefficient.state == b.coefficient.state &&
         a.coefficient.numerator == b.coefficient.numerator &&
         a.coefficient.denominator == b.coefficient.denominator;
}

// The terms of one side in the order they stand. A side that holds nothing else is the one
// number term 0 ("0 = 5" after every unknown has cancelled), never an empty list.
using linear_side = std::vector<linear_term>;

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
};

// Σ coefficients[i] · unknown i = constant, exact and reduced.
struct standard_form {
  std::array<fraction, kTypedUnknowns> coefficients{};
  fraction constant;
};

struct standard_form_working {
  std::vector<form_step> steps;  // none: the equation was typed in standard form
  standard_form result;          // an invalid fraction in it: a value beyond the range
};

[[nodiscard]] standard_form_working bring_to_standard_form(const typed_equation& equation);

}  // namespace trivelda
