// Reading grid entries: integers, decimals, fractions and mixed numbers, each piece checked
// character by character and read exactly, so that any text gives a value or a failure. No
// text is too long as such: a value is out of range only where the arithmetic cannot hold it.
#include "core/entry_parsing.h"

#include <initializer_list>
#include <optional>

namespace trivelda {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool only_digits(std::string_view text) {
  for (char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

// A run of digits, possibly empty (0).
std::optional<whole_number> digits_value(std::string_view digits) {
  if (digits.empty()) return 0;
  return read_whole(digits);
}

// The exact value of one piece of an entry, in lowest terms: 0 when empty, otherwise an
// optional leading "-" and digits with at most one "." and at least one digit; malformed for
// anything else, out of range for a value the arithmetic cannot hold.
fraction read_piece(std::string_view piece) {
  if (piece.empty()) return fraction{};
  const bool negative = piece.front() == '-';
  if (negative) piece.remove_prefix(1);
  const std::size_t point = piece.find('.');
  const std::string_view whole_digits = piece.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : piece.substr(point + 1);
  if (!only_digits(whole_digits) || !only_digits(decimals) ||
      whole_digits.size() + decimals.size() == 0) {
    return malformed_entry();
  }
  const std::optional<whole_number> whole = digits_value(whole_digits);
  const std::optional<whole_number> part = digits_value(decimals);
  std::optional<whole_number> scale = 1;
  std::optional<whole_number> numerator = whole;
  for (std::size_t i = 0; i < decimals.size() && scale && numerator; ++i) {
    scale = checked_product(*scale, 10);
    numerator = checked_product(*numerator, 10);
  }
  if (!part || !scale || !numerator) return out_of_range_entry();
  numerator = checked_sum(*numerator, *part);
  if (!numerator) return out_of_range_entry();
  fraction value{negative ? -*numerator : *numerator, *scale};
  reduce(value);
  return value;
}

// floor(x + 1/2) for x = n/d with d positive: (2n + d) / 2d rounded down.
fraction rounded_half_up(const fraction& x) {
  if (!x.is_valid() || x.denominator == 1) return x;
  const std::optional<whole_number> twice = checked_product(x.numerator, 2);
  if (!twice) return out_of_range_entry();
  const std::optional<whole_number> shifted = checked_sum(*twice, x.denominator);
  const std::optional<whole_number> divisor = checked_product(x.denominator, 2);
  if (!shifted || !divisor) return out_of_range_entry();
  whole_number quotient = *shifted / *divisor;
  if (*shifted % *divisor != 0 && *shifted < 0) --quotient;
  return fraction{quotient, 1};
}

// The first failure among the pieces: a malformed piece before one out of range.
std::optional<fraction> failure_among(std::initializer_list<fraction> pieces) {
  for (const fraction& p : pieces) {
    if (is_malformed(p)) return p;
  }
  for (const fraction& p : pieces) {
    if (!p.is_valid()) return p;
  }
  return std::nullopt;
}

// N/D of a text with a fraction bar: `before` is the integer or mixed-number part left of the
// first "/", `after` the denominator. Each piece read with a point is rounded to a whole
// number: "5/2.5" is 5/3.
fraction typed_fraction(std::string_view before, std::string_view after) {
  if (after.empty()) return malformed_entry();
  const fraction denominator = rounded_half_up(read_piece(after));

  const std::size_t underscore = before.find('_');
  fraction numerator;
  if (underscore == std::string_view::npos) {
    const fraction typed = read_piece(before);
    if (const auto failure = failure_among({denominator, typed})) return *failure;
    numerator = rounded_half_up(typed);
  } else {
    const std::string_view whole_text = before.substr(0, underscore);
    const fraction whole = read_piece(whole_text);
    const fraction part = read_piece(before.substr(underscore + 1));
    if (const auto failure = failure_among({denominator, whole, part})) return *failure;
    // A negative whole part makes the whole mixed number negative: -2_3/5 is -(2 + 3/5). The
    // written sign counts, so -0_3/5 is -3/5 as well.
    const fraction scaled_whole = multiplication(whole, denominator, true);
    const bool negative =
        (!whole_text.empty() && whole_text.front() == '-') || scaled_whole.numerator < 0;
    numerator = rounded_half_up(negative ? subtraction(scaled_whole, part, true)
                                         : summa(scaled_whole, part, true));
  }
  if (!numerator.is_valid()) return numerator;
  if (denominator.numerator == 0) return malformed_entry();
  return fraction{numerator.numerator, denominator.numerator};
}

}  // namespace

fraction out_of_range_entry() {
  return fraction{0, 1, fraction_state::out_of_range};
}

fraction malformed_entry() {
  return fraction{0, 1, fraction_state::malformed};
}

bool is_out_of_range(const fraction& f) {
  return f.state == fraction_state::out_of_range;
}

bool is_malformed(const fraction& f) {
  return f.state == fraction_state::malformed;
}

fraction parse_entry(std::string_view text, bool is_coefficient) {
  if (is_coefficient) {
    if (text.empty()) text = "1";
    if (text == "-") text = "-1";
  }
  const std::size_t slash = text.find('/');
  if (slash == 0) return malformed_entry();
  if (slash == std::string_view::npos) {
    if (text.find('_') != std::string_view::npos) return malformed_entry();
    return convert_decimal(text);
  }
  return typed_fraction(text.substr(0, slash), text.substr(slash + 1));
}

fraction convert_decimal(std::string_view text) {
  return read_piece(text);
}

}  // namespace trivelda
