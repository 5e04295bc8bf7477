// The arithmetic a result writes out holds when it is read back as a pupil reads it: every
// side of each line of the check ("2.8 · 37/6 + (- 44/3) = 259/15 - 44/3 = 13/5 = 2 3/5") and
// of each determinant ("∆ = 915*9 - 266*6", "∆ = 8235 - 1596 = 6639") is one exact value, and
// every equation of the steps and the answer ("4 * ((7 - 3y)/2) - y = 5") holds for the
// solution (with infinitely many, at a point of the general solution), and every row operation
// of the eliminations ("(2) - 2·(1):   0 = - 1") gives the equation it shows, for seeded random
// systems of every method in every result format. A term glued to its neighbour ("14" and
// "0" as "140"), a wrong product or a wrong step shows as two sides that differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/message_id.h"
#include "render/result_format.h"
#include "solution/plain_text.h"
#include "solution/term_pieces.h"
#include "solver/solve_system.h"
#include "support/decimal_rounding.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

using testing::entry_kind;
using testing::exact_field;
using testing::exact_int;
using testing::random_entries;
using testing::rational;

using point = std::array<rational, 6>;  // values of x, y, z and the parameters t, s, r

// Reads a side written in plain text: sums and differences of products ("·", "*", "÷" or "/")
// of numbers, the unknowns and bracketed sides. A number is whole ("12"), decimal ("0.75", or
// "0,75" in a language of the decimal comma), a fraction ("3/8") or a mixed number ("2 3/5"); a
// sign stands before a term as "- ". A number or bracket directly followed by an unknown or a
// bracket multiplies it ("3y", "3/2y", "1 1/8 y", "3(9/7)"). The unknowns take the values of `at`.
class side_reader {
 public:
  side_reader(std::string_view text, exact_field& field, const point& at = {},
              char decimal_sign = '.')
      : text_(text), field_(field), at_values_(at), decimal_sign_(decimal_sign) {}

  // The side's value; none when it holds anything else or does not end where it should.
  std::optional<rational> value() {
    std::optional<rational> v = sum();
    skip_blanks();
    if (!v || at_ < text_.size()) return std::nullopt;
    return v;
  }

 private:
  std::optional<rational> sum() {
    skip_blanks();
    const bool negative = take("-");
    std::optional<rational> total = product();
    if (!total) return std::nullopt;
    if (negative) total = field_.sub({0, 1}, *total);
    while (true) {
      skip_blanks();
      const bool plus = take("+");
      if (!plus && !take("-")) return total;
      const std::optional<rational> term = product();
      if (!term) return std::nullopt;
      total = plus ? field_.add(*total, *term) : field_.sub(*total, *term);
    }
  }

  std::optional<rational> product() {
    std::optional<rational> result = factor();
    while (result) {
      if (next_is_unknown_or_bracket()) {
        const std::optional<rational> next = factor();
        if (!next) return std::nullopt;
        result = field_.mul(*result, *next);
        continue;
      }
      const std::size_t before = at_;
      skip_blanks();
      const bool divided = take("÷") || take("/");
      if (!divided && !take("·") && !take("*")) {
        at_ = before;
        return result;
      }
      const std::optional<rational> next = factor();
      if (!next || (divided && next->n == 0)) return std::nullopt;
      result = divided ? field_.div(*result, *next) : field_.mul(*result, *next);
    }
    return result;
  }

  // "y" or " y" (after a mixed number), or "(" right after the factor before it.
  bool next_is_unknown_or_bracket() const {
    std::size_t i = at_;
    if (i < text_.size() && text_[i] == '(') return true;
    if (i < text_.size() && text_[i] == ' ') ++i;
    return i < text_.size() && unknown_index(text_[i]) >= 0 &&
           (i + 1 == text_.size() || !std::isalpha(static_cast<unsigned char>(text_[i + 1])));
  }

  static int unknown_index(char c) {
    constexpr std::string_view kUnknowns = "xyztsr";
    const std::size_t at = kUnknowns.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
  }

