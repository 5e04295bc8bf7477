// Seeded random systems solved through the Solve command and compared, value for value, with
// an exact solution worked out here independently (Gauss-Jordan elimination on rationals of
// Boost's integers, from the values the entries were generated with); and systems at the edge of
// the range, which must be solved exactly or refused, never answered wrongly.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/entry_parsing.h"
#include "solver/solve_system.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::grid_row;
using testing::kCramer;

using testing::cramer_solution;
using testing::exact_field;
using testing::exact_int;
using testing::exact_solution;
using testing::matrix;
using testing::random_entries;
using testing::random_equation;
using testing::rational;
using testing::text_of;

// --- Systems as the grid holds them, with the exact value of every entry ---

struct typed_system {
  std::vector<grid_row> rows;
  matrix values;  // the entries' values with the sign choices applied
};

std::string describe(const typed_system& system) {
  std::string text;
  for (const grid_row& row : system.rows) {
    for (std::size_t c = 0; c < row.texts.size(); ++c) {
      text += "[" + row.texts[c] + "]";
      if (c < row.signs.size()) text += row.signs[c] == 1 ? " - " : " + ";
    }
    text += "; ";
  }
  return text;
}

// Random entries of every kind the keypad can type. Their sizes keep every normalised row's
// products of three entries well inside the range, so no system here may be refused.
class entry_maker {
 public:
  explicit entry_maker(unsigned seed)
      : entries_(seed,
                 {.kinds = testing::kEveryKind, .integer_limit = 20, .improper_mixed = true}) {}

  // A system of n equations; about one in seven is singular by construction (a repeated
  // equation or a variable that no equation holds), others by chance.
  typed_system system(int n, exact_field& field) {
    typed_system result;
    for (int r = 0; r < n; ++r) {
      random_equation equation = entries_.equation(n, field);
      result.rows.push_back({std::move(equation.texts), std::move(equation.signs)});
      result.values.push_back(std::move(equation.values));
    }
    const int shape = entries_.pick(0, 13);
    if (shape == 0) {
      result.rows[n - 1] = result.rows[0];
      result.values[n - 1] = result.values[0];
    } else if (shape == 1) {
      const int column = entries_.pick(0, n - 1);
      for (int r = 0; r < n; ++r) {
        result.rows[r].texts[column] = "0";
        result.values[r][column] = rational{};
      }
    }
    return result;
  }

 private:
  random_entries entries_;
};

// --- The methods under test ---

// A method and the equation counts it takes; the solver library hands back the values of x,
// y and z.
struct method_case {
  const char* name;
  solve_method method;
  std::vector<int> equation_counts;
};

const method_case kCramerCase{"Cramer's rule", kCramer, {2, 3}};
const method_case kSubstitutionCase{"substitution", testing::kSubstitution, {2}};
const method_case kEliminationCase{"elimination", testing::kElimination, {2}};
const method_case kGaussCase{"Gaussian elimination", testing::kGauss, {3}};

// The fields of a value read back, as they stand.
rational fields_of(const fraction& value) {
  return {value.numerator, value.denominator};
}

// The solution holds every value in lowest terms with a positive denominator, a zero as 0/1.
bool same_value_in_lowest_terms(const rational& got, const rational& expected) {
  return got.n == expected.n && got.d == expected.d;
}

class Differential : public testing::solve_fixture {
 protected:
  void clear_history() {
    inside::state(app).solve_history.records.clear();
    inside::state(app).solve_history.entries.clear();
  }

  // Solves `per_count` random systems of each equation count and compares every value with
  // the exact solution; every singular system must be reported and left unrecorded.
  void compare_with_exact_solutions(const method_case& method, unsigned seed, int per_count) {
    SCOPED_TRACE(method.name);
    entry_maker maker(seed);
    int singular = 0;
    int solved = 0;
    for (int n : method.equation_counts) {
      for (int i = 0; i < per_count; ++i) {
        exact_field field;
        const typed_system system = maker.system(n, field);
        SCOPED_TRACE(describe(system));
        clear_history();
        solve(system.rows, method.method);
        const std::optional<std::vector<rational>> expected = exact_solution(system.values, field);
        ASSERT_EQ(inside::shown_result_html(app).find("ERROR"), std::string::npos)
            << inside::shown_result_html(app);
        ASSERT_EQ(
            inside::shown_result_html(app).find(message_markup(message_id::incorrect_coefficients)),
            std::string::npos);
        if (!expected) {
          ++singular;
          ASSERT_NE(
              inside::shown_result_html(app).find(message_markup(message_id::zero_determinant)),
              std::string::npos);
          ASSERT_TRUE(history_empty());
          continue;
        }
        ++solved;
        ASSERT_EQ(record_count(inside::state(app).solve_history), 1)
            << inside::shown_result_html(app);
        const std::array<fraction, 3>& values = library.values;
        for (int k = 0; k < n; ++k) {
          const rational got = fields_of(values[k]);
          ASSERT_TRUE(same_value_in_lowest_terms(got, (*expected)[k]))
              << "variable " << k << ": " << text_of(got.n) << "/" << text_of(got.d) << ", not "
              << text_of((*expected)[k].n) << "/" << text_of((*expected)[k].d);
        }
      }
    }
    // Both outcomes were exercised.
    EXPECT_GT(singular, per_count / 20);
    EXPECT_GT(solved, per_count * static_cast<int>(method.equation_counts.size()) / 2);
  }
};

