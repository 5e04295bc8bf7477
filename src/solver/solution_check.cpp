// The check of a solution: the values (or the general solution) put back into every entered
// equation, its left side worked out exactly to one value beside the right side as entered,
// and a tick where they agree. It is computed from the entries alone, apart from the steps.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "i18n/message_id.h"
#include "solution/term_pieces.h"
#include "solver/affine_terms.h"
#include "solver/system_solver.h"

namespace trivelda {
namespace {

constexpr std::string_view kTick = " ✓";

bool is_zero(const fraction& value) {
  return value.numerator == 0;
}

}  // namespace

// "2.8 · 37/6 + (- 44/3) = 259/15 - 44/3 = 13/5 = 2 3/5 ✓" for each entered equation, under
// the heading of the check.
void system_solver::write_check(const std::array<affine_value, kMaxEquations>& values,
                                int parameters) {
  const int n = mg_sys_num;
  step_lines check;
  step_blocks blocks;  // joined to the solution's only once the whole check is written
  auto begin_check_block = [&](step_block block) {
    block.section = step_section::check;
    block.first_line = static_cast<int>(check.lines().size()) - 1;
    blocks.push_back(block);
  };
  begin_check_block({.reason = step_reason::check_heading});
  check.append(message_piece(message_id::check_heading));
  check.end_line();
  for (int r = 0; r < n; ++r) {
    begin_check_block({.reason = step_reason::check_equation, .equation = r});
    const auto& texts = m_input.entries[r];
    auto as_decimal = [&](int column) { return texts[column].find('/') == std::string::npos; };
    line put_in;    // the values put in for the unknowns
    line products;  // every product worked out
    std::optional<affine_value> left = affine_value{};
    for (int c = 0; c < n; ++c) {
      const fraction& coefficient = m_entered[r][c];
      if (is_zero(coefficient)) continue;
      // The coefficient as the equation shows it, its sign in front of the product.
      append_product(put_in, coefficient, values[c], parameters, put_in.empty(), as_decimal(c));

      const std::optional<affine_value> product = scaled(values[c], coefficient);
      if (!product) return;
      append(products, value_terms(*product, parameters, products.empty()));
      left = sum(*left, *product);
      if (!left) return;
    }
    if (put_in.empty()) put_in.push_back(number_piece("0"));
    if (products.empty()) products.push_back(number_piece("0"));

    // Each form only where it differs from the one before it, the end of the line from
    // `last` on.
    line written = std::move(put_in);
    std::size_t last = 0;
    auto add_form = [&](line&& form) {
      if (std::equal(form.begin(), form.end(), written.begin() + static_cast<std::ptrdiff_t>(last),
                     written.end()))
        return;
      written.push_back(op_piece(" = "));
      last = written.size();
      append(written, std::move(form));
    };
    add_form(std::move(products));
    add_form(value_terms(*left, parameters, true));
    const fraction right = m_entered[r][n];
    bool holds = is_zero(subtraction(left->constant, right, true));
    for (int p = 0; p < parameters; ++p) holds = holds && is_zero(left->coefficients[p]);
    line right_side = term_pieces(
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
      written.push_back(message_piece(message_id::check_failed));
      m_out.check_failed = true;
    }
    single_blanks(written);
    check.append(std::move(written));
    check.end_line();
  }
  m_out.check = std::move(check);
  m_out.blocks.insert(m_out.blocks.end(), blocks.begin(), blocks.end());
}

void system_solver::write_check_of_values() {
  std::array<affine_value, kMaxEquations> values{};
  for (int c = 0; c < mg_sys_num; ++c) values[c].constant = m_out.values[c];
  write_check(values, 0);
}

}  // namespace trivelda
