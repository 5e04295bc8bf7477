// Systems whose determinant is zero: after the message and the steps of today, the
// elimination that tells no solution from infinitely many, line by line, through the library
// and the app, by both methods, in English and German; and seeded random singular systems
// checked against an exact rank and by putting the general solution back into every equation.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "i18n/languages.h"
#include "i18n/message_table.h"
#include "support/exact_reference.h"
#include "support/markup_blocks.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::grid_row;
using testing::kCramer;
using testing::kSubstitution;

constexpr int kGerman = 3;

// A message in the language of the run, and what follows it on its line.
struct said {
  message_id id;
  std::string after = {};
};
using expected_line = std::variant<std::string, said>;

std::string describe(const std::vector<grid_row>& rows) {
  std::string text;
  for (const grid_row& row : rows) {
    if (!text.empty()) text += ' ';
    for (std::size_t c = 0; c < row.texts.size(); ++c) text += (c > 0 ? "," : "") + row.texts[c];
  }
  return text;
}

class SingularSystem : public testing::solve_fixture {
 protected:
  // The lines from the numbered equations "(1) ..." to the end of the steps.
  std::vector<std::string> elimination_lines() const {
    std::vector<std::string> lines = step_lines();
    auto first = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& line) { return line.starts_with("(1) "); });
    std::vector<std::string> rest(first, lines.end());
    while (!rest.empty() && rest.back().empty()) rest.pop_back();
    return rest;
  }
};

