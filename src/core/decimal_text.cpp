// Decimal texts: the shortest round-trip text of a double, and the rounded decimal text of a
// fraction for display.
#include "core/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace trivelda {
namespace {

// The shortest significant digits that read back as a positive finite double, without
// trailing zeros, and the power of ten of the first digit: 0.00125 gives "125" and -3.
struct decimal_digits {
  std::string digits;
  int exponent = 0;
};

decimal_digits shortest_digits(double magnitude) {
  char text[32];  // "%.16e" writes at most 23 characters, as in 1.2345678901234567e-308
  int length = 0;
  for (int precision = 1; precision <= 17; ++precision) {
    length = std::snprintf(text, sizeof text, "%.*e", precision - 1, magnitude);
    if (std::strtod(text, nullptr) == magnitude) break;  // seventeen digits always read back
  }
  decimal_digits result;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') result.digits += *c;
  }
  std::from_chars(c + 2, text + length, result.exponent);
  if (c[1] == '-') result.exponent = -result.exponent;
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

// A positive finite magnitude written out without an exponent: "0.000125", "1500", "2.5".
// The pieces are appended one by one (g++ 12 warns falsely on "." + text).
std::string positional_text(double magnitude) {
  const decimal_digits d = shortest_digits(magnitude);
  const int size = static_cast<int>(d.digits.size());
  std::string text;
  if (d.exponent < 0) {
    text.append("0.").append(-d.exponent - 1, '0').append(d.digits);
  } else if (size <= d.exponent + 1) {
    text.append(d.digits).append(d.exponent + 1 - size, '0');
  } else {
    text.append(d.digits, 0, d.exponent + 1).append(".").append(d.digits, d.exponent + 1);
  }
  return text;
}

// A positive magnitude below 0.000001 in exponent form: "1e-7", "1.5e-7".
std::string exponent_text(double magnitude) {
  const decimal_digits d = shortest_digits(magnitude);
  std::string text(1, d.digits.front());
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  text.append("e-").append(std::to_string(-d.exponent));
  return text;
}

}  // namespace

double ml_round_check(double a, double b) {
  if (b == 0 || a == 0) return 0;
  // Eight places first; a quotient that they would round to zero gets more, up to fifteen.
  double scale = mg_round;
  double rounded = 0;
  do {
    scale *= 10;
    rounded = round_half_up(a / b * scale);
  } while (rounded == 0 && scale < mg_max_round);
  const double result = rounded / scale;
  return result == 0 ? a / b : result;
}

std::string number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";  // negative zero as well
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return sign + "Infinity";
  // Whole values below 2^53, the numbers of every result, need no shortest-digits search.
  if (magnitude < 9007199254740992.0 && magnitude == std::trunc(magnitude)) {
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(magnitude)).ptr;
    return sign + std::string(digits, end);
  }
  return sign + (magnitude >= 0.000001 ? positional_text(magnitude) : exponent_text(magnitude));
}

std::string convert_fraction(const fraction& value) {
  const double n = value.numerator;
  const double d = value.denominator;
  if (n == 0) return "0";
  if (d == 1) return number_text(n);
  // Outside the fractions the app builds (no valid value, no positive denominator) there are
  // no places to round; the plain quotient is written.
  if (!std::isfinite(n) || !std::isfinite(d) || !(d > 0)) return number_text(n / d);
  const std::string sign = n < 0 ? "-" : "";
  const double magnitude = std::fabs(n);
  if (magnitude == d) return sign + "1";
  if (magnitude < d) return sign + number_text(ml_round_check(magnitude, d));

  const double remainder = round_half_up(std::fmod(magnitude, d));
  if (remainder == 0) return number_text(round_half_up(n / d));  // an unreduced whole, 6/3
  const double whole = round_half_up((magnitude - remainder) / d);
  const double places = ml_round_check(remainder, d);
  if (places == 1) return sign + number_text(whole + 1);  // 3.999999999 shows as 4
  // The places are written out in full even where they alone would need an exponent:
  // 3.000000001, not 3 and 1e-9.
  const std::string places_text = positional_text(places);
  const std::size_t point = places_text.find('.');
  return sign + number_text(whole) +
         (point == std::string::npos ? std::string() : places_text.substr(point));
}

}  // namespace trivelda
