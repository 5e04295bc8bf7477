// The one-variable solver: the last steps of a·u + b = c·u + d as a pupil writes them, and the
// value as a fraction, reduced, as a mixed number and as a decimal.
#include <array>
#include <string>

#include "core/decimal_text.h"
#include "solution/solve_messages.h"
#include "solution/term_pieces.h"
#include "solver/expression_engine.h"

namespace trivelda {
namespace {

line term(const fraction& value, int power, bool first, bool empty_side,
          std::string_view variable) {
  return term_pieces(
      value, {.power = power, .first = first, .empty_side = empty_side, .variable = variable});
}

// a·u + b = c·u + d as a line: "3x + 2 = 12"; a side without terms is "0".
line equation_line(const std::array<fraction, 4>& t, std::string_view variable) {
  line written = term(t[0], 1, true, false, variable);
  append(written, term(t[1], 0, false, t[0].numerator == 0, variable));
  written.push_back(op_piece(" = "));
  append(written, term(t[2], 1, true, false, variable));
  append(written, term(t[3], 0, false, t[2].numerator == 0, variable));
  single_blanks(written);
  return written;
}

// "   (u ≈ 0.4285714)", "   (u = 0.75)"
line decimal_value(std::string_view u, const fraction& value) {
  line written{text_piece("   (" + std::string(u))};
  append_decimal_form(written, value);
  written.push_back(text_piece(")"));
  return written;
}

}  // namespace

int expression_engine::line_exact(fraction a, fraction b, fraction c, fraction d,
                                  step_lines& mg_result) {
  x1 = fraction{};
  const std::string& u = m_variable;
  step_lines lines;
  // Every failure here is a value beyond the range of the arithmetic. It leaves no value in
  // x1, so that no caller goes on with 0 as the solution.
  auto fail = [&](bool replace_all) {
    if (replace_all)
      mg_result.clear();
    else
      mg_result.append(lines);
    fail_after_steps(kValueOutOfRange, mg_result);
    x1 = invalid_fraction();
    mg_result.trim();
    return 0;
  };
  // "(3,4) = 12" after the message of the least common multiple or greatest common divisor.
  auto explain = [&lines](message_id name, const line& listed, whole_number value) {
    lines.append(message_piece(name));
    lines.append_text("(");
    lines.append(listed);
    lines.append_text(") = ");
    lines.append(number_piece(whole_text(value)));
    lines.end_line();
  };
  // The next value of such a list.
  auto list = [](line& listed, whole_number value) {
    if (!listed.empty()) listed.push_back(separator_piece());
    listed.push_back(number_piece(whole_text(value)));
  };
  // "   | · 6" or "   | / 2" on the line it acts on: the line written last when it is that
  // line, else that line written again.
  auto operation = [&](const line& before, std::string_view sign, whole_number value) {
    step_lines& target = lines.empty() ? mg_result : lines;
    const std::vector<line>& written = target.lines();
    const bool on_last = written.size() >= 2 && written.back().empty() &&
                         meaning_of(written[written.size() - 2]) == meaning_of(before);
    if (on_last) {
      target.reopen_last();
    } else {
      lines.append(before);
    }
    step_lines& into = on_last ? target : lines;
    into.append_text(sign);
    into.append(number_piece(whole_text(value)));
    into.end_line();
  };

  std::array<fraction, 4> t{a, b, c, d};
  int non_zero = 0;
  for (fraction& value : t) {
    // A denominator of 0 is no number: no path below may divide by it.
    if (!value.is_valid() || value.denominator == 0) return fail(true);
    if (value.denominator < 0) value = fraction{-value.numerator, -value.denominator};
    reduce(value);
    if (value.numerator != 0) ++non_zero;
  }

  // Clearing the denominators, unless the equation already reads a·u = d or b = c·u: with a
  // whole coefficient it is divided by the common factor, with a fraction it is divided by the
  // coefficient at once ("- 5/6 y = 0" gives "y = 0").
  line cleared_line;
  const bool left_only = t[1].numerator == 0 && t[2].numerator == 0;
  const bool right_only = t[0].numerator == 0 && t[3].numerator == 0;
  const bool whole_left = left_only && t[0].denominator == 1;
  const bool whole_right = right_only && t[2].denominator == 1;
  const bool divided_at_once = (left_only || right_only) && !whole_left && !whole_right;
  if (!whole_left && !whole_right && !divided_at_once) {
    whole_number common = 1;
    if (non_zero >= 2) {
      common = 0;
      for (const fraction& value : t) {
        if (value.numerator == 0) continue;
        common = least_common_multiple(common, value.denominator);
        if (common <= 0) return fail(true);
      }
    }
    if (common > 1) {
      // The explanation line only when at least two different denominators meet.
      int changes = 0;
      line listed;
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].numerator == 0 || t[i].denominator == 1) continue;
        if (i == 0 || t[i].denominator != t[i - 1].denominator) ++changes;
        list(listed, t[i].denominator);
      }
      if (changes >= 2) explain(message_id::least_common_multiple, listed, common);
      operation(m_equation1, "   | · ", common);
      for (fraction& value : t) {
        value = multiplication(value, fraction{common, 1}, true);
        if (!value.is_valid()) return fail(false);
      }
      cleared_line = equation_line(t, u);
      lines.append(cleared_line);
      lines.end_line();
    }
  }

  // Dividing by the common factor of the numerators.
  whole_number factor = 1;
  if (non_zero >= 2 && !divided_at_once) {
    factor = 0;
    for (const fraction& value : t) {
      if (value.numerator != 0) factor = cancelling_divisor(factor, value.numerator);
    }
  }
  if (factor > 1) {
    auto magnitude = [&t](std::size_t i) { return magnitude_of(t[i].numerator); };
    const bool all_equal = magnitude(0) == magnitude(1) && magnitude(1) == magnitude(2) &&
                           magnitude(2) == magnitude(3);
    if (!all_equal) {
      int changes = 0;
      line listed;
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].numerator == 0) continue;
        if (i == 0 || magnitude(i) != magnitude(i - 1)) ++changes;
        if (magnitude(i) == 1) continue;
        list(listed, magnitude(i));
      }
      if (changes >= 2) explain(message_id::greatest_common_divisor, listed, factor);
    }
    operation(cleared_line.empty() ? m_equation1 : cleared_line, "   | / ", factor);
    for (fraction& value : t) {
      value = division(value, fraction{factor, 1}, true);
      if (!value.is_valid()) return fail(false);
    }
    lines.append(equation_line(t, u));
    lines.end_line();
  }

  // Moving the variable to the left and the constants to the right.
  const bool separated =
      (t[0].numerator == 0 && t[3].numerator == 0) || (t[1].numerator == 0 && t[2].numerator == 0);
  const fraction coefficient = subtraction(t[0], t[2], true);
  const fraction constant = subtraction(t[3], t[1], true);
  if (!coefficient.is_valid() || !constant.is_valid()) return fail(false);
  if (!separated) {
    lines.append(term(coefficient, 1, true, true, u));
    lines.append(op_piece(" = "));
    lines.append(term(constant, 0, true, true, u));
    lines.end_line();
  }

  if (coefficient.numerator == 0) {
    if (constant.numerator == 0) {
      // Every value solves it.
      mg_result.append(lines);
      mg_result.append(m_solution);
      mg_result.trim();
      return -1;
    }
    x1 = invalid_fraction();
    m_solution.push_back(message_piece(message_id::no_solutions));
    mg_result.append(lines);
    mg_result.append(m_solution);
    mg_result.trim();
    return 0;
  }

  const piece equals = op_piece(" = ");
  if (coefficient.numerator == 1 && coefficient.denominator == 1) {
    x1 = constant;
    m_solution.push_back(text_piece(u));
    m_solution.push_back(equals);
    append(m_solution, term(constant, 0, true, true, ""));
    if (constant.denominator > 1) append(m_solution, decimal_value(u, constant));
    mg_result.append(lines);
    mg_result.trim();
    return 1;
  }

  // The quotient as it comes, then reduced, as a mixed number and rounded.
  fraction value = division(constant, coefficient, false);
  if (!value.is_valid()) return fail(false);
  line answer = text_line(u);
  answer.push_back(equals);
  append(answer, term(value, 0, true, true, ""));
  const whole_number unreduced = value.numerator;
  reduce(value);
  const line reduced_text = term(value, 0, true, true, "");
  if (value.numerator != unreduced) {
    answer.push_back(equals);
    append(answer, reduced_text);
  }
  line tail;
  const whole_number magnitude = magnitude_of(value.numerator);
  const whole_number remainder = magnitude % value.denominator;
  if (magnitude > value.denominator && remainder != 0) {
    tail.push_back(equals);
    if (value.numerator < 0) tail.push_back(text_piece("- "));
    tail.push_back(mixed_piece(whole_text(magnitude / value.denominator),
                               {number_piece(whole_text(remainder))},
                               {number_piece(whole_text(value.denominator))}));
  }
  if (value.denominator > 1) append(tail, decimal_value(u, value));
  x1 = value;
  append(m_solution, text_line(u));
  m_solution.push_back(equals);
  append(m_solution, reduced_text);
  append(m_solution, tail);
  mg_result.append(lines);
  mg_result.append(answer);
  mg_result.append(tail);
  mg_result.trim();
  return 1;
}

}  // namespace trivelda
