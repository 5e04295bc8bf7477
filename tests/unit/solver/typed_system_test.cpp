// Systems typed as equations, solved end to end: the standard form each equation comes to,
// the lines that bring it there in front of the grid's steps, the grid's own working after
// them, and the one message a bad equation ends the solve with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entry_parsing.h"
#include "i18n/languages.h"
#include "render/solution_html.h"
#include "solution/plain_text.h"
#include "solution/solution.h"
#include "solver/solve_system.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

constexpr int kGerman = 3;

system_input typed_input(const std::vector<std::string>& equations, int language = kEnglish) {
  system_input input;
  input.mode = entry_mode::equations;
  input.equations = static_cast<int>(equations.size());
  input.language = language;
  for (std::size_t r = 0; r < equations.size(); ++r) input.typed[r] = equations[r];
  return input;
}

std::vector<std::string> texts_of(const step_lines& lines, const solution& solved) {
  std::vector<std::string> texts;
  for (const line& pieces : lines.lines()) texts.push_back(line_text(pieces, written_in(solved)));
  return texts;
}

std::string exact(const fraction& value) {
  std::string text = whole_text(value.numerator);
  if (value.denominator != 1) text += "/" + whole_text(value.denominator);
  return text;
}

TEST(TypedSystem, GoesOnFromItsStandardFormAsTheGridDoes) {
  struct typed_case {
    const char* name;
    std::vector<std::string> typed;
    // The standard form worked out by hand, as the grid's entries: a, b[, c], right-hand side.
    std::vector<std::vector<std::string>> standard;
    std::vector<std::string> values;      // x, y[, z]
    std::vector<std::string> form_lines;  // the steps before the grid's, their blank lines too
  };
  const std::vector<typed_case> cases = {
      {"a bracket and a fraction, an unknown on the right",
       {"3(x − 2) + y/2 = 7", "y = 2x - 1"},
       {{"6", "1", "26"}, {"-2", "1", "-1"}},
       {"27/8", "23/4"},
       {"3(x - 2) + y/2 = 7", "3x - 6 + (1/2)y = 7   | · 2", "6x - 12 + y = 14", "6x + y = 14 + 12",
        "6x + y = 26", "", "y = 2x - 1", "y - 2x = - 1", "- 2x + y = - 1", ""}},
      {"a missing unknown, both in standard form: no steps to it",
       {"y = 5", "x + y = 7"},
       {{"0", "1", "5"}, {"1", "1", "7"}},
       {"2", "5"},
       {}},
      {"a leading minus and decimals",
       {"-(x - y) = 0.5", "0.5x + y = 2"},
       {{"-1", "1", "0.5"}, {"0.5", "1", "2"}},
       {"1", "3/2"},
       {"- (x - y) = 0.5", "- x + y = 0.5", "", "0.5x + y = 2", ""}},
      {"three equations, nested brackets",
       {"x + y + z = 6", "2(x - (y - 1)) = z - 3", "z = x + 2"},
       {{"1", "1", "1", "6"}, {"2", "-2", "-1", "-5"}, {"-1", "0", "1", "2"}},
       {"1", "2", "3"},
       {"x + y + z = 6", "", "2(x - (y - 1)) = z - 3", "2x - 2y + 2 = z - 3",
        "2x - 2y - z = - 3 - 2", "2x - 2y - z = - 5", "", "z = x + 2", "z - x = 2", "- x + z = 2",
        ""}},
  };
  for (const typed_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution typed = solve_system(typed_input(c.typed));
    system_input grid = testing::input_of(solve_method::substitution, c.standard);
    const solution entered = solve_system(grid);
    ASSERT_EQ(typed.outcome, solve_outcome::solved) << typed.message;
    ASSERT_EQ(entered.outcome, solve_outcome::solved);

    const int n = typed.equations;
    for (int k = 0; k < n; ++k) EXPECT_EQ(exact(typed.values[k]), c.values[k]);
    for (int r = 0; r < n; ++r) {
      for (int col = 0; col <= n; ++col) {
        fraction by_hand = parse_entry(c.standard[r][col], col < n);
        EXPECT_EQ(exact(typed.standard_form[r][col]), exact(reduce(by_hand)));
        EXPECT_EQ(exact(typed.normalised[r][col]), exact(entered.normalised[r][col]));
      }
    }
    EXPECT_EQ(typed.mode, entry_mode::equations);
    EXPECT_EQ(typed.typed[0], c.typed[0]);
    EXPECT_EQ(typed.answer, entered.answer);
    EXPECT_EQ(typed.check, entered.check);

    // The steps: the lines to standard form, then the grid's steps unchanged.
    const std::vector<std::string> steps = texts_of(typed.steps, typed);
    const std::vector<std::string> grid_steps = texts_of(entered.steps, entered);
    ASSERT_EQ(steps.size(), c.form_lines.size() + grid_steps.size());
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + c.form_lines.size()),
              c.form_lines);
    EXPECT_EQ(std::vector<std::string>(steps.begin() + c.form_lines.size(), steps.end()),
              grid_steps);
  }
}

