// Coefficient lists: the operations "*", "÷", "^", the removal of parentheses, the collection
// of terms and its errors, the polynomial text, and the markup of step lines.
#include "solver/polynomial_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solution/term_pieces.h"
#include "support/markup_blocks.h"
#include "support/range_edges.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::WH;

std::string SUP(std::string_view exponent) {
  return "<sup>" + std::string(exponent) + "</sup>";
}

// The text, or the error, of an outcome.
std::string shown(const engine_outcome& outcome) {
  return outcome.ok() ? outcome.text : std::string(outcome.error);
}

TEST(PolynomialTerms, Operations) {
  struct operation_case {
    const char* name;
    term_operation operation;
    std::string left;
    std::string right;
    std::string expected;  // the polynomial text for y, or the error
  };
  const std::vector<operation_case> cases = {
      {"product", term_operation::product, "2y - 3", "3", "6y - 9"},
      {"product of two binomials", term_operation::product, "y + 1", "y - 1", "y|2 - 1"},
      {"product out of range", term_operation::product, testing::largest_whole_text(), "2",
       "ERROR: VALUE OUT OF RANGE"},
      {"quotient by a constant", term_operation::quotient, "6y - 9", "3", "2y - 3"},
      {"quotient keeps fractions", term_operation::quotient, "7 - 3y", "2", " - 3/2y + 7/2"},
      {"divisor with a zero constant", term_operation::quotient, "6", "2y",
       "ERROR: DIVISION BY ZERO"},
      {"divisor 0", term_operation::quotient, "6", "0", "ERROR: DIVISION BY ZERO"},
      {"divisor that holds the variable", term_operation::quotient, "y + 2", "y + 1",
       "ERROR: NOT A LINEAR EQUATION"},
      {"exponent 0", term_operation::power, "7", "0", "1"},
      {"exponent 1", term_operation::power, "2y - 3", "1", "2y - 3"},
      {"exponent -1 keeps the sign on the numerator", term_operation::power, "-2/3", "-1",
       " - 3/2"},
      {"exponent -2 of a half", term_operation::power, "1/2", "-2", "4"},
      {"square of a binomial", term_operation::power, "y + 1", "2", "y|2 + 2y + 1"},
      {"largest power of 2 in range", term_operation::power, "2", "49", "562949953421312"},
      {"power of 2 out of range", term_operation::power, "2", "4096", "ERROR: VALUE OUT OF RANGE"},
      {"power of 2 in range", term_operation::power, "2", "4095", testing::power_of_two_text(4095)},
      // Worked by parity, not by 10^15 multiplications.
      {"-1 to a huge odd power", term_operation::power, "-1", "999999999999999", " - 1"},
      {"variable to a power past the longest list", term_operation::power, "y", "101",
       "ERROR: VALUE OUT OF RANGE"},
      {"fractional exponent", term_operation::power, "2", "1/2", "ERROR: INCORRECT POWER VALUE"},
      {"variable to a negative power", term_operation::power, "y", "-1",
       "ERROR: INCORRECT POWER VALUE<br>A variable cannot be used as a power.<br>A variabe "
       "cannot be raised to the negative or zero power."},
      {"0 to a negative power", term_operation::power, "0", "-1", "ERROR: DIVISION BY ZERO"},
  };
  for (const operation_case& c : cases) {
    SCOPED_TRACE(c.name);
    coefficient_list left;
    coefficient_list right;
    coefficient_list result;
    ASSERT_EQ(fill_array(c.left, left), "");
    ASSERT_EQ(fill_array(c.right, right), "");
    EXPECT_EQ(shown(apply_term_operation(c.operation, left, right, result, "y")), c.expected);
  }
}

TEST(PolynomialTerms, ParenthesisRemoval) {
  struct removal_case {
    const char* text;
    const char* expected;
  };
  const std::vector<removal_case> cases = {
      {"5 - (3y - 2)", "5 - 3y + 2"},
      {"5 - (- 3y + 2)", "5 + 3y - 2"},
      {"1 - ( - 2)", "1 + 2"},  // a collected content begins with a blank
      {"4 * (2y) + (1)", "4 * 2y + 1"},
      {"( - 6y + 14) - y", " - 6y + 14 - y"},
      {"2 - (1 - (3 - y))", "2 - 1 + 3 - y"},  // 2 - (1 - 3 + y) = 4 - y
      {"3) + (2", ""},
  };
  for (const removal_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(without_parentheses(c.text), c.expected);
  }
}

