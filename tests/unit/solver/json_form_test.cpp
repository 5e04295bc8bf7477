// Seeded random systems of two and three equations through the solver library and its JSON
// form, compared with an exact solution worked out independently (support/exact_reference.h)
// from the values the entries were generated with: the outcome, the method that was used, the
// values in lowest terms, and the JSON object that trivelda-solve --format json prints for
// them. About one system in eight is singular by construction.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/keypad_entry.h"
#include "render/result_document.h"
#include "render/solution_html.h"
#include "render/solution_json.h"
#include "render/solution_text.h"
#include "solver/methods.h"
#include "solver/solve_system.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"

namespace trivelda {

// The method's name in test names and messages (found by argument-dependent lookup).
[[maybe_unused]] static void PrintTo(solve_method method, std::ostream* out) {
  *out << method_name(method);
}

namespace {

using testing::entry_kind;
using testing::exact_field;
using testing::exact_int;
using testing::exact_solution;
using testing::matrix;
using testing::random_entries;
using testing::random_equation;
using testing::rank_of;
using testing::rational;
using testing::text_of;

// A system as trivelda-solve hands it to the library, with the exact value of every entry
// (the sign choices applied).
struct generated_system {
  system_input input;
  matrix values;
};

std::string describe(const system_input& input) {
  std::string text;
  for (int r = 0; r < input.equations; ++r) {
    for (int c = 0; c <= input.equations; ++c) {
      text += "[" + input.entries[r][c] + "]";
      if (c < input.equations - 1) text += input.signs[r][c] == 1 ? " - " : " + ";
      if (c == input.equations - 1) text += " = ";
    }
    text += "; ";
  }
  return text;
}

// "p/q" in lowest terms, or "p": the form the JSON gives a value in.
std::string value_text(const rational& value) {
  return value.d == 1 ? text_of(value.n) : text_of(value.n) + "/" + text_of(value.d);
}

class system_maker {
 public:
  // Small integers, decimals, fractions, mixed numbers, an empty field, a lone "-".
  explicit system_maker(unsigned seed)
      : entries_(seed, {.kinds = {entry_kind::zero, entry_kind::decimal, entry_kind::fraction,
                                  entry_kind::fraction, entry_kind::mixed, entry_kind::empty,
                                  entry_kind::lone_minus, entry_kind::integer, entry_kind::integer,
                                  entry_kind::integer},
                        .integer_limit = 12,
                        .improper_mixed = false}) {}

  generated_system system(int n, solve_method method, exact_field& field) {
    generated_system made;
    made.input.equations = n;
    made.input.method = method;
    for (int r = 0; r < n; ++r) {
      random_equation equation = entries_.equation(n, field);
      for (int c = 0; c <= n; ++c) made.input.entries[r][c] = equation.texts[c];
      for (int g = 0; g < n - 1; ++g) made.input.signs[r][g] = equation.signs[g];
      made.values.push_back(std::move(equation.values));
    }
    if (entries_.pick(0, 7) == 0) make_singular(made, field);
    return made;
  }

 private:
  // One row becomes a whole multiple of another, its right side the same multiple (the
  // equations agree) or not (they contradict each other); every sign choice of it "+".
  void make_singular(generated_system& made, exact_field& field) {
    const int n = made.input.equations;
    const int source = entries_.pick(0, n - 1);
    const int target = (source + entries_.pick(1, n - 1)) % n;
    constexpr std::array<int, 5> kFactors = {1, -1, 2, -3, 3};
    const rational factor{kFactors[entries_.pick(0, 4)], 1};
    const bool agree = entries_.pick(0, 1) == 0;
    for (int c = 0; c <= n; ++c) {
      rational value = field.mul(made.values[source][c], factor);
      if (c == n && !agree) value = field.add(value, rational{entries_.pick(1, 3), 1});
      made.values[target][c] = value;
      made.input.entries[target][c] = value_text(value);
    }
    for (int g = 0; g < n - 1; ++g) made.input.signs[target][g] = 0;
  }

