// The arithmetic and the written terms of values in the parameters of a general solution.
#include "solver/affine_terms.h"

#include <utility>

#include "solution/term_pieces.h"

namespace trivelda {
namespace {

bool is_zero(const fraction& value) {
  return value.numerator == 0;
}

}  // namespace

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

line value_terms(const affine_value& value, int parameters, bool first) {
  line out = term_pieces(value.constant, {.first = first});
  for (int p = 0; p < parameters; ++p) {
    term_pieces(out, value.coefficients[p],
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

void append_product(line& out, const fraction& coefficient, const affine_value& value,
                    int parameters, bool first, bool as_decimal) {
  const fraction magnitude = magnitude_of(coefficient);
  const bool negative = coefficient.numerator < 0;
  if (negative) out.push_back(first ? text_piece("- ") : op_piece(" - "));
  if (!negative && !first) out.push_back(op_piece(" + "));
  if (!(magnitude.numerator == magnitude.denominator)) {
    term_pieces(out, magnitude, {.first = true, .mixed = true, .as_decimal = as_decimal});
    out.push_back(op_piece(" · "));
  }
  line terms = value_terms(value, parameters, true);
  const int count = term_count(value, parameters);
  const bool bracketed = count > 1 || (count == 1 && terms.front().text == "- ");
  if (bracketed) out.push_back(text_piece("("));
  append(out, std::move(terms));
  if (bracketed) out.push_back(text_piece(")"));
}

}  // namespace trivelda
