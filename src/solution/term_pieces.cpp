// The term formatter term_pieces: every number of a result is made into pieces here, as an
// integer, a fraction block, a mixed number or a decimal.
#include "solution/term_pieces.h"

#include <cmath>

#include "core/decimal_text.h"
#include "solution/pieces.h"

namespace trivelda {

namespace {

// The magnitude of a non-integer as a fraction block, or as a mixed number when asked for
// and improper. An unreduced whole value (6/3) has no proper remainder and stays a fraction.
void append_fraction_magnitude(line& out, const whole_number& magnitude,
                               const whole_number& denominator, bool mixed) {
  line denominator_pieces;
  denominator_pieces.push_back(number_piece(whole_text(denominator)));
  line numerator_pieces;
  if (mixed && magnitude > denominator) {
    const whole_number remainder = magnitude % denominator;
    if (remainder != 0) {
      numerator_pieces.push_back(number_piece(whole_text(remainder)));
      out.push_back(mixed_piece(whole_text(magnitude / denominator), std::move(numerator_pieces),
                                std::move(denominator_pieces)));
      return;
    }
  }
  numerator_pieces.push_back(number_piece(whole_text(magnitude)));
  out.push_back(fraction_piece(std::move(numerator_pieces), std::move(denominator_pieces)));
}

}  // namespace

void term_pieces(line& out, const fraction& value, const term_options& options) {
  const int power = options.power;
  const whole_number& n = value.numerator;
  const whole_number& d = value.denominator;
  const bool leading = options.first || options.empty_side;
  // A zero term is left out, unless it is all its side has.
  if (n == 0) {
    if (options.empty_side) out.push_back(number_piece("0"));
    return;
  }

  const bool negative = n < 0;
  const whole_number magnitude = magnitude_of(n);
  const bool whole = d == 1;
  const bool unit = whole && magnitude == 1;
  const bool as_block = !whole && !options.as_decimal;

  // The magnitude, then its variable part. A fraction block is set off from the variable by
  // a blank; digits are followed by it directly.
  const auto number = [&]() {
    if (unit) {
      if (power <= 0) out.push_back(number_piece("1"));
    } else if (whole) {
      out.push_back(number_piece(whole_text(magnitude)));
    } else if (options.as_decimal) {
      out.push_back(number_piece(convert_fraction(fraction{magnitude, d}).text));
    } else {
      append_fraction_magnitude(out, magnitude, d, options.mixed);
    }
  };
  const auto variable_part = [&]() {
    if (as_block && power >= 1) out.push_back(text_piece(" "));
    if (power >= 1) out.push_back(variable_piece(options.variable, power));
  };
  const auto text = [&out](std::string_view written) { out.push_back(text_piece(written)); };
  // Leading form: "- " or nothing; following form: " - " or " + ".
  const auto sign = [&]() {
    if (!leading) {
      out.push_back(op_piece(negative ? " - " : " + "));
    } else if (negative) {
      text("- ");
    }
  };

  if (options.paren == parenthesis::around_negative && negative) {
    if (!leading) {
      // " - (", the term without its sign, ")".
      out.push_back(op_piece(" - "));
      text("(");
      number();
      variable_part();
      text(")");
    } else if (whole) {
      // "(- 3)", "(- x)": the sign inside the parentheses.
      text("(");
      sign();
      number();
      variable_part();
      text(")");
    } else {
      // "( - 0.75)", "( - " FR(3, 4) ") x": only the number is enclosed.
      text("( - ");
      number();
      text(")");
      variable_part();
    }
  } else if (options.paren == parenthesis::around_term) {
    if (leading) text("(");
    sign();
    if (!leading) text("(");
    number();
    variable_part();
    text(")");
  } else {
    sign();
    number();
    variable_part();
  }
}

line term_pieces(const fraction& value, const term_options& options) {
  line out;
  out.reserve(4);  // a sign, a number, a blank and a variable, as most terms have
  term_pieces(out, value, options);
  return out;
}

void append_decimal_form(line& out, const fraction& value) {
  out.push_back(op_piece(convert_fraction(value).exact ? " = " : " ≈ "));
  term_pieces(out, value, {.first = true, .empty_side = true, .as_decimal = true});
}

}  // namespace trivelda
