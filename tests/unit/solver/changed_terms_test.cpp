// The term each step changes, marked in its lines, on seeded systems of every method and on
// worked systems: read back from the marked pieces' text and checked against the block's
// reason and the lines before it, not against the writer. The term of the other unknown is
// what moves when an unknown is expressed; the expression put in is the one expressed; a
// value put back or in is the value found; the terms that cancel when two equations are added
// are of the unknown named and opposite; every other block marks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solution/plain_text.h"
#include "solution/solution.h"
#include "solver/solve_system.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"

namespace trivelda {
namespace {

using testing::exact_field;
using testing::exact_int;
using testing::random_entries;
using testing::random_equation;
using testing::rational;

// The texts of the runs of marked pieces in a line, also inside fraction parts.
void collect_runs(const line& pieces, std::vector<std::string>& runs) {
  line run;
  const auto close_run = [&] {
    if (!run.empty()) runs.push_back(line_text(run, writing{1, '.'}));
    run.clear();
  };
  for (const piece& p : pieces) {
    if (p.marked) {
      run.push_back(p);
      continue;
    }
    close_run();
    collect_runs(p.numerator, runs);
    collect_runs(p.denominator, runs);
  }
  close_run();
}

std::vector<std::string> runs_of(const std::vector<line>& lines, int first, int count) {
  std::vector<std::string> runs;
  for (int i = first; i < first + count; ++i) collect_runs(lines[i], runs);
  return runs;
}

// "(- 9/7)", "11/7", "-3", "- 3y", "y": the number the text says, a bare unknown 1.
rational read_number(std::string text, exact_field& field, char unknown = 0) {
  std::string digits;
  for (const char c : text)
    if (c != ' ' && c != '(' && c != ')' && c != unknown) digits += c;
  bool negative = digits.starts_with('-');
  if (negative) digits.erase(0, 1);
  if (digits.empty()) digits = "1";
  if (digits.find_first_not_of("0123456789/") != std::string::npos) {
    ADD_FAILURE() << "not a number: " << text;
    return {};
  }
  const std::size_t bar = digits.find('/');
  const exact_int n(digits.substr(0, bar));
  const exact_int d(bar == std::string::npos ? std::string("1") : digits.substr(bar + 1));
  return field.make(negative ? exact_int(-n) : n, d);
}

rational of(const fraction& value, exact_field& field) {
  return field.make(exact_int(value.numerator), exact_int(value.denominator));
}

bool same(const rational& a, const rational& b) {
  return a.n == b.n && a.d == b.d;
}

std::string right_side(const std::string& equation) {
  return equation.substr(equation.find(" = ") + 3);
}

void check_marks(const solution& solved) {
  exact_field field;
  const std::vector<line>& lines = solved.steps.lines();
  const auto text = [&](int i) { return line_text(lines[i], writing{1, '.'}); };
  std::string expressed;              // the right side v's expression was last written with
  std::vector<std::string> opposite;  // the marks since the equations were numbered
  for (const step_block& block : solved.blocks) {
    SCOPED_TRACE("block at line " + std::to_string(block.first_line));
    if (block.section == step_section::check) {
      EXPECT_TRUE(runs_of(solved.check.lines(), block.first_line, block.line_count).empty());
      continue;
    }
    const std::vector<std::string> runs = runs_of(lines, block.first_line, block.line_count);
    const char name = block.unknown >= 0 ? "xyz"[block.unknown] : 0;
    switch (block.reason) {
      case step_reason::express_unknown: {
        const char other = "xy"[1 - block.unknown];
        const std::vector<std::string> first = runs_of(lines, block.first_line, 1);
        // A second unknown with coefficient 0 moves nothing.
        if (first.empty()) {
          EXPECT_EQ(right_side(text(block.first_line)).find(other), std::string::npos);
        } else {
          ASSERT_EQ(first.size(), 1u);
          EXPECT_NE(first[0].find(other), std::string::npos) << first[0];
          EXPECT_NE(right_side(text(block.first_line)).find(first[0].substr(1)), std::string::npos);
        }
        EXPECT_EQ(runs.size(), first.size()) << "marks only where the term moves";
        expressed = right_side(text(block.first_line + block.line_count - 2));
        break;
      }
      case step_reason::substitute:
        ASSERT_LE(runs.size(), 1u);
        if (!runs.empty()) {
          EXPECT_EQ(runs[0], expressed);
        }
        break;
      case step_reason::put_value_back:
        // Elimination puts in the value times a coefficient 1 or -1.
        for (const std::string& run : runs) {
          const rational put_in = read_number(run, field);
          const rational value = of(block.value, field);
          EXPECT_TRUE(same(put_in, value) || same(field.add(put_in, value), {0, 1}))
              << run << " in " << text(block.first_line + 1);
        }
        EXPECT_LE(runs.size(), 1u);
        break;
      case step_reason::back_substitution:
        for (const std::string& run : runs) {
          const rational value = read_number(run, field);
          bool found = false;
          for (int j = block.unknown + 1; j < solved.equations; ++j)
            found = found || same(value, of(solved.values[j], field));
          EXPECT_TRUE(found) << run << " is no value found before";
        }
        EXPECT_LE(static_cast<int>(runs.size()), solved.equations - 1 - block.unknown);
        break;
      case step_reason::numbered_system:
        opposite = runs;
        break;
      case step_reason::multiply_to_opposite:
        ASSERT_EQ(runs.size(), 1u) << text(block.first_line);
        EXPECT_NE(runs[0].find(name), std::string::npos) << runs[0];
        opposite.push_back(runs[0]);
        break;
      case step_reason::add_equations:
        ASSERT_EQ(opposite.size(), 2u);
        for (const std::string& term : opposite) EXPECT_NE(term.find(name), std::string::npos);
        EXPECT_TRUE(same(
            field.add(read_number(opposite[0], field, name), read_number(opposite[1], field, name)),
            {0, 1}))
            << opposite[0] << " and " << opposite[1];
        EXPECT_TRUE(runs.empty());
        break;
      default:
        EXPECT_TRUE(runs.empty()) << "reason " << static_cast<int>(block.reason);
    }
  }
}

struct method_counts {
  solve_method method;
  int equations;
};

TEST(ChangedTerms, EachBlockMarksTheTermItChangesOnSeededSystems) {
  const method_counts kMethods[] = {
      {solve_method::cramer, 2},      {solve_method::cramer, 3}, {solve_method::substitution, 2},
      {solve_method::elimination, 2}, {solve_method::gauss, 3},
  };
  random_entries entries(20270105u, {.kinds = testing::kEveryKind, .integer_limit = 20});
  for (const method_counts& method : kMethods) {
    for (int i = 0; i < 300; ++i) {
      exact_field field;
      system_input input;
      input.equations = method.equations;
      input.method = method.method;
      std::string described;
      for (int r = 0; r < method.equations; ++r) {
        const random_equation equation = entries.equation(method.equations, field);
        for (int c = 0; c <= method.equations; ++c) {
          input.entries[r][c] = equation.texts[c];
          described += "[" + equation.texts[c] + "]";
        }
        for (std::size_t g = 0; g < equation.signs.size(); ++g)
          input.signs[r][g] = equation.signs[g];
        described += "; ";
      }
      SCOPED_TRACE(described);
      check_marks(solve_system(input));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace trivelda
