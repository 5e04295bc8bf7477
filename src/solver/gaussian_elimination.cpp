// Gaussian elimination for three equations: the augmented system as numbered equations, each
// row operation named ("(2) - 2·(1)"), a swap where a pivot is zero, the triangular system,
// then back-substitution from the last equation up; the answer block of Cramer's rule.
#include <string>

#include "i18n/message_id.h"
#include "solution/term_pieces.h"
#include "solver/row_lines.h"
#include "solver/system_solver.h"

namespace trivelda {

void system_solver::solve_by_gaussian_elimination() {
  if (!run_shared_steps()) return;
  const int n = mg_sys_num;
  std::array<exact_row, kMaxEquations> rows{};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c <= n; ++c) rows[r][c] = ma_Fractions[r][c];

  // Each equation keeps its label where a swap moves it, and takes a new one when it changes.
  std::array<equation_label, kMaxEquations> labels = entered_labels();
  const std::size_t lines_before = mg_result.lines().size();
  mg_result.end_line();
  begin_block({.reason = step_reason::numbered_system});
  for (int r = 0; r < n; ++r) {
    mg_result.append(numbered(labels[r], ma_equations[r]));
    mg_result.end_line();
  }

  // Forward elimination: below each pivot every coefficient of its column made zero.
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    while (pivot < n && rows[pivot][k].numerator == 0) ++pivot;
    if (pivot == n) {
      // No pivot in this column: the determinant is zero. The elimination of a singular system
      // lists the equations and works through them from the start, so this attempt, which may
      // have announced a swap it never made, is taken back.
      mg_result.take_back_to(lines_before);
      take_back_blocks(static_cast<int>(lines_before));
      solve_singular();
      return;
    }
    if (pivot != k) {
      std::swap(rows[pivot], rows[k]);
      std::swap(labels[pivot], labels[k]);
      begin_block({.reason = step_reason::swap_equations,
                   .equation = labels[pivot].number,
                   .other_equation = labels[k].number,
                   .unknown = k});
      line swap = equation_number(labels[pivot]);
      swap.push_back(op_piece(" ↔ "));
      append(swap, equation_number(labels[k]));
      mg_result.append(swap);
      mg_result.end_line();
    }
    for (int r = k + 1; r < n; ++r) {
      if (rows[r][k].numerator == 0) continue;
      const fraction factor = division(rows[r][k], rows[k][k], true);
      if (!factor.is_valid() || !subtract_multiple(rows[r], rows[k], factor)) {
        end_with_message(message_id::value_out_of_range);
        return;
      }
      begin_block({.reason = step_reason::subtract_multiple,
                   .equation = labels[r].number,
                   .other_equation = labels[k].number,
                   .unknown = k,
                   .factor = factor});
      // The line marks nothing: the term made 0 is the one it no longer writes, and the
      // equations it combines stand there by their numbers, not by their terms.
      mg_result.append(combination_step(labels[r], labels[k], factor, rows[r], n));
      mg_result.end_line();
    }
  }

  // The triangular system.
  mg_result.end_line();
  begin_block({.reason = step_reason::triangular_system});
  for (int r = 0; r < n; ++r) {
    mg_result.append(numbered(labels[r], row_line(rows[r], n)));
    mg_result.end_line();
  }

  // Back-substitution: each equation from the last up with the values found put in.
  expression_engine& engine = m_engine;
  for (int k = n - 1; k >= 0; --k) {
    mg_result.end_paragraph();
    begin_block(
        {.reason = step_reason::back_substitution, .equation = labels[k].number, .unknown = k});
    fraction known{};
    line put_in =
        term_pieces(rows[k][k], {.power = 1, .first = true, .variable = mga_variables[k]});
    // The line as shown has the values put in marked; the unmarked one is compared with the
    // line worked out.
    line shown = put_in;
    auto add = [&](line pieces, bool value) {
      append(put_in, pieces);
      if (value) mark(pieces, 0, pieces.size());
      append(shown, std::move(pieces));
    };
    bool any_known = false;
    for (int j = k + 1; j < n; ++j) {
      const fraction& coefficient = rows[k][j];
      if (coefficient.numerator == 0) continue;
      any_known = true;
      const fraction& value = m_out.values[j];
      line product{op_piece(coefficient.numerator < 0 ? " - " : " + ")};
      const fraction magnitude = magnitude_of(coefficient);
      if (!is_one(magnitude)) {
        term_pieces(product, magnitude, {.first = true});
        product.push_back(op_piece(" · "));
      }
      add(std::move(product), false);
      line put_value;
      const bool bracketed = value.numerator < 0;
      if (bracketed) put_value.push_back(text_piece("("));
      term_pieces(put_value, value, {.first = true, .empty_side = true});
      if (bracketed) put_value.push_back(text_piece(")"));
      add(std::move(put_value), true);
      known = summa(known, multiplication(coefficient, value, true), true);
      if (!known.is_valid()) {
        end_with_message(message_id::value_out_of_range);
        return;
      }
    }
    line right_side{op_piece(" = ")};
    term_pieces(right_side, rows[k][n], {.first = true, .empty_side = true});
    add(std::move(right_side), false);
    single_blanks(put_in);
    single_blanks(shown);
    line last = row_line(rows[k], n);
    if (any_known) {
      mg_result.append(shown);
      mg_result.end_line();
      line worked =
          term_pieces(rows[k][k], {.power = 1, .first = true, .variable = mga_variables[k]});
      term_pieces(worked, known, {});
      worked.push_back(op_piece(" = "));
      term_pieces(worked, rows[k][n], {.first = true, .empty_side = true});
      single_blanks(worked);
      // The products worked out, where there were any to work out.
      if (worked != put_in) {
        mg_result.append(worked);
        mg_result.end_line();
      }
      last = worked;
    }
    engine.m_variable = std::string(mga_variables[k]);
    engine.m_equation1 = last;
    engine.m_solution.clear();
    // A non-zero pivot leaves line_exact no way to fail but a value beyond the range.
    if (engine.line_exact(rows[k][k], known, fraction{}, rows[k][n], mg_result) != 1) {
      end_with_message(message_id::value_out_of_range);
      return;
    }
    m_out.values[k] = engine.x1;
  }
  if (!mg_result.lines().back().empty()) mg_result.end_line();

  for (int k = 0; k < n; ++k) {
    m_out.answer.append(value_line(mga_variables[k], m_out.values[k]));
    m_out.answer.end_line();
  }
  finish_solved(false);
}

}  // namespace trivelda