// A bad equation ends the solve with one message that names it and the place, in the input's
// language; nothing is solved, and the typed texts stay as they were.
TEST(TypedSystem, ABadEquationEndsWithOneMessageNamingItAndThePlace) {
  struct bad_case {
    std::vector<std::string> typed;
    int row;
    std::string english;
    std::string german;
  };
  const std::vector<bad_case> cases = {
      {{"x + y = 2", "x·y = 1"},
       1,
       "Equation (2) is not linear: x·y",
       "Gleichung (2) ist nicht linear: x·y"},
      {{"x^2 = 1", "y = 1"},
       0,
       "Equation (1) is not linear: x^2",
       "Gleichung (1) ist nicht linear: x^2"},
      {{"3/(x + 1) = 2", "y = 1"},
       0,
       "Equation (1) is not linear: 3/(x + 1)",
       "Gleichung (1) ist nicht linear: 3/(x + 1)"},
      {{"x = 1", "a + y = 1"},
       1,
       "Equation (2): a is not an unknown; the unknowns are x, y and z.",
       "Gleichung (2): a ist keine Unbekannte; die Unbekannten sind x, y und z."},
      {{"(x + 1 = 2", "y = 1"},
       0,
       "Equation (1): a bracket is not closed: (",
       "Gleichung (1): Eine Klammer ist nicht geschlossen: ("},
      {{"x = 1", "y + 1) = 2"},
       1,
       "Equation (2): a bracket is not opened: )",
       "Gleichung (2): Eine Klammer ist nicht geöffnet: )"},
      {{"x + y", "y = 1"},
       0,
       "Equation (1) has no equals sign.",
       "Gleichung (1) hat kein Gleichheitszeichen."},
      {{"x = 1", "x = y = 1"},
       1,
       "Equation (2) has more than one equals sign.",
       "Gleichung (2) hat mehr als ein Gleichheitszeichen."},
      {{"x + = 1", "y = 1"},
       0,
       "Equation (1): a number or an unknown is missing at +",
       "Gleichung (1): Bei + fehlt eine Zahl oder eine Unbekannte."},
      {{"x = 1", "= 1"},
       1,
       "Equation (2): one side of the equation is empty.",
       "Gleichung (2): Eine Seite der Gleichung ist leer."},
      {{"x = 1", " "}, 1, "Equation (2) is empty.", "Gleichung (2) ist leer."},
      {{"x/0 = 1", "y = 1"},
       0,
       "Equation (1): division by zero: x/0",
       "Gleichung (1): Division durch null: x/0"},
      {{"x + z = 1", "y = 1"},
       0,
       "Equation (1): the unknown z belongs only in a system of three equations.",
       "Gleichung (1): Die Unbekannte z gibt es nur in einem System aus drei Gleichungen."},
      // The first bad equation decides, though a later one is bad too.
      {{"x = 1", "2 3 = y", "x·y = z"},
       1,
       "Equation (2): an operation sign is missing at 2 3",
       "Gleichung (2): Bei 2 3 fehlt ein Rechenzeichen."},
  };
  for (const bad_case& c : cases) {
    SCOPED_TRACE(c.typed[static_cast<std::size_t>(c.row)]);
    for (const auto& [language, message] : {std::pair{kEnglish, c.english}, {kGerman, c.german}}) {
      const system_input input = typed_input(c.typed, language);
      const solution solved = solve_system(input);
      EXPECT_EQ(solved.outcome, solve_outcome::error);
      EXPECT_EQ(solved.message, message);
      EXPECT_EQ(solved.unreadable_equation, c.row);
      EXPECT_EQ(texts_of(solved.steps, solved), std::vector<std::string>{message});
      EXPECT_TRUE(solved.entered.empty());
      EXPECT_TRUE(solved.answer.empty());
      EXPECT_EQ(solved.typed, input.typed);
    }
  }
}

// Typed text is outside input: what of it a message quotes reaches the result's markup only
// escaped.
TEST(TypedSystem, TypedMarkupReachesTheResultOnlyEscaped) {
  for (const std::string typed : {"<img src=x onerror=alert(1)>", "</div><script>alert(1)</script>",
                                  "x = &lt;", "x + y = 1 <b>"}) {
    SCOPED_TRACE(typed);
    const solution solved = solve_system(typed_input({"x = 1", typed}));
    ASSERT_EQ(solved.unreadable_equation, 1);
    const std::string html = render_html(solved);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("</div>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    // The message as written, each "&", "<" and ">" as its character reference.
    std::string escaped;
    for (const char ch : solved.message) {
      escaped += ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : std::string(1, ch);
    }
    EXPECT_NE(html.find(escaped), std::string::npos) << html;
  }
}

}  // namespace
}  // namespace trivelda
