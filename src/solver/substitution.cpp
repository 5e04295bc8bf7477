// The substitution method for two equations: one variable expressed from the first equation,
// put into the second, solved for by the expression engine, and put back.
#include <cmath>
#include <string>

#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "solution/term_pieces.h"
#include "solver/system_solver.h"
#include "solver/working_text.h"

namespace trivelda {
namespace {

fraction negated(const fraction& value) {
  return fraction{-value.numerator, value.denominator};
}

// Whether the pieces begin with a minus sign, also in the numerator of a leading fraction
// block: "- 3", "- 3y + 7", "-3 over 2".
bool leads_with_minus(const line& pieces) {
  if (pieces.empty()) return false;
  const piece& first = pieces.front();
  if (first.kind == piece_kind::fraction) return leads_with_minus(first.numerator);
  return (first.kind == piece_kind::text || first.kind == piece_kind::number) &&
         first.text.starts_with('-');
}

// The right side of p·v = E: d1 followed by the term of w with the coefficient `w_coefficient`
// (already negated); "0" when both are zero. "7 - 3y", "- 3y", "7", "0".
line isolated_expression(const fraction& w_coefficient, const fraction& d1, std::string_view w) {
  line expression = term_pieces(d1, {.first = true, .mixed = true});
  append(expression,
         term_pieces(w_coefficient,
                     {.power = 1, .empty_side = d1.numerator == 0, .mixed = true, .variable = w}));
  if (expression.empty()) expression.push_back(number_piece("0"));
  return expression;
}

// The right side of p·v = E with the term of w marked: the term moved over from the left.
line with_moved_term_marked(line expression, const fraction& w_coefficient, const fraction& d1) {
  if (w_coefficient.numerator != 0)
    mark(expression, term_pieces(d1, {.first = true, .mixed = true}).size(), expression.size());
  return expression;
}

// The engine's working text of written pieces: a fraction as "n/d", or, where it is the
// quotient of a substituted expression, as "(n) ÷ d".
enum class fraction_form { bar, quotient };

void append_working_text(std::string& out, const line& pieces, fraction_form form);

void append_working_fraction(std::string& out, const piece& p, fraction_form form) {
  if (form == fraction_form::quotient) out += '(';
  append_working_text(out, p.numerator, form);
  out += form == fraction_form::quotient ? ") ÷ " : "/";
  append_working_text(out, p.denominator, form);
}

void append_working_text(std::string& out, const line& pieces, fraction_form form) {
  for (const piece& p : pieces) {
    switch (p.kind) {
      case piece_kind::fraction:
        append_working_fraction(out, p, form);
        break;
      case piece_kind::mixed:
        out += p.text;
        if (!p.numerator.empty()) append_working_fraction(out, p, form);
        break;
      case piece_kind::variable:
        out += p.text;
        if (p.power == 2) out += "&#178;";
        if (p.power >= 3) out += '^' + std::to_string(p.power);
        break;
      default:
        // The engine's lines hold no messages; its text writes a product with "*".
        out += replace_all(p.text, {{kTimesSign, "*"}}, letter_case::exact);
        break;
    }
  }
}

std::string working_text(const line& pieces, fraction_form form) {
  std::string out;
  append_working_text(out, pieces, form);
  return out;
}

// `text` with every `name` replaced by `value`: "(7 - 3y) ÷ 2" with y as "(9/7)" is the
// engine's "(7 - 3(9/7)) ÷ 2".
std::string substituted(std::string_view text, std::string_view name, std::string_view value) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, from)) {
    out += text.substr(from, at - from);
    out += value;
    from = at + name.size();
  }
  out += text.substr(from);
  return out;
}

// The pieces with every variable `name` replaced by `value`, a coefficient before it joined
// by the times sign: "(7 - 3y)/2" with y as "(9/7)" is written "(7 - 3 · (9/7))/2".
line substituted(const line& pieces, std::string_view name, const line& value) {
  line out;
  for (const piece& p : pieces) {
    if (p.kind == piece_kind::fraction || p.kind == piece_kind::mixed) {
      piece put_in = p;
      put_in.numerator = substituted(p.numerator, name, value);
      put_in.denominator = substituted(p.denominator, name, value);
      out.push_back(std::move(put_in));
    } else if (p.kind == piece_kind::variable && p.text == name) {
      if (!out.empty() && out.back().kind == piece_kind::text && out.back().text == " ")
        out.pop_back();  // the blank after a fraction block
      const bool after_coefficient = !out.empty() && (out.back().kind == piece_kind::number ||
                                                      out.back().kind == piece_kind::fraction ||
                                                      out.back().kind == piece_kind::mixed);
      if (after_coefficient) out.push_back(op_piece(" · "));
      append(out, value);
    } else {
      out.push_back(p);
    }
  }
  return out;
}

}  // namespace

