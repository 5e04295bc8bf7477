// The substitution method through the Solve command: the worked systems line by line, the
// answer block and its order, and the systems it refuses or ends with an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/result_format.h"
#include "solution/plain_text.h"
#include "solution/term_pieces.h"
#include "solver/solve_system.h"
#include "support/markup_blocks.h"
#include "support/range_edges.h"
#include "support/solve_fixture.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::WH;

using testing::grid_row;
using testing::kSubstitution;

class Substitution : public testing::solve_fixture {};

TEST_F(Substitution, WorkedSystemsLineByLine) {
  struct worked_case {
    const char* name;
    std::vector<grid_row> rows;
    std::vector<std::string> steps;  // every line of the steps text
    std::string answer;              // m_solution, the answer block
  };
  const std::vector<worked_case> cases = {
      {"2x + 3y = 7, 4x - y = 5",
       {{{"2", "3", "7"}}, {{"4", "1", "5"}, {1}}},
       {
           "2x + 3y = 7",
           "4x - y = 5",
           "",
           "2x = 7 - 3y",
           "x = " + FR("7 - 3y", "2"),
           "",
           "4x - y = 5",
           "4 · (" + FR("7 - 3y", "2") + ") - y = 5",
           "4 · (" + FR("- 3y + 7", "2") + ") - y = 5",
           "4 · ( - " + FR("3", "2") + "y + " + FR("7", "2") + ") - y = 5",
           "( - 6y + 14) - y = 5",
           "- 7y + 14 = 5",
           "- 7y = - 9",
           "y = " + FR("9", "7") + " = " + WH("1") + FR("2", "7") + "   (y ≈ 1.2857143)",
           "x = " + FR("7 - 3y", "2"),
           "x = " + FR("7 - 3 · (" + FR("9", "7") + ")", "2"),
           "x = " + FR("7 - " + FR("27", "7"), "2"),
           "x = " + FR(FR("22", "7"), "2"),
           "x = " + FR("11", "7") + " = " + WH("1") + FR("4", "7") + "   (x ≈ 1.5714286)",
           "",
       },
       "x = " + FR("11", "7") + " = " + WH("1") + FR("4", "7") + "   (x ≈ 1.5714286)<br>y = " +
           FR("9", "7") + " = " + WH("1") + FR("2", "7") + "   (y ≈ 1.2857143)"},
      {"no x in the first equation: y is substituted and listed first",
       {{{"0", "3", "7"}}, {{"2", "1", "5"}}},
       {
           "3y = 7",
           "2x + y = 5",
           "",
           "3y = 7",
           "y = " + FR("7", "3"),
           "",
           "2x + y = 5",
           "2x + " + FR("7", "3") + " = 5   | · 3",
           "6x + 7 = 15",
           "6x = 8",
           "x = " + FR("8", "6") + " = " + FR("4", "3") + " = " + WH("1") + FR("1", "3") +
               "   (x ≈ 1.3333333)",
           "y = " + FR("7", "3") + " = " + WH("2") + FR("1", "3") + "   (y ≈ 2.3333333)",
           "",
       },
       "y = " + FR("7", "3") + " = " + WH("2") + FR("1", "3") + "   (y ≈ 2.3333333)<br>x = " +
           FR("4", "3") + " = " + WH("1") + FR("1", "3") + "   (x ≈ 1.3333333)"},
      {"p is 1: no fraction, and s is 1: no parentheses",
       {{{"1", "1", "3"}}, {{"1", "1", "1"}, {1}}},
       {
           "x + y = 3",
           "x - y = 1",
           "",
           "x = 3 - y",
           "",
           "x - y = 1",
           "3 - y - y = 1",
           "- 2y + 3 = 1",
           "- 2y = - 2",
           "y = " + FR("2", "2") + " = 1",
           "x = 3 - y",
           "x = 3 - (1)",
           "x = 2",
           "",
       },
       "x = 2<br>y = 1"},
      {"a negative p is turned round first",
       {{{"-2", "5", "3"}}, {{"1", "1", "2"}}},
       {
           "- 2x + 5y = 3",
           "x + y = 2",
           "",
           "- 2x = 3 - 5y   | · (-1)",
           "2x = - 3 + 5y",
           "x = " + FR("- 3 + 5y", "2"),
           "",
           "x + y = 2",
           FR("- 3 + 5y", "2") + " + y = 2",
           FR("5y - 3", "2") + " + y = 2",
           "(" + FR("5", "2") + "y - " + FR("3", "2") + ") + y = 2",
           FR("7", "2") + "y - " + FR("3", "2") + " = 2   | · 2",
           "7y - 3 = 4",
           "7y = 7",
           "y = " + FR("7", "7") + " = 1",
           "x = " + FR("- 3 + 5y", "2"),
           "x = " + FR("- 3 + 5 · (1)", "2"),
           "x = " + FR("- 3 + 5", "2"),
           "x = " + FR("2", "2"),
           "x = 1",
           "",
       },
       "x = 1<br>y = 1"},
      {"no y in the first equation: nothing to put back, the engine evaluates 7/2",
       {{{"2", "0", "7"}}, {{"1", "1", "1"}}},
       {
           "2x = 7",
           "x + y = 1",
           "",
           "2x = 7",
           "x = " + FR("7", "2"),
           "",
           "x + y = 1",
           FR("7", "2") + " + y = 1",
           "y + " + FR("7", "2") + " = 1   | · 2",
           "2y + 7 = 2",
           "2y = - 5",
           "y = - " + FR("5", "2") + " = - " + WH("2") + FR("1", "2") + "   (y = - 2.5)",
           "x = " + FR("7", "2") + " = " + WH("3") + FR("1", "2") + "   (x = 3.5)",
           "",
       },
       "x = " + FR("7", "2") + " = " + WH("3") + FR("1", "2") + "   (x = 3.5)<br>y = - " +
           FR("5", "2") + " = - " + WH("2") + FR("1", "2") + "   (y = - 2.5)"},
      {"s is -1: the expression is subtracted in parentheses",
       {{{"1", "2", "3"}}, {{"-1", "1", "0"}}},
       {
           "x + 2y = 3",
           "- x + y = 0",
           "",
           "x = 3 - 2y",
           "",
           "- x + y = 0",
           "- (3 - 2y) + y = 0",
           "- ( - 2y + 3) + y = 0",
           "3y - 3 = 0   | / 3",
           "y - 1 = 0",
           "y = 1",
           "",
           "x = 3 - 2y",
           "x = 3 - 2 · (1)",
           "x = 3 - 2",
           "x = 1",
           "",
       },
       "x = 1<br>y = 1"},
      {"the second equation without x reads the same after the substitution",
       {{{"1", "1", "3"}}, {{"0", "2", "4"}}},
       {
           "x + y = 3",
           "2y = 4",
           "",
           "x + y = 3",
           "2y = 4   | / 2",
           "",
           "x + y = 3",
           "y = 2",
           "",
           "x = 3 - y",
           "",
           "y = 2",
           "",
           "x = 3 - y",
           "x = 3 - (2)",
           "x = 1",
           "",
       },
       "x = 1<br>y = 2"},
  };
  for (const worked_case& c : cases) {
    SCOPED_TRACE(c.name);
    const int recorded = record_count(inside::state(app).solve_history);
    solve(c.rows, kSubstitution);
    const std::vector<std::string> lines = unmarked_step_lines();
    EXPECT_EQ(lines, c.steps);
    EXPECT_EQ(answer(), c.answer);
    EXPECT_EQ(record_count(inside::state(app).solve_history), recorded + 1);
    EXPECT_TRUE(inside::mg_history(app).starts_with(ml_font2));
    // The answer, its check and its graph, then the delimiter.
    const std::size_t answer_at =
        inside::mg_history(app).find(testing::html(library.answer) + std::string(ml_font1e));
    ASSERT_NE(answer_at, std::string::npos);
    EXPECT_NE(inside::mg_history(app).find("</svg>" + std::string(kHistorySeparator), answer_at),
              std::string::npos);
  }
}

