// The check of a solution: the values (or the general solution) put back into every entered
// equation, its left side worked out exactly to one value beside the right side as entered,
// and a tick where they agree. It is computed from the entries alone, apart from the steps.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "render/piece_html.h"
#include "render/result_format.h"
#include "solver/solve_messages.h"
#include "solver/system_solver.h"

namespace trivelda {
namespace {

constexpr std::string_view kTick = " ✓";

bool is_zero(const fraction& value) {
  return value.numerator == 0;
}

// --- Values in the parameters: constant + Σ coefficient · parameter ---

std::optional<affine_value> scaled(const affine_value& value, const fraction& factor) {
  affine_value out;
  out.constant = multiplication(value.constant, factor, true);
  if (!out.constant.is_valid()) return std::nullopt;
  for (std::size_t p = 0; p < out.coefficients.size(); ++p) {
    out.coefficients[p] = multiplication(value.coefficients[p], factor, true);
    if (!out.coefficients[p].is_valid()) return std::nullopt;
  }
  return out;
}

std::optional<affine_value> sum(const affine_value& a, const affine_value& b) {
  affine_value out;
  out.constant = summa(a.constant, b.constant, true);
  if (!out.constant.is_valid()) return std::nullopt;
  for (std::size_t p = 0; p < out.coefficients.size(); ++p) {
    out.coefficients[p] = summa(a.coefficients[p], b.coefficients[p], true);
    if (!out.coefficients[p].is_valid()) return std::nullopt;
  }
  return out;
}

// The terms of a value: "5/3 - 2/3 t", "- 44/3", "0"; `first` when it leads its side, and
// " + 0" when a zero follows other terms.
line value_terms(const affine_value& value, int parameters, bool first) {
  line out = display_value1(value.constant, {.first = first});
  for (int p = 0; p < parameters; ++p) {
    display_value1(out, value.coefficients[p],
                   {.power = 1, .first = first && out.empty(), .variable = kParameterNames[p]});
  }
  if (out.empty()) {
    if (!first) out.push_back(op_piece(" + "));
    out.push_back(number_piece("0"));
  }
  return out;
}

int term_count(const affine_value& value, int parameters) {
  int count = is_zero(value.constant) ? 0 : 1;
  for (int p = 0; p < parameters; ++p) count += is_zero(value.coefficients[p]) ? 0 : 1;
  return count;
}

}  // namespace

// "2.8 · 37/6 + (- 44/3) = 259/15 - 44/3 = 13/5 = 2 3/5 ✓" for each entered equation, under
// the heading of the check.
void system_solver::write_check(const std::array<affine_value, kMaxEquations>& values,
                                int parameters) {
  const int n = mg_sys_num;
  step_lines check;
  check.append(message_piece(kCheckHeadingRow));
  check.end_line();
  for (int r = 0; r < n; ++r) {
    const auto& texts = m_input.entries[r];
    auto as_decimal = [&](int column) { return texts[column].find('/') == std::string::npos; };
    line put_in;    // the values put in for the unknowns
    line products;  // every product worked out
    std::optional<affine_value> left = affine_value{};
    for (int c = 0; c < n; ++c) {
      const fraction& coefficient = m_entered[r][c];
      if (is_zero(coefficient)) continue;
      const bool first = put_in.empty();
      // The coefficient as the equation shows it, its sign in front of the product.
      const fraction magnitude{magnitude_of(coefficient.numerator), coefficient.denominator};
      const bool negative = coefficient.numerator < 0;
      if (negative) put_in.push_back(first ? text_piece("- ") : op_piece(" - "));
      if (!negative && !first) put_in.push_back(op_piece(" + "));
      if (!(magnitude.numerator == magnitude.denominator)) {
        display_value1(put_in, magnitude,
                       {.first = true, .mixed = true, .as_decimal = as_decimal(c)});
        put_in.push_back(op_piece(" · "));
      }
      // The value in brackets where it has a sign or more than one term.
      line terms = value_terms(values[c], parameters, true);
      const int count = term_count(values[c], parameters);
      const bool bracketed = count > 1 || (count == 1 && terms.front().text == "- ");
      if (bracketed) put_in.push_back(text_piece("("));
      append(put_in, std::move(terms));
      if (bracketed) put_in.push_back(text_piece(")"));

      const std::optional<affine_value> product = scaled(values[c], coefficient);
      if (!product) return;
      append(products, value_terms(*product, parameters, products.empty()));
      left = sum(*left, *product);
      if (!left) return;
    }
    if (put_in.empty()) put_in.push_back(number_piece("0"));
    if (products.empty()) products.push_back(number_piece("0"));

    // Each form only where it differs from the one before it.
    std::string last = line_html(put_in, m_input.format, m_input.language);
    line written = std::move(put_in);
    auto add_form = [&](line&& form) {
      std::string markup = line_html(form, m_input.format, m_input.language);
      if (markup == last) return;
      written.push_back(op_piece(" = "));
      append(written, std::move(form));
      last = std::move(markup);
    };
    add_form(std::move(products));
    add_form(value_terms(*left, parameters, true));
    const fraction right = m_entered[r][n];
    bool holds = is_zero(subtraction(left->constant, right, true));
    for (int p = 0; p < parameters; ++p) holds = holds && is_zero(left->coefficients[p]);
    line right_side = display_value1(
        right, {.first = true, .empty_side = true, .mixed = true, .as_decimal = as_decimal(n)});
    if (holds) {
      // Every line is an equation, "0 = 0 ✓", even where the left side is the right one as
      // it stands.
      if (std::none_of(written.begin(), written.end(), [](const piece& p) {
            return p.kind == piece_kind::op && p.text == " = ";
          })) {
        written.push_back(op_piece(" = "));
        append(written, std::move(right_side));
      } else {
        add_form(std::move(right_side));
      }
      written.push_back(text_piece(kTick));
    } else {
      written.push_back(op_piece(" ≠ "));
      append(written, std::move(right_side));
      written.push_back(text_piece(" "));
      written.push_back(message_piece(kCheckFailedRow));
      m_out.check_failed = true;
    }
    single_blanks(written);
    check.append(std::move(written));
    check.end_line();
  }
  m_out.check = std::move(check);
}

void system_solver::write_check_of_values() {
  std::array<affine_value, kMaxEquations> values{};
  for (int c = 0; c < mg_sys_num; ++c) values[c].constant = m_out.values[c];
  write_check(values, 0);
}

}  // namespace trivelda