TEST(PolynomialTerms, Collection) {
  struct collection_case {
    std::string text;
    std::string expected;  // the polynomial text for x, or the error
  };
  const std::vector<collection_case> cases = {
      {"3x + 2 - x", "2x + 2"},
      {"7 - 3x", " - 3x + 7"},
      {"7/2 - 3/2x", " - 3/2x + 7/2"},
      {"x|2 + 3x|2 - 1", "4x|2 - 1"},
      {"2_1/4y + 1.5", "9/4x + 3/2"},  // any run of letters is the variable
      {"2/4x", "1/2x"},
      {"x - x", "0"},
      {"- x", " - x"},
      {"", "ERROR: 002"},
      {"3 -", "ERROR: INCORRECT FRACTION"},
      {"3 - - 2 + - x", " - x + 5"},  // signs in a row count as one
      {"1/0", "ERROR: INCORRECT FRACTION"},
      {"x/2", "ERROR: INCORRECT FRACTION"},  // not read as x
      {"x|", "ERROR: INCORRECT POWER VALUE"},
      {"x|999", "ERROR: VALUE OUT OF RANGE"},
      {testing::beyond_whole_text(), "ERROR: VALUE OUT OF RANGE"},
      {"1000000000000000", "1000000000000000"},
      {testing::largest_whole_text() + " + 1", "ERROR: VALUE OUT OF RANGE"},
      {"." + std::string(1234, '5'), "ERROR: VALUE OUT OF RANGE"},  // over 10^1234
  };
  for (const collection_case& c : cases) {
    SCOPED_TRACE(c.text);
    coefficient_list list;
    EXPECT_EQ(shown(collected_polynomial(c.text, "x", list)), c.expected);
  }
  coefficient_list list;
  EXPECT_EQ(fill_array(" ", list), "ERROR: INCORRECT FRACTION");  // a missing operand
}

TEST(PolynomialTerms, PolynomialText) {
  struct text_case {
    coefficient_list list;
    const char* variable;
    const char* expected;
  };
  const std::vector<text_case> cases = {
      {{{7, 1}, {-3, 1}}, "y", " - 3y + 7"}, {{{7, 2}, {-3, 2}}, "y", " - 3/2y + 7/2"},
      {{{0, 1}, {0, 1}}, "y", "0"},          {{{-1, 1}, {0, 1}, {1, 1}}, "x", "x|2 - 1"},
      {{{1, 1}, {-1, 1}}, "x", " - x + 1"},
  };
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(fill_from_array0(c.list, c.variable), c.expected);
  }
}

TEST(PolynomialTerms, HighestPowerAndContents) {
  EXPECT_EQ(max_power("7 + 3/4"), 0);
  EXPECT_EQ(max_power("3y"), 1);
  EXPECT_EQ(max_power("x|2 + x|5 - x"), 5);
  EXPECT_EQ(max_power("x|99999999999999999999"), kMaxPower + 1);

  struct part_case {
    coefficient_list list;
    int expected;
  };
  const std::vector<part_case> cases = {
      {{}, -1},
      {{{0, 1}, {0, 1}}, -1},
      {{{5, 1}}, 0},
      {{{0, 1}, {2, 1}}, 1},
      {{{1, 1}, {2, 1}, {0, 1}}, 2},
      {{{1, 1}, {0, 1}, {3, 1}}, 9},
  };
  for (const part_case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(check_part(c.list), c.expected);
  }
}

TEST(PolynomialTerms, StepLineMarkup) {
  struct markup_case {
    const char* line;
    std::string expected;
  };
  const std::vector<markup_case> cases = {
      {"3/2x + 1 = 2", FR("3", "2") + " x + 1 = 2"},
      {"3/2y + 1 = 2", FR("3", "2") + "y + 1 = 2"},  // only an x gets the blank
      {"2_1/4 = x", WH("2") + FR("1", "4") + " = x"},
      {"3/4 ^2", "(" + FR("3", "4") + ")" + SUP("2")},
      {"2_1/4^2", "(" + WH("2") + FR("1", "4") + ")" + SUP("2")},
      {"2 ^ -1", "2" + SUP("-1")},
      {"x|2 - 1 = 0", "x" + SUP("2") + " - 1 = 0"},
      {"2^(1 + 1)", "2^(1 + 1)"},
  };
  for (const markup_case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(testing::html(update_string_format(c.line)), c.expected);
  }
}

}  // namespace
}  // namespace trivelda