bool system_solver::has_single_solution() {
  // The normalised system: two rows of whole numbers. The determinant is exact whatever
  // their size; a product beyond the range of the arithmetic ends the solve.
  const auto& first = ma_Fractions[0];
  const auto& second = ma_Fractions[1];
  const auto diagonal = checked_product(first[0].numerator, second[1].numerator);
  const auto cross = checked_product(first[1].numerator, second[0].numerator);
  const auto determinant = diagonal && cross ? checked_difference(*diagonal, *cross) : std::nullopt;
  if (!determinant) {
    end_with_message(message_id::value_out_of_range);
    return false;
  }
  if (*determinant != 0) return true;
  solve_singular();
  return false;
}

void system_solver::solve_equation_2x2() {
  expression_engine& engine = m_engine;
  if (!run_shared_steps() || !has_single_solution()) return;
  const int language = m_input.language;

  const auto& first = ma_Fractions[0];
  const auto& second = ma_Fractions[1];

  // v is expressed from the first equation (x when it has one), w is solved for first.
  const int v_column = first[0].numerator != 0 ? 0 : 1;
  const int w_column = 1 - v_column;
  const std::string v(mga_variables[v_column]);
  const std::string w(mga_variables[w_column]);
  fraction p = first[v_column];
  fraction q = negated(first[w_column]);  // the working copy holds w's coefficient moved over
  fraction d1 = first[2];
  const fraction s = second[v_column];
  const fraction t = second[w_column];
  const fraction d2 = second[2];
  const line v_is = text_line(v + " = ");
  auto v_term = [&](const fraction& coefficient) {
    return term_pieces(coefficient, {.power = 1, .first = true, .mixed = true, .variable = v});
  };
  auto new_line = [this](const line& pieces) {
    mg_result.end_line();
    mg_result.append(pieces);
  };

  mg_result.end_line();
  begin_block({.reason = step_reason::express_unknown, .equation = 0, .unknown = v_column});
  line expression = isolated_expression(q, d1, w);
  // The block's first line is the one the term of w moved in.
  bool moved_line_written = false;
  if (p.numerator < 0) {
    line multiplied = v_term(p);
    multiplied.push_back(op_piece(" = "));
    append(multiplied, with_moved_term_marked(expression, q, d1));
    moved_line_written = true;
    multiplied.push_back(text_piece("   | · (-1)"));
    mg_result.append(multiplied);
    mg_result.end_line();
    p = negated(p);
    q = negated(q);
    d1 = negated(d1);
    expression = isolated_expression(q, d1, w);
  }
  const line p_text = term_pieces(p, {.first = true, .empty_side = true, .mixed = true});
  const std::string expression_text = working_text(expression, fraction_form::bar);
  if (is_one(p)) {
    m_equation = expression_text;
    m_expression = expression;
  } else {
    m_equation = "(" + expression_text + ") ÷ " + working_text(p_text, fraction_form::bar);
    m_expression = {fraction_piece(expression, p_text)};
  }
  line isolated = v_term(p);
  isolated.push_back(op_piece(" = "));
  append(isolated, moved_line_written ? expression : with_moved_term_marked(expression, q, d1));
  mg_result.append(isolated);
  if (!is_one(p)) {
    line divided = v_is;
    append(divided, m_expression);
    new_line(divided);
  }

  // The second equation with v's expression put in: the line shown and the engine's text.
  line shown;
  std::string plain;
  auto add = [&](const line& pieces, std::string_view working) {
    append(shown, pieces);
    plain += working;
  };
  auto add_term = [&](const line& pieces) {
    add(pieces, working_text(pieces, fraction_form::quotient));
  };
  std::size_t put_in_from = 0;  // where v's expression stands in the line shown
  std::size_t put_in_to = 0;
  auto put_in = [&] {
    put_in_from = shown.size();
    add(m_expression, m_equation);
    put_in_to = shown.size();
  };
  bool all_zero = false;  // every coefficient written so far is zero
  for (int column = 0; column < 2; ++column) {
    const bool x_column = column == 0;
    const fraction& coefficient = column == v_column ? s : t;
    if (column == w_column) {
      add_term(term_pieces(
          t,
          {.power = 1, .first = x_column, .empty_side = all_zero, .mixed = true, .variable = w}));
    } else if (is_one(s)) {
      // After a term, an expression with a sign in front goes in brackets: "x + (- 3)".
      const bool after_term = !x_column && !all_zero;
      const bool bracketed = after_term && leads_with_minus(m_expression);
      if (after_term) add_term({op_piece(" + ")});
      if (bracketed) add_term(text_line("("));
      put_in();
      if (bracketed) add_term(text_line(")"));
    } else if (s.numerator == -1 && s.denominator == 1) {
      add_term({op_piece(" - "), text_piece("(")});
      put_in();
      add_term(text_line(")"));
    } else if (s.numerator != 0) {
      add_term(term_pieces(s, {.first = x_column, .empty_side = all_zero, .mixed = true}));
      add_term({op_piece(" · "), text_piece("(")});
      put_in();
      add_term(text_line(")"));
    }
    all_zero = (all_zero || x_column) && coefficient.numerator == 0;
  }
  line right_side{op_piece(" = ")};
  term_pieces(right_side, d2, {.first = true, .empty_side = true, .mixed = true});
  add_term(right_side);
  const line second_line = equation_line(1);
  mg_result.end_line();
  mg_result.end_line();
  begin_block({.reason = step_reason::substitute, .equation = 1, .unknown = v_column});
  mg_result.append(second_line);
  mg_result.end_line();
  const bool substituted_differs = shown != second_line;
  engine.m_written_key = meaning_of(substituted_differs ? shown : second_line);
  if (substituted_differs) {
    mark(shown, put_in_from, put_in_to);
    mg_result.append(shown);
    mg_result.end_line();
  }

  // First engine call: the substituted equation, solved for w.
  engine.mg_text = plain;
  engine.m_result_new = engine.mg_text;
  engine.m_equation1 = text_line(engine.mg_text);
  engine.m_variable = w;
  begin_block({.reason = step_reason::solve_for_unknown, .unknown = w_column});
  engine.calculate_expression(false, mg_result);
  m_out.answer.append(engine.m_solution);
  if (!engine.m_error.empty()) {
    m_out.outcome = solve_outcome::error;
    m_out.message = error_message(engine.m_error, language);
    m_out.shape = document_shape::steps_only;
    return;
  }
  if (!engine.x1.is_valid()) {
    m_out.outcome = solve_outcome::error;
    m_out.message = engine.m_solution.empty()
                        ? message_text(language, message_id::incorrect_coefficients)
                        : line_text(engine.m_solution, language);
    m_out.shape = document_shape::steps_under_title;
    m_out.title = message_id::solution_heading;
    return;
  }
  const fraction w_value = engine.x1;

  // Back-substitution: w's value put into v's expression, when the expression holds w.
  const step_block put_back{
      .reason = step_reason::put_value_back, .unknown = v_column, .value = w_value};
  const bool expression_holds_w =
      working_text(m_expression, fraction_form::bar).find_first_of("xy") != std::string::npos;
  if (expression_holds_w) {
    line value = text_line("(");
    term_pieces(value, w_value, {.first = true, .empty_side = true});
    value.push_back(text_piece(")"));
    line before = v_is;
    append(before, m_expression);
    mg_result.end_line();
    begin_block(put_back);
    mg_result.append(before);
    line after = v_is;
    line put_in_value = value;
    mark(put_in_value, 0, put_in_value.size());
    append(after, substituted(m_expression, w, put_in_value));
    engine.m_written_key = meaning_of(after);
    new_line(after);
    m_expression = text_line(substituted(m_equation, w, working_text(value, fraction_form::bar)));
  } else {
    engine.m_written_key.clear();
  }
  mg_result.end_line();
  if (!expression_holds_w) begin_block(put_back);

  // Second engine call: v's expression evaluated.
  engine.mg_text = working_text(m_expression, fraction_form::bar);
  engine.m_result_new = engine.mg_text;
  engine.m_equation1 = text_line(engine.mg_text);
  engine.m_show_variable = true;
  engine.m_variable = v;
  const std::size_t lines_before = mg_result.lines().size();
  engine.calculate_expression(true, mg_result);
  // The engine writes no line for an input it takes as written, "y = 5"; v's value was found
  // on the way then, and its last step line is another variable's.
  const bool value_line_written = mg_result.lines().size() > lines_before;
  if (!engine.m_error.empty()) {
    m_out.outcome = solve_outcome::error;
    m_out.message = error_message(engine.m_error, language);
    m_out.shape = document_shape::steps_only;
    return;
  }

  // v's value as a fraction, a mixed number and a decimal; the tail goes on the engine's
  // last line, and v's answer line before w's.
  const fraction& x2 = engine.x2;
  if (x2.is_valid()) {
    const line as_fraction = term_pieces(x2, {.first = true, .empty_side = true});
    const line as_mixed = term_pieces(x2, {.first = true, .empty_side = true, .mixed = true});
    const line as_decimal =
        term_pieces(x2, {.first = true, .empty_side = true, .mixed = true, .as_decimal = true});
    line tail;
    if (as_mixed != as_fraction) {
      tail.push_back(op_piece(" = "));
      append(tail, as_mixed);
    }
    if (as_decimal != as_mixed) {
      tail.push_back(text_piece("   (" + v));
      append_decimal_form(tail, x2);
      tail.push_back(text_piece(")"));
    }
    if (!tail.empty()) {
      if (value_line_written) {
        mg_result.reopen_last();
      } else {
        mg_result.append(v_is);
        mg_result.append(as_fraction);
      }
      mg_result.append(tail);
      mg_result.end_line();
    }
    step_lines answers;
    answers.append(v_is);
    answers.append(as_fraction);
    answers.append(tail);
    answers.end_line();
    answers.append(m_out.answer);
    m_out.answer = std::move(answers);
  }
  m_out.values[v_column] = x2;
  m_out.values[w_column] = w_value;
  finish_solved(true);
}

}  // namespace trivelda
