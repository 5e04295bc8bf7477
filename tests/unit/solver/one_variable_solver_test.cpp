// The one-variable solver: clearing denominators, the common factor, moving the terms, the
// answer line in all its forms, the outcomes without a single value, and its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "i18n/languages.h"
#include "i18n/message_table.h"
#include "render/piece_html.h"
#include "render/result_format.h"
#include "solution/solve_messages.h"
#include "solution/term_pieces.h"
#include "solver/expression_engine.h"
#include "support/markup_blocks.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::WH;

using testing::break_lines;
using testing::html;
using testing::unboxed_lines;

TEST(OneVariableSolver, Outcomes) {
  const std::string no_solutions = message_html(kEnglish, message_id::no_solutions);
  struct solver_case {
    const char* name;
    fraction a, b, c, d;
    const char* variable;
    std::string last_line;  // m_equation1, the engine's last line
    std::vector<std::string> lines;
    std::string solution;  // m_solution
    fraction x1;
    int returned;
  };
  const std::vector<solver_case> cases = {
      {"the worked substitution",
       {-7, 1},
       {14, 1},
       {0, 1},
       {5, 1},
       "y",
       "- 7y + 14 = 5",
       {"- 7y = - 9",
        "y = " + FR("9", "7") + " = " + WH("1") + FR("2", "7") + "   (y ≈ 1.2857143)"},
       "y = " + FR("9", "7") + " = " + WH("1") + FR("2", "7") + "   (y ≈ 1.2857143)",
       {9, 7},
       1},
      {"denominators cleared",
       {1, 2},
       {1, 3},
       {0, 1},
       {2, 1},
       "x",
       FR("1", "2") + " x + " + FR("1", "3") + " = 2",
       {"LCM(2,3) = 6", FR("1", "2") + " x + " + FR("1", "3") + " = 2   | · 6", "3x + 2 = 12",
        "3x = 10", "x = " + FR("10", "3") + " = " + WH("3") + FR("1", "3") + "   (x ≈ 3.3333333)"},
       "x = " + FR("10", "3") + " = " + WH("3") + FR("1", "3") + "   (x ≈ 3.3333333)",
       {10, 3},
       1},
      {"a common factor, the variable on both sides",
       {4, 1},
       {6, 1},
       {2, 1},
       {8, 1},
       "x",
       "4x + 6 = 2x + 8",
       {"GCD(4,6,2,8) = 2", "4x + 6 = 2x + 8   | / 2", "2x + 3 = x + 4", "x = 1", ""},
       "x = 1",
       {1, 1},
       1},
      {"every value solves it; equal numerators need no explanation",
       {2, 1},
       {2, 1},
       {2, 1},
       {2, 1},
       "x",
       "2x + 2 = 2x + 2",
       {"2x + 2 = 2x + 2   | / 2", "x + 1 = x + 1", "0 = 0", ""},
       "",
       {0, 1},
       -1},
      {"no solution",
       {0, 1},
       {3, 1},
       {0, 1},
       {5, 1},
       "x",
       "3 = 5",
       {"0 = 2", no_solutions},
       no_solutions,
       invalid_fraction(),
       0},
      {"a·u = d with a whole a: no clearing, no moving",
       {2, 1},
       {0, 1},
       {0, 1},
       {1, 3},
       "x",
       "2x = " + FR("1", "3"),
       {"x = " + FR("1", "6") + "   (x ≈ 0.1666667)"},
       "x = " + FR("1", "6") + "   (x ≈ 0.1666667)",
       {1, 6},
       1},
      {"nothing to do: only the answer text, without a mixed number",
       {1, 1},
       {0, 1},
       {0, 1},
       {7, 3},
       "x",
       "x = " + FR("7", "3"),
       {""},
       "x = " + FR("7", "3") + "   (x ≈ 2.3333333)",
       {7, 3},
       1},
      {"a negative value",
       {-1, 1},
       {0, 1},
       {0, 1},
       {7, 3},
       "x",
       "- x = " + FR("7", "3"),
       {"x = - " + FR("7", "3") + " = - " + WH("2") + FR("1", "3") + "   (x ≈ - 2.3333333)"},
       "x = - " + FR("7", "3") + " = - " + WH("2") + FR("1", "3") + "   (x ≈ - 2.3333333)",
       {-7, 3},
       1},
      {"the variable on the right",
       {0, 1},
       {6, 1},
       {3, 1},
       {0, 1},
       "x",
       "6 = 3x",
       {"GCD(6,3) = 3", "6 = 3x   | / 3", "2 = x", "x = 2"},
       "x = 2",
       {2, 1},
       1},
      {"a common factor of two terms",
       {2, 1},
       {0, 1},
       {0, 1},
       {4, 1},
       "x",
       "2x = 4",
       {"GCD(2,4) = 2", "2x = 4   | / 2", "x = 2", ""},
       "x = 2",
       {2, 1},
       1},
      {"an unreduced quotient",
       {-2, 1},
       {3, 1},
       {0, 1},
       {1, 1},
       "y",
       "- 2y + 3 = 1",
       {"- 2y = - 2", "y = " + FR("2", "2") + " = 1"},
       "y = 1",
       {1, 1},
       1},
  };
  for (const solver_case& c : cases) {
    SCOPED_TRACE(c.name);
    expression_engine engine;
    engine.m_variable = c.variable;
    engine.m_equation1 = text_line(c.last_line);
    step_lines result;
    EXPECT_EQ(engine.line_exact(c.a, c.b, c.c, c.d, result), c.returned);
    EXPECT_EQ(break_lines(html(result)), c.lines);
    EXPECT_EQ(html(engine.m_solution), c.solution);
    if (!c.x1.is_valid()) {
      EXPECT_FALSE(engine.x1.is_valid());
    } else {
      EXPECT_EQ(whole_text(engine.x1.numerator), whole_text(c.x1.numerator));
      EXPECT_EQ(whole_text(engine.x1.denominator), whole_text(c.x1.denominator));
    }
  }
}

