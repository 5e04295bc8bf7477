// The arithmetic a result writes out holds when it is read back as a pupil reads it: every
// side of each line of the check ("2.8 · 37/6 + (- 44/3) = 259/15 - 44/3 = 13/5 = 2 3/5") and
// of each determinant ("∆ = 915*9 - 266*6", "∆ = 8235 - 1596 = 6639") is one exact value, for
// seeded random systems of every method. A term glued to its neighbour ("14" and "0" as "140")
// or a wrong product shows as two sides that differ.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/piece_text.h"
#include "solver/solve_system.h"
#include "support/exact_reference.h"
#include "support/random_entries.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

using testing::entry_kind;
using testing::exact_field;
using testing::int128;
using testing::random_entries;
using testing::rational;

// Reads a side written in plain text: sums and differences of products ("·" or "*") of
// numbers and bracketed sides. A number is whole ("12"), decimal ("0.75"), a fraction
// ("3/8") or a mixed number ("2 3/5"); a sign stands before a term as "- ".
class side_reader {
 public:
  side_reader(std::string_view text, exact_field& field) : text_(text), field_(field) {}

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
      skip_blanks();
      if (!take("·") && !take("*")) return result;
      const std::optional<rational> next = factor();
      if (!next) return std::nullopt;
      result = field_.mul(*result, *next);
    }
    return result;
  }

  std::optional<rational> factor() {
    skip_blanks();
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

  // "12", "0.75" or "3/8".
  std::optional<rational> unsigned_number() {
    const std::optional<rational> whole = decimal();
    if (!whole) return std::nullopt;
    if (!take("/")) return whole;
    const std::optional<rational> denominator = decimal();
    if (!denominator || denominator->d != 1 || denominator->n == 0) return std::nullopt;
    return field_.div(*whole, *denominator);
  }

  std::optional<rational> decimal() {
    int128 n = 0;
    int128 d = 1;
    bool digits = false;
    bool point = false;
    for (; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (c == '.' && !point) {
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
  std::size_t at_ = 0;
};

std::vector<std::string_view> sides_of(std::string_view line) {
  std::vector<std::string_view> sides;
  for (std::size_t at = line.find(" = "); at != std::string_view::npos; at = line.find(" = ")) {
    sides.push_back(line.substr(0, at));
    line.remove_prefix(at + 3);
  }
  sides.push_back(line);
  return sides;
}

std::string text_of(const rational& v) {
  return testing::text_of(v.n) + "/" + testing::text_of(v.d);
}

// The systems: entries of every kind, some of them zero, so that products of zero and values
// of zero come up often.
class written_arithmetic : public ::testing::Test {
 protected:
  system_input next_system(int n, solve_method method) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < n; ++r) rows.push_back(entries_.equation(n, field_).texts);
    return testing::input_of(method, rows);
  }

  // Every side of the line is the same value; the sides before `from` are names ("∆1").
  void expect_one_value(std::string_view line, std::size_t from) {
    const std::vector<std::string_view> sides = sides_of(line);
    std::optional<rational> first;
    for (std::size_t i = from; i < sides.size(); ++i) {
      const std::optional<rational> v = side_reader(sides[i], field_).value();
      ASSERT_TRUE(v) << "unreadable side \"" << sides[i] << "\" in: " << line;
      if (!first) {
        first = v;
      } else {
        EXPECT_EQ(text_of(*v), text_of(*first)) << "side \"" << sides[i] << "\" in: " << line;
      }
    }
  }

  exact_field field_;

 private:
  random_entries entries_{20261224u,
                          {.kinds = {entry_kind::zero, entry_kind::zero, entry_kind::integer,
                                     entry_kind::integer, entry_kind::decimal, entry_kind::fraction,
                                     entry_kind::mixed, entry_kind::empty, entry_kind::lone_minus},
                           .integer_limit = 20}};
};

TEST_F(written_arithmetic, CheckLinesAndDeterminantsHold) {
  struct method_case {
    solve_method method;
    int equations;
  };
  int checked_lines = 0;
  int determinant_lines = 0;
  for (const method_case c :
       {method_case{solve_method::substitution, 2}, method_case{solve_method::cramer, 2},
        method_case{solve_method::elimination, 2}, method_case{solve_method::cramer, 3},
        method_case{solve_method::gauss, 3}}) {
    for (int i = 0; i < 300; ++i) {
      const solution solved = solve_system(next_system(c.equations, c.method));
      if (solved.outcome != solve_outcome::solved) continue;
      SCOPED_TRACE(line_text(solved.entered.lines().front(), solved.language));
      const std::vector<line>& check = solved.check.lines();
      for (std::size_t l = 1; l < check.size(); ++l) {
        std::string text = line_text(check[l], solved.language);
        if (text.empty()) continue;
        ASSERT_TRUE(text.ends_with(" ✓")) << text;
        text.resize(text.size() - std::string_view(" ✓").size());
        expect_one_value(text, 0);
        ++checked_lines;
      }
      // A determinant is named and then worked out over one or two lines: "∆ = 915*9 - 266*6",
      // "∆ = 8235 - 1596 = 6639". Both lines of a name give one value.
      std::map<std::string, std::string> worked;  // name: the value its first line gave
      for (const line& step : solved.steps.lines()) {
        const std::string text = line_text(step, solved.language);
        if (!text.starts_with("∆")) continue;
        const std::vector<std::string_view> sides = sides_of(text);
        if (sides.size() < 2) continue;
        expect_one_value(text, 1);
        const std::optional<rational> v = side_reader(sides.back(), field_).value();
        ASSERT_TRUE(v) << text;
        const auto [known, added] = worked.try_emplace(std::string(sides.front()), text_of(*v));
        if (!added) {
          EXPECT_EQ(text_of(*v), known->second) << text;
        }
        ++determinant_lines;
      }
    }
  }
  EXPECT_FALSE(field_.overflowed);
  EXPECT_GT(checked_lines, 2000);
  EXPECT_GT(determinant_lines, 1000);
}

}  // namespace
}  // namespace trivelda
