// The one-variable solver: the last steps of a·u + b = c·u + d as a pupil writes them, and the
// value as a fraction, reduced, as a mixed number and rounded to seven places.
#include <array>
#include <cmath>
#include <string>

#include "core/decimal_text.h"
#include "i18n/message_table.h"
#include "render/markup_text.h"
#include "render/result_format.h"
#include "solver/expression_engine.h"
#include "solver/one_variable_solver.h"
#include "solver/solve_messages.h"
#include "solver/working_text.h"

namespace trivelda {
namespace {

constexpr int kNoSolutionsRow = 13;
constexpr int kGcdRow = 23;
constexpr int kLcmRow = 24;

std::string term(const fraction& value, int power, bool first, bool empty_side,
                 std::string_view variable, int format) {
  return display_value1(value, power, first, empty_side, 0, false, variable, false, format);
}

// a·u + b = c·u + d as a line: "3x + 2 = 12"; a side without terms is "0".
std::string equation_line(const std::array<fraction, 4>& t, std::string_view variable, int format) {
  std::string line = term(t[0], 1, true, false, variable, format);
  line += term(t[1], 0, false, t[0].numerator == 0, variable, format);
  line += " = ";
  line += term(t[2], 1, true, false, variable, format);
  line += term(t[3], 0, false, t[2].numerator == 0, variable, format);
  return single_blanks(line);
}

// The value rounded half up to seven decimal places, as a plain number text.
std::string seven_places(const fraction& value) {
  return number_text(round_half_up(value.numerator / value.denominator * mg_round) / mg_round);
}

bool in_range(const fraction& value) {
  return std::fabs(value.numerator) <= mg_nMax && value.denominator > 0 &&
         value.denominator <= mg_nMax;
}

}  // namespace

void prepare_results(std::string& text) {
  text = trim_lines(drop_space_after_breaks(text));
}

int expression_engine::line_exact(fraction a, fraction b, fraction c, fraction d,
                                  std::string& mg_result, int language) {
  x1 = fraction{};
  const std::string_view incorrect = message(language, kIncorrectCoefficientsRow);
  const std::string& u = m_variable;
  const int format = mg_resFormat;
  std::string lines;
  // A failure leaves no value in x1, so that no caller goes on with 0 as the solution.
  auto fail = [&](bool replace_all) {
    if (replace_all) {
      mg_result = incorrect;
    } else {
      mg_result += lines;
      mg_result += incorrect;
    }
    x1 = invalid_fraction();
    prepare_results(mg_result);
    return 0;
  };

  std::array<fraction, 4> t{a, b, c, d};
  int non_zero = 0;
  for (fraction& value : t) {
    if (!value.is_valid() || !in_range(value)) return fail(true);
    reduce(value);
    if (value.numerator != 0) ++non_zero;
  }

  // Clearing the denominators, unless the equation already reads a·u = d or b = c·u with a
  // whole coefficient.
  std::string cleared_line;
  const bool whole_left = t[0].denominator == 1 && t[1].numerator == 0 && t[2].numerator == 0;
  const bool whole_right = t[2].denominator == 1 && t[0].numerator == 0 && t[3].numerator == 0;
  if (!whole_left && !whole_right) {
    double common = 1;
    if (non_zero >= 2) {
      common = 0;
      for (const fraction& value : t) {
        if (value.numerator == 0) continue;
        common = NOK2(common, value.denominator);
        if (!(common > 0 && common <= mg_nMax)) return fail(true);
      }
    }
    if (common > 1) {
      // The explanation line only when at least two different denominators meet.
      int changes = 0;
      std::string listed;
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].numerator == 0 || t[i].denominator == 1) continue;
        if (i == 0 || t[i].denominator != t[i - 1].denominator) ++changes;
        if (!listed.empty()) listed += ',';
        listed += number_text(t[i].denominator);
      }
      if (changes >= 2) {
        lines += message(language, kLcmRow);
        lines += "(" + listed + ") = " + number_text(common) + "<br>";
      }
      lines += m_equation1 + "   | * " + number_text(common) + "<br>";
      for (fraction& value : t) {
        value = multiplication(value, fraction{common, 1}, true);
        if (!value.is_valid()) return fail(false);
      }
      cleared_line = equation_line(t, u, format);
      lines += cleared_line + "<br>";
    }
  }

  // Dividing by the common factor of the numerators.
  double factor = 1;
  if (non_zero >= 2) {
    factor = 0;
    for (const fraction& value : t) {
      if (value.numerator != 0) factor = NOD(factor, std::fabs(value.numerator));
    }
  }
  if (!(factor > 0 && factor <= mg_nMax)) return fail(true);
  if (factor > 1) {
    auto magnitude = [&t](std::size_t i) { return std::fabs(t[i].numerator); };
    const bool all_equal = magnitude(0) == magnitude(1) && magnitude(1) == magnitude(2) &&
                           magnitude(2) == magnitude(3);
    if (!all_equal) {
      int changes = 0;
      std::string listed;
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].numerator == 0) continue;
        if (i == 0 || magnitude(i) != magnitude(i - 1)) ++changes;
        if (magnitude(i) == 1) continue;
        if (!listed.empty()) listed += ',';
        listed += number_text(magnitude(i));
      }
      if (changes >= 2) {
        lines += message(language, kGcdRow);
        lines += "(" + listed + ") = " + number_text(factor) + "<br>";
      }
    }
    lines += (cleared_line.empty() ? m_equation1 : cleared_line) + "   | ÷ " + number_text(factor) +
             "<br>";
    for (fraction& value : t) {
      value = division(value, fraction{factor, 1}, true);
      if (!value.is_valid()) return fail(false);
    }
    lines += equation_line(t, u, format) + "<br>";
  }

  // Moving the variable to the left and the constants to the right.
  const bool separated =
      (t[0].numerator == 0 && t[3].numerator == 0) || (t[1].numerator == 0 && t[2].numerator == 0);
  const fraction coefficient = subtraction(t[0], t[2], true);
  const fraction constant = subtraction(t[3], t[1], true);
  if (!coefficient.is_valid() || !constant.is_valid()) return fail(false);
  if (!separated) {
    lines += term(coefficient, 1, true, true, u, format) + " = " +
             term(constant, 0, true, true, u, format) + "<br>";
  }

  if (coefficient.numerator == 0) {
    if (constant.numerator == 0) {
      // Every value solves it.
      mg_result += lines;
      mg_result += m_solution;
      prepare_results(mg_result);
      return -1;
    }
    x1 = invalid_fraction();
    m_solution += message(language, kNoSolutionsRow);
    mg_result += lines;
    mg_result += m_solution;
    prepare_results(mg_result);
    return 0;
  }

  const std::string_view answer_open = res_format(kTermOpen, format);
  const std::string_view answer_close = res_format(kTermClose, format);
  if (coefficient.numerator == 1 && coefficient.denominator == 1) {
    x1 = constant;
    m_solution += answer_open;
    m_solution += u + " = " + term(constant, 0, true, true, "", format);
    if (constant.denominator > 1) m_solution += "   (" + u + " = " + seven_places(constant) + ")";
    m_solution += answer_close;
    mg_result += lines;
    prepare_results(mg_result);
    return 1;
  }

  // The quotient as it comes, then reduced, as a mixed number and rounded.
  fraction value = division(constant, coefficient, false);
  if (!value.is_valid()) return fail(false);
  std::string answer = u + " = " + term(value, 0, true, true, "", format);
  const double unreduced = value.numerator;
  reduce(value);
  const std::string reduced_text = term(value, 0, true, true, "", format);
  if (value.numerator != unreduced) answer += " = " + reduced_text;
  std::string tail;
  const double magnitude = std::fabs(value.numerator);
  const double remainder = std::fmod(magnitude, value.denominator);
  if (magnitude > value.denominator && remainder != 0) {
    tail += " = ";
    if (value.numerator < 0) tail += "- ";
    tail += whole_part_block(number_text((magnitude - remainder) / value.denominator), format);
    tail += fraction_block(number_text(remainder), number_text(value.denominator), format);
  }
  if (value.denominator > 1) tail += "   (" + u + " = " + seven_places(value) + ")";
  x1 = value;
  m_solution += u + " = " + reduced_text + tail;
  mg_result += lines;
  mg_result += answer_open;
  mg_result += answer + tail;
  mg_result += answer_close;
  prepare_results(mg_result);
  return 1;
}

}  // namespace trivelda
