// Polynomials in one variable as coefficient lists, the layer under the expression engine: their
// operations, parenthesis removal, collection of terms, polynomial text and step-line pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"
#include "solution/pieces.h"
#include "solver/engine_outcome.h"

namespace trivelda {

// One reduced fraction per power of the variable, index = power.
using coefficient_list = std::vector<fraction>;

// The highest power a list may hold. Every power the engine meets in a linear equation is
// far below it; it keeps lists short whatever a text asks for ("x|99999999").
inline constexpr int kMaxPower = 100;

enum class term_operation { product, quotient, power };  // "*", "÷", "^"

// `left` times, divided by or raised to `right`, into `result`; the result's polynomial text,
// or an error. A divisor must be a constant other than 0: one with a zero coefficient is a
// division by zero, one that holds the variable would leave the equation non-linear.
[[nodiscard]] engine_outcome apply_term_operation(term_operation operation,
                                                  const coefficient_list& left,
                                                  const coefficient_list& right,
                                                  coefficient_list& result,
                                                  std::string_view variable);

// The text with its parentheses removed, a group after " - " negated term by term:
// "5 - (3y - 2)" gives "5 - 3y + 2". A ")" with no "(" before it makes the result "".
std::string without_parentheses(std::string_view text);

// The terms of the text collected into `ma_data`; the polynomial text, or an error
// ("ERROR: 002" for an empty text).
[[nodiscard]] engine_outcome collected_polynomial(std::string_view text, std::string_view variable,
                                                  coefficient_list& ma_data);

// The terms of an operand collected into `list`; empty when they were, else the error.
[[nodiscard]] std::string_view fill_array(std::string_view text, coefficient_list& list);

// The polynomial text of a list, from the highest power down: " - 3y + 7"; "0" for zeros.
std::string fill_from_array0(const coefficient_list& list, std::string_view variable);

// One term of a polynomial text: " - " or (later terms) " + " before the magnitude, a 1 left
// out before the variable, "|" and the power from power 2 on: "3y", " - 3/2y", " + x|2".
std::string polynomial_term_text(const fraction& value, int power, bool first,
                                 std::string_view variable);

// The highest power of the variable in a text: 0 without a letter, else 1 raised to the
// largest number after a "|"; kMaxPower + 1 for any power beyond kMaxPower.
int max_power(std::string_view text);

// What a side's list holds: -1 nothing, 0 only a constant, 1 only the variable, 2 both,
// 9 a power of 2 or more.
int check_part(const coefficient_list& list);

// A step line as pieces: "3/2x" gets a blank before the x, a fraction before "^" its
// parentheses, exponents after "^" and "|" become exponents, "2_" the whole part of a mixed
// number and "n/d" a fraction.
line update_string_format(std::string_view text);

}  // namespace trivelda
