// Cramer's rule through the Solve command: the determinant lines, the answer lines, the zero
// determinant and the refusal of determinants beyond the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/message_id.h"
#include "render/result_format.h"
#include "solution/term_pieces.h"
#include "support/markup_blocks.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::ROW;
using testing::WH;

using testing::grid_row;
using testing::kCramer;

// The determinant symbol with its index; "" for the system's own.
std::string D(std::string_view index) {
  return "∆<sub>" + std::string(index) + "</sub>";
}

class Cramer : public testing::solve_fixture {};

TEST_F(Cramer, WorkedExamplesLineByLine) {
  struct worked_case {
    const char* name;
    std::vector<grid_row> rows;
    std::vector<std::string> steps;  // the leading lines of the steps text
    std::string answer;              // m_solution, the answer block
  };
  const std::vector<worked_case> cases = {
      {"whole numbers, negative determinant",
       {{{"2", "3", "8"}}, {{"1", "1", "-1"}, {1}}},
       {
           "2x + 3y = 8",
           "x - y = - 1",
           "",
           D("") + " = 2 · (- 1) - 3 · 1",
           "∆ =  - 2 - 3 = -5",  // two blanks after "=", not one
           "",
           D("1") + " = 8 · (- 1) - 3 · (- 1)",
           D("1") + " =  - 8 + 3 = -5",
           "",
           D("2") + " = 2 · (- 1) - 8 · 1",
           D("2") + " =  - 2 - 8 = -10",
           "",
           "x = " + FR(D("1"), "∆") + " = " + FR("5", "5") + " = 1",
           "",
           "y = " + FR(D("2"), "∆") + " = " + FR("10", "5") + " = 2",
           "",
           "",
       },
       "x = 1<br>y = 2<br>"},
      {"typed fractions, normalised first",
       {{{"1/2", "1/3", "1"}}, {{"2", "4", "6"}}},
       {
           FR("1", "2") + " x + " + FR("1", "3") + " y = 1",
           "2x + 4y = 6",
           "",
           FR("1", "2") + " x + " + FR("1", "3") + " y = 1   | · 6",
           "2x + 4y = 6",
           "",
           "3x + 2y = 6",
           "2x + 4y = 6   | / 2",
           "",
           "3x + 2y = 6",
           "x + 2y = 3",
           "",
           D("") + " = 3 · 2 - 2 · 1",
           "∆ = 6 - 2 = 4",
           "",
           D("1") + " = 6 · 2 - 2 · 3",
           D("1") + " = 12 - 6 = 6",
           "",
           D("2") + " = 3 · 3 - 6 · 1",
           D("2") + " = 9 - 6 = 3",
           "",
           "x = " + FR(D("1"), "∆") + " = " + FR("6", "4") + " = " + FR("3", "2") + " = " +
               WH("1") + FR("1", "2") + " = 1.5",
           "",
           "y = " + FR(D("2"), "∆") + " = " + FR("3", "4") + " = 0.75",
       },
       "x = " + FR("3", "2") + " = " + WH("1") + FR("1", "2") + " = 1.5<br>y = " + FR("3", "4") +
           " = 0.75<br>"},
      {"three equations by the rule of Sarrus, zero factors and a zero product",
       {{{"2", "-1", "0", "1"}}, {{"1", "3", "1", "2"}}, {{"0", "1", "4", "3"}}},
       {
           "2x - y = 1",
           "x + 3y + z = 2",
           "y + 4z = 3",
           "",
           D("") +
               " = 2 · 3 · 4 + 1 · 1 · 0 + (- 1) · 1 · 0 - 0 · 3 · 0 - (- 1) · 1 · 4 - 1 · 1 · 2",
           "∆ = 24 + 0 + 0 + 0 + 4 - 2 = 26",  // a subtracted zero is "+ 0" too
           "",
           D("1") +
               " = 1 · 3 · 4 + 2 · 1 · 0 + (- 1) · 1 · 3 - 0 · 3 · 3 - (- 1) · 2 · 4 - 1 · 1 · 1",
           D("1") + " = 12 + 0 - 3 + 0 + 8 - 1 = 16",
       },
       ""},
      {"zero value of a variable, whole quotient",
       {{{"1", "1", "2"}}, {{"1", "", "2"}, {1}}},
       {
           "x + y = 2", "x - y = 2", "", D("") + " = 1 · (- 1) - 1 · 1", "∆ =  - 1 - 1 = -2", "",
           D("1") + " = 2 · (- 1) - 1 · 2", D("1") + " =  - 2 - 2 = -4", "",
           D("2") + " = 1 · 2 - 2 · 1", D("2") + " = 2 - 2 = 0", "",
           "x = " + FR(D("1"), "∆") + " = " + FR("4", "2") + " = 2", "",
           "y = " + FR(D("2"), "∆") +
               " = 0",  // 0 over -2 said once, without a negative denominator
       },
       "x = 2<br>y = 0<br>"},
  };
  for (const worked_case& c : cases) {
    SCOPED_TRACE(c.name);
    const int recorded = record_count(inside::state(app).solve_history);
    solve(c.rows, kCramer);
    const std::vector<std::string> lines = unmarked_step_lines();
    ASSERT_GE(lines.size(), c.steps.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(lines[i], c.steps[i]) << "line " << i;
    if (!c.answer.empty()) {
      EXPECT_EQ(answer(), c.answer);
    }
    EXPECT_EQ(record_count(inside::state(app).solve_history), recorded + 1);
  }
}

TEST_F(Cramer, ThreeEquationsAnswerLinesAndValues) {
  solve({{{"2", "-1", "0", "1"}}, {{"1", "3", "1", "2"}}, {{"0", "1", "4", "3"}}}, kCramer);
  // x = 16/26, y = 6/26, z = 18/26 (Δ2 = 2*2*4 + 1*3*0 + 1*1*0 - 0*2*0 - 1*1*4 - 1*3*2).
  const std::vector<std::string> lines = step_lines();
  const auto has_line = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has_line("x = " + FR(D("1"), "∆") + " = " + FR("16", "26") + " = " + FR("8", "13") +
                       " ≈ 0.6153846"));
  EXPECT_TRUE(has_line("z = " + FR(D("3"), "∆") + " = " + FR("18", "26") + " = " + FR("9", "13") +
                       " ≈ 0.6923077"));
  EXPECT_EQ(library.values[0].numerator, 8);
  EXPECT_EQ(library.values[0].denominator, 13);
  EXPECT_EQ(library.values[1].numerator, 3);
  EXPECT_EQ(library.values[1].denominator, 13);
  EXPECT_EQ(library.values[2].numerator, 9);
  EXPECT_EQ(library.values[2].denominator, 13);
}