// Every failure writes the message of incorrect coefficients and leaves no value in x1, so that a
// caller never goes on with 0 as if it were the solution.
TEST(OneVariableSolver, FailuresLeaveNoValue) {
  // Every failure is a value the arithmetic cannot hold; none is the pupil's entry.
  const std::string beyond(kValueOutOfRange);
  const whole_number kMax = kWholeNumberMax;
  // Two coprime denominators whose product, their least common multiple, passes 2^4096.
  const whole_number kCoprime1 = whole_number(1) << 2049;
  const whole_number kCoprime2 = kCoprime1 - 1;
  struct failure_case {
    const char* name;
    fraction a, b, c, d;
    std::string result;  // after "earlier<br>"
  };
  const std::vector<failure_case> cases = {
      {"a zero denominator", {1, 0}, {0, 1}, {0, 1}, {1, 1}, beyond},
      {"a common multiple of denominators beyond the range",
       {1, kCoprime1},
       {1, kCoprime2},
       {0, 1},
       {1, 1},
       beyond},
      {"a term beyond the range once the denominators are cleared",
       {kMax, 2},
       {1, 3},
       {0, 1},
       {0, 1},
       "earlier<br>LCM(2,3) = 6<br>e   | · 6<br>" + beyond},
      {"moving the terms leaves the range",
       {kMax, 1},
       {1, 1},
       {-kMax, 1},
       {0, 1},
       "earlier<br>" + beyond},
  };
  for (const failure_case& c : cases) {
    SCOPED_TRACE(c.name);
    expression_engine engine;
    engine.m_variable = "x";
    engine.m_equation1 = text_line("e");
    step_lines result;
    result.append_text("earlier");
    result.end_line();
    EXPECT_EQ(engine.line_exact(c.a, c.b, c.c, c.d, result), 0);
    EXPECT_EQ(unboxed_lines(html(result)), c.result);
    EXPECT_FALSE(engine.x1.is_valid());
    EXPECT_EQ(engine.m_error, kValueOutOfRange);
  }
}

TEST(OneVariableSolver, TrimmingOfTheResult) {
  step_lines text;
  for (const char* written : {" \t a ", "  ", " b ", "  c d  "}) {
    if (!text.empty()) text.end_line();
    text.append(text_piece(written));
  }
  text.trim();
  EXPECT_EQ(unboxed_lines(html(text)), "a <br><br>b <br>c d");  // white space before a break stays
}

}  // namespace
}  // namespace trivelda
