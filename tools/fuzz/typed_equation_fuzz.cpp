// libFuzzer target: any bytes as a typed (or pasted) equation. A fault must lie within the
// text and quote it; an equation that was read must have a standard form, and every line of
// its working, with the same solutions as its own tree, which is evaluated here directly at a
// few points (no multiplying out): the values of the typed and of each line stay in one ratio.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "algebra/standard_form.h"
#include "algebra/typed_equation.h"

namespace {

using trivelda::fraction;
using point = std::array<fraction, trivelda::kTypedUnknowns>;

const point kPoints[] = {
    {fraction{2, 1}, fraction{-3, 1}, fraction{5, 7}},
    {fraction{1, 2}, fraction{4, 1}, fraction{-1, 1}},
    {fraction{-7, 3}, fraction{1, 5}, fraction{11, 1}},
};

fraction value_at(const trivelda::expression& node, const point& at) {
  using trivelda::expression_kind;
  switch (node.kind) {
    case expression_kind::number:
      return node.value;
    case expression_kind::unknown:
      return at[node.unknown];
    case expression_kind::sum:
    case expression_kind::product: {
      const bool sum = node.kind == expression_kind::sum;
      fraction result{sum ? 0 : 1, 1};
      for (const trivelda::expression& operand : node.operands)
        result = sum ? trivelda::summa(result, value_at(operand, at), true)
                     : trivelda::multiplication(result, value_at(operand, at), true);
      return result;
    }
    case expression_kind::quotient:
      return trivelda::division(value_at(node.operands[0], at), value_at(node.operands[1], at),
                                true);
    case expression_kind::negation:
      return trivelda::subtraction(fraction{0, 1}, value_at(node.operands[0], at), true);
  }
  return trivelda::invalid_fraction();
}

fraction side_at(const trivelda::linear_side& side, const point& at) {
  fraction sum{0, 1};
  for (const trivelda::linear_term& term : side)
    sum = trivelda::summa(sum,
                          term.unknown < 0
                              ? term.coefficient
                              : trivelda::multiplication(term.coefficient, at[term.unknown], true),
                          true);
  return sum;
}

bool same(const fraction& a, const fraction& b) {
  return a.numerator == b.numerator && a.denominator == b.denominator;
}

// Values of one line at the points, against the typed equation's: zero together, and in one
// ratio throughout (a·d = b·c for every pair). Values beyond the range prove nothing.
void check_line(const std::vector<fraction>& typed, const std::vector<fraction>& line) {
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (!typed[i].is_valid() || !line[i].is_valid()) return;
    if ((typed[i].numerator == 0) != (line[i].numerator == 0)) std::abort();
  }
  for (std::size_t i = 1; i < typed.size(); ++i) {
    const fraction left = trivelda::multiplication(line[i], typed[0], true);
    const fraction right = trivelda::multiplication(line[0], typed[i], true);
    if (left.is_valid() && right.is_valid() && !same(left, right)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const trivelda::equation_reading reading = trivelda::read_equation(text);
  if (!reading.equation) {
    const trivelda::text_place place = reading.fault.place;
    if (place.begin > place.end || place.end > size) std::abort();
    const std::string_view quoted = text.substr(place.begin, place.end - place.begin);
    if (reading.fault.excerpt != quoted && reading.fault.excerpt != "\uFFFD") std::abort();
    return 0;
  }
  const trivelda::typed_equation& equation = *reading.equation;
  if (size > trivelda::kMaxTypedLength) std::abort();
  std::vector<fraction> typed;
  for (const point& at : kPoints)
    typed.push_back(
        trivelda::subtraction(value_at(equation.left, at), value_at(equation.right, at), true));
  const trivelda::standard_form_working working = trivelda::bring_to_standard_form(equation);
  for (const trivelda::form_step& step : working.steps) {
    std::vector<fraction> line;
    for (const point& at : kPoints)
      line.push_back(trivelda::subtraction(side_at(step.left, at), side_at(step.right, at), true));
    check_line(typed, line);
  }
  std::vector<fraction> standard;
  for (const point& at : kPoints) {
    fraction value = trivelda::subtraction(fraction{0, 1}, working.result.constant, true);
    for (int u = 0; u < trivelda::kTypedUnknowns; ++u)
      value = trivelda::summa(
          value, trivelda::multiplication(working.result.coefficients[u], at[u], true), true);
    standard.push_back(value);
  }
  check_line(typed, standard);
  return 0;
}
