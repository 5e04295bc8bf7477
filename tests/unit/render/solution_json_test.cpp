// The JSON form of a solution, from solution values made by hand: the keys in their order, the
// method and outcome names, the exact values, and the escaping of every string.
#include "render/solution_json.h"

#include <gtest/gtest.h>

#include <string>

#include "solver/solve_system.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

solution solved_two(fraction x, fraction y) {
  solution s;
  s.equations = 2;
  s.method = solve_method::substitution;
  s.outcome = solve_outcome::solved;
  s.values = {x, y, fraction{}};
  return s;
}

TEST(SolutionJson, WritesTheKeysInTheirOrderOnOneLine) {
  const solution s = solved_two({37, 6}, {-44, 3});
  EXPECT_EQ(render_json(s, "the text", "the html"),
            "{\"equations\": 2, \"method\": \"substitution\", \"outcome\": \"solved\", "
            "\"message\": \"\", \"solution\": {\"x\": \"37/6\", \"y\": \"-44/3\"}, "
            "\"text\": \"the text\", \"html\": \"the html\"}");
}

TEST(SolutionJson, WritesThreeValuesForThreeEquations) {
  solution s;
  s.equations = 3;
  s.method = solve_method::cramer;
  s.outcome = solve_outcome::solved;
  s.values = {fraction{5, 1}, fraction{0, 1}, fraction{-1, 2}};
  EXPECT_EQ(render_json(s, "", ""),
            "{\"equations\": 3, \"method\": \"cramer\", \"outcome\": \"solved\", \"message\": "
            "\"\", \"solution\": {\"x\": \"5\", \"y\": \"0\", \"z\": \"-1/2\"}, \"text\": \"\", "
            "\"html\": \"\"}");
}

TEST(SolutionJson, WritesValuesAsReducedFractionsWithAPositiveDenominator) {
  struct value_case {
    fraction value;
    const char* expected;
  };
  const value_case cases[] = {
      {{-44, 3}, "-44/3"},
      {{5, 1}, "5"},
      {{-5, 1}, "-5"},
      {{0, 1}, "0"},
      {{0, 7}, "0"},  // a zero that kept the denominator it was built with
      {{0, -7}, "0"},
      {{12, 8}, "3/2"},
      {{3, -4}, "-3/4"},
      {{-6, -3}, "2"},
      {{999999999999999, 2}, "999999999999999/2"},
      {{-1, 999999999999999}, "-1/999999999999999"},
  };
  for (const value_case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string json = render_json(solved_two(c.value, {1, 1}), "", "");
    EXPECT_NE(json.find(std::string("{\"x\": \"") + c.expected + "\", \"y\": \"1\"}"),
              std::string::npos)
        << json;
  }
}

TEST(SolutionJson, NamesEveryOutcomeAndWritesNoValuesUnlessSolved) {
  solution s = solved_two({1, 2}, {3, 4});
  s.outcome = solve_outcome::no_solution;
  s.message = "No solutions";
  EXPECT_EQ(render_json(s, "t", "h"),
            "{\"equations\": 2, \"method\": \"substitution\", \"outcome\": \"no-solution\", "
            "\"message\": \"No solutions\", \"solution\": {}, \"text\": \"t\", "
            "\"html\": \"h\"}");
  // x = t, y = 5/3 - 2/3 t: every variable with its constant and each parameter's coefficient.
  s.outcome = solve_outcome::infinitely_many;
  s.message = "Infinite number of solutions";
  s.general.parameter_count = 1;
  s.general.variables[0] = {{0, 1}, {fraction{1, 1}}};
  s.general.variables[1] = {{5, 3}, {fraction{-2, 3}}};
  EXPECT_EQ(render_json(s, "t", "h"),
            "{\"equations\": 2, \"method\": \"substitution\", \"outcome\": \"infinitely-many\", "
            "\"message\": \"Infinite number of solutions\", \"solution\": {}, \"general\": "
            "{\"parameters\": [\"t\"], \"x\": {\"constant\": \"0\", \"t\": \"1\"}, \"y\": "
            "{\"constant\": \"5/3\", \"t\": \"-2/3\"}}, \"text\": \"t\", \"html\": \"h\"}");
  s.outcome = solve_outcome::error;
  s.message = "Incorrect coefficients!";
  s.method = solve_method::cramer;
  EXPECT_EQ(render_json(s, "t", "h"),
            "{\"equations\": 2, \"method\": \"cramer\", \"outcome\": \"error\", "
            "\"message\": \"Incorrect coefficients!\", \"solution\": {}, \"text\": \"t\", "
            "\"html\": \"h\"}");
}