  std::optional<rational> factor() {
    skip_blanks();
    if (at_ < text_.size() && unknown_index(text_[at_]) >= 0) {
      return at_values_[static_cast<std::size_t>(unknown_index(text_[at_++]))];
    }
    if (take("(")) {
      const std::optional<rational> inner = sum();
      skip_blanks();
      if (!inner || !take(")")) return std::nullopt;
      return inner;
    }
    const std::optional<rational> first = unsigned_number();
    if (!first) return std::nullopt;
    // "2 3/5": a whole number, one blank and a fraction make a mixed number.
    const std::size_t before = at_;
    if (first->d == 1 && take(" ")) {
      const std::optional<rational> part = unsigned_number();
      if (part && part->d != 1) return field_.add(*first, *part);
    }
    at_ = before;
    return first;
  }

  // "12", "0.75" or "3/8"; a quotient of determinants may have a sign below: "-102/-864".
  std::optional<rational> unsigned_number() {
    const std::optional<rational> whole = decimal();
    if (!whole) return std::nullopt;
    if (!take("/")) return whole;
    const bool negative = take("-");
    const std::optional<rational> denominator = decimal();
    if (!denominator || denominator->d != 1 || denominator->n == 0) return std::nullopt;
    return field_.div(*whole, negative ? rational{-denominator->n, 1} : *denominator);
  }

  std::optional<rational> decimal() {
    exact_int n = 0;
    exact_int d = 1;
    bool digits = false;
    bool point = false;
    for (; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (c == decimal_sign_ && !point) {
        point = true;
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        n = n * 10 + (c - '0');
        if (point) d *= 10;
        digits = true;
      } else {
        break;
      }
    }
    if (!digits) return std::nullopt;
    return field_.make(n, d);
  }

  void skip_blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  bool take(std::string_view sign) {
    if (!text_.substr(at_).starts_with(sign)) return false;
    at_ += sign.size();
    return true;
  }

  std::string_view text_;
  exact_field& field_;
  const point& at_values_;
  char decimal_sign_;
  std::size_t at_ = 0;
};

// A side of a line and the sign before it: " = ", or " ≈ " before a rounded decimal.
struct side {
  std::string_view text;
  bool rounded = false;
};

std::vector<side> sides_of(std::string_view line) {
  constexpr std::string_view kEquals = " = ";
  constexpr std::string_view kAbout = " ≈ ";
  std::vector<side> sides;
  bool rounded = false;
  while (true) {
    const std::size_t equals = line.find(kEquals);
    const std::size_t about = line.find(kAbout);
    const std::size_t at = std::min(equals, about);
    if (at == std::string_view::npos) break;
    sides.push_back({line.substr(0, at), rounded});
    rounded = at == about;
    line.remove_prefix(at + (rounded ? kAbout : kEquals).size());
  }
  sides.push_back({line, rounded});
  return sides;
}

rational exact(const fraction& value, exact_field& field) {
  return field.make(value.numerator, value.denominator);
}

// A point of the solution: its values, or for infinitely many the general solution at
// t = 2/7, s = -3/5, r = 4/9; none when there is no solution.
std::optional<point> solution_point(const solution& solved, exact_field& field) {
  point at;
  if (solved.outcome == solve_outcome::solved) {
    for (std::size_t v = 0; v < 3; ++v) at[v] = exact(solved.values[v], field);
    return at;
  }
  if (solved.outcome != solve_outcome::infinitely_many) return std::nullopt;
  at[3] = field.make(2, 7);
  at[4] = field.make(-3, 5);
  at[5] = field.make(4, 9);
  for (std::size_t v = 0; v < 3; ++v) {
    const affine_value& value = solved.general.variables[v];
    at[v] = exact(value.constant, field);
    for (std::size_t p = 0; p < 3; ++p)
      at[v] = field.add(at[v], field.mul(exact(value.coefficients[p], field), at[3 + p]));
  }
  return at;
}

std::string text_of(const rational& v) {
  return testing::text_of(v.n) + "/" + testing::text_of(v.d);
}

