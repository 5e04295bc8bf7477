// Seeded random equations of the typed grammar, made by the test's own generator as a tree it
// evaluates itself on exact rationals (none of the reader's or the working's code): every line
// of the working and the standard form keep the typed equation's solutions. Two affine
// functions have the same zeros when one is a fixed non-zero multiple of the other; that is
// checked at random rational points.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "algebra/standard_form.h"
#include "algebra/typed_equation.h"
#include "support/exact_reference.h"

namespace trivelda {
namespace {

using testing::exact_field;
using testing::rational;

using point = std::array<rational, 3>;

enum class made_kind { number, unknown, sum, difference, product, quotient, negation };

// A generated expression: how it is typed and what it is.
struct made {
  made_kind kind = made_kind::number;
  std::string text;
  rational value;   // number
  int unknown = 0;  // unknown
  std::vector<made> parts;
};

rational evaluate(const made& node, const point& at, exact_field& field) {
  switch (node.kind) {
    case made_kind::number:
      return node.value;
    case made_kind::unknown:
      return at[node.unknown];
    case made_kind::sum:
      return field.add(evaluate(node.parts[0], at, field), evaluate(node.parts[1], at, field));
    case made_kind::difference:
      return field.sub(evaluate(node.parts[0], at, field), evaluate(node.parts[1], at, field));
    case made_kind::product:
      return field.mul(evaluate(node.parts[0], at, field), evaluate(node.parts[1], at, field));
    case made_kind::quotient:
      return field.div(evaluate(node.parts[0], at, field), evaluate(node.parts[1], at, field));
    case made_kind::negation:
      return field.sub(rational{}, evaluate(node.parts[0], at, field));
  }
  return {};
}

class equation_maker {
 public:
  explicit equation_maker(unsigned seed) : rng_(seed) {}

