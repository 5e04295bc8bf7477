// The term each step changes, marked in its lines, on seeded systems of every method and on
// worked systems: read back from the marked pieces' text and checked against the block's
// reason and the lines before it, not against the writer. The term of the other unknown is
// what moves when an unknown is expressed; the expression put in is the one expressed; a
// value put back or in is the value found; the terms that cancel when two equations are added
// are of the unknown named and opposite; a typed equation's move step marks the terms that
// changed sides, their signs changed; a variable's determinant marks the right-hand sides
// standing in its column; every other block marks nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "render/piece_html.h"
#include "solution/plain_text.h"
#include "solution/solution.h"
#include "solver/solve_system.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"
#include "support/seeded_systems.h"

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

// A term a test types: a whole coefficient and its unknown (-1: a number).
struct typed_term {
  int coefficient = 1;
  int unknown = -1;
};

// What the move step of one typed equation brings over: the unknowns of its right side to the
// left and the numbers of its left side to the right, each with its sign changed.
struct moved_terms {
  std::vector<typed_term> to_left;
  std::vector<typed_term> to_right;
};

// The marked runs of one side of a move step's line, read back term by term: a run of
// neighbouring terms is split before each sign between them.
std::vector<typed_term> read_terms(const std::vector<std::string>& runs, exact_field& field) {
  std::vector<typed_term> terms;
  const auto read_term = [&](std::string term) {
    std::erase(term, '+');
    const std::size_t letter = term.find_first_of("xyz");
    const char name = letter == std::string::npos ? 0 : term[letter];
    const rational value = read_number(term, field, name);
    EXPECT_EQ(value.d, exact_int(1)) << term;
    terms.push_back({static_cast<int>(value.n), name == 0 ? -1 : name - 'x'});
  };
  for (const std::string& run : runs) {
    std::size_t from = 0;
    for (std::size_t at = run.find_first_of("+-", 2); at != std::string::npos;
         at = run.find_first_of("+-", at + 1)) {
      read_term(run.substr(from, at - from));
      from = at;
    }
    read_term(run.substr(from));
  }
  return terms;
}

bool operator==(const typed_term& a, const typed_term& b) {
  return a.coefficient == b.coefficient && a.unknown == b.unknown;
}

// `moved`: per equation, what its move step brings over; empty for a system of the grid.
void check_marks(const solution& solved, const std::vector<moved_terms>& moved = {}) {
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
      case step_reason::move_terms: {
        ASSERT_LT(block.equation, static_cast<int>(moved.size()));
        EXPECT_TRUE(runs_of(lines, block.first_line + 1, block.line_count - 1).empty());
        const line& moved_line = lines[block.first_line];
        const auto equals = std::find_if(moved_line.begin(), moved_line.end(),
                                         [](const piece& p) { return p.text == " = "; });
        ASSERT_NE(equals, moved_line.end());
        std::vector<std::string> left_runs, right_runs;
        collect_runs(line(moved_line.begin(), equals), left_runs);
        collect_runs(line(equals + 1, moved_line.end()), right_runs);
        const moved_terms& expected = moved[block.equation];
        EXPECT_EQ(read_terms(left_runs, field), expected.to_left) << text(block.first_line);
        EXPECT_EQ(read_terms(right_runs, field), expected.to_right) << text(block.first_line);
        break;
      }
      case step_reason::variable_determinant: {
        // Each product takes one entry of every column: of the variable's, a right-hand side,
        // every one as often; the first products of ∆1 take them row by row.
        const int n = solved.equations;
        std::vector<rational> unused;
        for (int copy = 0; copy < (n == 2 ? 1 : 2); ++copy)
          for (int r = 0; r < n; ++r) unused.push_back(of(solved.normalised[r][n], field));
        ASSERT_EQ(runs.size(), unused.size()) << text(block.first_line);
        for (std::size_t p = 0; p < runs.size(); ++p) {
          const rational marked = read_number(runs[p], field);
          if (block.unknown == 0 && p < static_cast<std::size_t>(n)) {
            EXPECT_TRUE(same(marked, of(solved.normalised[p][n], field)))
                << runs[p] << " in " << text(block.first_line);
          }
          const auto at = std::find_if(unused.begin(), unused.end(),
                                       [&](const rational& d) { return same(d, marked); });
          ASSERT_NE(at, unused.end()) << runs[p] << " is no right-hand side left";
          unused.erase(at);
        }
        break;
      }
      default:
        EXPECT_TRUE(runs.empty()) << "reason " << static_cast<int>(block.reason);
    }
  }
}

