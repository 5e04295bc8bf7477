// term_pieces, the one term formatter: every number written into a result becomes its
// pieces here.
#pragma once

#include <string_view>

#include "core/fraction.h"
#include "solution/pieces.h"

namespace trivelda {

// Where a term is put in parentheses.
enum class parenthesis {
  none,
  around_term,      // "(3x)", " + (3x)", " - (3x)"
  around_negative,  // a negative term only: "(- 3)", " - (3x)", "( - 3/4) x"
};

// How term_pieces writes a term.
struct term_options {
  int power = 0;            // of the variable; 0 for a constant
  bool first = false;       // leads its side: no " + ", a minus as "- "
  bool empty_side = false;  // all its side has so far: written in the leading form, 0 as "0"
  parenthesis paren = parenthesis::none;
  bool mixed = false;  // an improper fraction as a mixed number
  std::string_view variable = {};
  bool as_decimal = false;  // a decimal instead of a fraction block
};

// One term of an equation or expression as pieces: sign, magnitude (integer, fraction block,
// mixed number or decimal), variable and power, optionally in parentheses; appended to `out`,
// or as a line of its own.
void term_pieces(line& out, const fraction& value, const term_options& options);
line term_pieces(const fraction& value, const term_options& options);

// The decimal of a value as a constant term after the sign that tells whether it is the value
// itself or the value rounded: " = 0.75", " ≈ 1.5714286", " ≈ - 0.3333333".
void append_decimal_form(line& out, const fraction& value);

}  // namespace trivelda
