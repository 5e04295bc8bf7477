// The pieces of typed equations: the tree written back as the pupil typed it, and the plain
// sums of the steps to standard form.
#include "solver/typed_lines.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "solution/term_pieces.h"

namespace trivelda {
namespace {

constexpr std::array<std::string_view, kTypedUnknowns> kUnknownNames{"x", "y", "z"};

void append_expression(line& out, const expression& node, std::string_view typed);
void append_unbracketed(line& out, const expression& node, std::string_view typed);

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

void append_sum(line& out, const expression& node, std::string_view typed) {
  bool first = true;
  for (const expression& term : node.operands) {
    // A subtracted term is a negation that the sign writes; a negation in brackets is one
    // that was typed so and keeps them.
    const bool subtracted = term.kind == expression_kind::negation && !term.bracketed;
    if (!first) {
      out.push_back(op_piece(subtracted ? " - " : " + "));
      append_expression(out, subtracted ? term.operands.front() : term, typed);
    } else {
      append_expression(out, term, typed);
    }
    first = false;
  }
}

// Whether a times sign was typed between two factors ("2 · x", not "2x"; "(x + 1)(2)").
bool times_sign_between(const expression& before, const expression& after, std::string_view typed) {
  if (before.place.end > after.place.begin || after.place.begin > typed.size()) return false;
  const std::string_view gap = typed.substr(before.place.end, after.place.begin - before.place.end);
  return gap.find_first_of("*") != std::string_view::npos ||
         gap.find("·") != std::string_view::npos || gap.find("×") != std::string_view::npos;
}

void append_product(line& out, const expression& node, std::string_view typed) {
  const expression* before = nullptr;
  for (const expression& factor : node.operands) {
    if (before != nullptr && node.times_sign && times_sign_between(*before, factor, typed)) {
      out.push_back(op_piece(" · "));
    }
    append_expression(out, factor, typed);
    before = &factor;
  }
}

void append_quotient(line& out, const expression& node, std::string_view typed) {
  line dividend;
  line divisor;
  // The bar groups its parts: their brackets are the fraction's own to write.
  append_unbracketed(dividend, node.operands[0], typed);
  append_unbracketed(divisor, node.operands[1], typed);
  out.push_back(fraction_piece(std::move(dividend), std::move(divisor)));
}

void append_expression(line& out, const expression& node, std::string_view typed) {
  if (node.bracketed) out.push_back(text_piece("("));
  append_unbracketed(out, node, typed);
  if (node.bracketed) out.push_back(text_piece(")"));
}

void append_unbracketed(line& out, const expression& node, std::string_view typed) {
  switch (node.kind) {
    case expression_kind::number:
      append_number(out, node);
      break;
    case expression_kind::unknown:
      out.push_back(variable_piece(kUnknownNames[static_cast<std::size_t>(node.unknown)]));
      break;
    case expression_kind::sum:
      append_sum(out, node, typed);
      break;
    case expression_kind::product:
      append_product(out, node, typed);
      break;
    case expression_kind::quotient:
      append_quotient(out, node, typed);
      break;
    case expression_kind::negation:
      out.push_back(text_piece("- "));
      append_expression(out, node.operands.front(), typed);
      break;
  }
}

// The side's terms, the last `moved` of them (with their signs) marked: they came over from
// the other side.
void append_side(line& out, const linear_side& side, std::size_t moved) {
  if (side.empty()) {
    out.push_back(number_piece("0"));
    return;
  }
  bool first = true;
  for (std::size_t i = 0; i < side.size(); ++i) {
    const linear_term& term = side[i];
    const bool number = term.unknown < 0;
    const std::size_t term_from = out.size();
    term_pieces(out, term.coefficient,
                {.power = number ? 0 : 1,
                 .first = first,
                 .empty_side = first,
                 .variable = number ? std::string_view{}
                                    : kUnknownNames[static_cast<std::size_t>(term.unknown)],
                 .as_decimal = term.decimal});
    if (i + moved >= side.size()) mark(out, term_from, out.size());
    first = false;
  }
}

}  // namespace

line typed_equation_line(const typed_equation& equation, std::string_view typed) {
  line written;
  append_expression(written, equation.left, typed);
  written.push_back(op_piece(" = "));
  append_expression(written, equation.right, typed);
  single_blanks(written);
  return written;
}

line form_step_line(const form_step& step) {
  line written;
  append_side(written, step.left, step.moved_to_left);
  written.push_back(op_piece(" = "));
  append_side(written, step.right, step.moved_to_right);
  single_blanks(written);
  return written;
}

}  // namespace trivelda