// The systems: entries of every kind, some of them zero, so that products of zero and values
// of zero come up often.
class written_arithmetic : public ::testing::Test {
 protected:
  // The next system, in each result format in turn (the engine's steps depend on the format),
  // and in a language of the decimal point or of the decimal comma.
  system_input next_system(int n, solve_method method) {
    constexpr int kLanguages[] = {kEnglish, 3 /* German */, 0 /* Czech */};
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < n; ++r) rows.push_back(entries_.equation(n, field_).texts);
    system_input input = testing::input_of(method, rows);
    input.format = made_ % kResultFormats;
    input.language = kLanguages[made_ / kResultFormats % std::size(kLanguages)];
    ++made_;
    return input;
  }

  // 800 seeded systems solved for each method and number of equations, each solution handed
  // to `visit` with its first equation traced.
  template <typename visitor>
  void for_each_solution(visitor&& visit) {
    constexpr std::pair<solve_method, int> kMethods[] = {{solve_method::substitution, 2},
                                                         {solve_method::elimination, 2},
                                                         {solve_method::cramer, 2},
                                                         {solve_method::gauss, 3},
                                                         {solve_method::cramer, 3}};
    for (const auto& [method, equations] : kMethods) {
      for (int i = 0; i < 800; ++i) {
        const solution solved = solve_system(next_system(equations, method));
        SCOPED_TRACE(line_text(solved.entered.lines().front(), written_in(solved)));
        visit(solved);
      }
    }
  }

  // Every side of the line is the same value; the sides before `from` are names ("∆1").
  void expect_one_value(std::string_view line, std::size_t from, char decimal_sign,
                        const point& at = {}) {
    const std::vector<side> sides = sides_of(line);
    std::optional<rational> first;
    for (std::size_t i = from; i < sides.size(); ++i) {
      EXPECT_FALSE(sides[i].rounded) << line;
      const std::optional<rational> v =
          side_reader(sides[i].text, field_, at, decimal_sign).value();
      ASSERT_TRUE(v) << "unreadable side \"" << sides[i].text << "\" in: " << line;
      if (!first) {
        first = v;
      } else {
        EXPECT_EQ(text_of(*v), text_of(*first)) << "side \"" << sides[i].text << "\" in: " << line;
      }
    }
  }

  exact_field field_;

 private:
  int made_ = 0;
  random_entries entries_{20261224u,
                          {.kinds = {entry_kind::zero, entry_kind::zero, entry_kind::integer,
                                     entry_kind::integer, entry_kind::decimal, entry_kind::fraction,
                                     entry_kind::mixed, entry_kind::empty, entry_kind::lone_minus},
                           .integer_limit = 20}};
};

TEST_F(written_arithmetic, CheckLinesAndDeterminantsHold) {
  int checked_lines = 0;
  int determinant_lines = 0;
  for_each_solution([&](const solution& solved) {
    const std::optional<point> at = solution_point(solved, field_);
    if (!at) return;
    const std::vector<line>& check = solved.check.lines();
    for (std::size_t l = 1; l < check.size(); ++l) {
      std::string text = line_text(check[l], written_in(solved));
      if (text.empty()) continue;
      ASSERT_TRUE(text.ends_with(" ✓")) << text;
      text.resize(text.size() - std::string_view(" ✓").size());
      expect_one_value(text, 0, solved.decimal_sign, *at);
      ++checked_lines;
    }
    // A determinant is named and then worked out over one or two lines: "∆ = 915*9 - 266*6",
    // "∆ = 8235 - 1596 = 6639". Both lines of a name give one value.
    std::map<std::string, std::string> worked;  // name: the value its first line gave
    for (const line& step : solved.steps.lines()) {
      const std::string text = line_text(step, written_in(solved));
      if (!text.starts_with("∆")) continue;
      const std::vector<side> sides = sides_of(text);
      if (sides.size() < 2) continue;
      expect_one_value(text, 1, solved.decimal_sign);
      const std::optional<rational> v = side_reader(sides.back().text, field_).value();
      ASSERT_TRUE(v) << text;
      const auto [known, added] = worked.try_emplace(std::string(sides.front().text), text_of(*v));
      if (!added) {
        EXPECT_EQ(text_of(*v), known->second) << text;
      }
      ++determinant_lines;
    }
  });
  EXPECT_GT(checked_lines, 2000);
  EXPECT_GT(determinant_lines, 1000);
}

