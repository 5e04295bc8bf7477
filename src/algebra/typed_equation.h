// A typed equation read into a tree: "3(x − 2) + y/2 = 7" as its two sides, each an expression
// of numbers, unknowns, sums, products, quotients and negations, every node with the place of
// the text it was read from. Reading checks the whole grammar and that the equation is linear;
// a fault is a value that names what is wrong and where. Knows nothing of the app.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/linear_term.h"
#include "core/fraction.h"

namespace trivelda {

// The unknowns a typed equation may use, in their order: x, y, z.
inline constexpr int kTypedUnknowns = 3;

// The longest text read as an equation, in bytes: far more than a worksheet's equation, and
// a bound on the depth of its brackets.
inline constexpr std::size_t kMaxTypedLength = 200;

// Where a node or a fault lies in the typed text: byte offsets [begin, end).
struct text_place {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const text_place&) const = default;
};

enum class expression_kind {
  number,    // value, as typed in `written` ("12", "0.5", "2/3" typed as one number)
  unknown,   // unknown: 0 x, 1 y, 2 z
  sum,       // operands: the terms in order; a subtracted term is a negation
  product,   // operands: the factors in order
  quotient,  // operands: the dividend, then the divisor
  negation,  // operands: the one negated expression ("−(x − y)", the "− 6" of "x − 6")
};

struct expression {
  expression_kind kind = expression_kind::number;
  fraction value;           // number
  std::string written;      // number: its text as typed, with a decimal point as "."
  int unknown = 0;          // unknown
  bool bracketed = false;   // typed inside its own brackets
  bool times_sign = false;  // product: a times sign ("·", "*", "×") stands between the factors
  bool own_sign = false;    // negation: an operand's own sign after an operator ("x + −3",
                            // "2·−3"), not the minus of a subtracted term or of a side
  std::vector<expression> operands;
  text_place place;
};

struct typed_equation {
  expression left;
  expression right;
  int unknowns_used = 0;  // the highest unknown used, plus one (2 for an equation in x and y)
  // Both sides multiplied out, in the order typed: reading works them out to find what keeps
  // an equation from being linear, and the standard form starts from them.
  linear_side left_terms;
  linear_side right_terms;
};

// What can be wrong with a typed equation.
enum class equation_fault {
  empty,              // nothing but blanks
  not_linear,         // a product of unknowns, a power, a division by an unknown
  unknown_letter,     // a letter that is not an unknown
  unknown_character,  // a character that belongs to no equation
  unclosed_bracket,   // a "(" without its ")"
  unopened_bracket,   // a ")" without its "("
  no_equals_sign,
  two_equals_signs,
  missing_operand,   // an operator with nothing after it (or nothing before a binary one)
  missing_operator,  // two numbers side by side, or a number right after an unknown ("2 3", "x2")
  empty_side,        // nothing on one side of "="
  division_by_zero,  // "x/0"
  out_of_range,      // a number, or a value on the way, beyond the exact arithmetic's range
  too_long,          // longer than kMaxTypedLength
};

struct equation_fault_at {
  equation_fault fault = equation_fault::empty;
  text_place place;     // the offending text
  std::string excerpt;  // that text as typed ("x·y", "(", "x^2")
};

// The equation, or the first fault of the text in reading order.
struct equation_reading {
  std::optional<typed_equation> equation;
  equation_fault_at fault;  // when there is no equation
};

// What is read: numbers ("12", "0.5", ".5", "2,5"; a whole number over a whole number such as
// "2/3" is one number, so "2/3x" is (2/3)·x), the unknowns x, y and z in either case, "+" and
// "−" (also "-" and "–"), a product by juxtaposition ("2x", "3(x − 1)", "(x + 1)(2)") or by
// "·", "*" or "×", a division by "/", "÷" or ":" that goes from left to right ("x/2/3" is
// (x/2)/3), brackets to any depth and exactly one "=". A side may open with a sign, and every
// operand after an operator may carry one sign of its own ("x + −3", "2·−3"); two signs in a row
// are one too many. A number may not follow a number or an unknown directly ("2 3", "x2").
// Blanks (also the no-break and the thin space) are ignored.
[[nodiscard]] equation_reading read_equation(std::string_view text);

}  // namespace trivelda
