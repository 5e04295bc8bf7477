// Seeded random systems solved through the Solve command and compared, value for value, with
// an exact solution worked out here independently (Gauss-Jordan elimination on 128-bit
// rationals, from the values the entries were generated with); and systems at the edge of
// the range, which must be solved exactly or refused, never answered wrongly.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/exact_reference.h"
#include "support/random_entries.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::grid_row;
using testing::kCramer;

using testing::exact_field;
using testing::exact_solution;
using testing::int128;
using testing::matrix;
using testing::random_entries;
using testing::random_equation;
using testing::rational;
using testing::satisfies;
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
  int method;
  std::vector<int> equation_counts;
};

const method_case kCramerCase{"Cramer's rule", kCramer, {2, 3}};
const method_case kSubstitutionCase{"substitution", testing::kSubstitution, {2}};
const method_case kEliminationCase{"elimination", testing::kElimination, {2}};
const method_case kGaussCase{"Gaussian elimination", testing::kGauss, {3}};

// The fields of a value read back, as they stand.
rational fields_of(const fraction& value) {
  return {static_cast<int128>(value.numerator), static_cast<int128>(value.denominator)};
}

// The answer shows every value in lowest terms with a positive denominator; a zero keeps the
// denominator it was built with.
bool same_value_in_lowest_terms(const rational& got, const rational& expected) {
  if (expected.n == 0) return got.n == 0 && got.d > 0;
  return got.n == expected.n && got.d == expected.d;
}

class Differential : public testing::solve_fixture {
 protected:
  void clear_history() {
    inside::ma_mg_history(app).clear();
    inside::mg_history_count(app) = 0;
    inside::mg_history(app).clear();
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
        ASSERT_FALSE(field.overflowed);
        ASSERT_EQ(inside::mg_result(app).find("ERROR"), std::string::npos)
            << inside::mg_result(app);
        ASSERT_EQ(inside::mg_result(app).find(message_row(kIncorrectCoefficientsRow)),
                  std::string::npos);
        if (!expected) {
          ++singular;
          ASSERT_NE(inside::mg_result(app).find(message_row(kZeroDeterminantRow)),
                    std::string::npos);
          ASSERT_TRUE(history_empty());
          continue;
        }
        ++solved;
        ASSERT_EQ(inside::mg_history_count(app), 1) << inside::mg_result(app);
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

// Integer systems whose entries, products or determinants lie at the edge of the range.
TEST_F(Differential, SystemsAtTheRangeLimitAreSolvedExactlyOrRefused) {
  struct edge_case {
    const char* name;
    std::vector<std::vector<long long>> entries;  // typed as integers, every sign choice "+"
    bool solved;                                  // by Cramer's rule; false: refused
  };
  const std::vector<edge_case> cases = {
      {"a product of exactly the largest entry", {{999999999999999, 2, 1}, {3, 1, 1}}, true},
      {"products just inside the range", {{31622776, 1, 1}, {1, 31622776, 2}}, true},
      {"a product just outside the range", {{31622777, 1, 1}, {1, 31622777, 2}}, false},
      // (2^27 + 1)^2 - 2^27 (2^27 + 2) = 1, but both products pass 2^53: in doubles they
      // round to the same value and the determinant would come out as 0, not 1.
      {"products past 2^53 that cancel to 1",
       {{134217729, 134217728, 1}, {134217730, 134217729, 1}},
       false},
      {"largest entries everywhere",
       {{999999999999999, 999999999999998, 1}, {999999999999997, 999999999999999, 1}},
       false},
      {"products inside, their difference outside",
       {{900000000000000, 1, 1}, {-900000000000000, 1, 1}},
       false},
      {"three factors just inside the range",
       {{99999, 1, 1, 1}, {1, 99999, 1, 2}, {1, 1, 99999, 3}},
       true},
      {"three factors just outside the range",
       {{100000, 1, 1, 1}, {1, 100000, 1, 2}, {1, 1, 100000, 3}},
       false},
      {"a partial sum outside, the determinant inside",
       {{600000000000000, 0, 1, 1}, {1, 1, 0, 1}, {600000000000000, 600000000000000, 1, 1}},
       false},
  };
  for (const edge_case& c : cases) {
    SCOPED_TRACE(c.name);
    exact_field field;
    std::vector<grid_row> rows;
    matrix values;
    for (const std::vector<long long>& equation : c.entries) {
      grid_row row;
      std::vector<rational> row_values;
      for (long long entry : equation) {
        row.texts.push_back(std::to_string(entry));
        row_values.push_back({entry, 1});
      }
      rows.push_back(row);
      values.push_back(row_values);
    }
    clear_history();
    solve(rows, kCramer);
    if (inside::mg_result(app) == message_row(kValueOutOfRangeRow)) {
      EXPECT_FALSE(c.solved) << "refused";
      EXPECT_TRUE(history_empty());
      continue;
    }
    EXPECT_TRUE(c.solved) << inside::mg_result(app);
    ASSERT_EQ(inside::mg_history_count(app), 1) << inside::mg_result(app);
    const std::array<fraction, 3>& solved = library.values;
    std::vector<rational> x;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const rational got = fields_of(solved[k]);
      x.push_back(field.make(got.n, got.d));
    }
    EXPECT_TRUE(satisfies(values, x, field));
    EXPECT_FALSE(field.overflowed);
  }
}

}  // namespace
}  // namespace trivelda
