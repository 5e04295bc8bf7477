// The elimination method for two equations: each equation multiplied so that the coefficients
// of one variable become opposite (by their least common multiple, as a pupil does), the two
// added, the one-variable equation solved, and the value put back into the simpler equation.
#include <cmath>
#include <string>

#include "i18n/message_id.h"
#include "solution/plain_text.h"
#include "solution/term_pieces.h"
#include "solver/row_lines.h"
#include "solver/system_solver.h"

namespace trivelda {
namespace {

// The size of an equation's coefficients, to choose the simpler one; approximate in doubles
// (a magnitude beyond a double's range counts as infinite).
double magnitude_sum(const std::array<fraction, 4>& row) {
  double sum = 0;
  for (int c = 0; c < 3; ++c) sum += static_cast<double>(magnitude_of(row[c].numerator));
  return sum;
}

}  // namespace

void system_solver::solve_by_elimination() {
  if (!run_shared_steps() || !has_single_solution()) return;
  std::array<exact_row, 2> rows{};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) rows[r][c] = ma_Fractions[r][c];

  // The variable whose coefficients need the smaller common multiple is eliminated; a zero
  // coefficient leaves an equation with one variable already.
  // A multiple too large to hold (0) counts as larger than every other.
  auto multiple = [&](int c) {
    return least_common_multiple_of_positives(magnitude_of(rows[0][c].numerator),
                                              magnitude_of(rows[1][c].numerator));
  };
  auto smaller = [](whole_number a, whole_number b) { return a != 0 && (b == 0 || a < b); };
  const bool x_missing = rows[0][0].numerator == 0 || rows[1][0].numerator == 0;
  const bool y_missing = rows[0][1].numerator == 0 || rows[1][1].numerator == 0;
  const int eliminated = !x_missing && (y_missing || smaller(multiple(1), multiple(0))) ? 1 : 0;
  const int solved_for = 1 - eliminated;

  const int zero_row = rows[0][eliminated].numerator == 0   ? 0
                       : rows[1][eliminated].numerator == 0 ? 1
                                                            : -1;
  // Opposite coefficients: both made ±L, L the least common multiple (0 where it does not fit).
  const whole_number common = zero_row >= 0 ? 0 : multiple(eliminated);
  std::array<whole_number, 2> factors{1, 1};
  if (common != 0) {
    const whole_number a1 = rows[0][eliminated].numerator;
    const whole_number a2 = rows[1][eliminated].numerator;
    factors = {common / magnitude_of(a1), common / magnitude_of(a2)};
    if ((a1 > 0) == (a2 > 0)) factors[1] = -factors[1];
  }
  const std::string_view eliminated_name = mga_variables[eliminated];

  std::array<equation_label, kMaxEquations> labels = entered_labels();
  mg_result.end_line();
  begin_block({.reason = step_reason::numbered_system});
  for (int r = 0; r < 2; ++r) {
    line equation = numbered(labels[r], ma_equations[r]);
    // An equation added as it stands shows the term that cancels here.
    if (common != 0 && factors[r] == 1) mark_term(equation, eliminated_name);
    mg_result.append(equation);
    mg_result.end_line();
  }

  exact_row single{};  // a·u = d in the variable solved for first
  line single_line;
  if (zero_row >= 0) {
    single = rows[zero_row];
    single_line = ma_equations[zero_row];
  } else {
    if (common == 0) {  // the multiple does not fit
      end_with_message(message_id::value_out_of_range);
      return;
    }
    for (int r = 0; r < 2; ++r) {
      if (factors[r] == 1) continue;
      for (fraction& value : rows[r]) {
        value = multiplication(value, fraction{factors[r], 1}, true);
        if (!value.is_valid()) {
          end_with_message(message_id::value_out_of_range);
          return;
        }
      }
      begin_block({.reason = step_reason::multiply_to_opposite,
                   .equation = r,
                   .unknown = eliminated,
                   .factor = fraction{factors[r], 1}});
      line multiplied = multiplied_step(labels[r], fraction{factors[r], 1}, rows[r], 2);
      mark_term(multiplied, eliminated_name);
      mg_result.append(multiplied);
      mg_result.end_line();
    }
    for (int c = 0; c < 3; ++c) {
      single[c] = summa(rows[0][c], rows[1][c], true);
      if (!single[c].is_valid()) {
        end_with_message(message_id::value_out_of_range);
        return;
      }
    }
    single_line = row_line(single, 2);
    line added = equation_number(labels[0]);
    added.push_back(op_piece(" + "));
    append(added, equation_number(labels[1]));
    added.push_back(text_piece(":   "));
    append(added, single_line);
    begin_block({.reason = step_reason::add_equations,
                 .equation = 0,
                 .other_equation = 1,
                 .unknown = eliminated});
    mg_result.append(added);
    mg_result.end_line();
  }

