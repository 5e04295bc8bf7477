// A system whose determinant is zero: the normalised equations eliminated step by step until
// they show a contradiction ("0 = 1": no solution) or identities only ("0 = 0": infinitely
// many), and then the reason or the general solution in parameters t, s, r.
//
// Sections: exact rows; the elimination; the general solution.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/decimal_text.h"
#include "i18n/message_id.h"
#include "solution/plain_text.h"
#include "solution/term_pieces.h"
#include "solver/affine_terms.h"
#include "solver/row_lines.h"
#include "solver/system_solver.h"

namespace trivelda {
namespace {

// --- Exact rows ---

using row = exact_row;

bool is_zero(const fraction& value) {
  return value.numerator == 0;
}

// row - factor · pivot, exactly; false when a value leaves the range. The factor is a copy:
// it is often an entry of the row being changed.
bool divide_row(row& target, fraction divisor) {
  for (fraction& value : target) {
    value = division(value, divisor, true);
    if (!value.is_valid()) return false;
  }
  return true;
}

bool coefficients_zero(const row& r, int n) {
  for (int c = 0; c < n; ++c)
    if (!is_zero(r[c])) return false;
  return true;
}

std::string without_times_signs(std::string meaning) {
  std::erase(meaning, '*');
  return meaning;
}

line term(const fraction& value, int power, bool first, bool empty_side,
          std::string_view variable) {
  return term_pieces(
      value, {.power = power, .first = first, .empty_side = empty_side, .variable = variable});
}

}  // namespace

// --- The elimination ---

void system_solver::solve_singular() {
  // The steps so far stand under the message that the determinant is zero.
  m_out.shape = document_shape::steps_under_title;
  m_out.title = message_id::zero_determinant;
  const int n = mg_sys_num;
  std::array<row, kMaxEquations> rows{};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c <= n; ++c) rows[r][c] = ma_Fractions[r][c];

  auto entries_row = [this](int r) {
    row copy{};
    for (int c = 0; c <= mg_sys_num; ++c) copy[c] = ma_Fractions[r][c];
    return copy;
  };

  // The equations numbered, then each combination with the equation it gives.
  std::array<equation_label, kMaxEquations> labels = entered_labels();
  mg_result.end_line();
  begin_block({.reason = step_reason::numbered_system});
  for (int r = 0; r < n; ++r) {
    mg_result.append(numbered(labels[r], ma_equations[r]));
    mg_result.end_line();
  }
  std::array<bool, kMaxEquations> pivot_row{};
  std::array<int, kMaxEquations> pivot_column_of_row{-1, -1, -1};
  int rank = 0;
  for (int c = 0; c < n; ++c) {
    int pivot = -1;
    for (int r = 0; r < n && pivot < 0; ++r)
      if (!pivot_row[r] && !is_zero(rows[r][c])) pivot = r;
    if (pivot < 0) continue;
    pivot_row[pivot] = true;
    pivot_column_of_row[pivot] = c;
    ++rank;
    for (int r = 0; r < n; ++r) {
      if (pivot_row[r] || is_zero(rows[r][c])) continue;
      const fraction factor = division(rows[r][c], rows[pivot][c], true);
      if (!factor.is_valid() || !subtract_multiple(rows[r], rows[pivot], factor)) {
        end_with_message(message_id::value_out_of_range);
        return;
      }
      begin_block({.reason = step_reason::subtract_multiple,
                   .equation = labels[r].number,
                   .other_equation = labels[pivot].number,
                   .unknown = c,
                   .factor = factor});
      mg_result.append(combination_step(labels[r], labels[pivot], factor, rows[r], n));
      mg_result.end_line();
    }
  }

  // The rows left without a pivot have no unknowns: each reads 0 = c.
  bool contradiction = false;
  for (int r = 0; r < n; ++r)
    if (!pivot_row[r] && !is_zero(rows[r][n])) contradiction = true;
  mg_result.end_line();
  begin_block({.reason = contradiction ? step_reason::no_solution : step_reason::infinitely_many});
  if (contradiction) {
    mg_result.append(message_piece(message_id::no_solutions));
    mg_result.end_line();
    // Two lines are parallel when both equations have unknowns; "0 = 5" is no line at all.
    const bool parallel =
        n == 2 && !coefficients_zero(entries_row(0), n) && !coefficients_zero(entries_row(1), n);
    mg_result.append(
        message_piece(parallel ? message_id::parallel_lines : message_id::contradiction));
    mg_result.end_line();
    m_out.outcome = solve_outcome::no_solution;
    m_out.message = message_text(m_input.language, message_id::no_solutions);
    return;
  }
  mg_result.append(message_piece(message_id::infinitely_many_solutions));
  mg_result.end_line();
  if (rank == 0) {
    mg_result.append(message_piece(n == 2 ? message_id::every_pair : message_id::every_triple));
    mg_result.end_line();
  } else if (n == 2) {
    // The one line of the plane every solution lies on: the first equation that has one.
    const int first = coefficients_zero(entries_row(0), n) ? 1 : 0;
    mg_result.append(message_piece(message_id::common_line));
    mg_result.append(text_piece(" "));
    mg_result.append(ma_equations[first]);
    mg_result.end_line();
  }
  // Rank two in three unknowns leaves one unknown free, and the two rows the elimination left
  // give the others by back-substitution, as the pupil goes on from the elimination.
  const bool back_substituted = n == 3 && rank == 2;
  if (!(back_substituted ? write_back_substitution(rows, pivot_column_of_row)
                         : write_general_solution(ma_Fractions))) {
    end_with_message(message_id::value_out_of_range);
    return;
  }
  if (m_input.check) write_check(m_out.general.variables, m_out.general.parameter_count);
  m_out.outcome = solve_outcome::infinitely_many;
  m_out.message = message_text(m_input.language, message_id::infinitely_many_solutions);
}