TEST(ChangedTerms, EachBlockMarksTheTermItChangesOnSeededSystems) {
  random_entries entries(20270105u, {.kinds = testing::kEveryKind, .integer_limit = 20});
  for (const testing::method_count& method : testing::kEveryMethodCount) {
    for (int i = 0; i < 300; ++i) {
      exact_field field;
      const testing::seeded_system drawn = testing::draw_system(entries, field, method);
      SCOPED_TRACE(drawn.described);
      check_marks(solve_system(drawn.input));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// A line as it reads with its marked runs in brackets: its HTML with the marks as "[", "]"
// and every other tag left out (a fraction reads "(26 - y)/6" by its hidden dividers).
std::string bracketed_marks(const line& pieces) {
  const std::string html = line_html(pieces, 2, writing{1, '.'});
  std::string text;
  for (std::size_t at = 0; at < html.size();) {
    if (html.compare(at, 19, "<b class=\"changed\">") == 0) {
      text += '[';
      at += 19;
    } else if (html.compare(at, 4, "</b>") == 0) {
      text += ']';
      at += 4;
    } else if (html[at] == '<') {
      at = html.find('>', at) + 1;
    } else {
      text += html[at++];
    }
  }
  return text;
}

// Worked systems of every method, the typed one among them: their lines with a mark.
TEST(ChangedTerms, WorkedSystemsMarkTheirChangedTerms) {
  struct worked {
    const char* name;
    solve_method method;
    std::vector<std::string> rows;  // each "a,b,c" or an equation as typed
    std::vector<std::string> marked;
  };
  const worked kCases[] = {
      {"substitution",
       solve_method::substitution,
       {"2,3,7", "4,-1,5"},
       {"2x = 7[ - 3y]", "4 · ([(7 - 3y)/2]) - y = 5", "x = (7 - 3 · [(9/7)])/2"}},
      {"elimination",
       solve_method::elimination,
       {"2,3,7", "4,-1,5"},
       {"(1) 2x + [3y] = 7", "(2′) = (2) · 3:   12x[ - 3y] = 15", "4 · [11/7] - y = 5"}},
      {"cramer",
       solve_method::cramer,
       {"2,3,7", "4,-1,5"},
       {"∆1 = [7] · (- 1) - 3 · [5]", "∆2 = 2 · [5] - [7] · 4"}},
      {"gauss",
       solve_method::gauss,
       {"1,2,3,4", "2,1,1,5", "3,-1,2,1"},
       {"- 3y - 5 · [(- 6/7)] = - 3", "x + 2 · [17/7] + 3 · [(- 6/7)] = 4"}},
      {"typed",
       solve_method::substitution,
       {"3(x - 2) + y/2 = 7", "y = 2x - 1"},
       {"6x + y = 14[ + 12]", "y[ - 2x] = - 1", "6x = 26[ - y]", "- 2 · ([(26 - y)/6]) + y = - 1",
        "x = (26 - [(23/4)])/6"}},
  };
  for (const worked& c : kCases) {
    SCOPED_TRACE(c.name);
    system_input input;
    input.method = c.method;
    input.equations = static_cast<int>(c.rows.size());
    for (int r = 0; r < input.equations; ++r) {
      const std::string& row = c.rows[r];
      if (row.find('=') != std::string::npos) {
        input.mode = entry_mode::equations;
        input.typed[r] = row;
        continue;
      }
      for (std::size_t from = 0, column = 0; from <= row.size(); ++column) {
        const std::size_t comma = std::min(row.find(',', from), row.size());
        input.entries[r][column] = row.substr(from, comma - from);
        from = comma + 1;
      }
    }
    const solution solved = solve_system(input);
    std::vector<std::string> marked;
    for (const line& written : solved.steps.lines()) {
      const std::string text = bracketed_marks(written);
      if (text.find('[') != std::string::npos) marked.push_back(text);
    }
    EXPECT_EQ(marked, c.marked);
  }
}

// Seeded equations typed as plain sums with terms on both sides, and what their move steps
// bring over, worked out from the terms drawn.
TEST(ChangedTerms, TheMoveStepMarksTheTermsThatChangedSidesOnSeededEquations) {
  std::mt19937 rng(20260126u);
  const auto draw = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(rng);
  };
  const auto typed_side = [](const std::vector<typed_term>& side) {
    std::string text;
    for (const typed_term& term : side) {
      const int magnitude = term.coefficient < 0 ? -term.coefficient : term.coefficient;
      text += term.coefficient < 0 ? (text.empty() ? "-" : " - ") : (text.empty() ? "" : " + ");
      if (magnitude != 1 || term.unknown < 0) text += std::to_string(magnitude);
      if (term.unknown >= 0) text += "xyz"[term.unknown];
    }
    return text;
  };
  const solve_method kMethods[] = {solve_method::substitution, solve_method::elimination,
                                   solve_method::cramer, solve_method::gauss};
  for (int i = 0; i < 200; ++i) {
    system_input input;
    input.mode = entry_mode::equations;
    input.method = kMethods[i % 4];
    input.equations = input.method == solve_method::gauss ? 3 : 2;
    std::vector<moved_terms> moved(input.equations);
    for (int r = 0; r < input.equations; ++r) {
      std::array<std::vector<typed_term>, 2> sides;
      for (std::vector<typed_term>& side : sides) {
        for (int t = draw(1, 3); t > 0; --t) {
          const int coefficient = draw(1, 9) * (draw(0, 1) == 0 ? 1 : -1);
          side.push_back({coefficient, draw(-1, input.equations - 1)});
        }
      }
      sides[0].push_back({draw(1, 9), r % input.equations});  // an unknown in every equation
      for (const typed_term& term : sides[1])
        if (term.unknown >= 0) moved[r].to_left.push_back({-term.coefficient, term.unknown});
      for (const typed_term& term : sides[0])
        if (term.unknown < 0) moved[r].to_right.push_back({-term.coefficient, -1});
      input.typed[r] = typed_side(sides[0]) + " = " + typed_side(sides[1]);
    }
    SCOPED_TRACE(input.typed[0] + "; " + input.typed[1] + "; " + input.typed[2]);
    const solution solved = solve_system(input);
    ASSERT_TRUE(std::any_of(solved.blocks.begin(), solved.blocks.end(), [](const step_block& b) {
      return b.reason == step_reason::typed_equation;
    }));
    check_marks(solved, moved);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace trivelda