// Without a back-substitution (the first equation holds only v) the engine writes no line for
// v's value in the plain format, whose markup is the working text: its forms then stand on a
// line of their own, never on the line of the other variable.
TEST(SubstitutionSteps, ValueWithoutBackSubstitutionStandsOnItsOwnLineInEveryFormat) {
  for (int format = 0; format < kResultFormats; ++format) {
    SCOPED_TRACE(format);
    system_input input =
        testing::input_of(solve_method::substitution, {{"0", "5", "-29"}, {"7", "0", "0"}});
    input.format = format;
    const solution solved = solve_system(input);
    std::vector<std::string> lines;
    for (const line& l : solved.steps.lines()) lines.push_back(line_text(l, solved.language));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"x = 0", "", "y = - 29/5 = - 5 4/5   (y = - 5.8)", ""}));
  }
}

// Systems the method refuses: (with exact products) a determinant beyond the range, whose
// products in doubles would round. A zero determinant goes on to its elimination
// (singular_system_test.cpp).
TEST_F(Substitution, RefusedSystemsShowOneMessageAndAreNotRecorded) {
  struct refused_case {
    const char* name;
    std::vector<grid_row> rows;
    std::string shown;
  };
  const std::vector<refused_case> cases = {
      // 2^2048 (2^2048 + 1) passes 2^4096.
      {"a product just outside the range",
       {{{testing::power_of_two_text(2048), "1", "1"}},
        {{"1", testing::power_of_two_text(2048, 1), "2"}}},
       message_result(message_id::value_out_of_range)},
  };
  for (const refused_case& c : cases) {
    SCOPED_TRACE(c.name);
    solve(c.rows, kSubstitution);
    EXPECT_EQ(inside::shown_result_html(app), c.shown);
    EXPECT_TRUE(history_empty());
  }
}

TEST_F(Substitution, EngineErrorEndsTheSolveAfterItsSteps) {
  // The determinant -99 is small, but 100 * ((2^4096 - 1) - y) leaves the range in the engine.
  const std::string largest = testing::largest_whole_text();
  solve({{{"1", "1", largest}}, {{"100", "1", "1"}}}, kSubstitution);
  const std::vector<std::string> lines = testing::break_lines(inside::shown_result_html(app));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "x + y = " + largest);
  EXPECT_EQ(lines.back(), message_markup(message_id::value_out_of_range));
  EXPECT_EQ(inside::shown_result_html(app).find(message_markup(message_id::solution_heading)),
            std::string::npos);
  EXPECT_TRUE(history_empty());
}

TEST_F(Substitution, ProductsJustInsideTheRangeAreSolvedExactly) {
  // 31622776^2 = 999999961946176 stays below 10^15.
  solve({{{"31622776", "1", "1"}}, {{"1", "31622776", "2"}}}, kSubstitution);
  ASSERT_EQ(record_count(inside::state(app).solve_history), 1) << inside::shown_result_html(app);
  EXPECT_EQ(library.values[0].numerator, 31622774);  // x
  EXPECT_EQ(library.values[0].denominator, 999999961946175);
  EXPECT_EQ(library.values[1].numerator, 63245551);  // y
  EXPECT_EQ(library.values[1].denominator, 999999961946175);
}

}  // namespace
}  // namespace trivelda
