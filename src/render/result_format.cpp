// The result-format table and the term formatter display_value1: every number of a result is
// written here, as an integer, a fraction block, a mixed number or a decimal.
#include "render/result_format.h"

#include <cmath>

#include "core/decimal_text.h"

namespace trivelda {

namespace {

constexpr result_format_table kTable = {{
    {"", "", "<div class=\"math\">"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "<sup>", "<div class=\"fraction\"><div class=\"numerator\">"},
    {"", "</sup>", "</div>"},
    {"/", "&frasl;", "<div class=\"divider\">/</div>"},
    {"", "<sub>", "<div class=\"denominator\">"},
    {"", "</sub>", "</div></div>"},
    {"  ", " ", ""},
    {"<div class=\"wholenumber\">", "<div class=\"wholenumber\">", "<div class=\"wholenumber\">"},
    {" </div>", "</div>", "</div>"},
    {"<sup>", "<sup>", "<sup>"},
    {"</sup>", "</sup>", "</sup>"},
    {"<div class=\"operator\">", "<div class=\"operator\">", "<div class=\"operator\">"},
    {"</div>", "</div>", "</div>"},
    {"<div class=\"matrix\">", "<div class=\"matrix\">", "<div class=\"matrix\">"},
    {"<div class=\"row\">", "<div class=\"row\">", "<div class=\"row\">"},
    {"<div class=\"cell\">", "<div class=\"cell\">", "<div class=\"cell\">"},
    {"<sub>", "<sub>", "<sub>"},
    {"</sub>", "</sub>", "</sub>"},
}};

void append_fraction_block(std::string& out, std::string_view numerator,
                           std::string_view denominator, int format) {
  out += res_format(kNumeratorOpen, format);
  out += numerator;
  out += res_format(kNumeratorClose, format);
  out += res_format(kFractionBar, format);
  out += res_format(kDenominatorOpen, format);
  out += denominator;
  out += res_format(kDenominatorClose, format);
}

void append_whole_part_block(std::string& out, std::string_view whole, int format) {
  out += res_format(kWholeOpen, format);
  out += whole;
  out += res_format(kWholeClose, format);
}

// The magnitude of a non-integer as a fraction block, or as a mixed number when asked for
// and improper. An unreduced whole value (6/3) has no proper remainder and stays a fraction.
void append_fraction_magnitude(std::string& out, double magnitude, double denominator, bool mixed,
                               int format) {
  const std::string denominator_text = number_text(denominator);
  if (mixed && magnitude > denominator) {
    const double remainder = std::fmod(magnitude, denominator);
    if (remainder != 0) {
      append_whole_part_block(out, number_text((magnitude - remainder) / denominator), format);
      append_fraction_block(out, number_text(remainder), denominator_text, format);
      return;
    }
  }
  append_fraction_block(out, number_text(magnitude), denominator_text, format);
}

// The variable part: nothing for a constant, the variable, or the variable with its power.
void append_variable_part(std::string& out, int power, std::string_view variable) {
  if (power <= 0) return;
  out += variable;
  if (power == 2) {
    out += "&#178;";
  } else if (power >= 3) {
    out += '^';
    out += std::to_string(power);
  }
}

}  // namespace

const result_format_table& ma_mg_resFormat() {
  return kTable;
}

std::string_view res_format(int row, int format) {
  if (row < 0 || row >= kResultFormatRows || format < 0 || format >= kResultFormats) return "";
  return kTable[row][format];
}

std::string fraction_block(std::string_view numerator, std::string_view denominator, int format) {
  std::string out;
  append_fraction_block(out, numerator, denominator, format);
  return out;
}

std::string whole_part_block(std::string_view whole, int format) {
  std::string out;
  append_whole_part_block(out, whole, format);
  return out;
}

std::string display_value1(const fraction& value, int power, bool first, bool empty_side, int paren,
                           bool mixed, std::string_view variable, bool as_decimal, int format) {
  const double n = value.numerator;
  const double d = value.denominator;
  const bool leading = first || empty_side;
  // A zero term is left out, unless it is all its side has.
  if (n == 0) return empty_side ? std::string(1, '0') : std::string();

  const bool negative = n < 0;
  const double magnitude = std::fabs(n);
  const bool whole = d == 1;
  const bool unit = whole && magnitude == 1;
  const bool as_block = !whole && !as_decimal;

  // The magnitude with its variable part. A fraction block is set off from the variable by
  // a blank; digits are followed by it directly.
  std::string number;
  if (unit) {
    if (power <= 0) number += '1';
  } else if (whole) {
    number = number_text(magnitude);
  } else if (as_decimal) {
    number = convert_fraction(fraction{magnitude, d});
  } else {
    append_fraction_magnitude(number, magnitude, d, mixed, format);
  }
  std::string variable_part;
  if (as_block && power >= 1) variable_part += ' ';
  append_variable_part(variable_part, power, variable);

  // Leading form: "- " or nothing; following form: " - " or " + ".
  std::string sign;
  if (!leading) sign += ' ';
  if (negative) {
    sign += m_minus;
    sign += ' ';
  } else if (!leading) {
    sign += "+ ";
  }

  std::string out;
  out.reserve(number.size() + variable_part.size() + 16);
  out += res_format(kTermOpen, format);
  if (paren == 2 && negative) {
    if (!leading) {
      // " - (", the term without its sign, ")".
      out += ' ';
      out += m_minus;
      out += " (";
      out += number;
      out += variable_part;
      out += ')';
    } else if (whole) {
      // "(- 3)", "(- x)": the sign inside the parentheses.
      out += '(';
      out += sign;
      out += number;
      out += variable_part;
      out += ')';
    } else {
      // "( - 0.75)", "( - " FR(3, 4) ") x": only the number is enclosed.
      out += "( ";
      out += m_minus;
      out += ' ';
      out += number;
      out += ')';
      out += variable_part;
    }
  } else if (paren == 1) {
    if (leading) out += '(';
    out += sign;
    if (!leading) out += '(';
    out += number;
    out += variable_part;
    out += ')';
  } else {
    out += sign;
    out += number;
    out += variable_part;
  }
  out += res_format(kTermClose, format);
  return out;
}

}  // namespace trivelda
