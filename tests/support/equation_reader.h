// A reader of the equation lines a solution writes, worked independently of the app: the
// plain text of a line ("(2′) = (2) - 2·(1):   - 1/2 x + 1 1/3 y = 0.75   | · 12") read back
// into the exact coefficients of x, y, z and the right side. Labels before ":   " or a
// leading "(k) ", and an operation after "   |", are skipped.
#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/exact_reference.h"

namespace trivelda::testing {

class equation_reader {
 public:
  equation_reader(std::string_view text, exact_field& field) : field_(field) {
    if (const auto colon = text.find(":   "); colon != std::string_view::npos)
      text.remove_prefix(colon + 4);
    if (const auto bar = text.find("   |"); bar != std::string_view::npos)
      text = text.substr(0, bar);
    // A label is a digit and its primes: "(2′) ".
    if (text.size() > 1 && text[0] == '(' && std::isdigit(static_cast<unsigned char>(text[1]))) {
      const auto close = text.find(") ");
      if (close != std::string_view::npos &&
          text.substr(2, close - 2).find_first_not_of("′″‴") == std::string_view::npos)
        text.remove_prefix(close + 2);
    }
    text_ = text;
  }

  // The row in n unknowns, or nullopt where the line is no linear equation in them.
  std::optional<std::vector<rational>> row(int n) {
    std::vector<rational> row(static_cast<std::size_t>(n) + 1);
    if (!side(row, n, false)) return std::nullopt;
    skip_blanks();
    if (!take('=')) return std::nullopt;
    std::vector<rational> right(static_cast<std::size_t>(n) + 1);
    if (!side(right, n, true)) return std::nullopt;
    skip_blanks();
    if (at_ < text_.size()) return std::nullopt;
    for (int c = 0; c < n; ++c)
      if (right[c].n != 0) return std::nullopt;  // a right side of numbers only
    row[n] = field_.add(row[n], right[n]);
    return row;
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool take(char c) {
    skip_blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  std::optional<rational> number() {
    skip_blanks();
    exact_int whole = 0;
    exact_int scale = 1;
    bool digits = false;
    bool point = false;
    while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) ||
                                  (text_[at_] == '.' && !point))) {
      if (text_[at_] == '.') {
        point = true;
      } else {
        whole = whole * 10 + (text_[at_] - '0');
        if (point) scale *= 10;
        digits = true;
      }
      ++at_;
    }
    if (!digits) return std::nullopt;
    return field_.make(whole, scale);
  }
  // A number: whole, decimal, "p/q" or the mixed "w p/q", a mixed coefficient in brackets.
  std::optional<rational> magnitude() {
    const std::size_t start = at_;
    if (take('(')) {
      std::optional<rational> inside = magnitude();
      if (inside && take(')')) return inside;
      at_ = start;
      return std::nullopt;
    }
    std::optional<rational> first = number();
    if (!first) return std::nullopt;
    if (take('/')) {
      const std::optional<rational> below = number();
      if (!below || below->n == 0) return std::nullopt;
      return field_.div(*first, *below);
    }
    const std::size_t before = at_;
    if (std::optional<rational> top = number()) {
      if (take('/')) {
        const std::optional<rational> below = number();
        if (!below || below->n == 0) return std::nullopt;
        return field_.add(*first, field_.div(*top, *below));
      }
    }
    at_ = before;
    return first;
  }
  // Terms joined by signs, added into `row`: the unknowns' coefficients, the numbers at n
  // (on the left with the sign turned, as if brought over).
  bool side(std::vector<rational>& row, int n, bool right) {
    bool any = false;
    for (;;) {
      skip_blanks();
      bool negative = false;
      if (take('-')) {
        negative = true;
      } else if (any && !take('+')) {
        return true;
      } else if (!any) {
        take('+');
      }
      std::optional<rational> value = magnitude();
      skip_blanks();
      int column = n;
      if (at_ < text_.size() && text_[at_] >= 'x' && text_[at_] < 'x' + n) {
        column = text_[at_] - 'x';
        ++at_;
        if (!value) value = rational{1, 1};
      }
      if (!value) return any;
      if (negative) value->n = -value->n;
      if (column == n && !right) value->n = -value->n;
      row[column] = field_.add(row[column], *value);
      any = true;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  exact_field& field_;
};

}  // namespace trivelda::testing
