// The plain text of solved systems, as a mail carries it: every stacked fraction whose
// numerator or denominator holds more than one term keeps its grouping in brackets; single
// terms, determinants and values stay as they were.
#include "render/solution_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/solve_system.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

// The lines of a plain text, split at CR LF.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

using testing::input_of;

// The solution of `input` without the sentences above its blocks, for tests of its lines.
solution lines_only(system_input input) {
  input.explained = false;
  return solve_system(input);
}

TEST(SolutionText, GroupsEveryFractionOfMoreThanOneTerm) {
  struct text_case {
    const char* name;
    solve_method method;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> expected_lines;  // among the lines, in this order
  };
  const std::vector<text_case> cases = {
      {"substitution, numerator of two terms",
       solve_method::substitution,
       {{"2", "3", "7"}, {"4", "-1", "5"}},
       // Not "x = 7 - 3y/2" and "4 * (7 - 3y/2) - y = 5", read as 7 - (3/2)y.
       {"2x = 7 - 3y", "x = (7 - 3y)/2", "4 · ((7 - 3y)/2) - y = 5", "x = (7 - 3y)/2",
        "x = 11/7 = 1 4/7   (x ≈ 1.5714286)"}},
      {"substitution, put in with coefficient one",
       solve_method::substitution,
       {{"14", "5", "13"}, {"1", "1", "1"}},
       {"x = (13 - 5y)/14", "(13 - 5y)/14 + y = 1", "y = 1/9   (y ≈ 0.1111111)"}},
      {"substitution, a leading minus",
       solve_method::substitution,
       {{"-2", "3", "1"}, {"1", "1", "2"}},
       {"- 2x = 1 - 3y   | · (-1)", "x = (- 1 + 3y)/2", "(- 1 + 3y)/2 + y = 2"}},
      {"Cramer's rule, single terms stay bare",
       solve_method::cramer,
       {{"2", "3", "8"}, {"1", "-1", "-1"}},
       {"∆1 =  - 8 + 3 = -5", "x = ∆1/∆ = 5/5 = 1", "y = ∆2/∆ = 10/5 = 2"}},
      {"Cramer's rule, fractions and mixed numbers",
       solve_method::cramer,
       {{"2.8", "1", "2_3/5"}, {"-2", "-1/2", "-5"}},
       {"2.8x + y = 2 3/5", "- 2x - (1/2)y = - 5", "y = - 44/3 = - 14 2/3 ≈ - 14.6666667",
        "y = ∆2/∆ = - 88/6 = - 44/3 = - 14 2/3 ≈ - 14.6666667"}},
  };
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = solve_system(input_of(c.method, c.rows));
    ASSERT_EQ(solved.outcome, solve_outcome::solved);
    const std::vector<std::string> lines = lines_of(render_text(solved));
    auto at = lines.begin();
    for (const std::string& expected : c.expected_lines) {
      at = std::find(at, lines.end(), expected);
      ASSERT_NE(at, lines.end()) << "no line \"" << expected << "\" in order";
    }
  }
}

TEST(SolutionText, OpensWithAnEmptyLineAndEndsMessagesWithoutMarkup) {
  const solution parallel =
      lines_only(input_of(solve_method::substitution, {{"1", "1", "3"}, {"1", "1", "4"}}));
  EXPECT_TRUE(render_text(parallel).starts_with(
      "\r\nx + y = 3\r\nx + y = 4\r\n\r\n\r\n\r\nThe determinant of the coefficient matrix is "
      "zero.\r\nThe system has no solution or infinitely many solutions\r\n"))
      << render_text(parallel);
  EXPECT_NE(render_text(parallel).find("\r\n(2′) = (2) - (1):   0 = 1\r\n\r\nNo solutions\r\n"),
            std::string::npos);
  const solution solved =
      lines_only(input_of(solve_method::cramer, {{"1", "0", "2"}, {"0", "1", "3"}}));
  EXPECT_TRUE(
      render_text(solved).starts_with("\r\n\r\nx = 2\r\ny = 3\r\nx = 2\r\ny = 3\r\n\r\n"
                                      "Solution:\r\n"));
}

// The line that stands for the graph: the point, the note of parallel lines only where the
// graph draws two lines that never meet and the steps shown have not said so, and the note
// of one line wherever the two equations are one line, as under the drawn graph.
TEST(SolutionText, GraphLineIsThePointOrTheNoteOfParallelOrCoincidentLines) {
  constexpr const char* kParallel = "The lines are parallel: they never meet.";
  constexpr const char* kCoincident = "The lines coincide: every point of the line is a solution.";
  struct graph_line_case {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    std::string result_line;  // after the result's steps; empty: none
    std::string entry_line;   // after the history entry, which has no steps; empty: none
  };
  const std::vector<graph_line_case> cases = {
      {"crossing lines",
       {{"2", "3", "7"}, {"4", "-1", "5"}},
       "(x, y) = (11/7, 9/7)",
       "(x, y) = (11/7, 9/7)"},
      // The steps say it already; the entry has none.
      {"parallel lines", {{"1", "1", "3"}, {"2", "2", "7"}}, "", kParallel},
      {"a row that is no line", {{"0", "0", "3"}, {"2", "1", "5"}}, "", ""},
      {"coincident lines", {{"1", "1", "3"}, {"2", "2", "6"}}, kCoincident, kCoincident},
  };
  // What `with` adds after `without`: nothing, or the line on a line of its own.
  auto added = [](const std::string& without, const std::string& with) {
    EXPECT_TRUE(with.starts_with(without));
    return with.substr(std::min(without.size(), with.size()));
  };
  auto as_line = [](const std::string& line) { return line.empty() ? "" : "\r\n" + line + "\r\n"; };
  for (const graph_line_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = lines_only(input_of(solve_method::substitution, c.rows));
    EXPECT_EQ(added(render_text(solved), render_text(solved, true)), as_line(c.result_line));
    EXPECT_EQ(
        added(render_history_entry_text(solved, ""), render_history_entry_text(solved, "", true)),
        as_line(c.entry_line));
  }
}

