// The expression engine on whole texts: the worked equations and expressions step line by
// step line, the step-line rules, and every error text with where it is written.
#include "solver/expression_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "i18n/message_table.h"
#include "solution/term_pieces.h"
#include "support/markup_blocks.h"
#include "support/range_edges.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::WH;

using testing::break_lines;
using testing::html;

constexpr bool kEquation = false;
constexpr bool kExpression = true;

std::string SUP(std::string_view exponent) {
  return "<sup>" + std::string(exponent) + "</sup>";
}

// An engine set up as its caller sets it up, and run once.
struct engine_run {
  engine_run(bool expression_only, std::string_view text, std::string_view variable,
             std::string_view before = {}) {
    // The steps written before the engine's, "a<br>" as the line "a" and a break.
    const std::vector<std::string> earlier = testing::split_at_breaks(before);
    for (std::size_t i = 0; i < earlier.size(); ++i) {
      if (i > 0) steps.end_line();
      steps.append_text(earlier[i]);
    }
    engine.mg_text = text;
    engine.m_variable = variable;
    engine.m_show_variable = expression_only;
    engine.m_result_new = engine.mg_text;
    engine.m_equation1 = text_line(engine.mg_text);
    engine.calculate_expression(expression_only, steps);
    result = html(steps);
  }
  expression_engine engine;
  step_lines steps;
  std::string result;  // the steps' markup
};

void expect_value(const fraction& got, const whole_number& numerator,
                  const whole_number& denominator) {
  EXPECT_EQ(whole_text(got.numerator), whole_text(numerator));
  EXPECT_EQ(whole_text(got.denominator), whole_text(denominator));
}

TEST(ExpressionEngine, WorkedEquations) {
  struct equation_case {
    const char* text;
    const char* variable;
    std::vector<std::string> lines;
    fraction x1;
  };
  const std::vector<equation_case> cases = {
      {"4 * ((7 - 3y) ÷ 2) - y = 5",
       "y",
       {"4 · (" + FR("- 3y + 7", "2") + ") - y = 5",
        "4 · ( - " + FR("3", "2") + "y + " + FR("7", "2") + ") - y = 5", "( - 6y + 14) - y = 5",
        "- 7y + 14 = 5", "- 7y = - 9",
        "y = " + FR("9", "7") + " = " + WH("1") + FR("2", "7") + "   (y ≈ 1.2857143)"},
       {9, 7}},
      // The implicit product is made visible before anything else happens.
      {"3(x - 1) = 2x + 5",
       "x",
       {"3 · (x - 1) = 2x + 5", "(3x - 3) = 2x + 5", "3x - 3 = 2x + 5", "x = 8", ""},
       {8, 1}},
      {"2 3/4 x = 1",
       "x",
       // A single term on each side is divided by its coefficient at once.
       {WH("2") + FR("3", "4") + " x = 1", FR("11", "4") + " x = 1",
        "x = " + FR("4", "11") + "   (x ≈ 0.3636364)"},
       {4, 11}},
      {"x ^ 2 + x = x ^ 2 + 3",
       "x",
       {"x - 3 = 0", "x = 3", ""},  // the input as it was typed is not written again
       {3, 1}},
      // (3x) ^ 2 is 9x², 3x ^ 2 is 3 times x²: together they leave 6x² = 6x², and x = 0.
      {"(3x) ^ 2 = 3x ^ 2 + 6x ^ 2 - x",
       "x",
       {"9x" + SUP("2") + " = 3x" + SUP("2") + " + 6x" + SUP("2") + " - x",
        "9x" + SUP("2") + " = 9x" + SUP("2") + " - x", "x = 0", ""},
       {0, 1}},
      // The digits stay in front of a power of the variable whose exponent is a group.
      {"2x ^ (1 + 1) = 2x ^ 2 + x - 4",
       "x",
       {"2x^(2) = 2x" + SUP("2") + " + x - 4", "2x" + SUP("2") + " = 2x" + SUP("2") + " + x - 4",
        "- x + 4 = 0", "- x = - 4", "x = 4"},
       {4, 1}},
      // The first line differs from the caller's text only in white space: not repeated.
      {" - (3 - 2y) + y = 0",
       "y",
       {"- ( - 2y + 3) + y = 0", "3y - 3 = 0   | / 3", "y - 1 = 0", "y = 1", ""},
       {1, 1}},
  };
  for (const equation_case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine_run run(kEquation, c.text, c.variable);
    EXPECT_EQ(break_lines(run.result), c.lines);
    expect_value(run.engine.x1, c.x1.numerator, c.x1.denominator);
  }
}