// Whether a side is a lone decimal ("- 2.1776119", "0,917603"), and its places.
bool lone_decimal(std::string_view side, char decimal_sign, int& places) {
  if (side.starts_with("- ")) side.remove_prefix(2);
  const std::size_t point = side.find(decimal_sign);
  if (point == std::string_view::npos || point == 0 || point + 1 == side.size()) return false;
  for (std::size_t i = 0; i < side.size(); ++i)
    if (i != point && !std::isdigit(static_cast<unsigned char>(side[i]))) return false;
  places = static_cast<int>(side.size() - point - 1);
  return true;
}

// "GCD(35,105) = 35" or "LCM(3,6) = 6", in another language with its words and the separator
// of its lists ("kgV(3; 6) = 6"): the numbers' greatest common divisor or least common multiple.
// Empty when it holds, none when the line is no such line.
std::optional<std::string> divisor_line_fault(std::string_view text, const solution& solved) {
  const std::string divisor =
      message_text(solved.language, message_id::greatest_common_divisor) + "(";
  const std::string multiple =
      message_text(solved.language, message_id::least_common_multiple) + "(";
  const bool is_multiple = text.starts_with(multiple);
  if (!is_multiple && !text.starts_with(divisor)) return std::nullopt;
  const std::size_t close = text.find(") = ");
  if (close == std::string_view::npos) return "no \") = \"";
  const std::string_view separator = list_separator(solved.decimal_sign);
  const std::size_t open = (is_multiple ? multiple : divisor).size();
  std::string_view numbers = text.substr(open, close - open);
  exact_int result = 0;
  while (!numbers.empty()) {
    const std::size_t end = std::min(numbers.find(separator), numbers.size());
    const std::string number(numbers.substr(0, end));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
      return "\"" + number + "\" is no listed number";
    const exact_int n = std::stoll(number);
    result = result == 0   ? n
             : is_multiple ? result / testing::gcd(result, n) * n
                           : testing::gcd(result, n);
    numbers.remove_prefix(std::min(end + separator.size(), numbers.size()));
  }
  if (testing::text_of(result) != text.substr(close + 4)) return "not " + testing::text_of(result);
  return std::string();
}

// The length of the label of an equation at the start of a line: "(2)", "(2′)", "(3″)"; 0 when
// the line starts with none.
std::size_t label_length(std::string_view text) {
  if (text.size() < 3 || text[0] != '(' || text[1] < '1' || text[1] > '3') return 0;
  std::size_t at = 2;
  while (text.substr(at).starts_with("′") || text.substr(at).starts_with("″")) at += 3;
  return text.substr(at).starts_with(")") ? at + 1 : 0;
}

// The equation a step line states, without what stands around it: the row label of the
// elimination ("(1) ", "(2′) = (2) + 3/2·(1):   ") or the words before an equation ("All solutions
// lie on one line: "), the operation applied next ("   | · 5") and the decimal after a value
// ("   (x ≈ 1.5714286)"), which decimal_after_value gives.
std::string_view stated_equation(std::string_view text) {
  if (const std::size_t label = text.rfind(": "); label != std::string_view::npos)
    text.remove_prefix(label + 2);
  if (const std::size_t label = label_length(text);
      label > 0 && text.substr(label).starts_with(' '))
    text.remove_prefix(label + 1);
  if (const std::size_t operation = text.find("   |"); operation != std::string_view::npos)
    text = text.substr(0, operation);
  if (const std::size_t decimal = text.find("   ("); decimal != std::string_view::npos)
    text = text.substr(0, decimal);
  return text;
}

