// Seeded systems for every method and equation count the solver serves: the grid's input, the
// exact rows it stands for (the oracle's system) and a description for a failing test's trace.
#pragma once

#include <string>

#include "solution/solution.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"

namespace trivelda::testing {

struct method_count {
  solve_method method;
  int equations;
};

// Each method with each count it serves.
inline constexpr method_count kEveryMethodCount[] = {
    {solve_method::cramer, 2},      {solve_method::cramer, 3}, {solve_method::substitution, 2},
    {solve_method::elimination, 2}, {solve_method::gauss, 3},
};

struct seeded_system {
  system_input input;
  matrix entered;  // the rows' exact values
  std::string described;
};

// A system of `method`'s count drawn by `entries`; after the first, an equation is a copy of
// the first one time in `repeat_one_in` (0: never), which makes the system singular.
inline seeded_system draw_system(random_entries& entries, exact_field& field, method_count method,
                                 int repeat_one_in = 0) {
  seeded_system drawn;
  drawn.input.equations = method.equations;
  drawn.input.method = method.method;
  for (int r = 0; r < method.equations; ++r) {
    const random_equation equation = entries.equation(method.equations, field);
    if (r > 0 && repeat_one_in > 0 && entries.pick(1, repeat_one_in) == 1) {
      drawn.input.entries[r] = drawn.input.entries[0];
      drawn.input.signs[r] = drawn.input.signs[0];
      drawn.entered.push_back(drawn.entered[0]);
      drawn.described += "(1); ";
      continue;
    }
    for (int c = 0; c <= method.equations; ++c) {
      drawn.input.entries[r][c] = equation.texts[c];
      drawn.described += "[" + equation.texts[c] + "]";
    }
    for (std::size_t g = 0; g < equation.signs.size(); ++g)
      drawn.input.signs[r][g] = equation.signs[g];
    drawn.entered.push_back(equation.values);
    drawn.described += "; ";
  }
  return drawn;
}

}  // namespace trivelda::testing
