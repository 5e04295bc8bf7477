// The history record: a snapshot of the grid and of its selected field. It serves as a
// record of the history (one per solved system) and as the undo snapshot of C and CE. In the
// equation mode it holds the typed equations, and the selected field is the selected equation.
#pragma once

#include <string>
#include <vector>

#include "solution/solution.h"
#include "solver/methods.h"

namespace trivelda {

// The most records the history keeps; the oldest go first.
inline constexpr int kHistoryMax = 25;

struct history {
  int mg_sys_num = 0;
  int mg_format = -1;  // -1 marks a fresh record: an empty snapshot
  solve_method mg_method = solve_method::substitution;  // the method chosen for the solve
  std::string mg_selected;                              // text of the selected field
  int mg_selected_index1 = 0;                           // and its row and column
  int mg_selected_index2 = 0;
  std::vector<std::vector<std::string>> ma_fields;  // field texts, [row][column]
  std::vector<std::vector<int>> ma_operators;       // sign choices, [row][gap]
  entry_mode mg_mode = entry_mode::coefficients;    // how the system was entered
  std::vector<std::string> ma_typed;                // the typed equations, [row], in that mode
  bool operator==(const history&) const = default;
};

}  // namespace trivelda