TEST_F(SingularSystem, TellsTheCaseAndGivesTheGeneralSolution) {
  struct singular_case {
    const char* name;
    std::vector<grid_row> rows;
    solve_outcome outcome;
    std::vector<expected_line> lines;
  };
  const std::vector<singular_case> cases = {
      {"parallel lines",
       {{{"1", "1", "3"}}, {{"1", "1", "4"}}},
       solve_outcome::no_solution,
       {"(1) x + y = 3", "(2) x + y = 4", "(2′) = (2) - (1):   0 = 1", "",
        said{message_id::no_solutions}, said{message_id::parallel_lines}}},
      // Not "y = 5 - 2/3 t": the pivot row is divided whole, its right side too.
      {"the same line twice",
       {{{"2", "3", "5"}}, {{"4", "6", "10"}}},
       solve_outcome::infinitely_many,
       {"(1) 2x + 3y = 5", "(2) 2x + 3y = 5", "(2′) = (2) - (1):   0 = 0", "",
        said{message_id::infinitely_many_solutions}, said{message_id::common_line, " 2x + 3y = 5"},
        said{message_id::general_solution}, "x = t",
        "y = " + FR("5", "3") + " - " + FR("2", "3") + " t", "t ∈ ℝ"}},
      // 0 = 5 is no line, so the lines are not called parallel.
      {"a row without unknowns, right side not zero",
       {{{"1", "2", "3"}}, {{"0", "0", "5"}}},
       solve_outcome::no_solution,
       {"(1) x + 2y = 3", "(2) 0 = 1", "", said{message_id::no_solutions},
        said{message_id::contradiction}}},
      {"every coefficient zero",
       {{{"0", "0", "0"}}, {{"0", "0", "0"}}},
       solve_outcome::infinitely_many,
       {"(1) 0 = 0", "(2) 0 = 0", "", said{message_id::infinitely_many_solutions},
        said{message_id::every_pair}, said{message_id::general_solution}, "x = t", "y = s",
        "t, s ∈ ℝ"}},
      {"three equations of rank 2, contradicting",
       {{{"1", "1", "1", "1"}}, {{"1", "-1", "0", "0"}}, {{"2", "0", "1", "2"}}},
       solve_outcome::no_solution,
       {"(1) x + y + z = 1", "(2) x - y = 0", "(3) 2x + z = 2",
        "(2′) = (2) - (1):   - 2y - z = - 1", "(3′) = (3) - 2·(1):   - 2y - z = 0",
        "(3″) = (3′) - (2′):   0 = 1", "", said{message_id::no_solutions},
        said{message_id::contradiction}}},
      {"three equations of rank 2, a line of solutions",
       {{{"1", "1", "1", "1"}}, {{"2", "2", "2", "2"}}, {{"1", "-1", "0", "0"}}},
       solve_outcome::infinitely_many,
       {"(1) x + y + z = 1", "(2) x + y + z = 1", "(3) x - y = 0", "(2′) = (2) - (1):   0 = 0",
        "(3′) = (3) - (1):   - 2y - z = - 1", "", said{message_id::infinitely_many_solutions},
        // The back-substitution from the rows the elimination left: (3′) is solved for z, whose
        // coefficient gives no fraction (not y = 1/2 - 1/2 z), and y is the free unknown.
        "y = t", "- 2t - z = - 1", "- z = - 1 + 2t", "z = 1 - 2t", "", "x + t + (1 - 2t) = 1",
        "x + 1 - t = 1", "x = t", "", said{message_id::general_solution}, "x = t", "y = t",
        "z = 1 - 2t", "t ∈ ℝ"}},
      {"three equations of rank 1, contradicting",
       {{{"1", "1", "1", "1"}}, {{"2", "2", "2", "3"}}, {{"3", "3", "3", "3"}}},
       solve_outcome::no_solution,
       {"(1) x + y + z = 1", "(2) 2x + 2y + 2z = 3", "(3) x + y + z = 1",
        "(2′) = (2) - 2·(1):   0 = 1", "(3′) = (3) - (1):   0 = 0", "",
        said{message_id::no_solutions}, said{message_id::contradiction}}},
      {"three equations of rank 1, a plane of solutions",
       {{{"1", "1", "1", "1"}}, {{"2", "2", "2", "2"}}, {{"-1", "-1", "-1", "-1"}}},
       solve_outcome::infinitely_many,
       {"(1) x + y + z = 1", "(2) x + y + z = 1", "(3) - x - y - z = - 1",
        "(2′) = (2) - (1):   0 = 0", "(3′) = (3) + (1):   0 = 0", "",
        said{message_id::infinitely_many_solutions}, said{message_id::general_solution}, "x = t",
        "y = s", "z = 1 - t - s", "t, s ∈ ℝ"}},
      {"three equations of rank 0, contradicting",
       {{{"0", "0", "0", "0"}}, {{"0", "0", "0", "1"}}, {{"0", "0", "0", "0"}}},
       solve_outcome::no_solution,
       {"(1) 0 = 0", "(2) 0 = 1", "(3) 0 = 0", "", said{message_id::no_solutions},
        said{message_id::contradiction}}},
      {"three equations of rank 0, every triple",
       {{{"0", "0", "0", "0"}}, {{"0", "0", "0", "0"}}, {{"0", "0", "0", "0"}}},
       solve_outcome::infinitely_many,
       {"(1) 0 = 0", "(2) 0 = 0", "(3) 0 = 0", "", said{message_id::infinitely_many_solutions},
        said{message_id::every_triple}, said{message_id::general_solution}, "x = t", "y = s",
        "z = r", "t, s, r ∈ ℝ"}},
  };
  for (int language : {kEnglish, kGerman}) {
    inside::state(app).settings.language = language;
    for (const singular_case& c : cases) {
      const std::vector<solve_method> methods =
          c.rows.size() == 2 ? std::vector<solve_method>{kSubstitution, kCramer}
                             : std::vector<solve_method>{kCramer};
      for (solve_method method : methods) {
        SCOPED_TRACE(std::string(c.name) + (method == kCramer ? ", Cramer" : ", substitution") +
                     ", language " + std::to_string(language));
        solve(c.rows, method);
        EXPECT_EQ(library.outcome, c.outcome);
        EXPECT_NE(inside::shown_result_html(app).find(message_markup(message_id::zero_determinant)),
                  std::string::npos);
        std::vector<std::string> expected;
        for (const expected_line& l : c.lines) {
          const said* message_line = std::get_if<said>(&l);
          expected.push_back(message_line
                                 ? message_html(language, message_line->id) + message_line->after
                                 : std::get<std::string>(l));
        }
        EXPECT_EQ(elimination_lines(), expected);
        EXPECT_TRUE(history_empty());
      }
    }
  }
}

