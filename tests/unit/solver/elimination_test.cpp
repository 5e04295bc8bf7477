// Elimination for two equations and Gaussian elimination for three, line by line on worked
// systems through the library and the app: integers, fractions, a zero coefficient,
// coefficients already opposite, a swap for a zero pivot, and a zero determinant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/solution_text.h"
#include "support/markup_blocks.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::grid_row;
using testing::kElimination;
using testing::kGauss;

class Elimination : public testing::solve_fixture {
 protected:
  // The plain lines from the numbered equations "(1) ..." to the check.
  std::vector<std::string> method_lines() const {
    const std::string text = render_text(library);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", start)) {
      lines.push_back(text.substr(start, at - start));
      start = at + 2;
    }
    auto first = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.starts_with("(1) "); });
    auto last = std::find(first, lines.end(), "Check:");
    std::vector<std::string> part(first, last);
    while (!part.empty() && part.back().empty()) part.pop_back();
    return part;
  }
};

TEST_F(Elimination, WorkedSystemsLineByLine) {
  struct worked_case {
    const char* name;
    solve_method method;
    std::vector<grid_row> rows;
    std::vector<std::string> lines;
  };
  const std::vector<worked_case> cases = {
      // y needs the smaller common multiple (3, not 4): (2) times 3 makes -3y.
      {"integers",
       kElimination,
       {{{"2", "3", "7"}}, {{"4", "-1", "5"}}},
       {"(1) 2x + 3y = 7", "(2) 4x - y = 5", "(2′) = (2) · 3:   12x - 3y = 15",
        "(1) + (2′):   14x = 22", "GCD(14,22) = 2", "14x = 22   | / 2", "7x = 11",
        "x = 11/7 = 1 4/7   (x ≈ 1.5714286)", "", "(2) 4x - y = 5", "4 · 11/7 - y = 5",
        "44/7 - y = 5   | · 7", "- 7y + 44 = 35", "- 7y = - 9",
        "y = 9/7 = 1 2/7   (y ≈ 1.2857143)"}},
      {"coefficients already opposite",
       kElimination,
       {{{"2", "3", "7"}}, {{"-2", "1", "5"}}},
       {"(1) 2x + 3y = 7", "(2) - 2x + y = 5", "(1) + (2):   4y = 12", "GCD(4,12) = 4",
        "4y = 12   | / 4", "y = 3", "", "(2) - 2x + y = 5", "- 2x + 3 = 5", "- 2x = 2",
        "x = - 2/2 = - 1"}},
      {"fractions, normalised first",
       kElimination,
       {{{"1/2", "1/3", "1"}}, {{"2", "4", "6"}}},
       {"(1) 3x + 2y = 6", "(2) x + 2y = 3", "(2′) = (2) · (- 1):   - x - 2y = - 3",
        "(1) + (2′):   2x = 3", "x = 3/2 = 1 1/2   (x = 1.5)", "", "(2) x + 2y = 3",
        "3/2 + 2y = 3   | · 2", "4y + 3 = 6", "4y = 3", "y = 3/4   (y = 0.75)"}},
      // The first equation has no x: it is the equation in one variable already.
      {"a zero coefficient",
       kElimination,
       {{{"0", "3", "7"}}, {{"2", "1", "5"}}},
       {"(1) 3y = 7", "(2) 2x + y = 5", "y = 7/3 = 2 1/3   (y ≈ 2.3333333)", "", "(2) 2x + y = 5",
        "2x + 7/3 = 5   | · 3", "6x + 7 = 15", "6x = 8",
        "x = 8/6 = 4/3 = 1 1/3   (x ≈ 1.3333333)"}},
      {"three equations",
       kGauss,
       {{{"1", "1", "1", "6"}}, {{"1", "-1", "2", "5"}}, {{"2", "1", "-1", "1"}}},
       {"(1) x + y + z = 6",
        "(2) x - y + 2z = 5",
        "(3) 2x + y - z = 1",
        "(2′) = (2) - (1):   - 2y + z = - 1",
        "(3′) = (3) - 2·(1):   - y - 3z = - 11",
        "(3″) = (3′) - 1/2·(2′):   - (7/2)z = - 21/2",
        "",
        "(1) x + y + z = 6",
        "(2′) - 2y + z = - 1",
        "(3″) - (7/2)z = - 21/2",
        "",
        "z = 42/14 = 3",
        "",
        "- 2y + 3 = - 1",
        "- 2y = - 4",
        "y = 4/2 = 2",
        "",
        "x + 2 + 3 = 6",
        "x + 5 = 6",
        "x = 1"}},
      // No x in the first equation: it changes places with the second.
      {"a swap for a zero pivot",
       kGauss,
       {{{"0", "1", "1", "2"}}, {{"1", "0", "1", "2"}}, {{"1", "1", "0", "2"}}},
       {"(1) y + z = 2",
        "(2) x + z = 2",
        "(3) x + y = 2",
        "(1) ↔ (2)",
        "(3′) = (3) - (2):   y - z = 0",
        "(3″) = (3′) - (1):   - 2z = - 2",
        "",
        "(2) x + z = 2",
        "(1) y + z = 2",
        "(3″) - 2z = - 2",
        "",
        "GCD(2,2) = 2",
        "- 2z = - 2   | / 2",
        "- z = - 1",
        "z = 1",
        "",
        "y + 1 = 2",
        "y = 1",
        "",
        "x + 1 = 2",
        "x = 1"}},
  };
  for (const worked_case& c : cases) {
    SCOPED_TRACE(c.name);
    solve(c.rows, c.method);
    ASSERT_EQ(library.outcome, solve_outcome::solved) << inside::shown_result_html(app);
    EXPECT_EQ(method_lines(), c.lines);
    EXPECT_EQ(inside::mg_history(app).find(testing::html(library.answer.lines().front())) !=
                  std::string::npos,
              true);
  }
}

