// A system for the solver library from rows of entry texts, as the tests write them, and its
// solution.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solution/solution.h"
#include "solver/solve_system.h"

namespace trivelda::testing {

inline system_input input_of(solve_method method,
                             const std::vector<std::vector<std::string>>& rows) {
  system_input input;
  input.method = method;
  input.equations = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) input.entries[r][c] = rows[r][c];
  return input;
}

// The library's solution of two equations, each the texts of its three columns, by the
// default method.
inline solution solved_system(const std::array<std::string, 3>& first,
                              const std::array<std::string, 3>& second) {
  return solve_system(input_of(solve_method::substitution,
                               {{first.begin(), first.end()}, {second.begin(), second.end()}}));
}

}  // namespace trivelda::testing