// "x ≈ 1.5714286" of a line that ends "   (x ≈ 1.5714286)"; empty without it.
std::string_view decimal_after_value(std::string_view text) {
  const std::size_t decimal = text.find("   (");
  if (decimal == std::string_view::npos || !text.ends_with(')')) return {};
  return text.substr(decimal + 4, text.size() - decimal - 5);
}

TEST_F(written_arithmetic, StepsAndAnswerHoldForTheSolution) {
  int read_lines = 0;
  int rounded_decimals = 0;
  // Every side of an equation is the value of its first at the solution: exactly, or after
  // " ≈ " as a lone decimal that is it correctly rounded, never exactly.
  auto expect_equation_holds = [&](std::string_view equation, std::string_view text,
                                   const point& at, char decimal_sign) {
    std::vector<side> sides = sides_of(equation);
    // Determinants by name ("x = ∆1/∆ = 37/6") are left out; their values are read above.
    std::erase_if(sides, [](const side& s) { return s.text.find("∆") != s.text.npos; });
    if (sides.size() < 2) return;
    std::vector<rational> values;
    for (const side& s : sides) {
      const std::optional<rational> v = side_reader(s.text, field_, at, decimal_sign).value();
      if (!v) break;
      values.push_back(*v);
    }
    // Every step line reads as a pupil's equation: a sign between two terms, never two
    // ("x + - 3"), and no line starts with a "+".
    if (values.size() != sides.size()) {
      ADD_FAILURE() << "a step line the reader does not take: " << text;
      return;
    }
    for (std::size_t k = 1; k < values.size(); ++k) {
      if (!sides[k].rounded) {
        EXPECT_EQ(text_of(values[k]), text_of(values[0])) << "side " << k << " of: " << text;
        continue;
      }
      int places = 0;
      EXPECT_TRUE(lone_decimal(sides[k].text, decimal_sign, places))
          << "side " << k << " of: " << text;
      EXPECT_NE(text_of(values[k]), text_of(values[0]))
          << "an exact decimal after \"≈\", side " << k << " of: " << text;
      EXPECT_EQ(testing::rounding_fault(values[0], values[k], places, 7), "")
          << "side " << k << " of: " << text;
      ++rounded_decimals;
    }
    ++read_lines;
  };
  for_each_solution([&](const solution& solved) {
    const std::optional<point> at = solution_point(solved, field_);
    if (!at) return;
    for (const step_lines* lines : {&solved.steps, &solved.answer}) {
      for (const line& l : lines->lines()) {
        const std::string text = line_text(l, written_in(solved));
        if (const std::optional<std::string> fault = divisor_line_fault(text, solved)) {
          EXPECT_EQ(*fault, "") << text;
          ++read_lines;
          continue;
        }
        const std::string_view equation = stated_equation(text);
        if (equation.find(" = ") != std::string_view::npos)
          expect_equation_holds(equation, text, *at, solved.decimal_sign);
        const std::string_view decimal = decimal_after_value(text);
        if (!decimal.empty()) expect_equation_holds(decimal, text, *at, solved.decimal_sign);
      }
    }
  });
  EXPECT_GT(read_lines, 10000);
  EXPECT_GT(rounded_decimals, 1000);
}

// An equation as the coefficients of x, y and z and the constant of its left side minus its
// right side: "2x + 3y = 7" is {2, 3, 0, -7}.
using equation_terms = std::array<rational, 4>;

std::optional<equation_terms> terms_of(std::string_view equation, exact_field& field,
                                       char decimal_sign) {
  const std::size_t equals = equation.find(" = ");
  if (equals == std::string_view::npos || equation.find(" = ", equals + 3) != equation.npos)
    return std::nullopt;
  // The difference of the sides at the origin and one step along each axis.
  auto difference_at = [&](const point& at) -> std::optional<rational> {
    const std::optional<rational> left =
        side_reader(equation.substr(0, equals), field, at, decimal_sign).value();
    const std::optional<rational> right =
        side_reader(equation.substr(equals + 3), field, at, decimal_sign).value();
    if (!left || !right) return std::nullopt;
    return field.sub(*left, *right);
  };
  const std::optional<rational> constant = difference_at({});
  if (!constant) return std::nullopt;
  equation_terms terms{};
  terms[3] = *constant;
  for (std::size_t v = 0; v < 3; ++v) {
    point at{};
    at[v] = {1, 1};
    const std::optional<rational> moved = difference_at(at);
    if (!moved) return std::nullopt;
    terms[v] = field.sub(*moved, *constant);
  }
  return terms;
}