TEST_F(Differential, CramerMatchesTheExactSolution) {
  compare_with_exact_solutions(kCramerCase, 20240611u, 1500);
}

TEST_F(Differential, SubstitutionMatchesTheExactSolution) {
  compare_with_exact_solutions(kSubstitutionCase, 20240612u, 1500);
}

TEST_F(Differential, EliminationMatchesTheExactSolution) {
  compare_with_exact_solutions(kEliminationCase, 20261225u, 2500);
}

TEST_F(Differential, GaussianEliminationMatchesTheExactSolution) {
  compare_with_exact_solutions(kGaussCase, 20261226u, 2500);
}

// --- The kinds of systems a pupil types that once ended in an error ---

enum class audit_kind { decimals_and_twentieths, six_digit_wholes, nine_digit_wholes };

// One entry of the kind: a two-place decimal or a fraction with a denominator up to 20, or a
// whole number of six or nine digits, with either sign.
std::string audit_entry(audit_kind kind, std::mt19937_64& rng) {
  const auto pick = [&rng](long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(rng);
  };
  const std::string sign = pick(0, 1) == 0 ? "-" : "";
  switch (kind) {
    case audit_kind::decimals_and_twentieths:
      if (pick(0, 1) == 0) {
        const long long hundredths = pick(1, 999);
        const std::string places = std::to_string(100 + hundredths % 100).substr(1);
        return sign + std::to_string(hundredths / 100) + "." + places;
      }
      return sign + std::to_string(pick(1, 20)) + "/" + std::to_string(pick(2, 20));
    case audit_kind::six_digit_wholes:
      return sign + std::to_string(pick(100000, 999999));
    case audit_kind::nine_digit_wholes:
      return sign + std::to_string(pick(100000000, 999999999));
  }
  return "0";
}

struct audit_method {
  const char* name;
  solve_method method;
  int equations;
};

// Every method solves every system of the audit's kinds exactly: no error outcome, and each
// value the one the independent whole-number Cramer's rule gives.
TEST(DifferentialAudit, EveryMethodSolvesTheAuditKindsExactly) {
  const audit_method methods[] = {
      {"substitution", solve_method::substitution, 2},
      {"elimination", solve_method::elimination, 2},
      {"Cramer's rule", solve_method::cramer, 2},
      {"Cramer's rule", solve_method::cramer, 3},
      {"Gaussian elimination", solve_method::gauss, 3},
  };
  const std::pair<audit_kind, const char*> kinds[] = {
      {audit_kind::decimals_and_twentieths, "two-place decimals and fractions up to /20"},
      {audit_kind::six_digit_wholes, "six-digit whole numbers"},
      {audit_kind::nine_digit_wholes, "nine-digit whole numbers"},
  };
  std::mt19937_64 rng(20260102);
  for (const auto& [kind, kind_name] : kinds) {
    for (const audit_method& m : methods) {
      SCOPED_TRACE(std::string(m.name) + ", " + std::to_string(m.equations) + " equations, " +
                   kind_name);
      int solved = 0;
      for (int i = 0; i < 150; ++i) {
        system_input input;
        input.equations = m.equations;
        input.method = m.method;
        matrix values;
        std::string described;
        for (int r = 0; r < m.equations; ++r) {
          std::vector<rational> row;
          for (int c = 0; c <= m.equations; ++c) {
            const std::string text = audit_entry(kind, rng);
            input.entries[r][c] = text;
            described += text + (c < m.equations ? "," : " ");
            const fraction value = parse_entry(text, false);
            row.push_back({value.numerator, value.denominator});
          }
          values.push_back(row);
        }
        SCOPED_TRACE(described);
        exact_field field;
        const std::optional<std::vector<rational>> expected = cramer_solution(values, field);
        if (!expected) continue;  // singular by chance
        const solution result = solve_system(input);
        ASSERT_EQ(result.outcome, solve_outcome::solved) << result.message;
        for (int k = 0; k < m.equations; ++k) {
          const fraction& got = result.values[static_cast<std::size_t>(k)];
          const rational& want = (*expected)[static_cast<std::size_t>(k)];
          ASSERT_TRUE(same_value_in_lowest_terms(fields_of(got), want))
              << "variable " << k << ": " << text_of(got.numerator) << "/"
              << text_of(got.denominator) << ", not " << text_of(want.n) << "/" << text_of(want.d);
        }
        ++solved;
      }
      EXPECT_GT(solved, 140);
    }
  }
}