// --- The back-substitution of rank two ---

bool system_solver::write_back_substitution(
    const std::array<row, kMaxEquations>& rows,
    const std::array<int, kMaxEquations>& pivot_column_of_row) {
  constexpr int n = 3;
  constexpr int parameters = 1;
  // The two rows with a pivot, the lower one first: it holds the fewer unknowns.
  std::array<int, 2> order{};
  int count = 0;
  for (int r = 0; r < n; ++r)
    if (pivot_column_of_row[r] >= 0) order[count++] = r;
  if (pivot_column_of_row[order[0]] < pivot_column_of_row[order[1]]) std::swap(order[0], order[1]);

  // The unknown each row is solved for. Where a row leaves a choice of two, it is solved for
  // the one it gives without fractions if it can ("- 2y - z = - 1" gives z = 1 - 2y), the
  // later one at a tie, and the other is the free unknown.
  std::array<int, 2> solved_for{-1, -1};
  int free_column = -1;
  std::array<bool, n> taken{};
  for (int i = 0; i < 2; ++i) {
    const row& equation = rows[order[i]];
    int best = -1;
    int candidates = 0;
    auto cost = [&equation](int c) {
      const fraction& value = equation[c];
      if (magnitude_of(value.numerator) == value.denominator) return 0;  // ±1
      return value.denominator == 1 ? 1 : 2;
    };
    for (int c = n - 1; c >= 0; --c) {
      if (is_zero(equation[c]) || taken[c] || c == free_column) continue;
      ++candidates;
      if (best < 0 || cost(c) < cost(best)) best = c;
    }
    solved_for[i] = best;
    taken[best] = true;
    if (candidates > 1 && free_column < 0) {
      for (int c = n - 1; c >= 0; --c)
        if (!is_zero(equation[c]) && !taken[c]) free_column = c;
    }
  }
  if (free_column < 0)
    for (int c = 0; c < n; ++c)
      if (!taken[c]) free_column = c;

  general_solution& general = m_out.general;
  general.parameter_count = parameters;
  std::array<bool, n> known{};
  general.variables[free_column].coefficients[0] = fraction{1, 1};
  known[free_column] = true;
  line free = text_line(mga_variables[free_column]);
  free.push_back(op_piece(" = "));
  free.push_back(text_piece(kParameterNames[0]));
  begin_block({.reason = step_reason::back_substitution, .unknown = free_column});
  mg_result.append(free);
  mg_result.end_line();

  auto write = [this](line written) {
    single_blanks(written);
    mg_result.append(std::move(written));
    mg_result.end_line();
  };
  for (int i = 0; i < 2; ++i) {
    const row& equation = rows[order[i]];
    const int column = solved_for[i];
    const fraction& coefficient = equation[column];
    const line unknown = term(coefficient, 1, true, false, mga_variables[column]);
    // "x + (3 - 2t) + t = 3": the known values put in.
    line put_in;
    affine_value known_sum;
    int first_column = -1;
    bool has_known = false;
    for (int c = 0; c < n; ++c) {
      if (is_zero(equation[c])) continue;
      if (first_column < 0) first_column = c;
      if (c == column) {
        append(put_in, term(coefficient, 1, put_in.empty(), false, mga_variables[c]));
        continue;
      }
      append_product(put_in, equation[c], general.variables[c], parameters, put_in.empty(), false);
      const std::optional<affine_value> product = scaled(general.variables[c], equation[c]);
      if (!product) return false;
      const std::optional<affine_value> total = sum(known_sum, *product);
      if (!total) return false;
      known_sum = *total;
      has_known = true;
    }
    const line right = term(equation[n], 0, true, true, "");
    auto equation_of = [&right](line left) {
      left.push_back(op_piece(" = "));
      append(left, right);
      return left;
    };
    if (has_known) {
      // "x + (3 - 2t) + t = 3", then "x + 3 - t = 3" where there are products or brackets to
      // work out; where that only leaves out a times sign ("y + 2 · t" is "y + 2t"), the
      // worked form alone.
      const std::string put_in_meaning = without_times_signs(meaning_of(put_in));
      line worked;
      if (first_column == column) {
        worked = unknown;
        append(worked, value_terms(known_sum, parameters, false));
      } else {
        worked = value_terms(known_sum, parameters, true);
        append(worked, term(coefficient, 1, false, false, mga_variables[column]));
      }
      const bool worked_out =
          meaning_of(put_in) != put_in_meaning || put_in_meaning.find('(') != std::string::npos;
      if (!worked_out || put_in_meaning != without_times_signs(meaning_of(worked)))
        write(equation_of(put_in));
      if (worked_out) write(equation_of(worked));
    }
    // "2y = 3 - 2t", then "y = 3/2 - t": the known part moved to the right, then divided.
    affine_value moved;
    moved.constant = equation[n];
    const std::optional<affine_value> negated = scaled(known_sum, fraction{-1, 1});
    if (!negated) return false;
    const std::optional<affine_value> right_side = sum(moved, *negated);
    if (!right_side) return false;
    if (!(coefficient.numerator == 1 && coefficient.denominator == 1) &&
        (has_known || term_count(*right_side, parameters) > 0)) {
      line isolated = unknown;
      isolated.push_back(op_piece(" = "));
      append(isolated, value_terms(*right_side, parameters, true));
      write(std::move(isolated));
    }
    const std::optional<affine_value> value =
        scaled(*right_side, division(fraction{1, 1}, coefficient, true));
    if (!value) return false;
    general.variables[column] = *value;
    known[column] = true;
    line solved = text_line(mga_variables[column]);
    solved.push_back(op_piece(" = "));
    append(solved, value_terms(*value, parameters, true));
    write(std::move(solved));
    mg_result.end_line();
  }
  write_general_solution_lines();
  return true;
}