// --- Seeded random singular systems ---

using testing::exact_field;
using testing::matrix;
using testing::rank_of;
using testing::rational;

rational exact(const fraction& value) {
  return {value.numerator, value.denominator};
}

bool equal(const rational& a, const rational& b) {
  return a.n == b.n && a.d == b.d;
}

TEST_F(SingularSystem, RandomSystemsTellTheCaseAndTheirGeneralSolutionsHold) {
  std::mt19937 random(20261224u);
  auto small = [&random](int bound) {
    return std::uniform_int_distribution<int>(-bound, bound)(random);
  };
  int none = 0;
  int many = 0;
  for (int i = 0; i < 600; ++i) {
    const int n = i % 3 == 0 ? 3 : 2;
    // Independent rows, then the others as combinations of them, the right side moved by
    // an offset half of the time.
    std::vector<std::vector<int>> rows(n, std::vector<int>(n + 1));
    const int independent = n == 3 ? 1 + static_cast<int>(random() % 2) : 1;
    for (int r = 0; r < n; ++r) {
      std::vector<int> multipliers(independent);
      for (int& multiplier : multipliers) multiplier = small(3);
      for (int c = 0; c <= n; ++c) {
        if (r < independent) {
          rows[r][c] = small(9);
        } else {
          rows[r][c] = 0;
          for (int k = 0; k < independent; ++k) rows[r][c] += multipliers[k] * rows[k][c];
        }
      }
      if (r >= independent && random() % 2 == 0) rows[r][n] += 1 + static_cast<int>(random() % 4);
    }
    std::vector<grid_row> grid;
    matrix m(n, std::vector<rational>(n + 1));
    for (int r = 0; r < n; ++r) {
      grid_row row;
      for (int c = 0; c <= n; ++c) {
        row.texts.push_back(std::to_string(rows[r][c]));
        m[r][c] = rational{rows[r][c], 1};
      }
      grid.push_back(row);
    }
    exact_field field;
    const int rank = rank_of(m, n, field);
    const int augmented_rank = rank_of(m, n + 1, field);
    for (solve_method method : n == 2 ? std::vector<solve_method>{kSubstitution, kCramer}
                                      : std::vector<solve_method>{kCramer}) {
      SCOPED_TRACE(describe(grid) + (method == kCramer ? " Cramer" : " substitution"));
      solve(grid, method);
      if (augmented_rank > rank) {
        ++none;
        ASSERT_EQ(library.outcome, solve_outcome::no_solution);
        continue;
      }
      ++many;
      ASSERT_EQ(library.outcome, solve_outcome::infinitely_many);
      const general_solution& general = library.general;
      ASSERT_EQ(general.parameter_count, n - rank);
      // Every equation holds for every value of the parameters: its constant part is its
      // right side and each parameter cancels.
      for (int r = 0; r < n; ++r) {
        for (int p = -1; p < general.parameter_count; ++p) {
          rational left;
          for (int c = 0; c < n; ++c) {
            const affine_value& value = general.variables[c];
            const fraction& part = p < 0 ? value.constant : value.coefficients[p];
            left = field.add(left, field.mul(m[r][c], exact(part)));
          }
          ASSERT_TRUE(equal(left, p < 0 ? m[r][n] : rational{0, 1}))
              << "row " << r << ", part " << p;
        }
      }
    }
  }
  EXPECT_GT(none, 100);
  EXPECT_GT(many, 100);
}

}  // namespace
}  // namespace trivelda