// A line is not written again right after a line that says the same, and a whole value is
// written once after its quotient.
TEST(SolutionText, NoLineRepeatsTheOneBeforeIt) {
  struct repeat_case {
    const char* name;
    solve_method method;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> expected_lines;  // consecutive lines
  };
  const std::vector<repeat_case> cases = {
      // The value put in as "(3/2)" by the method and as a block by the engine: once.
      {"back-substitution",
       solve_method::substitution,
       {{"0.5", "0.25", "1.5"}, {"2", "-1", "3"}},
       {"x = (6 - y)/2", "x = (6 - (3/2))/2", "x = (9/2)/2"}},
      {"substitution into a second equation",
       solve_method::substitution,
       {{"2", "0", "7"}, {"1", "1", "5"}},
       {"x + y = 5", "7/2 + y = 5", "y + 7/2 = 5   | · 2"}},
      // Not "0/-2 = 0 = 0", and no sign below the bar.
      {"a zero value", solve_method::cramer, {{"1", "1", "2"}, {"1", "-1", "2"}}, {"y = ∆2/∆ = 0"}},
      // A quotient over one is its numerator, said once.
      {"a quotient over one",
       solve_method::cramer,
       {{"1", "0", "0", "-3"}, {"0", "1", "0", "1"}, {"0", "0", "1", "2"}},
       {"x = ∆1/∆ = - 3", "", "y = ∆2/∆ = 1"}},
  };
  for (const repeat_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = lines_only(input_of(c.method, c.rows));
    const std::vector<std::string> lines = lines_of(render_text(solved));
    const auto at =
        std::search(lines.begin(), lines.end(), c.expected_lines.begin(), c.expected_lines.end());
    EXPECT_NE(at, lines.end()) << render_text(solved);
  }
}

// A decimal never makes a false equality and is never in exponent form: one that ends within
// the places an entry can have is written out after "=", any other after "≈", rounded to
// seven places, or to the first place that shows a digit for a tiny value. An entry is
// written as typed.
TEST(SolutionText, DecimalsSayNothingFalse) {
  struct rounding_case {
    const char* name;
    solve_method method;
    std::vector<std::vector<std::string>> rows;
    std::string expected_line;
  };
  const std::vector<rounding_case> cases = {
      {"a tiny value: not \"(y = 0)\"",
       solve_method::substitution,
       {{"1", "1", "1"}, {"1", "30000001", "2"}},
       "y = 1/30000000   (y ≈ 0.00000003)"},
      {"a value just below one: not \"= 1\"",
       solve_method::cramer,
       {{"1", "1", "1"}, {"1", "3000000001", "2"}},
       "x = 2999999999/3000000000 ≈ 1"},
      {"a tiny entry: not \"1e-14x\"",
       solve_method::cramer,
       {{"0.00000000000001", "1", "1"}, {"1", "1", "2"}},
       "0.00000000000001x + y = 1"},
      {"no exponent form: not \"1.3e-7\"",
       solve_method::cramer,
       {{"0", "59", "1"}, {"1029769", "-8", ""}},
       "x = 8/60756371 ≈ 0.0000001"},
      {"an entry of nine places as typed: not \"x = 0.00000001 | * 200000000\"",
       solve_method::substitution,
       {{"1", "0", "0.000000005"}, {"0", "1", "1"}},
       "x = 0.000000005   | · 200000000"},
      {"its value exact: not \"1/200000000 = 0.00000001 ✓\"",
       solve_method::substitution,
       {{"1", "0", "0.000000005"}, {"0", "1", "1"}},
       "x = 1/200000000   (x = 0.000000005)"},
      {"two values next to 0.5 apart: not both \"0.5\"",
       solve_method::elimination,
       {{"1", "1", "1"}, {"1", "-1", "0.00000008"}},
       "y = 12499999/25000000   (y = 0.49999996)"},
      {"eight places of the same document as seven",
       solve_method::cramer,
       {{"2", "3", "5"}, {"1", "-2", "1"}},
       "x = ∆1/∆ = 13/7 = 1 6/7 ≈ 1.8571429"},
  };
  for (const rounding_case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines =
        lines_of(render_text(solve_system(input_of(c.method, c.rows))));
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected_line), lines.end())
        << "no line \"" << c.expected_line << "\"";
  }
}

}  // namespace
}  // namespace trivelda
