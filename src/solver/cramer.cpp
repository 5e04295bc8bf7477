// Cramer's rule: the determinant of the normalised system and of each variable, each written
// as its expansion and its value, then every variable as a quotient of two determinants, a
// reduced fraction, a mixed number and a decimal.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/decimal_text.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "solution/term_pieces.h"
#include "solver/system_solver.h"

namespace trivelda {
namespace {

constexpr std::string_view kDeterminantSymbol = "∆";  // the increment sign, not a Greek delta

struct cell {
  int row;
  int column;
};

// The products of a determinant's expansion in the order they are written, each its factors
// in order; the first half of the products is added, the second half subtracted.
struct expansion {
  int factor_count;
  int product_count;
  std::array<std::array<cell, 3>, 6> products;
};

// Each cell is (row, column); a, b, c are the columns of x, y, z and the digit is the row.
constexpr expansion kTwoRows{2,
                             2,
                             {{
                                 {{{0, 0}, {1, 1}}},  // a1 b2
                                 {{{0, 1}, {1, 0}}},  // b1 a2
                             }}};

// The rule of Sarrus.
constexpr expansion kThreeRows{3,
                               6,
                               {{
                                   {{{0, 0}, {1, 1}, {2, 2}}},  // a1 b2 c3
                                   {{{1, 0}, {2, 1}, {0, 2}}},  // a2 b3 c1
                                   {{{0, 1}, {1, 2}, {2, 0}}},  // b1 c2 a3
                                   {{{0, 2}, {1, 1}, {2, 0}}},  // c1 b2 a3
                                   {{{0, 1}, {1, 0}, {2, 2}}},  // b1 a2 c3
                                   {{{1, 2}, {2, 1}, {0, 0}}},  // c2 b3 a1
                               }}};

struct determinant {
  step_lines lines;  // the expansion line and the value line, each followed by a break
  whole_number value = 0;
};

// Determinant `k` of the normalised system: 0 for the system's own, k for variable k (its
// column replaced by the right-hand sides). Every product and partial sum is exact; nullopt
// when one of them leaves the range.
std::optional<determinant> expand(const std::array<std::array<fraction, 4>, 3>& entries, int n,
                                  int k, const line& symbol) {
  const expansion& terms = n == 2 ? kTwoRows : kThreeRows;

  determinant result;
  line expansion_line = symbol;
  expansion_line.push_back(op_piece(" = "));
  line value_line = k == 0 ? text_line(kDeterminantSymbol) : symbol;
  value_line.push_back(op_piece(" = "));
  whole_number sum = 0;
  for (int p = 0; p < terms.product_count; ++p) {
    const bool subtracted = p >= terms.product_count / 2;
    if (p > 0) expansion_line.push_back(op_piece(subtracted ? " - " : " + "));
    std::optional<whole_number> product = 1;
    for (int f = 0; f < terms.factor_count; ++f) {
      const cell& at = terms.products[p][f];
      const int column = at.column == k - 1 ? n : at.column;
      const fraction& value = entries[at.row][column];
      if (f > 0) expansion_line.push_back(op_piece(" · "));
      const std::size_t factor_from = expansion_line.size();
      term_pieces(expansion_line, value,
                  {.first = true,
                   .empty_side = true,
                   .paren = parenthesis::around_negative,
                   .mixed = true,
                   .as_decimal = true});
      // The right-hand sides that stand in the variable's column are the changed terms.
      if (column != at.column) mark(expansion_line, factor_from, expansion_line.size());
      if (!value.is_valid() || value.denominator != 1) return std::nullopt;
      if (product) product = checked_product(*product, value.numerator);
    }
    if (!product) return std::nullopt;
    const whole_number signed_value = subtracted ? -*product : *product;
    const std::optional<whole_number> partial = checked_sum(sum, signed_value);
    if (!partial) return std::nullopt;
    sum = *partial;
    // Each sign stands between blanks, the first one too: "∆ =  - 2 - 3".
    if (signed_value < 0) {
      value_line.push_back(op_piece(" - "));
    } else if (p > 0) {
      value_line.push_back(op_piece(" + "));
    }
    value_line.push_back(number_piece(whole_text(magnitude_of(signed_value))));
  }
  value_line.push_back(op_piece(" = "));
  value_line.push_back(number_piece(whole_text(sum)));
  result.lines.append(std::move(expansion_line));
  result.lines.end_line();
  result.lines.append(std::move(value_line));
  result.lines.end_line();
  result.value = sum;
  return result;
}

line as_fraction(const fraction& value) {
  return term_pieces(value, {.first = true, .empty_side = true});
}

}  // namespace

line system_solver::value_line(std::string_view letter, const fraction& x) {
  const piece equals = op_piece(" = ");
  line written = text_line(letter);
  written.push_back(equals);
  append(written, as_fraction(x));
  if (magnitude_of(x.numerator) > x.denominator && x.denominator != 1) {
    written.push_back(equals);
    term_pieces(written, x, {.first = true, .empty_side = true, .mixed = true});
  }
  if (x.denominator != 1 && x.numerator != 0) append_decimal_form(written, x);
  return written;
}

line system_solver::determinant_symbol(std::string_view index) const {
  line symbol = text_line(kDeterminantSymbol);
  symbol.push_back(subscript_piece(index));
  return symbol;
}

void system_solver::solve_equation() {
  if (!run_shared_steps()) return;
  const int n = mg_sys_num;

  std::optional<determinant> system = expand(ma_Fractions, n, 0, determinant_symbol(""));
  if (!system) {
    end_with_message(message_id::value_out_of_range);
    return;
  }
  mg_result.end_line();
  begin_block({.reason = step_reason::determinant, .value = fraction{system->value, 1}});
  mg_result.append(std::move(system->lines));
  if (system->value == 0) {
    solve_singular();
    return;
  }
  mg_result.end_line();

  for (int k = 1; k <= n; ++k) {
    const std::string index = std::to_string(k);
    std::optional<determinant> variable = expand(ma_Fractions, n, k, determinant_symbol(index));
    if (!variable) {
      end_with_message(message_id::value_out_of_range);
      return;
    }
    begin_block({.reason = step_reason::variable_determinant,
                 .unknown = k - 1,
                 .value = fraction{variable->value, 1}});
    mg_result.append(std::move(variable->lines));
    mg_result.end_line();
    ma_x[k - 1] = fraction{variable->value, system->value};
  }

  // Each answer line shows the quotient of the determinants with its sign in front, "- 22/14",
  // or none where both are negative (their signs cancel, as a pupil writes "22/14" for
  // -22/-14), then reduced, as a mixed number and as a decimal, each form only where it
  // differs.
  step_lines& answers = m_out.answer;
  for (int k = 1; k <= n; ++k) {
    fraction& x = ma_x[k - 1];
    const std::string_view letter = mga_variables[k - 1];
    const std::string index = std::to_string(k);
    const piece equals = op_piece(" = ");
    line answer = text_line(letter);
    answer.push_back(equals);
    answer.push_back(fraction_piece(determinant_symbol(index), text_line(kDeterminantSymbol)));
    if (x.denominator < 0) x = fraction{-x.numerator, -x.denominator};
    // The last form written is the end of the line, from `last_form` on.
    std::size_t last_form = 0;
    auto add_form = [&](line&& form) {
      answer.push_back(equals);
      last_form = answer.size();
      append(answer, std::move(form));
    };
    add_form(as_fraction(x));
    fraction lowest = x;
    reduce(lowest);
    if (lowest.numerator != x.numerator) {
      x = lowest;
      add_form(as_fraction(x));
    }
    if (magnitude_of(x.numerator) > x.denominator && x.denominator != 1)
      add_form(term_pieces(x, {.first = true, .empty_side = true, .mixed = true}));
    if (x.denominator != 1 && x.numerator != 0) {
      append_decimal_form(answer, x);
    } else if (x.denominator == 1 || x.numerator == 0) {
      // A whole value is said once: "0/-2 = 0", "-3/1 = - 3", not "= 0 = 0".
      line whole = as_fraction(x);
      if (!std::equal(whole.begin(), whole.end(),
                      answer.begin() + static_cast<std::ptrdiff_t>(last_form), answer.end()))
        add_form(std::move(whole));
    }
    begin_block({.reason = step_reason::cramer_quotient, .unknown = k - 1, .value = x});
    mg_result.append(std::move(answer));
    mg_result.end_line();
    mg_result.end_line();
    answers.append(value_line(letter, x));
    answers.end_line();
    m_out.values[k - 1] = x;
  }
  finish_solved(false);
}

}  // namespace trivelda
