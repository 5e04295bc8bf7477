// Reading typed equations: the tree of an equation as typed, and the table of bad equations,
// each with the fault found first, its place and its excerpt as typed.
#include "algebra/typed_equation.h"

#include <gtest/gtest.h>

#include <string>

namespace trivelda {
namespace {

TEST(TypedEquation, ReadsTheTreeOfAnEquationAsTyped) {
  const std::string text = "3(x \u2212 2) + 2/3y = \u2212z";
  const equation_reading reading = read_equation(text);
  ASSERT_TRUE(reading.equation);
  const expression& left = reading.equation->left;
  ASSERT_EQ(left.kind, expression_kind::sum);
  ASSERT_EQ(left.operands.size(), 2u);
  const expression& product = left.operands[0];
  ASSERT_EQ(product.kind, expression_kind::product);
  EXPECT_FALSE(product.times_sign);
  EXPECT_EQ(product.operands[0].written, "3");
  const expression& bracket = product.operands[1];
  EXPECT_TRUE(bracket.bracketed);
  EXPECT_EQ(text.substr(bracket.place.begin, bracket.place.end - bracket.place.begin),
            "(x \u2212 2)");
  ASSERT_EQ(bracket.operands[1].kind, expression_kind::negation);
  const expression& fraction_term = left.operands[1];
  ASSERT_EQ(fraction_term.kind, expression_kind::product);
  EXPECT_EQ(fraction_term.operands[0].written, "2/3");
  EXPECT_EQ(fraction_term.operands[0].value.numerator, 2);
  EXPECT_EQ(fraction_term.operands[0].value.denominator, 3);
  EXPECT_EQ(fraction_term.operands[1].unknown, 1);
  const expression& right = reading.equation->right;
  ASSERT_EQ(right.kind, expression_kind::negation);
  EXPECT_EQ(right.operands[0].unknown, 2);
  EXPECT_EQ(reading.equation->unknowns_used, 3);

  const equation_reading times = read_equation("2\u00B7x = 1,5");
  ASSERT_TRUE(times.equation);
  EXPECT_TRUE(times.equation->left.times_sign);
  EXPECT_EQ(times.equation->right.written, "1.5");
}

struct bad_case {
  std::string typed;
  equation_fault fault;
  std::string excerpt;
  std::size_t begin;  // where the excerpt starts in the typed text
};

TEST(TypedEquation, NamesTheFirstFaultOfABadEquationWithItsPlace) {
  using f = equation_fault;
  const bad_case cases[] = {
      {"x\u00B7y = 3", f::not_linear, "x\u00B7y", 0},
      {"x\u00B2 + y = 1", f::not_linear, "x\u00B2", 0},
      {"2 + x^2 = 4", f::not_linear, "x^2", 4},
      {"y = 3/(x + 1)", f::not_linear, "3/(x + 1)", 4},
      {"(x + 1)(x \u2212 1) = 0", f::not_linear, "(x + 1)(x \u2212 1)", 0},
      {"x/y = 2", f::not_linear, "x/y", 0},
      {"1 + 2x\u00B73y\u00B7z = 1", f::not_linear, "2x\u00B73y", 4},
      {"xy = 1", f::not_linear, "xy", 0},
      {"x\u00B7y = (3", f::not_linear, "x\u00B7y", 0},
      {"2\u00B2x = 1", f::unknown_character, "\u00B2", 1},
      {"a + x = 1", f::unknown_letter, "a", 0},
      {"x + W = 1", f::unknown_letter, "W", 4},
      {"x + y = 3 \u20AC", f::unknown_character, "\u20AC", 10},
      {"x + y # 3", f::unknown_character, "#", 6},
      {"x + \xFF = 1", f::unknown_character, "\uFFFD", 4},
      {"(x + 1 = 3", f::unclosed_bracket, "(", 0},
      {"x + (y = 3", f::unclosed_bracket, "(", 4},
      {"2(x + (y \u2212 1) = 3", f::unclosed_bracket, "(", 1},
      {"x + 1) = 3", f::unopened_bracket, ")", 5},
      {"x = 3)", f::unopened_bracket, ")", 5},
      {"x + y", f::no_equals_sign, "x + y", 0},
      {"  3x ", f::no_equals_sign, "3x", 2},
      {"x = y = 3", f::two_equals_signs, "=", 6},
      {"x == 3", f::two_equals_signs, "=", 3},
      {"x + = 3", f::missing_operand, "+", 2},
      {"2x \u2212 = 1", f::missing_operand, "\u2212", 3},
      {"3* = 2", f::missing_operand, "*", 1},
      {"x = 3 +", f::missing_operand, "+", 6},
      {"\u00B7 x = 3", f::missing_operand, "\u00B7", 0},
      {"x = (/2)", f::missing_operand, "/", 5},
      {"\u2212\u2212x = 1", f::missing_operand, "\u2212", 0},
      {"x + (\u2212) = 1", f::missing_operand, "\u2212", 5},
      {"() = 1", f::missing_operand, "()", 0},
      {"x ^ = 1", f::missing_operand, "^", 2},
      {"= 5", f::empty_side, "=", 0},
      {"x =", f::empty_side, "=", 2},
      {"x = ", f::empty_side, "=", 2},
      {"x/0 = 1", f::division_by_zero, "x/0", 0},
      {"y = x/(2 \u2212 2)", f::division_by_zero, "x/(2 \u2212 2)", 4},
      {"2/0x = 1", f::division_by_zero, "2/0", 0},
      {"x2 = 3", f::missing_operator, "x2", 0},
      {"2 3 = x", f::missing_operator, "2 3", 0},
      {"", f::empty, "", 0},
      {" \t ", f::empty, " \t ", 0},
      {"x = " + std::string(kMaxTypedLength, '1'), f::too_long, "111", kMaxTypedLength},
  };
  for (const bad_case& c : cases) {
    SCOPED_TRACE(c.typed);
    const equation_reading reading = read_equation(c.typed);
    ASSERT_FALSE(reading.equation);
    EXPECT_EQ(reading.fault.fault, c.fault);
    EXPECT_EQ(reading.fault.place.begin, c.begin);
    EXPECT_LE(reading.fault.place.end, c.typed.size());
    if (c.fault != f::too_long) {
      EXPECT_EQ(reading.fault.excerpt, c.excerpt);
    }
  }
}

}  // namespace
}  // namespace trivelda
