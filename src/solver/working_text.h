// The notation of the expression engine's working text (tokens between single blanks, operators
// set off by blanks) and the steps that bring a typed side of an equation into it.
#pragma once

#include <string>
#include <string_view>

#include "core/text_scanning.h"
#include "solver/engine_outcome.h"

namespace trivelda {

// The working text's sign of a quotient; a step line writes it as a fraction bar.
inline constexpr std::string_view kDivisionSign = "÷";
// The times sign of every line a pupil reads; the working text writes "*".
inline constexpr std::string_view kTimesSign = "·";

bool is_ascii_digit(char c);
bool is_ascii_letter(char c);
bool holds_letter(std::string_view text);

// The "(" that matches the ")" at `close`, and the ")" that matches the "(" at `open`, counting
// nesting; npos when there is none.
std::size_t matching_open(std::string_view text, std::size_t close);
std::size_t matching_close(std::string_view text, std::size_t open);

// Every run of white space as one blank.
std::string single_blanks(std::string_view text);
// The text with every white space character removed.
std::string without_white_space(std::string_view text);

// Digits, white space, digits joined by "_" into a mixed number: "2 3/5" gives "2_3/5".
std::string join_mixed_numbers(std::string_view text);
// One blank on each side of every operator, runs of blanks as one, and a minus after "^"
// or "|" joined to its exponent: "2^-1" gives "2 ^ -1", "x|-2" stays "x|-2".
std::string spread_operators(std::string_view text);
// The working form of a text that an operation has changed: spread_operators of the text
// without its white space.
std::string renormalised(std::string_view text);
// " * " made visible where a product is only implied: "3(" gives "3 * (", "3y)2" gives
// "3y) * 2", ")(" gives ") * (".
std::string mark_implicit_products(std::string_view text);
// Parentheses that make every chain of two or more powers work from the left:
// "2 ^ 3 ^ 2" gives "(2 ^ 3) ^ 2"; a base or exponent that is a group stays whole.
[[nodiscard]] engine_outcome group_power_chains(std::string_view text);

}  // namespace trivelda
