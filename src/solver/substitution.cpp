// The substitution method for two equations: one variable expressed from the first equation,
// put into the second, solved for by the expression engine, and put back.
#include <cmath>
#include <string>

#include "app/document_class.h"
#include "i18n/message_table.h"
#include "render/markup_text.h"
#include "render/result_document.h"
#include "render/result_format.h"
#include "solver/checked_whole.h"
#include "solver/solve_messages.h"

namespace trivelda {
namespace {

fraction negated(const fraction& value) {
  return fraction{-value.numerator + 0.0, value.denominator};  // + 0.0: no negative zero
}

bool is_one(const fraction& value) {
  return value.numerator == 1 && value.denominator == 1;
}

// The right side of p·v = E: d1 followed by the term of w with the coefficient `w_coefficient`
// (already negated); "0" when both are zero. "7 - 3y", "- 3y", "7", "0".
std::string isolated_expression(const fraction& w_coefficient, const fraction& d1,
                                std::string_view w, int format) {
  std::string expression = display_value1(d1, 0, true, false, 0, true, "", false, format);
  expression +=
      display_value1(w_coefficient, 1, false, d1.numerator == 0, 0, true, w, false, format);
  if (expression.empty()) expression.assign(1, '0');
  return expression;
}

// The engine's plain text of a markup text: every fraction block as "(N) ÷ D", the rest
// without its tags.
std::string quotient_text(std::string_view text, int format) {
  const std::string open(res_format(4, format));
  std::string middle(res_format(5, format));
  middle += res_format(6, format);
  middle += res_format(7, format);
  const std::string close(res_format(8, format));
  std::string out;
  std::size_t i = 0;
  while (!open.empty() && i < text.size()) {
    const std::size_t start = text.find(open, i);
    const std::size_t bar =
        start == std::string_view::npos ? start : text.find(middle, start + open.size());
    const std::size_t end =
        bar == std::string_view::npos ? bar : text.find(close, bar + middle.size());
    if (end == std::string_view::npos) break;
    out += text.substr(i, start - i);
    out += '(';
    out += text.substr(start + open.size(), bar - start - open.size());
    out += ") ÷ ";
    out += text.substr(bar + middle.size(), end - bar - middle.size());
    i = end + close.size();
  }
  if (i < text.size()) out += text.substr(i);
  return remove_tags(out);
}

}  // namespace

void document_class::solve_equation_2x2() {
  expression_engine& engine = m_engine;
  engine.mg_text.clear();
  m_equation.clear();
  engine.m_equation1.clear();
  m_expression.clear();
  engine.m_variable.clear();
  engine.m_show_variable = false;
  engine.x1 = fraction{};
  engine.x2 = fraction{};
  engine.mg_resFormat = mg_resFormat;
  if (!run_shared_steps()) return;

  // The normalised system: two rows of whole numbers. The determinant is exact whatever
  // their size; a product beyond the range of the arithmetic ends the solve.
  const auto& first = ma_Fractions[0];
  const auto& second = ma_Fractions[1];
  const auto a1 = checked_whole(first[0].numerator);
  const auto b1 = checked_whole(first[1].numerator);
  const auto a2 = checked_whole(second[0].numerator);
  const auto b2 = checked_whole(second[1].numerator);
  if (!a1 || !b1 || !a2 || !b2) {
    end_solve(kValueOutOfRange);
    return;
  }
  const auto diagonal = checked_product({*a1, *b2});
  const auto cross = checked_product({*b1, *a2});
  const auto determinant = diagonal && cross ? checked_sum(*diagonal, -*cross) : std::nullopt;
  if (!determinant) {
    end_solve(kValueOutOfRange);
    return;
  }
  if (*determinant == 0) {
    end_solve(message(mg_language, kZeroDeterminantRow));
    return;
  }

  // v is expressed from the first equation (x when it has one), w is solved for first.
  const int v_column = *a1 != 0 ? 0 : 1;
  const int w_column = 1 - v_column;
  const std::string v(mga_variables[v_column]);
  const std::string w(mga_variables[w_column]);
  fraction p = first[v_column];
  fraction q = negated(first[w_column]);  // the working copy holds w's coefficient moved over
  fraction d1 = first[2];
  const fraction s = second[v_column];
  const fraction t = second[w_column];
  const fraction d2 = second[2];
  const int format = mg_resFormat;
  auto v_term = [&](const fraction& coefficient) {
    return display_value1(coefficient, 1, true, false, 0, true, v, false, format);
  };

  std::string expression = isolated_expression(q, d1, w, format);
  if (p.numerator < 0) {
    mg_result += "<br>" + v_term(p) + " = " + expression + "   | * (-1)";
    p = negated(p);
    q = negated(q);
    d1 = negated(d1);
    expression = isolated_expression(q, d1, w, format);
  }
  const std::string p_text = display_value1(p, 0, true, true, 0, true, "", false, format);
  if (is_one(p)) {
    m_equation = expression;
    m_expression = expression;
  } else {
    m_equation = "(" + expression + ") ÷ " + p_text;
    m_expression = fraction_block(expression, p_text, format);
  }
  mg_result += "<br>" + v_term(p) + " = " + expression;
  if (!is_one(p)) mg_result += "<br>" + v + " = " + m_expression;

  // The second equation with v's expression put in: the line shown and the engine's text.
  std::string shown;
  std::string plain;
  bool all_zero = false;  // every coefficient written so far is zero
  for (int column = 0; column < 2; ++column) {
    const bool x_column = column == 0;
    const fraction& coefficient = column == v_column ? s : t;
    if (column == w_column) {
      const std::string term = display_value1(t, 1, x_column, all_zero, 0, true, w, false, format);
      shown += term;
      plain += term;
    } else if (is_one(s)) {
      if (!x_column && !all_zero) {
        shown += " + ";
        plain += " + ";
      }
      shown += m_expression;
      plain += m_equation;
    } else if (s.numerator == -1 && s.denominator == 1) {
      shown += " - (" + m_expression + ")";
      plain += " - (" + m_equation + ")";
    } else if (s.numerator != 0) {
      const std::string factor =
          display_value1(s, 0, x_column, all_zero, 0, true, "", false, format);
      shown += factor + " * (" + m_expression + ")";
      plain += factor + " * (" + m_equation + ")";
    }
    all_zero = (all_zero || x_column) && coefficient.numerator == 0;
  }
  const std::string right_side =
      " = " + display_value1(d2, 0, true, true, 0, true, "", false, format);
  shown += right_side;
  plain += right_side;
  const std::string second_line = equation_line(1);
  mg_result += "<br><br>" + second_line + "<br>";
  if (shown != second_line) mg_result += shown + "<br>";

  // First engine call: the substituted equation, solved for w.
  engine.mg_text = quotient_text(plain, format);
  engine.m_result_new = engine.mg_text;
  engine.m_equation1 = engine.mg_text;
  engine.m_variable = w;
  engine.calculate_expression(false, mg_result, mg_language);
  m_solution = engine.m_solution;
  if (mg_result.find("ERROR") != std::string::npos) {
    show_results(mg_result, kShowResult);
    return;
  }
  if (std::isnan(engine.x1.numerator) && std::isnan(engine.x1.denominator)) {
    std::string steps = std::move(mg_result);
    mg_result = m_original_equations;
    mg_result += m_solution;
    mg_result += "<br><br>";
    mg_result += ml_font2;
    mg_result += message(mg_language, kSolutionHeadingRow);
    mg_result += "<br>";
    mg_result += steps;
    mg_result += ml_font2e;
    show_results(mg_result, kShowResult);
    return;
  }

  // Back-substitution: w's value put into v's expression, when the expression holds w.
  const std::string bare_expression = remove_tags(m_expression);
  if (bare_expression.find_first_of("xy") != std::string::npos) {
    std::string value = "(";  // appended piece by piece: g++ 12 warns falsely on "(" + text
    value += display_value1(engine.x1, 0, true, true, 0, false, "", false, format);
    value += ")";
    std::string substituted = replace_all(m_equation, {{w, value}}, letter_case::exact);
    mg_result += "<br>" + v + " = " + m_expression + "<br>" + v + " = " + substituted;
    m_expression = std::move(substituted);
  }
  mg_result += "<br>";

  // Second engine call: v's expression evaluated.
  engine.mg_text = remove_tags(m_expression);
  engine.m_result_old.clear();
  engine.m_result_new = engine.mg_text;
  engine.m_equation1 = engine.mg_text;
  engine.m_show_variable = true;
  engine.m_variable = v;
  engine.calculate_expression(true, mg_result, mg_language);
  if (mg_result.find("ERROR") != std::string::npos) {
    show_results(mg_result, kShowResult);
    return;
  }

  // v's value as a fraction, a mixed number and a decimal; the tail goes on the engine's
  // last line, and v's answer line before w's.
  const fraction& x2 = engine.x2;
  if (x2.is_valid()) {
    const std::string as_fraction = display_value1(x2, 0, true, true, 0, false, "", false, format);
    const std::string as_mixed = display_value1(x2, 0, true, true, 0, true, "", false, format);
    const std::string as_decimal = display_value1(x2, 0, true, true, 0, true, "", true, format);
    std::string tail;
    if (as_mixed != as_fraction) tail += " = " + as_mixed;
    if (as_decimal != as_mixed) tail += "   (" + v + " = " + as_decimal + ")";
    if (!tail.empty()) {
      if (mg_result.ends_with("<br>")) mg_result.resize(mg_result.size() - 4);
      mg_result += tail + "<br>";
    }
    m_solution = v + " = " + as_fraction + tail + "<br>" + m_solution;
  }
  compose_and_record(true);
}

}  // namespace trivelda
