#include "algebra/linear_expansion.h"

#include <utility>

namespace trivelda {
namespace {

bool has_unknown(const linear_side& terms) {
  for (const linear_term& term : terms)
    if (term.unknown >= 0) return true;
  return false;
}

// A term's decimal mark stays only while its value still terminates.
linear_term marked(fraction value, int unknown, bool decimal) {
  const bool stays = decimal && value.is_valid() && terminates(value);
  return {std::move(value), unknown, stays};
}

// The one number a side without unknowns adds up to.
linear_term total_of(const linear_side& terms) {
  fraction sum{0, 1};
  bool decimal = false;
  for (const linear_term& term : terms) {
    sum = summa(sum, term.coefficient, true);
    decimal = decimal || term.decimal;
  }
  return marked(std::move(sum), -1, decimal);
}

bool any_invalid(const linear_side& terms) {
  for (const linear_term& term : terms)
    if (!term.coefficient.is_valid()) return true;
  return false;
}

expansion product_of(const expression& node) {
  linear_term constant{{1, 1}, -1, false};
  std::optional<linear_side> sum;  // the one factor with unknowns
  for (const expression& factor : node.operands) {
    expansion part = expand_expression(factor);
    if (auto* fault = std::get_if<expansion_fault>(&part)) return *fault;
    linear_side& terms = std::get<linear_side>(part);
    if (has_unknown(terms)) {
      if (sum) return expansion_fault{equation_fault::not_linear, node.place};
      sum = std::move(terms);
    } else {
      const linear_term factor_value = total_of(terms);
      constant = marked(multiplication(constant.coefficient, factor_value.coefficient, true), -1,
                        constant.decimal || factor_value.decimal);
    }
  }
  linear_side result;
  if (!sum) {
    result.push_back(constant);
  } else {
    for (const linear_term& term : *sum)
      result.push_back(marked(multiplication(term.coefficient, constant.coefficient, true),
                              term.unknown, term.decimal || constant.decimal));
  }
  if (any_invalid(result)) return expansion_fault{equation_fault::out_of_range, node.place};
  return result;
}

expansion quotient_of(const expression& node) {
  expansion dividend = expand_expression(node.operands[0]);
  if (std::holds_alternative<expansion_fault>(dividend)) return dividend;
  expansion divisor = expand_expression(node.operands[1]);
  if (std::holds_alternative<expansion_fault>(divisor)) return divisor;
  const linear_side& below = std::get<linear_side>(divisor);
  if (has_unknown(below)) return expansion_fault{equation_fault::not_linear, node.place};
  const linear_term by = total_of(below);
  if (by.coefficient.is_valid() && by.coefficient.numerator == 0)
    return expansion_fault{equation_fault::division_by_zero, node.place};
  linear_side result;
  for (const linear_term& term : std::get<linear_side>(dividend))
    result.push_back(marked(division(term.coefficient, by.coefficient, true), term.unknown,
                            term.decimal || by.decimal));
  if (any_invalid(result)) return expansion_fault{equation_fault::out_of_range, node.place};
  return result;
}

}  // namespace

bool terminates(const fraction& value) {
  whole_number rest = magnitude_of(value.denominator);
  if (rest == 0) return false;
  while (rest % 2 == 0) rest /= 2;
  while (rest % 5 == 0) rest /= 5;
  return rest == 1;
}

expansion expand_expression(const expression& node) {
  switch (node.kind) {
    case expression_kind::number:
      if (!node.value.is_valid()) return expansion_fault{equation_fault::out_of_range, node.place};
      return linear_side{
          {node.value, -1, node.written.find('.') != std::string::npos && terminates(node.value)}};
    case expression_kind::unknown:
      return linear_side{{{1, 1}, node.unknown, false}};
    case expression_kind::sum: {
      linear_side result;
      for (const expression& operand : node.operands) {
        expansion part = expand_expression(operand);
        if (std::holds_alternative<expansion_fault>(part)) return part;
        for (linear_term& term : std::get<linear_side>(part)) result.push_back(std::move(term));
      }
      return result;
    }
    case expression_kind::negation: {
      expansion part = expand_expression(node.operands[0]);
      if (auto* terms = std::get_if<linear_side>(&part)) {
        for (linear_term& term : *terms)
          term.coefficient = subtraction(fraction{0, 1}, term.coefficient, true);
        if (any_invalid(*terms)) return expansion_fault{equation_fault::out_of_range, node.place};
      }
      return part;
    }
    case expression_kind::product:
      return product_of(node);
    case expression_kind::quotient:
      return quotient_of(node);
  }
  return expansion_fault{equation_fault::out_of_range, node.place};
}

}  // namespace trivelda
