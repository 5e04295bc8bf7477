#include "algebra/standard_form.h"

#include <utility>

#include "algebra/linear_expansion.h"

namespace trivelda {
namespace {

bool is_kind(const expression& node, expression_kind kind) {
  return node.kind == kind && !node.bracketed;
}

// A term a pupil writes as it is: a number, an unknown, a number before an unknown ("2x",
// "2·x", "2/3x"), or one of these (but a number) over a number ("y/2", "3x/4").
bool is_plain_term(const expression& node) {
  if (node.bracketed) return false;
  const auto number_and_unknown = [](const expression& product) {
    return is_kind(product, expression_kind::product) && product.operands.size() == 2 &&
           is_kind(product.operands[0], expression_kind::number) &&
           is_kind(product.operands[1], expression_kind::unknown);
  };
  switch (node.kind) {
    case expression_kind::number:
    case expression_kind::unknown:
      return true;
    case expression_kind::product:
      return number_and_unknown(node);
    case expression_kind::quotient:
      return (is_kind(node.operands[0], expression_kind::unknown) ||
              number_and_unknown(node.operands[0])) &&
             is_kind(node.operands[1], expression_kind::number);
    case expression_kind::negation:
      return node.operands[0].kind != expression_kind::negation && is_plain_term(node.operands[0]);
    case expression_kind::sum:
      return false;
  }
  return false;
}

// A side that is a plain sum of terms needs no multiplying out.
bool is_plain_side(const expression& side) {
  if (!is_kind(side, expression_kind::sum)) return is_plain_term(side);
  for (const expression& operand : side.operands)
    if (!is_plain_term(operand)) return false;
  return true;
}

fraction negated(const fraction& value) {
  return subtraction(fraction{0, 1}, value, true);
}

bool is_zero_number(const linear_side& side) {
  return side.size() == 1 && side[0].unknown < 0 && side[0].coefficient.is_valid() &&
         side[0].coefficient.numerator == 0;
}

const linear_term kZero{{0, 1}, -1, false};

// Both sides times the least common multiple of the denominators of the terms written as
// fractions (a decimal stays a decimal); 1 when every such term is whole.
whole_number clearing_factor(const linear_side& left, const linear_side& right) {
  whole_number factor = 1;
  for (const linear_side* side : {&left, &right})
    for (const linear_term& term : *side)
      if (term.coefficient.is_valid() && !term.decimal && term.coefficient.denominator != 1)
        factor = least_common_multiple_of_positives(factor, term.coefficient.denominator);
  return factor;
}

void multiply(linear_side& side, const whole_number& factor) {
  for (linear_term& term : side)
    term.coefficient = multiplication(term.coefficient, fraction{factor, 1}, true);
}

bool needs_moving(const linear_side& left, const linear_side& right) {
  if (!is_zero_number(left))
    for (const linear_term& term : left)
      if (term.unknown < 0) return true;
  for (const linear_term& term : right)
    if (term.unknown >= 0) return true;
  return false;
}

// A side that is nothing but 0 takes the moved terms in place of its 0: "x + 3 = 0" becomes
// "x = −3", not "x = 0 − 3". The moved terms follow the ones that stay; the step counts them.
form_step move_terms(linear_side& left, linear_side& right) {
  if (is_zero_number(left)) left.clear();
  if (is_zero_number(right)) right.clear();
  linear_side unknowns, numbers;
  for (const linear_term& term : left)
    if (term.unknown >= 0) unknowns.push_back(term);
  const std::size_t stayed_left = unknowns.size();
  for (const linear_term& term : right)
    if (term.unknown >= 0)
      unknowns.push_back({negated(term.coefficient), term.unknown, term.decimal});
  for (const linear_term& term : right)
    if (term.unknown < 0) numbers.push_back(term);
  const std::size_t stayed_right = numbers.size();
  for (const linear_term& term : left)
    if (term.unknown < 0) numbers.push_back({negated(term.coefficient), -1, term.decimal});
  const std::size_t moved_to_left = unknowns.size() - stayed_left;
  const std::size_t moved_to_right = numbers.size() - stayed_right;
  left = unknowns.empty() ? linear_side{kZero} : std::move(unknowns);
  right = numbers.empty() ? linear_side{kZero} : std::move(numbers);
  return {.kind = form_step_kind::move_terms,
          .left = left,
          .right = right,
          .moved_to_left = moved_to_left,
          .moved_to_right = moved_to_right};
}

// The sum of the terms of one unknown (-1: the numbers), marked decimal while one of them is
// and the sum still terminates.
linear_term collected(const linear_side& side, int unknown) {
  linear_term total{{0, 1}, unknown, false};
  for (const linear_term& term : side) {
    if (term.unknown != unknown) continue;
    total.coefficient = summa(total.coefficient, term.coefficient, true);
    total.decimal = total.decimal || term.decimal;
  }
  total.decimal = total.decimal && total.coefficient.is_valid() && terminates(total.coefficient);
  return total;
}

}  // namespace

standard_form_working bring_to_standard_form(const typed_equation& equation) {
  standard_form_working working;
  linear_side left = equation.left_terms;
  linear_side right = equation.right_terms;
  if (!is_plain_side(equation.left) || !is_plain_side(equation.right))
    working.steps.push_back({form_step_kind::expand_brackets, left, right, 1});

  const whole_number factor = clearing_factor(left, right);
  if (factor > 1) {
    multiply(left, factor);
    multiply(right, factor);
    working.steps.push_back({form_step_kind::clear_denominators, left, right, factor});
  }

  if (needs_moving(left, right)) {
    working.steps.push_back(move_terms(left, right));
  }

  linear_side collected_left;
  for (int unknown = 0; unknown < kTypedUnknowns; ++unknown) {
    linear_term term = collected(left, unknown);
    working.result.coefficients[unknown] = term.coefficient;
    working.result.coefficient_decimal[unknown] = term.decimal;
    if (!term.coefficient.is_valid() || term.coefficient.numerator != 0)
      collected_left.push_back(std::move(term));
  }
  if (collected_left.empty()) collected_left.push_back(kZero);
  const linear_term constant = collected(right, -1);
  working.result.constant = constant.coefficient;
  working.result.constant_decimal = constant.decimal;
  if (collected_left != left || right != linear_side{constant})
    working.steps.push_back({form_step_kind::collect_terms, collected_left, {constant}, 1});
  return working;
}

}  // namespace trivelda