TEST_F(Cramer, ZeroDeterminantShowsTheMessageAndTheStepsAndIsNotRecorded) {
  solve({{{"1", "2", "3"}}, {{"2", "4", "5"}}}, kCramer);
  const std::string entered = ROW("x + 2y = 3") + "<br>" + ROW("2x + 4y = 5") + "<br>";
  // The steps go on with the elimination (singular_system_test.cpp).
  const std::string expected =
      "<h2 class=\"spoken\">" + std::string(message_markup(message_id::system_heading)) + "</h2>" +
      entered + "<br><br>" + std::string(ml_font2) + "<h2>" +
      std::string(message_markup(message_id::zero_determinant)) + "</h2><br>" + entered + "<br>" +
      ROW(D("") + " = 1 · 4 - 2 · 2") + "<br>" + ROW("∆ = 4 - 4 = 0") + "<br><br>" +
      ROW("(1) x + 2y = 3") + "<br>";
  EXPECT_TRUE(inside::shown_result_html(app).starts_with(expected))
      << inside::shown_result_html(app);
  EXPECT_TRUE(history_empty());
  EXPECT_EQ(inside::state(app).solve_history.position, -1);
  EXPECT_TRUE(inside::state(app).shown.solved);
  EXPECT_NE(shown_document().find("The determinant of the coefficient matrix is zero."),
            std::string::npos);
}

TEST_F(Cramer, DeterminantBeyondTheRangeIsRefused) {
  struct range_case {
    const char* name;
    std::vector<grid_row> rows;
  };
  const whole_number root = whole_number(1) << 2048;
  const std::string largest = whole_text(kWholeNumberMax);
  const std::vector<range_case> cases = {
      // 2^2048 (2^2048 + 1) passes 2^4096.
      {"system determinant", {{{whole_text(root), "1", "2"}}, {{"1", whole_text(root + 1), "3"}}}},
      // Δ = 1 - 2 is fine; Δ1 = (2^4096 - 1)·1 - 2·(-(2^4096 - 1)) is not.
      {"variable determinant", {{{"1", "2", largest}}, {{"1", "1", "-" + largest}}}},
  };
  for (const range_case& c : cases) {
    SCOPED_TRACE(c.name);
    solve(c.rows, kCramer);
    EXPECT_EQ(inside::shown_result_html(app), message_result(message_id::value_out_of_range));
    EXPECT_NE(shown_document().find(message_markup(message_id::value_out_of_range)),
              std::string::npos);
    EXPECT_TRUE(history_empty());
  }
}

}  // namespace
}  // namespace trivelda
