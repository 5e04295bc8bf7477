// Decimal texts: the decimal of a fraction, worked out on its exact whole numbers, and the
// shortest round-trip text of a double.
#include "core/decimal_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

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

// The next decimal digit of rest/d (0 <= rest < d), rest becoming the remainder after it.
char next_digit(whole_number& rest, const whole_number& d) {
  rest *= 10;
  int digit = 0;
  while (rest >= d) {  // at most nine times
    rest -= d;
    ++digit;
  }
  return static_cast<char>('0' + digit);
}

whole_number power_of_ten(int exponent) {
  whole_number power = 1;
  for (int e = 0; e < exponent; ++e) power *= 10;
  return power;
}

// The places a proper fraction rest/d written as a decimal ends after; -1 when it never ends,
// since its lowest denominator has a prime factor other than 2 and 5.
int ending_places(const whole_number& rest, const whole_number& d) {
  whole_number lowest = d / greatest_common_divisor(rest, d);
  int twos = 0;
  int fives = 0;
  if (lowest != 0) {
    twos = static_cast<int>(boost::multiprecision::lsb(lowest));
    lowest >>= twos;
  }
  for (; lowest % 5 == 0; lowest /= 5) ++fives;
  return lowest == 1 ? std::max(twos, fives) : -1;
}

// m/d (d positive) rounded half up to exactly `places` places: the whole digits, then the
// places.
struct rounded_magnitude {
  std::string whole;
  std::string places;
  bool is_zero() const {
    return whole == "0" && places.find_first_not_of('0') == std::string::npos;
  }
};

rounded_magnitude round_magnitude(const whole_number& m, const whole_number& d, int places) {
  whole_number whole = m / d;
  whole_number rest = m % d;
  std::string digits;
  for (int p = 0; p < places; ++p) digits += next_digit(rest, d);
  if (rest != 0 && rest >= d - rest) {  // the rest is at least half a unit: up
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      ++whole;
    }
  }
  return {whole_text(whole), digits};
}

// The magnitude of `value` rounded as rounded_decimal rounds it, with the sign.
std::string signed_rounded(const fraction& value, int places) {
  const whole_number& n = value.numerator;
  const whole_number& d = value.denominator;
  const whole_number m = magnitude_of(n);
  // A value other than 0 gets the places that show its first digit: the fewest p from
  // `places` on with m/d · 10^p at least half a unit. The count of digits of d and m gives p
  // to within one, so that a tiny value needs no search place by place.
  if (m != 0 && 2 * m < d) {
    const int gap = static_cast<int>(whole_text(d).size()) - static_cast<int>(whole_text(m).size());
    int first = std::max(places, gap - 1);
    whole_number scaled = 2 * m * power_of_ten(first);
    while (scaled < d) {
      scaled *= 10;
      ++first;
    }
    places = first;
  }
  rounded_magnitude r = round_magnitude(m, d, places);
  while (!r.places.empty() && r.places.back() == '0') r.places.pop_back();
  std::string text = n < 0 && m != 0 ? "-" : "";
  text += r.whole;
  if (!r.places.empty()) text.append(".").append(r.places);
  return text;
}

// The parts of a fraction small enough for the decimal to be worked out in native integers:
// a denominator below 2^32 keeps ten times any remainder, and twice the magnitude of a
// numerator below it, inside 64 bits. Nearly every value of a system is this small.
struct small_parts {
  std::uint64_t magnitude;
  std::uint64_t denominator;
  bool negative;
};

std::optional<small_parts> small_parts_of(const fraction& value) {
  if (!fits_one_limb(value.numerator) || !fits_one_limb(value.denominator)) return std::nullopt;
  const std::uint64_t d = one_limb_magnitude(value.denominator);
  if (d > 0xffffffffu) return std::nullopt;
  return small_parts{one_limb_magnitude(value.numerator), d, value.numerator < 0};
}

// ending_places on native integers.
int small_ending_places(std::uint64_t rest, std::uint64_t d) {
  std::uint64_t lowest = d / std::gcd(rest, d);
  const int twos = std::countr_zero(lowest);
  lowest >>= twos;
  int fives = 0;
  for (; lowest % 5 == 0; lowest /= 5) ++fives;
  return lowest == 1 ? std::max(twos, fives) : -1;
}

// signed_rounded on native integers, digit for digit the same text.
std::string small_signed_rounded(const small_parts& value, int places) {
  const std::uint64_t m = value.magnitude;
  const std::uint64_t d = value.denominator;
  if (m != 0 && 2 * m < d) {
    // The fewest p with m/d · 10^p at least half a unit, and at least `places`.
    int first = 0;
    for (std::uint64_t scaled = 2 * m; scaled < d; scaled *= 10) ++first;
    places = std::max(places, first);
  }
  std::uint64_t whole = m / d;
  std::uint64_t rest = m % d;
  // The places: at most kExactDecimalPlaces, as `first` stays at ten or below for such a d.
  char digits[kExactDecimalPlaces];
  for (int p = 0; p < places; ++p) {
    rest *= 10;
    digits[p] = static_cast<char>('0' + rest / d);
    rest %= d;
  }
  if (rest != 0 && rest >= d - rest) {  // the rest is at least half a unit: up
    int i = places;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      ++whole;
    }
  }
  while (places > 0 && digits[places - 1] == '0') --places;
  char whole_digits[24];
  const char* whole_end =
      std::to_chars(whole_digits, whole_digits + sizeof whole_digits, whole).ptr;
  std::string text;
  text.reserve(static_cast<std::size_t>(whole_end - whole_digits + places + 2));
  if (value.negative && m != 0) text += '-';
  text.append(whole_digits, static_cast<std::size_t>(whole_end - whole_digits));
  if (places > 0) text.append(".").append(digits, static_cast<std::size_t>(places));
  return text;
}

}  // namespace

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

decimal_form convert_fraction(const fraction& value) {
  // Outside the fractions the app builds (no valid value, no positive denominator) there is
  // no decimal to write.
  if (!value.is_valid() || !(value.denominator > 0)) return {"NaN", false};
  if (const std::optional<small_parts> small = small_parts_of(value)) {
    const int places =
        small_ending_places(small->magnitude % small->denominator, small->denominator);
    if (places >= 0 && places <= kExactDecimalPlaces)
      return {small_signed_rounded(*small, places), true};
    return {small_signed_rounded(*small, mg_decimal_max), false};
  }
  const int places =
      ending_places(magnitude_of(value.numerator) % value.denominator, value.denominator);
  if (places >= 0 && places <= kExactDecimalPlaces) return {signed_rounded(value, places), true};
  return {signed_rounded(value, mg_decimal_max), false};
}

std::string rounded_decimal(const fraction& value, int places) {
  if (!value.is_valid() || !(value.denominator > 0)) return "NaN";
  const std::optional<small_parts> small = small_parts_of(value);
  if (small && places <= kExactDecimalPlaces) return small_signed_rounded(*small, places);
  return signed_rounded(value, places);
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