  random_entries entries_;
};

// A text as the contents of a JSON string.
std::string json_contents(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\f') {
      out += "\\f";
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

// The JSON object up to its "solution" (and the start of its "general"): the fields that
// follow from the outcome and the values. The check follows them (solution_check_test.cpp).
// A singular system is "no-solution" or "infinitely-many" by the ranks of its matrices; the
// general solution of the latter follows the values (checked in singular_system_test.cpp).
std::string expected_json_head(int equations, std::string_view method, const solution& solved,
                               const std::optional<std::vector<rational>>& expected,
                               std::string_view singular_outcome) {
  std::string head = "{\"equations\": " + std::to_string(equations) + ", \"method\": \"" +
                     std::string(method) + "\", \"outcome\": \"" +
                     std::string(expected ? "solved" : singular_outcome) + "\", \"message\": \"" +
                     json_contents(solved.message) + "\", \"solution\": {";
  if (expected) {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    for (int k = 0; k < equations; ++k) {
      if (k > 0) head += ", ";
      head += std::string("\"") + kNames[k] + "\": \"" + value_text((*expected)[k]) + "\"";
    }
  }
  if (singular_outcome == "infinitely-many" && !expected)
    return head + "}, \"general\": {\"parameters\": [";
  return head + "}";
}

class JsonForm : public ::testing::TestWithParam<solve_method> {};

TEST_P(JsonForm, MatchesTheExactSolution) {
  const solve_method method = GetParam();
  system_maker maker(method == solve_method::cramer ? 20250311u : 20250312u);
  int singular = 0;
  int solved_count = 0;
  int total = 0;
  for (int n : {2, 3}) {
    for (int i = 0; i < 500; ++i) {
      exact_field field;
      const generated_system system = maker.system(n, method, field);
      SCOPED_TRACE(describe(system.input));
      for (int r = 0; r < n; ++r)
        for (int c = 0; c <= n; ++c) ASSERT_TRUE(keypad_can_type(system.input.entries[r][c]));
      const std::optional<std::vector<rational>> expected = exact_solution(system.values, field);
      ++total;

      const solution solved = solve_system(system.input);
      ASSERT_EQ(solved.equations, n);
      // Three equations are always solved by Cramer's rule.
      const solve_method used = n == 3 ? solve_method::cramer : method;
      ASSERT_EQ(solved.method, used);
      if (!expected) {
        ++singular;
        const bool consistent =
            rank_of(system.values, n, field) == rank_of(system.values, n + 1, field);
        ASSERT_EQ(solved.outcome,
                  consistent ? solve_outcome::infinitely_many : solve_outcome::no_solution)
            << solved.message;
        ASSERT_FALSE(solved.message.empty());
      } else {
        ++solved_count;
        ASSERT_EQ(solved.outcome, solve_outcome::solved) << solved.message;
        ASSERT_TRUE(solved.message.empty()) << solved.message;
        for (int k = 0; k < n; ++k) {
          const fraction& got = solved.values[static_cast<std::size_t>(k)];
          const rational& want = (*expected)[static_cast<std::size_t>(k)];
          SCOPED_TRACE("variable " + std::to_string(k) + " is " + value_text(want));
          // In lowest terms with a positive denominator; a zero may keep the denominator it
          // was built with.
          ASSERT_TRUE(got.numerator == want.n) << whole_text(got.denominator);
          if (want.n == 0) {
            ASSERT_TRUE(got.denominator > 0);
          } else {
            ASSERT_TRUE(got.denominator == want.d) << whole_text(got.numerator);
          }
        }
      }

      // The JSON form, with the plain text and the shown result text as trivelda-solve gives
      // them (the text here without the mail signature).
      const std::string text = render_text(solved);
      const std::string html = clean_result_text(render_html(solved));
      const std::string json = render_json(solved, text, html);
      const bool consistent =
          rank_of(system.values, n, field) == rank_of(system.values, n + 1, field);
      const std::string head =
          expected_json_head(n, used == solve_method::cramer ? "cramer" : "substitution", solved,
                             expected, consistent ? "infinitely-many" : "no-solution");
      // The text and the html, then the steps as data, which close the object.
      const std::string tail = "\"text\": \"" + json_contents(text) + "\", \"html\": \"" +
                               json_contents(html) + "\", \"steps\": [{\"reason\": ";
      ASSERT_TRUE(json.starts_with(head)) << json;
      ASSERT_NE(json.find(tail), std::string::npos) << json;
      ASSERT_TRUE(json.ends_with("]}]}")) << json;
      for (const char c : json)
        ASSERT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control character: " << json;
    }
  }
  // Both outcomes were exercised, in about the shares intended.
  EXPECT_GT(singular, total / 16);
  EXPECT_GT(solved_count, total * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(BothMethods, JsonForm,
                         ::testing::Values(solve_method::substitution, solve_method::cramer),
                         [](const ::testing::TestParamInfo<solve_method>& info) {
                           return info.param == solve_method::cramer ? "Cramer" : "Substitution";
                         });

}  // namespace
}  // namespace trivelda
