// The lines and the point of the graph of a system of two equations, from its normalised rows
// and its outcome.
#include "render/graph_lines.h"

#include <cmath>

#include "i18n/message_id.h"

namespace trivelda {
namespace {

bool line_of_row(const solution& solved, int row, graph_line& out) {
  const auto& coefficients = solved.normalised[static_cast<std::size_t>(row)];
  out = {approximate_value(coefficients[0]), approximate_value(coefficients[1]),
         approximate_value(coefficients[2]), row};
  return std::isfinite(out.a) && std::isfinite(out.b) && std::isfinite(out.c) &&
         (out.a != 0 || out.b != 0);
}

}  // namespace

graph_lines graph_lines_of(const solution& solved) {
  graph_lines result;
  if (solved.equations != 2 || solved.outcome == solve_outcome::error) return result;
  for (int row = 0; row < 2; ++row) {
    if (line_of_row(solved, row, result.lines[static_cast<std::size_t>(result.count)]))
      ++result.count;
  }
  // With infinitely many solutions two rows that are lines are one and the same line.
  result.coincident = solved.outcome == solve_outcome::infinitely_many && result.count == 2;
  if (result.coincident) result.count = 1;
  result.parallel = solved.outcome == solve_outcome::no_solution && result.count == 2;
  if (solved.outcome == solve_outcome::solved) {
    result.exact_x = solved.values[0];
    result.exact_y = solved.values[1];
    result.x = approximate_value(result.exact_x);
    result.y = approximate_value(result.exact_y);
    result.has_point = std::isfinite(result.x) && std::isfinite(result.y);
  }
  return result;
}

bool graph_notes_parallel_lines(const solution& solved, bool steps_shown) {
  if (!graph_lines_of(solved).parallel) return false;
  if (!steps_shown) return true;
  // The steps of two parallel lines end with the sentence that the lines are parallel.
  for (const line& step : solved.steps.lines()) {
    for (const piece& p : step)
      if (p.kind == piece_kind::message && p.message == message_id::parallel_lines) return false;
  }
  return true;
}

}  // namespace trivelda
