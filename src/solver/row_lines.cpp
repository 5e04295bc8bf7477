// The rows of the elimination steps as they are written.
#include "solver/row_lines.h"

#include <cmath>
#include <string>

#include "render/result_format.h"

namespace trivelda {
namespace {

constexpr std::array<std::string_view, kMaxEquations> kVariables{"x", "y", "z"};

bool is_one(const fraction& value) {
  return value.numerator == 1 && value.denominator == 1;
}

}  // namespace

line equation_number(int r) {
  std::string number(1, '(');  // appended piece by piece: g++ 12 warns falsely on "(" + text
  number += std::to_string(r + 1);
  number += ')';
  return text_line(number);
}

line row_line(const exact_row& row, int n) {
  line written;
  for (int c = 0; c < n; ++c) {
    display_value1(written, row[c],
                   {.power = 1, .first = written.empty(), .variable = kVariables[c]});
  }
  if (written.empty()) written.push_back(number_piece("0"));
  written.push_back(op_piece(" = "));
  display_value1(written, row[n], {.first = true, .empty_side = true});
  single_blanks(written);
  return written;
}

line combination(int target, int pivot, const fraction& factor) {
  line written = equation_number(target);
  written.push_back(op_piece(factor.numerator < 0 ? " + " : " - "));
  const fraction magnitude{magnitude_of(factor.numerator), factor.denominator};
  if (!is_one(magnitude)) {
    display_value1(written, magnitude, {.first = true, .empty_side = true});
    written.push_back(text_piece("·"));
  }
  append(written, equation_number(pivot));
  return written;
}

bool subtract_multiple(exact_row& target, const exact_row& pivot, fraction factor) {
  for (std::size_t c = 0; c < target.size(); ++c) {
    target[c] = subtraction(target[c], multiplication(factor, pivot[c], true), true);
    if (!target[c].is_valid()) return false;
  }
  return true;
}

line combination_step(int target, int pivot, const fraction& factor, const exact_row& row, int n) {
  line step = combination(target, pivot, factor);
  step.push_back(text_piece(":   "));
  append(step, row_line(row, n));
  return step;
}

line multiplied(int r, const fraction& factor) {
  line written = equation_number(r);
  written.push_back(op_piece(" · "));
  const bool negative = factor.numerator < 0;
  if (negative) written.push_back(text_piece("("));
  display_value1(written, factor, {.first = true, .empty_side = true});
  if (negative) written.push_back(text_piece(")"));
  return written;
}

line numbered(int r, const line& equation) {
  line written = equation_number(r);
  written.push_back(text_piece(" "));
  append(written, equation);
  return written;
}

}  // namespace trivelda
