// The pieces of typed equations: the tree written back as the pupil typed it, and the plain
// sums of the steps to standard form.
#include "solver/typed_lines.h"

#include <array>
#include <string_view>

#include "solution/term_pieces.h"

namespace trivelda {
namespace {

constexpr std::array<std::string_view, kTypedUnknowns> kUnknownNames{"x", "y", "z"};

void append_expression(line& out, const expression& node);

// A number as typed: a fraction typed as one number stacked, any other as its digits.
void append_number(line& out, const expression& node) {
  const std::size_t bar = node.written.find('/');
  if (bar == std::string::npos) {
    out.push_back(number_piece(node.written));
    return;
  }
  out.push_back(fraction_piece({number_piece(node.written.substr(0, bar))},
                               {number_piece(node.written.substr(bar + 1))}));
}

void append_sum(line& out, const expression& node) {
  bool first = true;
  for (const expression& term : node.operands) {
    // A subtracted term is a negation that the sign writes; a negation in brackets is one
    // that was typed so and keeps them.
    const bool subtracted = term.kind == expression_kind::negation && !term.bracketed;
    if (!first) {
      out.push_back(op_piece(subtracted ? " - " : " + "));
      append_expression(out, subtracted ? term.operands.front() : term);
    } else {
      append_expression(out, term);
    }
    first = false;
  }
}

void append_product(line& out, const expression& node) {
  bool first = true;
  for (const expression& factor : node.operands) {
    if (!first && node.times_sign) out.push_back(op_piece(" · "));
    append_expression(out, factor);
    first = false;
  }
}

void append_quotient(line& out, const expression& node) {
  line dividend;
  line divisor;
  append_expression(dividend, node.operands[0]);
  append_expression(divisor, node.operands[1]);
  out.push_back(fraction_piece(std::move(dividend), std::move(divisor)));
}

void append_expression(line& out, const expression& node) {
  if (node.bracketed) out.push_back(text_piece("("));
  switch (node.kind) {
    case expression_kind::number:
      append_number(out, node);
      break;
    case expression_kind::unknown:
      out.push_back(variable_piece(kUnknownNames[static_cast<std::size_t>(node.unknown)]));
      break;
    case expression_kind::sum:
      append_sum(out, node);
      break;
    case expression_kind::product:
      append_product(out, node);
      break;
    case expression_kind::quotient:
      append_quotient(out, node);
      break;
    case expression_kind::negation:
      out.push_back(text_piece("- "));
      append_expression(out, node.operands.front());
      break;
  }
  if (node.bracketed) out.push_back(text_piece(")"));
}

void append_side(line& out, const linear_side& side) {
  if (side.empty()) {
    out.push_back(number_piece("0"));
    return;
  }
  bool first = true;
  for (const linear_term& term : side) {
    const bool number = term.unknown < 0;
    term_pieces(out, term.coefficient,
                {.power = number ? 0 : 1,
                 .first = first,
                 .empty_side = first,
                 .variable = number ? std::string_view{}
                                    : kUnknownNames[static_cast<std::size_t>(term.unknown)],
                 .as_decimal = term.decimal});
    first = false;
  }
}

}  // namespace

line typed_equation_line(const typed_equation& equation) {
  line written;
  append_expression(written, equation.left);
  written.push_back(op_piece(" = "));
  append_expression(written, equation.right);
  single_blanks(written);
  return written;
}

line form_step_line(const linear_side& left, const linear_side& right) {
  line written;
  append_side(written, left);
  written.push_back(op_piece(" = "));
  append_side(written, right);
  single_blanks(written);
  return written;
}

}  // namespace trivelda