std::string text_of(const equation_terms& terms) {
  return text_of(terms[0]) + " x, " + text_of(terms[1]) + " y, " + text_of(terms[2]) + " z, " +
         text_of(terms[3]);
}

// The row operations of the eliminations give what they say, each under a new label for the
// equation it changes: "(2′) = (2) - 2·(1):   0 = - 1" is equation (2) less twice (1),
// "(2′) = (2) · 3:   12x - 3y = 15" three times (2), and from there on (2′) stands for it; a sum
// "(1) + (2′):   14x = 22" adds the two it names. A numbered line "(1) 2x + 3y = 7" sets what
// (1) stands for; a label keeps its equation through a swap "(2) ↔ (3)". An operation names the
// latest label of each equation, and its new label is that one with one more prime. This holds
// whatever the outcome, also for no solution.
TEST_F(written_arithmetic, RowOperationsGiveTheEquationsTheyName) {
  const std::string label = R"((\([1-3](?:′|″)*\)))";
  const std::regex numbered("^" + label + " (.*)$");
  const std::regex scaled("^" + label + " = " + label + " · (.+):   (.*)$");
  const std::regex combined("^" + label + " = " + label + R"( ([+-]) (?:(.+)·)?)" + label +
                            ":   (.*)$");
  const std::regex summed("^" + label + " \\+ " + label + ":   (.*)$");
  const std::regex swapped("^" + label + " ↔ " + label + "$");
  int operations = 0;
  for_each_solution([&](const solution& solved) {
    std::map<std::string, equation_terms> rows;  // by label
    std::map<char, std::string> latest;          // the latest label of each equation number
    // The equation a label names; it must be the latest of its number.
    auto named = [&](const std::string& name) -> std::optional<equation_terms> {
      EXPECT_EQ(latest[name[1]], name) << "an equation named by a label it has left";
      const auto found = rows.find(name);
      if (found == rows.end()) return std::nullopt;
      return found->second;
    };
    // A new label: the one it follows with one more prime, "(2)" then "(2′)" then "(2″)".
    auto renamed = [&](const std::string& before, const std::string& after) {
      const std::string stem = before.substr(0, before.size() - 1);  // without the ")"
      const std::string next =
          stem.ends_with("′") ? stem.substr(0, stem.size() - 3) + "″)" : stem + "′)";
      EXPECT_EQ(after, next) << "the label after " << before;
      latest[after[1]] = after;
    };
    for (const line& l : solved.steps.lines()) {
      const std::string text = line_text(l, written_in(solved));
      const char sign = solved.decimal_sign;
      std::smatch m;
      if (std::regex_match(text, m, swapped)) continue;
      std::optional<equation_terms> expected;
      std::string target;
      std::string equation;
      if (std::regex_match(text, m, scaled)) {
        target = m[1];
        const std::optional<equation_terms> before = named(m[2]);
        const std::optional<rational> factor = side_reader(m[3].str(), field_, {}, sign).value();
        ASSERT_TRUE(factor && before) << text;
        expected = equation_terms{};
        for (std::size_t t = 0; t < 4; ++t) (*expected)[t] = field_.mul((*before)[t], *factor);
        renamed(m[2], target);
        equation = m[4];
      } else if (std::regex_match(text, m, combined)) {
        target = m[1];
        const std::optional<equation_terms> before = named(m[2]);
        const std::optional<equation_terms> other = named(m[5]);
        const std::optional<rational> factor =
            m[4].matched ? side_reader(m[4].str(), field_, {}, sign).value() : rational{1, 1};
        ASSERT_TRUE(factor && before && other) << text;
        expected = equation_terms{};
        for (std::size_t t = 0; t < 4; ++t) {
          const rational part = field_.mul((*other)[t], *factor);
          (*expected)[t] =
              m[3] == "+" ? field_.add((*before)[t], part) : field_.sub((*before)[t], part);
        }
        renamed(m[2], target);
        equation = m[6];
      } else if (std::regex_match(text, m, summed)) {
        const std::optional<equation_terms> first = named(m[1]);
        const std::optional<equation_terms> second = named(m[2]);
        ASSERT_TRUE(first && second) << text;
        expected = equation_terms{};
        for (std::size_t t = 0; t < 4; ++t) (*expected)[t] = field_.add((*first)[t], (*second)[t]);
        equation = m[3];
      } else if (std::regex_match(text, m, numbered)) {
        const std::string name = m[1];
        const std::optional<equation_terms> terms = terms_of(stated_equation(text), field_, sign);
        EXPECT_TRUE(terms) << "unreadable: " << text;
        // The entered equations set their labels; a later numbered line restates one.
        if (name.size() == 3 && !latest.contains(name[1])) latest[name[1]] = name;
        if (terms && rows.contains(name)) {
          EXPECT_EQ(text_of(*terms), text_of(rows[name])) << text;
        }
        if (terms) rows[name] = *terms;
        continue;
      } else {
        continue;
      }
      const std::optional<equation_terms> got = terms_of(equation, field_, sign);
      ASSERT_TRUE(got) << "unreadable: " << text;
      EXPECT_EQ(text_of(*got), text_of(*expected)) << text;
      if (!target.empty()) rows[target] = *got;
      ++operations;
    }
  });
  EXPECT_GT(operations, 2000);
}

