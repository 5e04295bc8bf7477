// Seeded random entries of the kinds the keypad types, each with its exact value, and
// equations of them: the systems of the tests that compare the solver with an exact solution
// worked out from those values (support/exact_reference.h).
#pragma once

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/exact_reference.h"

namespace trivelda::testing {

enum class entry_kind { zero, integer, decimal, fraction, mixed, empty, lone_minus };

// Every kind the keypad types, whole numbers twice as often as each other kind.
inline const std::vector<entry_kind> kEveryKind = {
    entry_kind::zero,     entry_kind::integer, entry_kind::integer, entry_kind::decimal,
    entry_kind::fraction, entry_kind::mixed,   entry_kind::empty,   entry_kind::lone_minus};

// The entries a test draws: a kind from the list, every place in it equally likely; integers
// from -integer_limit to integer_limit; whether the fraction part of a mixed number may be
// improper ("2_7/5").
struct entry_mix {
  std::vector<entry_kind> kinds;
  int integer_limit = 20;
  bool improper_mixed = false;
};

// One equation: the texts of its columns (the coefficients, then the right-hand side), the
// sign choices between neighbouring terms and the entries' values with those choices applied.
struct random_equation {
  std::vector<std::string> texts;
  std::vector<int> signs;
  std::vector<rational> values;
};

class random_entries {
 public:
  random_entries(unsigned seed, entry_mix mix) : random_(seed), mix_(std::move(mix)) {}

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // An entry and its value. An empty coefficient stands for 1 and a lone "-" for -1; an empty
  // right-hand side is 0, and a right-hand side drawn as a lone "-" is an integer instead.
  std::pair<std::string, rational> entry(bool coefficient, exact_field& field) {
    constexpr std::array<int, 7> kDenominators = {1, 2, 3, 4, 5, 6, 8};
    const bool negative = pick(0, 2) == 0;
    const std::string sign = negative ? "-" : "";
    const exact_int sign_factor = negative ? -1 : 1;
    switch (
        mix_.kinds[static_cast<std::size_t>(pick(0, static_cast<int>(mix_.kinds.size()) - 1))]) {
      case entry_kind::zero:
        return {"0", {}};
      case entry_kind::decimal: {  // "3.25", ".5", "-0.07"
        const int whole = pick(0, 20);
        const int places = pick(1, 2);
        const int scale = places == 1 ? 10 : 100;
        const int digits = pick(0, scale - 1);
        char decimals[4];
        std::snprintf(decimals, sizeof decimals, "%0*d", places, digits);
        const std::string whole_text = whole == 0 && pick(0, 1) == 0 ? "" : std::to_string(whole);
        return {sign + whole_text + "." + decimals,
                field.make(sign_factor * (exact_int{whole} * scale + digits), scale)};
      }
      case entry_kind::fraction: {  // "3/8"
        const int numerator = pick(0, 20);
        const int denominator = kDenominators[pick(0, 6)];
        return {sign + std::to_string(numerator) + "/" + std::to_string(denominator),
                field.make(sign_factor * numerator, denominator)};
      }
      case entry_kind::mixed: {  // "2_3/5"
        const int whole = pick(1, 5);
        const int denominator = kDenominators[pick(1, 6)];
        const int part = pick(0, (mix_.improper_mixed ? 2 * denominator : denominator) - 1);
        return {sign + std::to_string(whole) + "_" + std::to_string(part) + "/" +
                    std::to_string(denominator),
                field.make(sign_factor * (exact_int{whole} * denominator + part), denominator)};
      }
      case entry_kind::empty:
        return {"", coefficient ? rational{1, 1} : rational{0, 1}};
      case entry_kind::lone_minus:
        if (coefficient) return {"-", {-1, 1}};
        [[fallthrough]];
      case entry_kind::integer:
        break;
    }
    const int value = pick(-mix_.integer_limit, mix_.integer_limit);
    return {std::to_string(value), {value, 1}};
  }

  // An equation in n unknowns: its n + 1 entries, then its n - 1 sign choices.
  random_equation equation(int n, exact_field& field) {
    random_equation made;
    for (int c = 0; c <= n; ++c) {
      auto [text, value] = entry(c < n, field);
      made.texts.push_back(text);
      made.values.push_back(value);
    }
    for (int g = 0; g < n - 1; ++g) {
      made.signs.push_back(pick(0, 1));
      if (made.signs.back() == 1) made.values[g + 1].n = -made.values[g + 1].n;
    }
    return made;
  }

 private:
  std::mt19937 random_;
  entry_mix mix_;
};

}  // namespace trivelda::testing
