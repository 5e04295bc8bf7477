// An expression multiplied out into a plain sum of terms, in the order they were typed:
// "3(x − 2) + y/2" gives 3x, −6 and 1/2y. A factor without unknowns is worked out into one
// number first, so that a product has at most one sum to multiply out and the terms never
// outnumber the typed ones. Finds what keeps an expression from being linear, a division by
// zero and a value beyond the exact arithmetic's range, each at the node where it happens.
#pragma once

#include <optional>
#include <variant>

#include "algebra/linear_term.h"
#include "algebra/typed_equation.h"

namespace trivelda {

struct expansion_fault {
  equation_fault fault = equation_fault::not_linear;
  text_place place;
};

using expansion = std::variant<linear_side, expansion_fault>;

[[nodiscard]] expansion expand_expression(const expression& node);

// Whether a value is a terminating decimal: its reduced denominator holds no prime but 2 and 5.
[[nodiscard]] bool terminates(const fraction& value);

}  // namespace trivelda