TEST(SolutionJson, EscapesEveryString) {
  struct escape_case {
    std::string text;
    const char* expected;  // the JSON string, quotes included
  };
  const escape_case cases[] = {
      {"plain", "\"plain\""},
      {"say \"x\"", "\"say \\\"x\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"line\r\nnext\n", "\"line\\r\\nnext\\n\""},
      {"\tcell\f", "\"\\tcell\\f\""},
      {std::string("nul\0end", 7), "\"nul\\u0000end\""},
      {"\x01\x08\x0b\x1f", "\"\\u0001\\u0008\\u000b\\u001f\""},
      {"\x7f", "\"\x7f\""},
      {"∆ = 5, Lösung: x ≤ ½", "\"∆ = 5, Lösung: x ≤ ½\""},  // UTF-8 as it is
      {"</div><br>/", "\"</div><br>/\""},
  };
  for (const escape_case& c : cases) {
    SCOPED_TRACE(c.expected);
    solution s = solved_two({1, 1}, {1, 1});
    s.outcome = solve_outcome::error;
    s.message = c.text;
    // The whole object: the string in the message, the text and the HTML.
    std::string object =
        "{\"equations\": 2, \"method\": \"substitution\", \"outcome\": \"error\", \"message\": ";
    object += c.expected;
    object += ", \"solution\": {}, \"text\": ";
    object += c.expected;
    object += ", \"html\": ";
    object += c.expected;
    object += "}";
    EXPECT_EQ(render_json(s, c.text, c.text), object);
  }
}

// After the html, every block of the steps and the check with its reason's code, its sentence
// (empty for an equation's line of the check) and its lines as the text form writes them.
TEST(SolutionJson, EndsWithTheStepsEachWithItsReasonSentenceAndLines) {
  system_input input = testing::input_of(solve_method::cramer, {{"1", "0", "2"}, {"0", "1", "3"}});
  input.language = kEnglish;
  const std::string json = render_json(solve_system(input), "t", "h");
  EXPECT_TRUE(json.ends_with(
      ", \"html\": \"h\", "
      "\"steps\": [{\"reason\": \"entered_system\", \"says\": \"The system as it is given.\", "
      "\"lines\": [\"x = 2\", \"y = 3\"]}, "
      "{\"reason\": \"determinant\", \"says\": \"Work out the determinant ∆ of the "
      "coefficients.\", \"lines\": [\"∆ = 1 · 1 - 0 · 0\", \"∆ = 1 + 0 = 1\"]}, "
      "{\"reason\": \"variable_determinant\", \"says\": \"For ∆₁, replace the column of x by the "
      "right-hand sides.\", \"lines\": [\"∆1 = 2 · 1 - 0 · 3\", \"∆1 = 2 + 0 = 2\"]}, "
      "{\"reason\": \"variable_determinant\", \"says\": \"For ∆₂, replace the column of y by the "
      "right-hand sides.\", \"lines\": [\"∆2 = 1 · 3 - 2 · 0\", \"∆2 = 3 + 0 = 3\"]}, "
      "{\"reason\": \"cramer_quotient\", \"says\": \"By Cramer's rule, x = ∆₁ / ∆.\", \"lines\": "
      "[\"x = ∆1/∆ = 2\"]}, "
      "{\"reason\": \"cramer_quotient\", \"says\": \"By Cramer's rule, y = ∆₂ / ∆.\", \"lines\": "
      "[\"y = ∆2/∆ = 3\"]}, "
      "{\"reason\": \"check_heading\", \"says\": \"Put the values found into every equation: both "
      "sides must come out equal.\", \"lines\": [\"Check:\"]}, "
      "{\"reason\": \"check_equation\", \"says\": \"\", \"lines\": [\"2 = 2 ✓\"]}, "
      "{\"reason\": \"check_equation\", \"says\": \"\", \"lines\": [\"3 = 3 ✓\"]}]}"))
      << json;
}

}  // namespace
}  // namespace trivelda