// What a line says but for blanks and the sign of a product: "x = (7 - 3(9/7))/2" and
// "x = (7 - 3 · (9/7))/2" say the same.
std::string said(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text.substr(i).starts_with("·")) {
      out += '*';
      i += std::string_view("·").size() - 1;
      continue;
    }
    out += text[i];
  }
  return out;
}

// No line of the steps only restates the one before it: the same but for blanks
// or the times sign, or written again only to carry its operation ("44/7 - y = 5" then
// "44/7 - y = 5   | · 7"); and every line of the check is an equation, "0 = 0 ✓".
TEST_F(written_arithmetic, NoLineRestatesTheOneBeforeIt) {
  int compared = 0;
  for_each_solution([&](const solution& solved) {
    // The blocks of the system at the head of the steps (as entered, reduced, normalised) are a
    // line a row, one row after another, and two rows may be the same equation; every other
    // line follows from the one before it. The check, too, has a line an equation.
    const std::vector<line>& steps = solved.steps.lines();
    std::size_t from = 0;
    while (from < steps.size()) {
      std::size_t end = from;
      while (end < steps.size() && !steps[end].empty()) ++end;
      if (end - from != static_cast<std::size_t>(solved.equations)) break;
      from = end + 1;
    }
    std::string before;
    for (std::size_t i = from; i < steps.size(); ++i) {
      std::string text = line_text(steps[i], solved.language);
      if (const std::size_t operation = text.find("   |"); operation != std::string::npos)
        text.resize(operation);
      const std::string now = said(text);
      if (!now.empty() && !before.empty()) {
        EXPECT_NE(now, before) << "a line that restates the one before it: "
                               << line_text(steps[i], solved.language);
        ++compared;
      }
      before = now;
    }
    const std::vector<line>& check = solved.check.lines();
    for (std::size_t l = 1; l < check.size(); ++l) {
      const std::string text = line_text(check[l], solved.language);
      if (!text.empty()) {
        EXPECT_NE(text.find(" = "), std::string::npos) << text;
      }
    }
  });
  EXPECT_GT(compared, 20000);
}

}  // namespace
}  // namespace trivelda
