// The steps as blocks on seeded systems of every method: the blocks of each section cover its
// lines one after another, every line in exactly one block; and each block's reason holds for
// its lines, read back by a reader of equation lines and checked with exact rationals worked
// out here: a scaled equation is its factor times the one before, the factor the least common
// multiple of its denominators or the greatest common divisor of its entries; a sum of two
// equations is their sum and drops the unknown it names; a subtraction makes the named
// coefficient 0; a swap brings a pivot other than 0 up; Cramer's determinants and quotients
// are the reference's; a singular system's outcome is the reference's. Then a table of worked
// systems, one for every method and case, that shows every reason with its parameters and its
// line range.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solution/plain_text.h"
#include "solution/solution.h"
#include "solver/solve_system.h"
#include "support/equation_reader.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"
#include "support/seeded_systems.h"

namespace trivelda {
namespace {

using testing::equation_reader;
using testing::exact_field;
using testing::exact_int;
using testing::matrix;
using testing::random_entries;
using testing::random_equation;
using testing::rational;
using testing::text_of;

using row = std::vector<rational>;

bool same(const rational& a, const rational& b) {
  return a.n == b.n && a.d == b.d;
}

bool same_row(const row& a, const row& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

std::string row_text(const row& values) {
  std::string text;
  for (const rational& v : values) text += text_of(v.n) + "/" + text_of(v.d) + " ";
  return text;
}

rational of(const fraction& value, exact_field& field) {
  return field.make(exact_int(value.numerator), exact_int(value.denominator));
}

row scaled(const row& values, const rational& factor, exact_field& field) {
  row out;
  for (const rational& v : values) out.push_back(field.mul(v, factor));
  return out;
}

exact_int lcm(const exact_int& a, const exact_int& b) {
  return a / testing::gcd(a, b) * b;
}

rational determinant(const matrix& m, int n, int replaced, exact_field& field) {
  const auto at = [&](int r, int c) { return m[r][c == replaced ? n : c]; };
  if (n == 2) return field.sub(field.mul(at(0, 0), at(1, 1)), field.mul(at(0, 1), at(1, 0)));
  rational sum;
  for (int c = 0; c < 3; ++c) {
    const rational minor = field.sub(field.mul(at(1, (c + 1) % 3), at(2, (c + 2) % 3)),
                                     field.mul(at(1, (c + 2) % 3), at(2, (c + 1) % 3)));
    sum = field.add(sum, field.mul(at(0, c), minor));
  }
  return sum;
}

// Checks every block of one solution against its lines and the entered values.
class block_checker {
 public:
  block_checker(const solution& solved, const matrix& entered, exact_field& field)
      : solved_(solved), entered_(entered), field_(field), n_(solved.equations) {}

  void check() {
    covers_every_line(step_section::steps, solved_.steps);
    covers_every_line(step_section::check, solved_.check);
    for (const step_block& block : solved_.blocks) {
      if (block.section == step_section::steps) {
        SCOPED_TRACE("block at line " + std::to_string(block.first_line));
        fits_its_lines(block);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
    int check_row = 0;
    for (const step_block& block : solved_.blocks) {
      if (block.section != step_section::check || block.reason != step_reason::check_equation)
        continue;
      EXPECT_EQ(block.equation, check_row++);
      // The equation's line, and the line being written after the last.
      const std::vector<line>& lines = solved_.check.lines();
      EXPECT_FALSE(lines[block.first_line].empty());
      for (int i = 1; i < block.line_count; ++i) EXPECT_TRUE(lines[block.first_line + i].empty());
    }
    if (!solved_.check.empty()) {
      EXPECT_EQ(check_row, n_);
    }
  }

 private:
  void covers_every_line(step_section section, const step_lines& lines) {
    int next = 0;
    for (const step_block& block : solved_.blocks) {
      if (block.section != section) continue;
      EXPECT_EQ(block.first_line, next);
      EXPECT_GE(block.line_count, 1) << "reason " << static_cast<int>(block.reason);
      next = block.first_line + block.line_count;
    }
    const int total = static_cast<int>(lines.lines().size());
    EXPECT_EQ(next, lines.empty() ? 0 : total) << "every line in exactly one block";
  }

  std::string text(int line) const {
    return line_text(solved_.steps.lines()[line], writing{solved_.language, '.'});
  }

  row read(int line) {
    const std::optional<row> values = equation_reader(text(line), field_).row(n_);
    EXPECT_TRUE(values) << "not an equation: " << text(line);
    return values ? *values : row(n_ + 1);
  }

  // The system the block lists, a line an equation; the normalisation's lists are each a
  // multiple of the entered equations.
  void read_system(const step_block& block) {
    ASSERT_GE(block.line_count, n_);
    system_.clear();
    for (int r = 0; r < n_; ++r) system_.push_back(read(block.first_line + r));
  }

  void fits_its_lines(const step_block& block) {
    const int first = block.first_line;
    switch (block.reason) {
      case step_reason::entered_system:
        read_system(block);
        for (int r = 0; r < n_; ++r)
          EXPECT_TRUE(same_row(system_[r], entered_[r])) << row_text(system_[r]);
        break;
      case step_reason::reduce_fractions:
        read_system(block);
        for (int r = 0; r < n_; ++r) EXPECT_TRUE(same_row(system_[r], entered_[r]));
        break;
      case step_reason::multiply_by_lcm:
      case step_reason::divide_by_gcd:
      case step_reason::equation_unchanged: {
        const row before = read(first);
        ASSERT_TRUE(same_row(before, system_[block.equation])) << text(first);
        exact_int common = block.reason == step_reason::divide_by_gcd ? 0 : 1;
        for (const rational& v : before)
          common = block.reason == step_reason::divide_by_gcd ? testing::gcd(common, v.n)
                                                              : lcm(common, v.d);
        const rational factor = of(block.factor, field_);
        if (block.reason == step_reason::equation_unchanged) {
          EXPECT_TRUE(common <= 1) << text(first);
          break;
        }
        EXPECT_TRUE(same(factor, {common, 1})) << text(first);
        system_[block.equation] =
            scaled(before,
                   block.reason == step_reason::divide_by_gcd ? field_.div({1, 1}, factor) : factor,
                   field_);
        break;
      }
      case step_reason::normalised_system: {
        const matrix claimed = system_;
        read_system(block);
        for (int r = 0; r < n_; ++r) {
          EXPECT_TRUE(same_row(system_[r], claimed[r])) << row_text(system_[r]);
          for (int c = 0; c <= n_; ++c) EXPECT_TRUE(same(system_[r][c], {system_[r][c].n, 1}));
        }
        break;
      }
      case step_reason::numbered_system:
        read_system(block);
        break;
      case step_reason::determinant:
        EXPECT_TRUE(same(of(block.value, field_), determinant(system_, n_, -1, field_)));
        EXPECT_GE(block.line_count, 2);
        break;
      case step_reason::variable_determinant:
        EXPECT_TRUE(same(of(block.value, field_), determinant(system_, n_, block.unknown, field_)));
        break;
      case step_reason::cramer_quotient:
        EXPECT_TRUE(same(of(block.value, field_),
                         field_.div(determinant(system_, n_, block.unknown, field_),
                                    determinant(system_, n_, -1, field_))));
        break;
      case step_reason::multiply_to_opposite: {
        const row after = read(first);
        EXPECT_TRUE(
            same_row(after, scaled(system_[block.equation], of(block.factor, field_), field_)))
            << text(first);
        system_[block.equation] = after;
        break;
      }
      case step_reason::add_equations: {
        const row sum = read(first);
        for (int c = 0; c <= n_; ++c) {
          EXPECT_TRUE(same(
              sum[c], field_.add(system_[block.equation][c], system_[block.other_equation][c])))
              << text(first);
        }
        EXPECT_EQ(sum[block.unknown].n, 0) << text(first);
        break;
      }
      case step_reason::subtract_multiple: {
        const row after = read(first);
        const rational m = of(block.factor, field_);
        for (int c = 0; c <= n_; ++c) {
          EXPECT_TRUE(same(after[c], field_.sub(system_[block.equation][c],
                                                field_.mul(m, system_[block.other_equation][c]))))
              << text(first);
        }
        EXPECT_EQ(after[block.unknown].n, 0) << text(first);
        system_[block.equation] = after;
        break;
      }
      case step_reason::swap_equations:
        EXPECT_EQ(system_[block.equation][block.unknown].n, 0);
        EXPECT_NE(system_[block.other_equation][block.unknown].n, 0);
        break;
      case step_reason::triangular_system:
        for (int r = 0; r < n_; ++r) {
          const row written = read(first + r);
          for (int c = 0; c < r; ++c) EXPECT_EQ(written[c].n, 0) << text(first + r);
        }
        break;
      case step_reason::no_solution:
      case step_reason::infinitely_many: {
        exact_field field;
        matrix coefficients = entered_;
        for (row& r : coefficients) r.pop_back();
        const bool consistent =
            testing::rank_of(entered_, n_ + 1, field) == testing::rank_of(coefficients, n_, field);
        EXPECT_EQ(block.reason == step_reason::infinitely_many, consistent);
        break;
      }
      case step_reason::put_value_back:
      case step_reason::solve_for_unknown:
        EXPECT_GE(block.unknown, 0);
        break;
      default:
        break;
    }
  }

  const solution& solved_;
  const matrix& entered_;
  exact_field& field_;
  const int n_;
  matrix system_;  // the system as the blocks so far have left it
};

TEST(StepBlocks, EveryReasonFitsItsLinesOnSeededSystems) {
  random_entries entries(20270103u, {.kinds = testing::kEveryKind, .integer_limit = 20});
  for (const testing::method_count& method : testing::kEveryMethodCount) {
    for (int i = 0; i < 300; ++i) {
      exact_field field;
      const testing::seeded_system drawn = testing::draw_system(entries, field, method, 10);
      SCOPED_TRACE(drawn.described);
      const solution solved = solve_system(drawn.input);
      block_checker(solved, drawn.entered, field).check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(StepBlocks, SystemsAtTheEdgeOfTheRangeKeepEveryLineInABlock) {
  // Entries of a few digits beside numbers near powers of two whose products reach the edge of
  // the range: a solve ends with a message at any step, from the normalisation to the
  // working of one unknown.
  std::mt19937 random(20270104u);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (const testing::method_count& method : testing::kEveryMethodCount) {
    for (int i = 0; i < 40; ++i) {
      exact_field field;
      system_input input;
      input.equations = method.equations;
      input.method = method.method;
      matrix entered(method.equations);
      std::string described;
      for (int r = 0; r < method.equations; ++r) {
        for (int c = 0; c <= method.equations; ++c) {
          exact_int value = pick(-9, 9);
          if (pick(0, 1) == 0) {
            value = (exact_int(1) << pick(400, method.equations == 2 ? 2100 : 1400)) + pick(-3, 3);
            if (pick(0, 1) == 0) value = -value;
          }
          input.entries[r][c] = text_of(value);
          entered[r].push_back({value, 1});
          described += "[" + std::to_string(value.str().size()) + " digits]";
        }
      }
      SCOPED_TRACE(described);
      const solution solved = solve_system(input);
      block_checker(solved, entered, field).check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// --- Worked systems: every reason with its parameters and its lines ---

namespace worked {

struct expected_block {
  step_reason reason;
  step_section in = step_section::steps;
  std::pair<int, int> lines;  // the first line and the count
  int equation = -1;
  int other = -1;
  int unknown = -1;
  std::pair<long long, long long> factor{0, 1};
  std::pair<long long, long long> value{0, 1};
};

struct worked_system {
  const char* name;
  system_input input;
  std::vector<expected_block> blocks;
};

system_input grid(int n, solve_method method, std::vector<std::vector<std::string>> rows) {
  system_input input;
  input.equations = n;
  input.method = method;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c <= n; ++c) input.entries[r][c] = rows[r][c];
  return input;
}

system_input typed(int n, solve_method method, std::vector<std::string> equations) {
  system_input input;
  input.equations = n;
  input.method = method;
  input.mode = entry_mode::equations;
  for (int r = 0; r < n; ++r) input.typed[r] = equations[r];
  return input;
}

bool is(const fraction& value, std::pair<long long, long long> expected) {
  return value.numerator == expected.first && value.denominator == expected.second;
}

TEST(StepBlocks, WorkedSystemsNameEveryReasonWithItsLines) {
  using enum step_reason;
  constexpr step_section check = step_section::check;
  const std::vector<worked_system> kSystems = {
      {"Cramer's rule with typed fractions to reduce and both scalings",
       grid(2, solve_method::cramer, {{"2/4", "1/3", "1"}, {"2", "4", "6"}}),
       {
           {.reason = entered_system, .lines = {0, 3}},
           {.reason = reduce_fractions, .lines = {3, 3}},
           {.reason = multiply_by_lcm, .lines = {6, 1}, .equation = 0, .factor = {6, 1}},
           {.reason = equation_unchanged, .lines = {7, 2}, .equation = 1},
           {.reason = equation_unchanged, .lines = {9, 1}, .equation = 0},
           {.reason = divide_by_gcd, .lines = {10, 2}, .equation = 1, .factor = {2, 1}},
           {.reason = normalised_system, .lines = {12, 3}},
           {.reason = determinant, .lines = {15, 3}, .value = {4, 1}},
           {.reason = variable_determinant, .lines = {18, 3}, .unknown = 0, .value = {6, 1}},
           {.reason = variable_determinant, .lines = {21, 3}, .unknown = 1, .value = {3, 1}},
           {.reason = cramer_quotient, .lines = {24, 2}, .unknown = 0, .value = {3, 2}},
           {.reason = cramer_quotient, .lines = {26, 3}, .unknown = 1, .value = {3, 4}},
           {.reason = check_heading, .in = check, .lines = {0, 1}},
           {.reason = check_equation, .in = check, .lines = {1, 1}, .equation = 0},
           {.reason = check_equation, .in = check, .lines = {2, 2}, .equation = 1},
       }},
      {"substitution with a negative coefficient turned",
       grid(2, solve_method::substitution, {{"-2", "3", "7"}, {"1", "-1", "1"}}),
       {
           {.reason = entered_system, .lines = {0, 3}},
           {.reason = express_unknown, .lines = {3, 4}, .equation = 0, .unknown = 0},
           {.reason = substitute, .lines = {7, 2}, .equation = 1, .unknown = 0},
           {.reason = solve_for_unknown, .lines = {9, 6}, .unknown = 1},
           {.reason = put_value_back, .lines = {15, 6}, .unknown = 0, .value = {9, 1}},
           {.reason = check_heading, .in = check, .lines = {0, 1}},
           {.reason = check_equation, .in = check, .lines = {1, 1}, .equation = 0},
           {.reason = check_equation, .in = check, .lines = {2, 2}, .equation = 1},
       }},
      {"elimination",
       grid(2, solve_method::elimination, {{"3", "2", "12"}, {"2", "3", "13"}}),
       {
           {.reason = entered_system, .lines = {0, 3}},
           {.reason = numbered_system, .lines = {3, 2}},
           {.reason = multiply_to_opposite,
            .lines = {5, 1},
            .equation = 0,
            .unknown = 0,
            .factor = {2, 1}},
           {.reason = multiply_to_opposite,
            .lines = {6, 1},
            .equation = 1,
            .unknown = 0,
            .factor = {-3, 1}},
           {.reason = add_equations, .lines = {7, 1}, .equation = 0, .other = 1, .unknown = 0},
           {.reason = solve_for_unknown, .lines = {8, 5}, .unknown = 1},
           {.reason = put_value_back,
            .lines = {13, 8},
            .equation = 0,
            .unknown = 0,
            .value = {3, 1}},
           {.reason = check_heading, .in = check, .lines = {0, 1}},
           {.reason = check_equation, .in = check, .lines = {1, 1}, .equation = 0},
           {.reason = check_equation, .in = check, .lines = {2, 2}, .equation = 1},
       }},
      {"Gaussian elimination with a zero pivot",
       grid(3, solve_method::gauss,
            {{"0", "1", "1", "3"}, {"1", "1", "1", "6"}, {"2", "1", "3", "13"}}),
       {
           {.reason = entered_system, .lines = {0, 4}},
           {.reason = numbered_system, .lines = {4, 3}},
           {.reason = swap_equations, .lines = {7, 1}, .equation = 0, .other = 1, .unknown = 0},
           {.reason = subtract_multiple,
            .lines = {8, 1},
            .equation = 2,
            .other = 1,
            .unknown = 0,
            .factor = {2, 1}},
           {.reason = subtract_multiple,
            .lines = {9, 2},
            .equation = 2,
            .other = 0,
            .unknown = 1,
            .factor = {-1, 1}},
           {.reason = triangular_system, .lines = {11, 4}},
           {.reason = back_substitution, .lines = {15, 4}, .equation = 2, .unknown = 2},
           {.reason = back_substitution, .lines = {19, 3}, .equation = 0, .unknown = 1},
           {.reason = back_substitution, .lines = {22, 4}, .equation = 1, .unknown = 0},
           {.reason = check_heading, .in = check, .lines = {0, 1}},
           {.reason = check_equation, .in = check, .lines = {1, 1}, .equation = 0},
           {.reason = check_equation, .in = check, .lines = {2, 1}, .equation = 1},
           {.reason = check_equation, .in = check, .lines = {3, 2}, .equation = 2},
       }},
      {"no solution",
       grid(2, solve_method::cramer, {{"1", "1", "2"}, {"1", "1", "3"}}),
       {
           {.reason = entered_system, .lines = {0, 3}},
           {.reason = determinant, .lines = {3, 3}},
           {.reason = numbered_system, .lines = {6, 2}},
           {.reason = subtract_multiple,
            .lines = {8, 2},
            .equation = 1,
            .other = 0,
            .unknown = 0,
            .factor = {1, 1}},
           {.reason = no_solution, .lines = {10, 3}},
       }},
      {"infinitely many in two unknowns",
       grid(2, solve_method::substitution, {{"1", "1", "2"}, {"2", "2", "4"}}),
       {
           {.reason = entered_system, .lines = {0, 3}},
           {.reason = equation_unchanged, .lines = {3, 1}, .equation = 0},
           {.reason = divide_by_gcd, .lines = {4, 2}, .equation = 1, .factor = {2, 1}},
           {.reason = normalised_system, .lines = {6, 3}},
           {.reason = numbered_system, .lines = {9, 2}},
           {.reason = subtract_multiple,
            .lines = {11, 2},
            .equation = 1,
            .other = 0,
            .unknown = 0,
            .factor = {1, 1}},
           {.reason = infinitely_many, .lines = {13, 2}},
           {.reason = general_solution, .lines = {15, 5}},
           {.reason = check_heading, .in = check, .lines = {0, 1}},
           {.reason = check_equation, .in = check, .lines = {1, 1}, .equation = 0},
           {.reason = check_equation, .in = check, .lines = {2, 2}, .equation = 1},
       }},
      {"infinitely many in three unknowns, worked back",
       grid(3, solve_method::gauss,
            {{"1", "1", "1", "3"}, {"1", "-1", "1", "1"}, {"2", "0", "2", "4"}}),
       {
           {.reason = entered_system, .lines = {0, 4}},
           {.reason = equation_unchanged, .lines = {4, 1}, .equation = 0},
           {.reason = equation_unchanged, .lines = {5, 1}, .equation = 1},
           {.reason = divide_by_gcd, .lines = {6, 2}, .equation = 2, .factor = {2, 1}},
           {.reason = normalised_system, .lines = {8, 4}},
           {.reason = numbered_system, .lines = {12, 3}},
           {.reason = subtract_multiple,
            .lines = {15, 1},
            .equation = 1,
            .other = 0,
            .unknown = 0,
            .factor = {1, 1}},
           {.reason = subtract_multiple,
            .lines = {16, 1},
            .equation = 2,
            .other = 0,
            .unknown = 0,
            .factor = {1, 1}},
           {.reason = subtract_multiple,
            .lines = {17, 2},
            .equation = 2,
            .other = 1,
            .unknown = 1,
            .factor = {1, 2}},
           {.reason = infinitely_many, .lines = {19, 1}},
           {.reason = back_substitution, .lines = {20, 7}, .unknown = 0},
           {.reason = general_solution, .lines = {27, 6}},
           {.reason = check_heading, .in = check, .lines = {0, 1}},
           {.reason = check_equation, .in = check, .lines = {1, 1}, .equation = 0},
           {.reason = check_equation, .in = check, .lines = {2, 1}, .equation = 1},
           {.reason = check_equation, .in = check, .lines = {3, 2}, .equation = 2},
       }},
      {"an unreadable entry",
       grid(2, solve_method::cramer, {{"a", "1", "2"}, {"1", "1", "3"}}),
       {
           {.reason = message, .lines = {0, 2}},
       }},
      {"typed equations brought into standard form",
       typed(2, solve_method::elimination, {"2(x + 1) = y/2 + 3", "x - y = 0"}),
       {
           {.reason = typed_equation, .lines = {0, 1}, .equation = 0},
           {.reason = expand, .lines = {1, 1}, .equation = 0},
           {.reason = clear_denominators, .lines = {2, 1}, .equation = 0, .factor = {2, 1}},
           {.reason = move_terms, .lines = {3, 1}, .equation = 0},
           {.reason = collect_terms, .lines = {4, 2}, .equation = 0},
           {.reason = typed_equation, .lines = {6, 2}, .equation = 1},
           {.reason = standard_form, .lines = {8, 3}},
           {.reason = numbered_system, .lines = {11, 2}},
           {.reason = multiply_to_opposite,
            .lines = {13, 1},
            .equation = 1,
            .unknown = 1,
            .factor = {-1, 1}},
           {.reason = add_equations, .lines = {14, 1}, .equation = 0, .other = 1, .unknown = 1},
           {.reason = solve_for_unknown, .lines = {15, 2}, .unknown = 0},
           {.reason = put_value_back,
            .lines = {17, 6},
            .equation = 1,
            .unknown = 1,
            .value = {2, 3}},
           {.reason = check_heading, .in = check, .lines = {0, 1}},
           {.reason = check_equation, .in = check, .lines = {1, 1}, .equation = 0},
           {.reason = check_equation, .in = check, .lines = {2, 2}, .equation = 1},
       }},
  };
  std::vector<bool> seen(static_cast<std::size_t>(check_equation) + 1);
  for (const worked_system& system : kSystems) {
    SCOPED_TRACE(system.name);
    const solution solved = solve_system(system.input);
    ASSERT_EQ(solved.blocks.size(), system.blocks.size());
    for (std::size_t i = 0; i < system.blocks.size(); ++i) {
      const expected_block& want = system.blocks[i];
      const step_block& got = solved.blocks[i];
      SCOPED_TRACE("block " + std::to_string(i));
      seen[static_cast<std::size_t>(got.reason)] = true;
      EXPECT_EQ(got.reason, want.reason);
      EXPECT_EQ(got.section, want.in);
      EXPECT_EQ(std::pair(got.first_line, got.line_count), want.lines);
      EXPECT_EQ(got.equation, want.equation);
      EXPECT_EQ(got.other_equation, want.other);
      EXPECT_EQ(got.unknown, want.unknown);
      EXPECT_TRUE(is(got.factor, want.factor));
      EXPECT_TRUE(is(got.value, want.value));
    }
  }
  for (std::size_t reason = 0; reason < seen.size(); ++reason)
    EXPECT_TRUE(seen[reason]) << "no worked system shows reason " << reason;
}

}  // namespace worked
}  // namespace
}  // namespace trivelda