TEST(ExpressionEngine, WorkedExpressions) {
  struct expression_case {
    const char* text;
    std::vector<std::string> lines;
    fraction x2;
  };
  const std::vector<expression_case> cases = {
      {"(7 - 3(9/7)) ÷ 2",
       {"x = " + FR("7 - 3 · (" + FR("9", "7") + ")", "2"),
        "x = " + FR("7 - " + FR("27", "7"), "2"), "x = " + FR(FR("22", "7"), "2"),
        "x = " + FR("11", "7"), ""},
       {11, 7}},
      // Worked from the left: (2 ^ 3) ^ 2 = 64, not 2 ^ 9 = 512.
      {"2 ^ 3 ^ 2",
       {"x = (2" + SUP("3") + ")" + SUP("2"), "x = (8)" + SUP("2"), "x = 64", ""},
       {64, 1}},
      {"2 ^ (1 + 1) ^ 2",
       {"x = (2^(1 + 1))" + SUP("2"), "x = (2^(2))" + SUP("2"), "x = (4)" + SUP("2"), "x = 16", ""},
       {16, 1}},
      {"(1/2) ^ -2", {"x = 4", ""}, {4, 1}},  // the input as typed is not written again
      // A minus alone in front belongs to the first factor; a product after "1 -" does not
      // take the minus.
      {"- 3 * 2", {"x = - 6", ""}, {-6, 1}},
      {"1 - 3 * 2 ÷ 4",
       {"x = 1 - " + FR("6", "4"), "x = 1 - " + FR("3", "2"), "x = - " + FR("1", "2"), ""},
       {-1, 2}},
      {"7/2", {""}, {7, 2}},
  };
  for (const expression_case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine_run run(kExpression, c.text, "x");
    EXPECT_EQ(break_lines(run.result), c.lines);
    expect_value(run.engine.x2, c.x2.numerator, c.x2.denominator);
  }
}

TEST(ExpressionEngine, StepLines) {
  expression_engine engine;
  engine.m_variable = "y";
  step_lines result;
  engine.m_result_new = "2y = 1";
  engine.write_step_line("2y  =  1 ", result);
  EXPECT_EQ(html(result), "");  // the line written last is not written again

  engine.write_step_line("= 3/2y ^ 2", result);  // an empty left side shows as 0
  engine.m_show_variable = true;
  engine.m_print1 = "(";
  engine.m_print2 = ") ÷ 2 =";
  engine.write_step_line("1", result);  // and an empty right side too
  EXPECT_EQ(break_lines(html(result)),
            (std::vector<std::string>{"0 = " + FR("3", "2") + "y" + SUP("2"),
                                      "y = " + FR("1", "2") + " = 0", ""}));
  EXPECT_EQ(engine.m_result_new, "1/2 = 0");  // the text of the line written last
  EXPECT_EQ(html(engine.m_equation1), FR("1", "2") + " = 0");
}

