// Decimal texts: the shortest round-trip text of a double, and the rounded decimal text of a
// fraction for display.
#include "core/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace trivelda {
namespace {

// The powers of ten that doubles hold exactly.
constexpr int kMaxExactPowerOfTen = 22;
constexpr double kPowersOfTen[kMaxExactPowerOfTen + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Up to 10^15 units a decimal has at most fifteen significant digits once its trailing zeros
// go. A double keeps fifteen digits: decimals that short each read as a double of their own,
// so no shorter text reads back as the same double.
constexpr double kMaxShortUnits = 1e15;

// The shortest significant digits that read back as a positive finite double, without
// trailing zeros, and the power of ten of the first digit: 0.00125 gives "125" and -3.
struct decimal_digits {
  std::string digits;
  int exponent = 0;
};

// The digits of units * 10^-places (units from 1 to 10^15): for such a short decimal they are
// the shortest that read back as the double nearest to it, which `units / 10^places` is.
decimal_digits short_decimal_digits(double units, int places) {
  char text[24];
  const char* end = std::to_chars(text, text + sizeof text, static_cast<std::uint64_t>(units)).ptr;
  const int size = static_cast<int>(end - text);
  while (end - text > 1 && end[-1] == '0') --end;
  return {std::string(text, static_cast<std::size_t>(end - text)), size - 1 - places};
}

// The shortest digits by trying one precision after the other, for the doubles that are not
// a short decimal: each try writes the digits with snprintf and reads them back with strtod.
decimal_digits searched_digits(double magnitude) {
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

decimal_digits shortest_digits(double magnitude) {
  // The most places that keep the units below 10^15; when the magnitude is a short decimal,
  // these units hold all of its digits and the quotient gives the magnitude back.
  int places = 0;
  while (places < kMaxExactPowerOfTen && magnitude * kPowersOfTen[places + 1] < kMaxShortUnits)
    ++places;
  const double units = round_half_up(magnitude * kPowersOfTen[places]);
  if (units >= 1 && units <= kMaxShortUnits && units / kPowersOfTen[places] == magnitude)
    return short_decimal_digits(units, places);
  return searched_digits(magnitude);
}

// A positive finite magnitude written out without an exponent: "0.000125", "1500", "2.5".
// The pieces are appended one by one (g++ 12 warns falsely on "." + text).
std::string positional_text(const decimal_digits& d) {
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

// a / b rounded as ml_round_check rounds it, in units of 10^-places; no units when even
// fifteen places round it to zero.
struct rounded_quotient {
  double units = 0;
  int places = 0;
  double value() const { return units / kPowersOfTen[places]; }
};

rounded_quotient round_quotient(double a, double b, int places) {
  // `places` first; a quotient that they would round to zero gets more, up to fifteen.
  rounded_quotient q{0, places - 1};
  do {
    ++q.places;
    q.units = round_half_up(a / b * kPowersOfTen[q.places]);
  } while (q.units == 0 && kPowersOfTen[q.places] < mg_max_round);
  return q;
}

// whole + remainder/d (0 < remainder < d) rounded half up at the first number of places from
// `places` on that leaves it neither 0 nor whole, worked out exactly by long division.
std::string exact_decimal(const whole_number& whole, const whole_number& remainder,
                          const whole_number& d, int places) {
  std::string digits;
  whole_number rest = remainder;
  for (int p = 1;; ++p) {
    rest *= 10;
    digits += static_cast<char>('0' + static_cast<int>(rest / d));
    rest %= d;
    if (p < places) continue;
    std::string rounded = digits;
    whole_number rounded_whole = whole;
    if (2 * rest >= d) {
      std::size_t at = rounded.size();
      while (at > 0 && rounded[at - 1] == '9') rounded[--at] = '0';
      if (at == 0) {
        ++rounded_whole;
      } else {
        ++rounded[at - 1];
      }
    }
    while (!rounded.empty() && rounded.back() == '0') rounded.pop_back();
    if (rounded.empty()) continue;
    return whole_text(rounded_whole) + "." + rounded;
  }
}

}  // namespace

double ml_round_check(double a, double b) {
  if (b == 0 || a == 0) return 0;
  const double result = round_quotient(a, b, mg_decimal_max + 1).value();
  return result == 0 ? a / b : result;
}

std::string number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";  // negative zero as well
  // Whole values below 2^53, the numbers of every result, need no shortest-digits search;
  // they are written with their sign straight into one buffer.
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
    return std::string(digits, end);
  }
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return sign + "Infinity";
  return sign + positional_text(shortest_digits(magnitude));
}

std::string convert_fraction(const fraction& value) {
  return decimal_text(value, mg_decimal_max + 1);
}

std::string decimal_text(const fraction& value, int places) {
  const whole_number n = value.numerator;
  const whole_number d = value.denominator;
  if (n == 0) return "0";
  if (d == 1) return whole_text(n);
  // Outside the fractions the app builds (no valid value, no positive denominator) there are
  // no places to round; the plain quotient is written.
  if (!value.is_valid() || d <= 0) return number_text(approximate_value(fraction{n, d}));
  const std::string sign = n < 0 ? "-" : "";
  const whole_number magnitude = magnitude_of(n);
  if (magnitude == d) return sign + "1";
  const whole_number remainder = magnitude % d;
  if (remainder == 0) return whole_text(n / d);  // an unreduced whole, 6/3
  const whole_number whole = magnitude / d;
  const rounded_quotient q = round_quotient(approximate_value(fraction{remainder, d}), 1, places);
  // A rounding that would make the value 0 or whole, though it is neither, would be a false
  // equality ("= 1" for 2999999999/3000000000): the places go on until a digit shows.
  if (q.units == 0 || q.value() == 1) return sign + exact_decimal(whole, remainder, d, places);
  // The places are written out in full: 3.000000001, never an exponent form.
  const std::string places_text = positional_text(short_decimal_digits(q.units, q.places));
  const std::size_t point = places_text.find('.');
  const std::string fraction_part =
      point == std::string::npos ? std::string() : places_text.substr(point);
  return sign + whole_text(whole) + fraction_part;
}

void append_fixed(std::string& out, double value, int places) {
  // Scaled to whole units below 10^15, the value rounds exactly: the product's rounding error
  // (by fma) tells on which side of a tie the exact value lies, and a true tie goes to the
  // even unit. A huge value, too many places or one that is not finite goes to snprintf.
  const double magnitude = std::fabs(value);
  const double scaled = places <= kMaxExactPowerOfTen ? magnitude * kPowersOfTen[places]
                                                      : std::numeric_limits<double>::infinity();
  if (!(scaled < kMaxShortUnits)) {
    const int length = std::snprintf(nullptr, 0, "%.*f", places, value);
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::snprintf(out.data() + start, static_cast<std::size_t>(length) + 1, "%.*f", places, value);
    out.pop_back();  // the terminating zero
    return;
  }
  const double whole = std::floor(scaled);
  const double part = scaled - whole;  // exact
  bool up = part > 0.5;
  if (part == 0.5) {  // only a product that rounded to a tie needs its rounding error
    const double error = std::fma(magnitude, kPowersOfTen[places], -scaled);
    up = error > 0 || (error == 0 && std::fmod(whole, 2) == 1);
  }
  // Written from the right: the places, the point, the whole part (at least "0"), the sign.
  char text[48];
  char* const end = text + sizeof text;
  char* start = end;
  auto units = static_cast<std::uint64_t>(up ? whole + 1 : whole);
  for (int k = 0; k < places; ++k) {
    *--start = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (places > 0) *--start = '.';
  do {
    *--start = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (std::signbit(value)) *--start = '-';
  out.append(start, static_cast<std::size_t>(end - start));
}

}  // namespace trivelda
