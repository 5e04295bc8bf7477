// Reading grid entries: integers, decimals, fractions and mixed numbers, each piece checked
// character by character before it is converted, so that any text gives a value or a failure.
#include "core/entry_parsing.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace trivelda {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The longest entry, and the longest piece of one; anything longer is out of range.
constexpr std::size_t kMaxPieceLength = 16;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The value of one piece of an entry: 0 when empty, otherwise an optional leading "-" and
// digits with at most one "." and at least one digit; NaN for anything else. The callers test
// the length first; a piece longer than kMaxPieceLength is not read.
double read_piece(std::string_view piece) {
  if (piece.empty()) return 0;
  if (piece.size() > kMaxPieceLength) return kNaN;
  int digits = 0;
  int points = 0;
  for (std::size_t i = piece.front() == '-' ? 1 : 0; i < piece.size(); ++i) {
    if (is_digit(piece[i])) {
      ++digits;
    } else if (piece[i] == '.' && points == 0) {
      ++points;
    } else {
      return kNaN;
    }
  }
  if (digits == 0) return kNaN;
  char text[kMaxPieceLength + 1];  // strtod needs the terminating zero
  piece.copy(text, piece.size());
  text[piece.size()] = '\0';
  return std::strtod(text, nullptr) + 0.0;  // + 0.0 turns "-0" into plain zero
}

// A run of at most fifteen digits as a whole number (0 when empty); exact in a double.
double digits_value(std::string_view digits) {
  double value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// N/D of a text with a fraction bar: `before` is the integer or mixed-number part left of the
// first "/", `after` the denominator. The final tests of prepare3 still apply.
fraction typed_fraction(std::string_view before, std::string_view after) {
  if (after.size() > kMaxPieceLength) return out_of_range_entry();
  if (after.empty()) return malformed_entry();
  const double denominator = round_half_up(read_piece(after));
  if (std::fabs(denominator) > mg_nMax) return out_of_range_entry();

  const std::size_t underscore = before.find('_');
  if (underscore == std::string_view::npos) {
    if (before.size() > kMaxPieceLength) return out_of_range_entry();
    return fraction{round_half_up(read_piece(before)), denominator};
  }
  const std::string_view whole = before.substr(0, underscore);
  const std::string_view part = before.substr(underscore + 1);
  if (whole.size() > kMaxPieceLength || part.size() > kMaxPieceLength) {
    return out_of_range_entry();
  }
  // A negative whole part makes the whole mixed number negative: -2_3/5 is -(2 + 3/5). The
  // written sign counts, so -0_3/5 is -3/5 as well.
  const double scaled_whole = read_piece(whole) * denominator;
  const double part_value = read_piece(part);
  const bool negative = (!whole.empty() && whole.front() == '-') || scaled_whole < 0;
  const double numerator = negative ? scaled_whole - part_value : scaled_whole + part_value;
  return fraction{round_half_up(numerator), denominator};
}

}  // namespace

fraction out_of_range_entry() {
  return fraction{kNaN, 0};
}

fraction malformed_entry() {
  return fraction{kNaN, kNaN};
}

bool is_out_of_range(const fraction& f) {
  return !f.is_valid() && f.denominator == 0;
}

bool is_malformed(const fraction& f) {
  return !f.is_valid() && std::isnan(f.denominator);
}

fraction prepare3(std::string_view text, bool is_coefficient) {
  if (is_coefficient) {
    if (text.empty()) text = "1";
    if (text == "-") text = "-1";
  }
  const std::size_t slash = text.find('/');
  if (slash == 0) return malformed_entry();
  fraction value;
  if (slash == std::string_view::npos) {
    if (text.find('_') != std::string_view::npos) return malformed_entry();
    value = convert_decimal(text);
  } else {
    value = typed_fraction(text.substr(0, slash), text.substr(slash + 1));
  }

  if ((std::isnan(value.numerator) && value.denominator == 0) ||
      std::fabs(value.numerator) > mg_nMax) {
    return out_of_range_entry();
  }
  if (std::isnan(value.numerator) || std::isnan(value.denominator) || value.denominator == 0) {
    return malformed_entry();
  }
  return value;
}

fraction convert_decimal(std::string_view text) {
  if (text.size() > kMaxPieceLength) return out_of_range_entry();
  const double value = read_piece(text);
  if (std::isnan(value)) return out_of_range_entry();

  fraction magnitude;
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos) {
    std::string_view whole_digits = text.substr(0, point);
    if (!whole_digits.empty() && whole_digits.front() == '-') whole_digits.remove_prefix(1);
    const double whole = digits_value(whole_digits);
    if (whole > mg_nMax) return out_of_range_entry();
    const std::string_view decimals = text.substr(point + 1);
    fraction part{digits_value(decimals), 1};
    for (std::size_t i = 0; i < decimals.size(); ++i) part.denominator *= 10;
    magnitude = summa(fraction{whole, 1}, part, false);
    reduce(magnitude);
  } else {
    magnitude.numerator = round_half_up(std::fabs(value));
    if (magnitude.numerator > mg_nMax) return out_of_range_entry();
  }
  if (value < 0) magnitude.numerator = -magnitude.numerator;
  return magnitude;
}

}  // namespace trivelda