// Integer systems whose entries, products or determinants lie at the edge of the range of the
// whole numbers (2^4096 - 1, about 1.04·10^1233).
TEST_F(Differential, SystemsAtTheRangeLimitAreSolvedExactlyOrRefused) {
  struct edge_case {
    const char* name;
    std::vector<std::vector<std::string>> entries;  // integers, every sign choice "+"
    bool solved;                                    // by Cramer's rule; false: refused
  };
  const auto power_of_two = [](int exponent) { return text_of(exact_int(1) << exponent); };
  const auto power_of_ten = [](int exponent) { return "1" + std::string(exponent, '0'); };
  const std::string largest = text_of((exact_int(1) << 4096) - 1);
  const std::string half_range = power_of_two(4095);
  const std::string cube_inside = power_of_ten(411);  // its cube, 10^1233, lies just below 2^4096
  const std::string cube_outside = power_of_ten(412);
  const std::string root = power_of_two(2048);  // sqrt(2^4096)
  const std::string below_root = text_of((exact_int(1) << 2048) - 1);
  const std::vector<edge_case> cases = {
      {"a product of exactly the largest entry", {{largest, "2", "1"}, {"3", "1", "1"}}, true},
      {"products just inside the range", {{below_root, "1", "1"}, {"1", below_root, "2"}}, true},
      {"a product just outside the range", {{root, "1", "1"}, {"1", root, "2"}}, false},
      // (2^27 + 1)^2 - 2^27 (2^27 + 2) = 1: both products pass 2^53 and cancel exactly.
      {"products past 2^53 that cancel to 1",
       {{"134217729", "134217728", "1"}, {"134217730", "134217729", "1"}},
       true},
      {"largest entries everywhere", {{largest, largest, "1"}, {largest, largest, "2"}}, false},
      {"products inside, their difference outside",
       {{half_range, "1", "1"}, {"-" + half_range, "1", "1"}},
       false},
      {"three factors inside the range",
       {{cube_inside, "1", "1", "1"}, {"1", cube_inside, "1", "2"}, {"1", "1", cube_inside, "3"}},
       true},
      {"three factors outside the range",
       {{cube_outside, "1", "1", "1"},
        {"1", cube_outside, "1", "2"},
        {"1", "1", cube_outside, "3"}},
       false},
      {"a partial sum outside, the determinant inside",
       {{half_range, "0", "1", "1"}, {"1", "1", "0", "1"}, {half_range, half_range, "1", "1"}},
       false},
  };
  for (const edge_case& c : cases) {
    SCOPED_TRACE(c.name);
    exact_field field;
    std::vector<grid_row> rows;
    matrix values;
    for (const std::vector<std::string>& equation : c.entries) {
      grid_row row;
      std::vector<rational> row_values;
      for (const std::string& entry : equation) {
        row.texts.push_back(entry);
        const fraction value = parse_entry(entry, false);
        row_values.push_back({value.numerator, value.denominator});
      }
      rows.push_back(row);
      values.push_back(row_values);
    }
    clear_history();
    solve(rows, kCramer);
    if (inside::shown_result_html(app) == message_result(message_id::value_out_of_range)) {
      EXPECT_FALSE(c.solved) << "refused";
      EXPECT_TRUE(history_empty());
      continue;
    }
    EXPECT_TRUE(c.solved) << inside::shown_result_html(app);
    ASSERT_EQ(record_count(inside::state(app).solve_history), 1) << inside::shown_result_html(app);
    const std::array<fraction, 3>& solved = library.values;
    const std::optional<std::vector<rational>> expected = cramer_solution(values, field);
    ASSERT_TRUE(expected);
    for (std::size_t k = 0; k < rows.size(); ++k)
      EXPECT_TRUE(same_value_in_lowest_terms(fields_of(solved[k]), (*expected)[k]));
  }
}

}  // namespace
}  // namespace trivelda
