// The check at the end of a solved result: the values (or the general solution) put back into
// each entered equation and worked out to its right side, with a tick; never failing for
// seeded random systems.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "render/piece_html.h"
#include "solution/plain_text.h"
#include "solver/solve_system.h"
#include "support/markup_blocks.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::WH;

using testing::input_of;

// The check's lines after its heading, in markup and as plain text.
std::vector<std::string> check_lines(const solution& solved, bool as_text) {
  std::vector<std::string> out;
  const std::vector<line>& lines = solved.check.lines();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    out.push_back(as_text ? line_text(lines[i], solved.language) : testing::html(lines[i]));
  }
  return out;
}

TEST(SolutionCheck, PutsTheValuesBackIntoEveryEquation) {
  struct check_case {
    const char* name;
    solve_method method;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> text;  // the lines as plain text
    std::vector<std::string> html;  // and, where given, in markup
  };
  const std::vector<check_case> cases = {
      {"decimals, fractions and a mixed number",
       solve_method::substitution,
       {{"2.8", "1", "2_3/5"}, {"-2", "-1/2", "-5"}},
       {"2.8 · 37/6 + (- 44/3) = 259/15 - 44/3 = 13/5 = 2 3/5 ✓",
        "- 2 · 37/6 - 1/2 · (- 44/3) = - 37/3 + 22/3 = - 5 ✓"},
       {"2.8 · " + FR("37", "6") + " + (- " + FR("44", "3") + ") = " + FR("259", "15") + " - " +
            FR("44", "3") + " = " + FR("13", "5") + " = " + WH("2") + FR("3", "5") + " ✓",
        "- 2 · " + FR("37", "6") + " - " + FR("1", "2") + " · (- " + FR("44", "3") + ") = - " +
            FR("37", "3") + " + " + FR("22", "3") + " = - 5 ✓"}},
      {"integers, a coefficient of one",
       solve_method::cramer,
       {{"2", "3", "8"}, {"1", "-1", "-1"}},
       {"2 · 1 + 3 · 2 = 2 + 6 = 8 ✓", "1 - 2 = - 1 ✓"},
       {}},
      {"a zero coefficient",
       solve_method::substitution,
       {{"0", "3", "7"}, {"2", "1", "5"}},
       {"3 · 7/3 = 7 ✓", "2 · 4/3 + 7/3 = 8/3 + 7/3 = 5 ✓"},
       {}},
      // A product of zero is a term like any other: "6 + 0", never "60".
      {"a value of zero",
       solve_method::cramer,
       {{"3", "2", "6"}, {"1", "1", "2"}},
       {"3 · 2 + 2 · 0 = 6 + 0 = 6 ✓", "2 + 0 = 2 ✓"},
       {}},
      {"three equations",
       solve_method::cramer,
       {{"1", "1", "1", "6"}, {"1", "-1", "2", "5"}, {"2", "1", "-1", "1"}},
       {"1 + 2 + 3 = 6 ✓", "1 - 2 + 2 · 3 = 1 - 2 + 6 = 5 ✓", "2 · 1 + 2 - 3 = 2 + 2 - 3 = 1 ✓"},
       {}},
      // The general solution holds for every t: the parameter cancels.
      {"infinitely many",
       solve_method::substitution,
       {{"2", "3", "5"}, {"4", "6", "10"}},
       {"2 · t + 3 · (5/3 - (2/3)t) = 2t + 5 - 2t = 5 ✓",
        "4 · t + 6 · (5/3 - (2/3)t) = 4t + 10 - 4t = 10 ✓"},
       {}},
      {"a plane of solutions",
       solve_method::cramer,
       {{"1", "1", "1", "1"}, {"2", "2", "2", "2"}, {"-1", "-1", "-1", "-1"}},
       {"t + s + (1 - t - s) = t + s + 1 - t - s = 1 ✓",
        "2 · t + 2 · s + 2 · (1 - t - s) = 2t + 2s + 2 - 2t - 2s = 2 ✓",
        "- t - s - (1 - t - s) = - t - s - 1 + t + s = - 1 ✓"},
       {}},
  };
  for (const check_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = solve_system(input_of(c.method, c.rows));
    ASSERT_FALSE(solved.check.empty());
    EXPECT_EQ(testing::html(solved.check.lines().front()),
              message_html(solved.language, message_id::check_heading));
    EXPECT_EQ(check_lines(solved, true), c.text);
    if (!c.html.empty()) {
      EXPECT_EQ(check_lines(solved, false), c.html);
    }
    EXPECT_FALSE(solved.check_failed);
  }
}

TEST(SolutionCheck, LeftOutWhenNotAskedForOrNothingIsSolved) {
  system_input input = input_of(solve_method::cramer, {{"2", "3", "8"}, {"1", "-1", "-1"}});
  input.check = false;
  EXPECT_TRUE(solve_system(input).check.empty());
  EXPECT_TRUE(solve_system(input_of(solve_method::cramer, {{"1", "1", "3"}, {"1", "1", "4"}}))
                  .check.empty());
  EXPECT_TRUE(solve_system(input_of(solve_method::cramer, {{"1/0", "1", "3"}, {"1", "1", "4"}}))
                  .check.empty());
}

// Every check of thousands of random systems comes out: the block that says it failed is
// never reached.
TEST(SolutionCheck, NeverFailsForRandomSystems) {
  std::mt19937 random(20261224u);
  auto entry = [&]() {
    const int a = std::uniform_int_distribution<int>(-12, 12)(random);
    const int b = std::uniform_int_distribution<int>(1, 9)(random);
    const int c = std::uniform_int_distribution<int>(2, 9)(random);
    char text[32];
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
      case 2:
        std::snprintf(text, sizeof text, "%d.%d", a, b);
        break;
      case 3:
        std::snprintf(text, sizeof text, "%d/%d", a, b);
        break;
      case 4:
        std::snprintf(text, sizeof text, "%d_%d/%d", b, b % c + 1, c + 1);
        break;
      default:
        std::snprintf(text, sizeof text, "%d", a);
    }
    return std::string(text);
  };
  int checked = 0;
  for (int i = 0; i < 2000; ++i) {
    const int n = i % 3 == 0 ? 3 : 2;
    std::vector<std::vector<std::string>> rows(n);
    for (auto& row : rows)
      for (int c = 0; c <= n; ++c) row.push_back(entry());
    const solution solved = solve_system(
        input_of(i % 2 == 0 ? solve_method::cramer : solve_method::substitution, rows));
    if (solved.outcome != solve_outcome::solved && solved.outcome != solve_outcome::infinitely_many)
      continue;
    ++checked;
    SCOPED_TRACE(line_text(solved.entered.lines().front(), solved.language));
    ASSERT_FALSE(solved.check_failed) << line_text(solved.check.lines()[1], solved.language);
    for (const std::string& l : check_lines(solved, true)) ASSERT_TRUE(l.ends_with(" ✓")) << l;
  }
  EXPECT_GT(checked, 1300);
}

}  // namespace
}  // namespace trivelda