  // The one-variable equation, solved as the other methods solve it.
  expression_engine& engine = m_engine;
  engine.m_variable = std::string(mga_variables[solved_for]);
  engine.m_equation1 = single_line;
  begin_block({.reason = step_reason::solve_for_unknown, .unknown = solved_for});
  if (engine.line_exact(single[solved_for], fraction{}, fraction{}, single[2], mg_result) != 1) {
    end_with_message(message_id::value_out_of_range);
    return;
  }
  const fraction first_value = engine.x1;
  const line first_answer = engine.m_solution;

  // The value put back into the simpler of the equations that hold the other variable.
  auto holds_other = [&](int r) { return ma_Fractions[r][eliminated].numerator != 0; };
  int back = holds_other(0) ? 0 : 1;
  if (holds_other(0) && holds_other(1) &&
      magnitude_sum(ma_Fractions[1]) < magnitude_sum(ma_Fractions[0]))
    back = 1;
  const auto& equation = ma_Fractions[back];
  const fraction other_coefficient = equation[eliminated];
  const fraction& b = equation[solved_for];
  const fraction known = multiplication(b, first_value, true);
  if (!known.is_valid()) {
    end_with_message(message_id::value_out_of_range);
    return;
  }
  mg_result.end_paragraph();
  begin_block({.reason = step_reason::put_value_back,
               .equation = back,
               .unknown = eliminated,
               .value = first_value});
  mg_result.append(numbered(entered_labels()[back], ma_equations[back]));
  mg_result.end_line();
  // "2x + 3 · 9/7 = 7", then "2x + 27/7 = 7" (the first only where the coefficient is not
  // 1), the terms in the order of the equation.
  auto put_in_line = [&](const line& known_part, bool known_first) {
    // A known part of zero is not written ("8y = - 13"), and the unknown leads.
    line unknown = term_pieces(other_coefficient, {.power = 1,
                                                   .first = !known_first || known_part.empty(),
                                                   .variable = mga_variables[eliminated]});
    line written = known_first ? known_part : unknown;
    append(written, known_first ? unknown : known_part);
    written.push_back(op_piece(" = "));
    term_pieces(written, equation[2], {.first = true, .empty_side = true});
    single_blanks(written);
    return written;
  };
  const bool known_first = solved_for < eliminated;
  const bool product_written =
      b.numerator != 0 && !(magnitude_of(b.numerator) == 1 && b.denominator == 1);
  if (product_written) {
    line known_part;
    if (b.numerator < 0) known_part.push_back(known_first ? text_piece("- ") : op_piece(" - "));
    if (b.numerator > 0 && !known_first) known_part.push_back(op_piece(" + "));
    append(known_part,
           term_pieces(fraction{magnitude_of(b.numerator), b.denominator}, {.first = true}));
    known_part.push_back(op_piece(" · "));
    const std::size_t value_from = known_part.size();
    const bool bracketed = first_value.numerator < 0;
    if (bracketed) known_part.push_back(text_piece("("));
    term_pieces(known_part, first_value, {.first = true, .empty_side = true});
    if (bracketed) known_part.push_back(text_piece(")"));
    mark(known_part, value_from, known_part.size());
    mg_result.append(put_in_line(known_part, known_first));
    mg_result.end_line();
  }
  const line known_term = term_pieces(known, {.first = known_first});
  const line known_line = put_in_line(known_term, known_first);
  if (product_written) {
    mg_result.append(known_line);
  } else {
    // The value stands as put in: it is the term to look at.
    line put_in = known_term;
    const bool after_plus = !put_in.empty() && put_in.front().text == " + ";
    mark(put_in, after_plus ? 1 : 0, put_in.size());
    mg_result.append(put_in_line(put_in, known_first));
  }
  mg_result.end_line();
  engine.m_variable = std::string(mga_variables[eliminated]);
  engine.m_equation1 = known_line;
  engine.m_solution.clear();
  if (engine.line_exact(other_coefficient, known, fraction{}, equation[2], mg_result) != 1) {
    end_with_message(message_id::value_out_of_range);
    return;
  }
  if (!mg_result.lines().back().empty()) mg_result.end_line();

  // The answer block of the substitution method: x, then y.
  m_out.values[solved_for] = first_value;
  m_out.values[eliminated] = engine.x1;
  const line& x_answer = solved_for == 0 ? first_answer : engine.m_solution;
  const line& y_answer = solved_for == 0 ? engine.m_solution : first_answer;
  m_out.answer.append(x_answer);
  m_out.answer.end_line();
  m_out.answer.append(y_answer);
  finish_solved(true);
}

}  // namespace trivelda