  // An expression linear in the unknowns, `depth` levels of operations deep at most.
  made linear(int depth) {
    const int choice = pick(0, depth > 0 ? 8 : 3);
    switch (choice) {
      case 0:
        return number();
      case 1:
        return unknown();
      case 2:
        return coefficient_and_unknown();
      case 3: {  // a term with a minus of its own: "−3x", "−y"
        made node;
        node.kind = made_kind::negation;
        node.parts.push_back(pick(0, 1) == 0 ? unknown() : coefficient_and_unknown());
        node.text = "\u2212" + blank() + node.parts[0].text;
        return node;
      }
      case 4:
      case 5: {
        const bool minus = pick(0, 1) == 1;
        made right = linear(depth - 1);
        // What follows a minus is a sum in brackets: "a − (b + c)" is not "a − b + c".
        const bool is_sum = right.kind == made_kind::sum || right.kind == made_kind::difference;
        if (starts_with_sign(right.text) || (minus && is_sum)) right = bracketed(std::move(right));
        const char* signs[] = {"-", "\u2212", "\u2013"};
        return combined(minus ? made_kind::difference : made_kind::sum, linear(depth - 1),
                        minus ? signs[pick(0, 2)] : "+", std::move(right));
      }
      case 6: {  // a number times a bracket, in one of the ways a pupil types it
        made factor = number();
        if (factor.text.find('/') != std::string::npos) factor = bracketed(std::move(factor));
        made inner = bracketed(linear(depth - 1));
        switch (pick(0, 3)) {
          case 0:
            return combined(made_kind::product, std::move(factor), "", std::move(inner));
          case 1:
            return combined(made_kind::product, std::move(factor), "\u00B7", std::move(inner));
          case 2:
            return combined(made_kind::product, std::move(inner), "*", std::move(factor));
          default:
            return combined(made_kind::product, std::move(inner), "", bracketed(std::move(factor)));
        }
      }
      case 7: {  // over a number that is not 0
        made divisor = whole_or_decimal();
        while (divisor.value.n == 0) divisor = whole_or_decimal();
        const char* bars[] = {"/", "\u00F7", ":"};
        made dividend = pick(0, 1) == 0 ? unknown() : bracketed(linear(depth - 1));
        return combined(made_kind::quotient, std::move(dividend), bars[pick(0, 2)],
                        std::move(divisor));
      }
      default: {
        made node;
        node.kind = made_kind::negation;
        node.parts.push_back(bracketed(linear(depth - 1)));
        node.text = "\u2212" + node.parts[0].text;
        return node;
      }
    }
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  std::string blank() { return pick(0, 2) == 0 ? "" : " "; }

  static bool starts_with_sign(const std::string& text) {
    return text.rfind("-", 0) == 0 || text.rfind("\u2212", 0) == 0 || text.rfind("\u2013", 0) == 0;
  }

  made combined(made_kind kind, made left, const std::string& sign, made right) {
    made node;
    node.kind = kind;
    node.text = left.text + (sign.empty() ? "" : blank() + sign + blank()) + right.text;
    node.parts.push_back(std::move(left));
    node.parts.push_back(std::move(right));
    return node;
  }

  made bracketed(made inner) {
    inner.text = "(" + blank() + inner.text + blank() + ")";
    return inner;
  }

  made whole_or_decimal() {
    made node;
    if (pick(0, 2) == 0) {  // a decimal with one or two places
      const int places = pick(1, 2);
      const int hundredths = pick(0, 999);
      const int scale = places == 1 ? 10 : 100;
      const int digits = places == 1 ? hundredths / 10 : hundredths;
      std::string fraction_digits = std::to_string(digits % scale);
      fraction_digits.insert(0, places - fraction_digits.size(), '0');
      node.text = std::to_string(digits / scale) + "." + fraction_digits;
      node.value = field_.make(digits, scale);
    } else {
      const int whole = pick(0, 12);
      node.text = std::to_string(whole);
      node.value = field_.make(whole, 1);
    }
    return node;
  }

  made number() {
    if (pick(0, 4) > 0) return whole_or_decimal();
    made node;
    const int numerator = pick(1, 9);
    const int denominator = pick(1, 9);
    node.text = std::to_string(numerator) + "/" + std::to_string(denominator);
    node.value = field_.make(numerator, denominator);
    return node;
  }

  made unknown() {
    made node;
    node.kind = made_kind::unknown;
    node.unknown = pick(0, 2);
    node.text = std::string(1, static_cast<char>((pick(0, 5) == 0 ? 'X' : 'x') + node.unknown));
    return node;
  }

  made coefficient_and_unknown() {
    const char* signs[] = {"", "", "\u00B7", "*", "\u00D7"};
    made coefficient = number();
    const std::string sign =
        coefficient.text.find('/') != std::string::npos ? "" : signs[pick(0, 4)];
    return combined(made_kind::product, std::move(coefficient), sign, unknown());
  }

  std::mt19937 rng_;
  exact_field field_;
};

rational of(const fraction& value) {
  return {value.numerator, value.denominator};
}

rational line_value(const linear_side& left, const linear_side& right, const point& at,
                    exact_field& field) {
  const auto side_value = [&](const linear_side& side) {
    rational sum;
    for (const linear_term& term : side) {
      const rational coefficient = of(term.coefficient);
      sum =
          field.add(sum, term.unknown < 0 ? coefficient : field.mul(coefficient, at[term.unknown]));
    }
    return sum;
  };
  return field.sub(side_value(left), side_value(right));
}

bool equal(const rational& a, const rational& b) {
  return a.n == b.n && a.d == b.d;
}

// Whether `line` is a fixed non-zero multiple of `typed` at every point.
bool same_solutions(const std::vector<rational>& typed, const std::vector<rational>& line,
                    exact_field& field) {
  std::size_t k = 0;
  while (k < typed.size() && typed[k].n == 0) ++k;
  if (k == typed.size()) {
    for (const rational& value : line)
      if (value.n != 0) return false;
    return true;
  }
  const rational ratio = field.div(line[k], typed[k]);
  if (ratio.n == 0) return false;
  for (std::size_t j = 0; j < typed.size(); ++j)
    if (!equal(line[j], field.mul(ratio, typed[j]))) return false;
  return true;
}

TEST(StandardFormProperty, EveryLineOfTheWorkingKeepsTheTypedEquationsSolutions) {
  exact_field field;
  std::mt19937 point_rng(7);
  std::uniform_int_distribution<int> numerator(-30, 30), denominator(1, 9);
  for (unsigned seed = 1; seed <= 600; ++seed) {
    equation_maker maker(seed);
    const made left = maker.linear(3);
    const made right = maker.linear(3);
    const std::string text = left.text + " = " + right.text;
    if (text.size() > kMaxTypedLength) continue;
    SCOPED_TRACE(text);
    const equation_reading reading = read_equation(text);
    ASSERT_TRUE(reading.equation) << reading.fault.excerpt;
    const standard_form_working working = bring_to_standard_form(*reading.equation);

    std::vector<point> points(5);
    for (point& at : points)
      for (rational& value : at) value = field.make(numerator(point_rng), denominator(point_rng));
    std::vector<rational> typed;
    for (const point& at : points)
      typed.push_back(field.sub(evaluate(left, at, field), evaluate(right, at, field)));

    for (std::size_t s = 0; s < working.steps.size(); ++s) {
      const form_step& step = working.steps[s];
      std::vector<rational> line;
      for (const point& at : points) line.push_back(line_value(step.left, step.right, at, field));
      EXPECT_TRUE(same_solutions(typed, line, field)) << "step " << s;
      if (s > 0) {
        EXPECT_LT(working.steps[s - 1].kind, step.kind);
        EXPECT_FALSE(working.steps[s - 1].left == step.left &&
                     working.steps[s - 1].right == step.right);
      }
    }
    std::vector<rational> standard;
    for (const point& at : points) {
      rational value = field.sub(rational{}, of(working.result.constant));
      for (int u = 0; u < kTypedUnknowns; ++u)
        value = field.add(value, field.mul(of(working.result.coefficients[u]), at[u]));
      standard.push_back(value);
    }
    EXPECT_TRUE(same_solutions(typed, standard, field));
  }
}

}  // namespace
}  // namespace trivelda