// --- The general solution ---

// Reduced row echelon form with the pivots taken from the last unknown backwards, so that the
// first unknowns become the parameters: 2x + 3y = 5 gives x = t, y = 5/3 - 2/3 t.
bool system_solver::write_general_solution(const std::array<std::array<fraction, 4>, 3>& entries) {
  const int n = mg_sys_num;
  std::array<row, kMaxEquations> rows{};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c <= n; ++c) rows[r][c] = entries[r][c];
  std::array<int, kMaxEquations> pivot_of_column{-1, -1, -1};
  std::array<bool, kMaxEquations> used{};
  for (int c = n - 1; c >= 0; --c) {
    int pivot = -1;
    for (int r = 0; r < n && pivot < 0; ++r)
      if (!used[r] && !is_zero(rows[r][c])) pivot = r;
    if (pivot < 0) continue;
    used[pivot] = true;
    pivot_of_column[c] = pivot;
    if (!divide_row(rows[pivot], rows[pivot][c])) return false;
    for (int r = 0; r < n; ++r) {
      if (r == pivot || is_zero(rows[r][c])) continue;
      if (!subtract_multiple(rows[r], rows[pivot], rows[r][c])) return false;
    }
  }

  general_solution& general = m_out.general;
  std::array<int, kMaxEquations> parameter_of_column{-1, -1, -1};
  for (int c = 0; c < n; ++c) {
    if (pivot_of_column[c] >= 0) continue;
    parameter_of_column[c] = general.parameter_count;
    general.variables[c].coefficients[general.parameter_count++] = fraction{1, 1};
  }
  for (int c = 0; c < n; ++c) {
    const int pivot = pivot_of_column[c];
    if (pivot < 0) continue;
    affine_value& value = general.variables[c];
    value.constant = rows[pivot][n];
    for (int f = 0; f < n; ++f) {
      if (parameter_of_column[f] < 0) continue;
      value.coefficients[parameter_of_column[f]] =
          multiplication(rows[pivot][f], fraction{-1, 1}, true);
    }
  }

  write_general_solution_lines();
  return true;
}

// "x = t", "y = 5/3 - 2/3 t", then "t ∈ ℝ".
void system_solver::write_general_solution_lines() {
  const int n = mg_sys_num;
  const general_solution& general = m_out.general;
  begin_block({.reason = step_reason::general_solution});
  mg_result.append(message_piece(message_id::general_solution));
  mg_result.end_line();
  for (int c = 0; c < n; ++c) {
    const affine_value& value = general.variables[c];
    line written = text_line(mga_variables[c]);
    written.push_back(op_piece(" = "));
    line right = term(value.constant, 0, true, false, "");
    for (int p = 0; p < general.parameter_count; ++p)
      append(right, term(value.coefficients[p], 1, right.empty(), false, kParameterNames[p]));
    if (right.empty()) right.push_back(number_piece("0"));
    append(written, right);
    single_blanks(written);
    mg_result.append(written);
    mg_result.end_line();
  }
  std::string names;
  for (int p = 0; p < general.parameter_count; ++p) {
    if (p > 0) names += ", ";
    names += kParameterNames[p];
  }
  mg_result.append_text(names + " ∈ ℝ");
  mg_result.end_line();
}

}  // namespace trivelda
