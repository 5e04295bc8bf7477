// The tokens of a typed equation: its text cut into numbers, unknowns, signs and brackets,
// each with the byte place it was typed at. Blanks between tokens are skipped; the several
// ways of writing one sign ("−", "–" or "-"; "·", "*" or "×"; "/", "÷" or ":") become one
// token kind, and a character that belongs to no equation becomes a token of its own, so that
// the reader reports it where it stands.
#pragma once

#include <string_view>
#include <vector>

#include "algebra/typed_equation.h"

namespace trivelda {

enum class token_kind {
  number,   // digits with at most one decimal point ("." or "," between digits)
  unknown,  // x, y or z in either case
  plus,
  minus,
  times,
  divide,
  open,   // "("
  close,  // ")"
  equals,
  power,   // "^", the power whose exponent follows
  raised,  // "²" or "³", a whole power in one character
  letter,  // a letter that is not an unknown
  stray,   // any other character, or a byte that is no UTF-8 character
};

struct equation_token {
  token_kind kind = token_kind::stray;
  text_place place;
  int unknown = 0;  // unknown: 0 x, 1 y, 2 z
};

[[nodiscard]] std::vector<equation_token> equation_tokens(std::string_view text);

}  // namespace trivelda
