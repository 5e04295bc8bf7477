// What the graph of a system of two equations shows: the rows that are lines, one line for
// two that coincide, and the exact point where the lines meet.
#pragma once

#include <array>

#include "core/fraction.h"
#include "solution/solution.h"

namespace trivelda {

// The line a·x + b·y = c of a row of the normalised system (a and b not both 0).
struct graph_line {
  double a = 0;
  double b = 0;
  double c = 0;
  int row = 0;  // the equation it comes from: its entered line is the label
};

struct graph_lines {
  int count = 0;  // 0, 1 or 2
  std::array<graph_line, 2> lines{};
  bool has_point = false;  // the lines meet in one point, then:
  fraction exact_x;        // its coordinates
  fraction exact_y;
  double x = 0;  // their values
  double y = 0;
  bool parallel = false;    // two lines that never meet
  bool coincident = false;  // two rows that are one line: both stay in `lines`
};

// The lines of `solved`: a row 0 = c gives none, and of two rows that are the same line
// (infinitely many solutions) only the first is kept. Nothing for three equations or a
// solve that ended with an error.
graph_lines graph_lines_of(const solution& solved);

// Whether the graph says that its lines are parallel: always beside the answer alone, and
// beside the steps where they have not said it yet.
bool graph_notes_parallel_lines(const solution& solved, bool steps_shown);

}  // namespace trivelda