TEST(ExpressionEngine, ErrorsReplaceTheResultOrFollowTheSteps) {
  const std::string variable_power(
      "ERROR: INCORRECT POWER VALUE<br>A variable cannot be used as a power.<br>A variabe "
      "cannot be raised to the negative or zero power.");
  // The one error a pupil's system can meet is written as its message, in the reader's language.
  const std::string out_of_range(message(kEnglish, message_id::value_out_of_range));
  struct error_case {
    bool expression_only;
    std::string text;
    std::string error;
    bool replaces;  // the error is the whole result, else it follows the steps written so far
  };
  const std::vector<error_case> cases = {
      {kEquation, "x + 1", "ERROR: MISSING EQUALS SIGN (=)", true},
      {kEquation, "x = 1 = 2", "ERROR: MORE THAN ONE EQUALS SIGN (=)", true},
      {kExpression, "x = 1", "ERROR: MORE THAN ONE EQUALS SIGN (=)", true},
      {kEquation, " \t= 3", "ERROR: LEFT HAND SIDE OF THE EQUATION IS EMPTY", true},
      {kEquation, "x = ", "ERROR: RIGHT HAND SIDE OF THE EQUATION IS EMPTY", true},
      {kEquation, "+ = 2", "ERROR: NO DATA IN THE LEFT HAND SIDE OF THE EQUATION", true},
      {kEquation, "x = ()", "ERROR: NO DATA IN THE RIGHT HAND SIDE OF THE EQUATION", true},
      {kEquation, "2 ^ 3) ^ 2 = x", "ERROR: MISSING LEFT PARENTHESIS", true},
      {kEquation, "2 ^ (3 ^ 2 = x", "ERROR: MISSING RIGHT PARENTHESIS", true},
      {kEquation, "(x + 1 = 2", "ERROR: PARENTHESES DO NOT MATCH", true},
      // Balanced in number, not in order.
      {kEquation, ") x ( = 2", "ERROR: MISSING LEFT PARENTHESIS", false},
      {kExpression, "2 ^", "ERROR: MISSING POWER VALUE", false},
      {kEquation, "2 ^ x = 1", variable_power, false},
      {kEquation, "x ^ 0 = 1", variable_power, false},
      {kEquation, "x ^ 1/2 = 1", variable_power, false},
      {kEquation, "(x + 1) ^ -1 = 1", variable_power, false},
      {kExpression, "0 ^ 0", variable_power, false},
      {kExpression, "2 ^ (1/2)", "ERROR: INCORRECT POWER VALUE", false},
      {kEquation, "6 ÷ (2x) = 1", "ERROR: DIVISION BY ZERO", false},
      {kExpression, "1 ÷ (3 - 3)", "ERROR: DIVISION BY ZERO", false},
      {kExpression, testing::largest_whole_text() + " * 2", out_of_range, false},
      {kExpression, testing::beyond_whole_text(), out_of_range, false},
      {kEquation, "x = 3/0", "ERROR: INCORRECT FRACTION", false},
      {kEquation, "2 * - 3 = x", "ERROR: INCORRECT FRACTION", false},
      {kEquation, "() + 1 = x", "ERROR: 001", false},
      {kEquation, "x * x = 1", "ERROR: NOT A LINEAR EQUATION", false},
      {kExpression, "x ^ 2", "ERROR: NOT A LINEAR EQUATION", false},
  };
  // The error stands on its own line, in its box: a message as a sentence, the engine's own
  // text (which may hold breaks) as a row.
  const auto in_box = [](const std::string& error) {
    return std::vector<std::string>{testing::ROW(error), testing::SENTENCE(error)};
  };
  const auto ends_with_boxed = [&](const std::string& result, const std::string& error) {
    for (const std::string& boxed : in_box(error))
      if (result.ends_with(boxed)) return true;
    return false;
  };
  for (const error_case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine_run run(c.expression_only, c.text, "x", "earlier<br>");
    if (c.replaces) {
      const std::vector<std::string> boxed = in_box(c.error);
      EXPECT_TRUE(run.result == boxed[0] || run.result == boxed[1]) << run.result;
    } else {
      EXPECT_TRUE(run.result.starts_with(testing::ROW("earlier") + "<br>")) << run.result;
      EXPECT_TRUE(ends_with_boxed(run.result, c.error)) << run.result;
      EXPECT_EQ(html(run.engine.m_solution), c.error);
    }
  }
}

TEST(ExpressionEngine, NonLinearEquationShowsTheMovedPolynomialFirst) {
  struct non_linear_case {
    const char* text;
    std::vector<std::string> lines;
  };
  const std::vector<non_linear_case> cases = {
      {"(x + 2) ÷ 2 = x ^ 2",
       {FR("1", "2") + " x + 1 = x" + SUP("2"),
        "- x" + SUP("2") + " + " + FR("1", "2") + " x + 1 = 0", "ERROR: NOT A LINEAR EQUATION"}},
      // A chain of powers of the variable works from the left: (x²)³, not x^8.
      {"x ^ 2 ^ 3 = 1",
       {"(x" + SUP("2") + ")" + SUP("3") + " = 1", "x" + SUP("6") + " = 1",
        "x" + SUP("6") + " - 1 = 0", "ERROR: NOT A LINEAR EQUATION"}},
  };
  for (const non_linear_case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine_run run(kEquation, c.text, "x");
    EXPECT_EQ(break_lines(run.result), c.lines);
  }
}

TEST(ExpressionEngine, CancelledVariableLeavesNoValueOrEveryValue) {
  // The powers cancel and so does the variable.
  const engine_run none(kEquation, "x ^ 2 + 1 = x ^ 2", "x");
  EXPECT_TRUE(testing::unboxed_lines(none.result)
                  .ends_with("1 = 0<br><font color='#E51B16'>No solutions</font>"))
      << none.result;
  EXPECT_FALSE(none.engine.x1.is_valid());

  const engine_run every(kEquation, "x ^ 2 = x ^ 2", "x");
  EXPECT_TRUE(testing::unboxed_lines(every.result).ends_with("0 = 0<br>")) << every.result;
  expect_value(every.engine.x1, 0, 1);
}

}  // namespace
}  // namespace trivelda