TEST_F(Elimination, AnswerBlocksAndAZeroDeterminant) {
  // The answer block of substitution for elimination, of Cramer's rule for Gaussian
  // elimination; each recorded in the history.
  solve({{{"2", "3", "7"}}, {{"4", "-1", "5"}}}, kElimination);
  EXPECT_EQ(library.method, solve_method::elimination);
  EXPECT_EQ(answer(), "x = " + testing::FR("11", "7") + " = " + testing::WH("1") +
                          testing::FR("4", "7") +
                          "   (x ≈ 1.5714286)<br>y = " + testing::FR("9", "7") + " = " +
                          testing::WH("1") + testing::FR("2", "7") + "   (y ≈ 1.2857143)");
  solve({{{"1", "1", "1", "6"}}, {{"1", "-1", "2", "5"}}, {{"2", "1", "-1", "1"}}}, kGauss);
  EXPECT_EQ(library.method, solve_method::gauss);
  EXPECT_EQ(answer(), "x = 1<br>y = 2<br>z = 3<br>");
  for (solve_method method : {kElimination, kGauss}) {
    SCOPED_TRACE(method_name(method));
    std::vector<grid_row> singular = {{{"1", "1", "3"}}, {{"2", "2", "7"}}};
    if (method == kGauss)
      singular = {{{"1", "1", "1", "1"}}, {{"2", "2", "2", "3"}}, {{"1", "0", "0", "0"}}};
    solve(singular, method);
    EXPECT_EQ(library.outcome, solve_outcome::no_solution);
  }
}

// Gaussian elimination that runs out of pivots after announcing a swap hands over to the
// elimination of a singular system, which lists the equations again: the attempt before it,
// swap and all, is not shown.
TEST_F(Elimination, GaussWithoutAPivotShowsTheSingularEliminationOnce) {
  solve({{{"1", "1", "1", "1"}}, {{"1", "1", "1", "2"}}, {{"1", "2", "3", "4"}}}, kGauss);
  EXPECT_EQ(library.outcome, solve_outcome::no_solution);
  const std::vector<std::string> lines = step_lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "(1) x + y + z = 1"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "(2′) = (2) - (1):   0 = 1"), 1);
  for (const std::string& l : lines) EXPECT_EQ(l.find("↔"), std::string::npos) << l;
}

}  // namespace
}  // namespace trivelda
