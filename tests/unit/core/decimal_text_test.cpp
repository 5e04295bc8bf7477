// Decimal texts: rounding a quotient for display, the shortest round-trip number text, and
// the decimal text of a fraction.
#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <string>

namespace trivelda {
namespace {

TEST(DecimalText, RoundsQuotientsToEightPlacesOrTheFirstNonZeroPlace) {
  struct Case {
    double a;
    double b;
    double expected;
  };
  const Case cases[] = {
      {1, 3, 0.33333333},
      {2, 3, 0.66666667},
      {-2, 3, -0.66666667},
      {1, 1000000000, 0.000000001},  // nine places, since eight give zero
      {1, 2000000000000000, 0.000000000000001},
      {1, 3000000000000000, 1.0 / 3000000000000000},  // zero even at fifteen places: unrounded
      {5, 0, 0},
      {0, 5, 0},
      {999999999, 1000000000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    EXPECT_EQ(ml_round_check(c.a, c.b), c.expected);
  }
}

TEST(DecimalText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    double value;
    std::string expected;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {12, "12"},
      {-12, "-12"},
      {999999999999999, "999999999999999"},
      {1e21, "1000000000000000000000"},
      {0.125, "0.125"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.3333333333333333"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {0.0000001, "0.0000001"},  // always positional: not "1e-7"
      {0.00000015, "0.00000015"},
      {-0.00000015, "-0.00000015"},
      {9.99e-7, "0.000000999"},
      {1e-15, "0.000000000000001"},
      {5e-324, "0." + std::string(323, '0') + "5"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(number_text(c.value), c.expected);
  }
}

TEST(DecimalText, NumberTextReadsBackAsTheSameValue) {
  std::mt19937_64 rng(1234);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 20);
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(rng) * std::pow(10.0, exponent(rng));
    const std::string text = number_text(value);
    SCOPED_TRACE(text);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value);
    EXPECT_NE(text.back(), '.');
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
      EXPECT_NE(text.back(), '0');
    }
  }
}

TEST(DecimalText, ConvertsFractionsToDecimalText) {
  struct Case {
    fraction value;
    const char* expected;
  };
  const Case cases[] = {
      {{0, 5}, "0"},
      {{12, 1}, "12"},
      {{-12, 1}, "-12"},
      {{6, 3}, "2"},  // an unreduced whole value
      {{-6, 3}, "-2"},
      {{7, 7}, "1"},
      {{-7, 7}, "-1"},
      {{5, 2}, "2.5"},
      {{-5, 2}, "-2.5"},
      {{25, 11}, "2.27272727"},
      // Eight places would round it up to a whole, a false "= 4": as many as show it is not.
      {{3999999999, 1000000000}, "3.999999999"},
      {{3000000001, 1000000000}, "3.000000001"},  // not "3.1e-9"
      {{1, 3}, "0.33333333"},
      {{2, 3}, "0.66666667"},
      {{-1, 3}, "-0.33333333"},
      {{1, 8}, "0.125"},
      {{1, 10000000}, "0.0000001"},
      {{1, 2000000}, "0.0000005"},
      {{3, 2000000}, "0.0000015"},
      {{999999999, 1000000000}, "0.999999999"},
      {{2999999999, 3000000000}, "0.9999999997"},
      {{1, 30000000}, "0.00000003"},  // a non-zero value keeps a significant digit
      {{1, 999999999999999}, "0.000000000000001"},
      {{999999999999999, 999999999999998}, "1.000000000000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(whole_text(c.value.numerator) + "/" + whole_text(c.value.denominator));
    EXPECT_EQ(convert_fraction(c.value), c.expected);
  }
}

// --- The texts as first written, by searching the shortest digits with snprintf and strtod:
// the faster texts must be the same, byte for byte. ---

std::string searched_digits(double magnitude, int& exponent) {
  char text[32];
  int length = 0;
  for (int precision = 1; precision <= 17; ++precision) {
    length = std::snprintf(text, sizeof text, "%.*e", precision - 1, magnitude);
    if (std::strtod(text, nullptr) == magnitude) break;
  }
  std::string digits;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') digits += *c;
  }
  std::from_chars(c + 2, text + length, exponent);
  if (c[1] == '-') exponent = -exponent;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string searched_positional_text(double magnitude) {
  int exponent = 0;
  const std::string digits = searched_digits(magnitude, exponent);
  const int size = static_cast<int>(digits.size());
  std::string text;
  if (exponent < 0) {
    text.append("0.").append(-exponent - 1, '0').append(digits);
  } else if (size <= exponent + 1) {
    text.append(digits).append(exponent + 1 - size, '0');
  } else {
    text.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
  }
  return text;
}

std::string searched_number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return sign + "Infinity";
  if (magnitude < 9007199254740992.0 && magnitude == std::trunc(magnitude))
    return sign + std::to_string(static_cast<long long>(magnitude));
  return sign + searched_positional_text(magnitude);
}

std::string searched_convert_fraction(const fraction& value) {
  const auto n = static_cast<double>(value.numerator);
  const auto d = static_cast<double>(value.denominator);
  if (n == 0) return "0";
  if (d == 1) return searched_number_text(n);
  if (!std::isfinite(n) || !std::isfinite(d) || !(d > 0)) return searched_number_text(n / d);
  const std::string sign = n < 0 ? "-" : "";
  const double magnitude = std::fabs(n);
  if (magnitude == d) return sign + "1";
  // Where eight places round the value to 0 or to 1, the text goes on to more places (the
  // table above); the searched text was a false equality there and is no reference.
  if (magnitude < d) {
    const double rounded = ml_round_check(magnitude, d);
    if (rounded == 1 || rounded == magnitude / d) return {};
    return sign + searched_number_text(rounded);
  }
  const double remainder = round_half_up(std::fmod(magnitude, d));
  if (remainder == 0) return searched_number_text(round_half_up(n / d));
  const double whole = round_half_up((magnitude - remainder) / d);
  const double places = ml_round_check(remainder, d);
  if (places == 1 || places == remainder / d) return {};
  const std::string places_text = searched_positional_text(places);
  const std::size_t point = places_text.find('.');
  return sign + searched_number_text(whole) +
         (point == std::string::npos ? std::string() : places_text.substr(point));
}

// A whole number from 1 to 10^digits - 1, its digit count spread evenly.
double random_whole(std::mt19937_64& rng, int max_digits) {
  const int digits = std::uniform_int_distribution<int>(1, max_digits)(rng);
  const double top = std::pow(10.0, digits);
  return std::floor(std::uniform_real_distribution<double>(1, top)(rng));
}

TEST(DecimalText, NumberTextIsTheSearchedShortestText) {
  std::mt19937_64 rng(20261224);
  std::uniform_int_distribution<int> places(0, 24);
  std::uniform_int_distribution<int> shape(0, 3);
  for (int i = 0; i < 100000; ++i) {
    double value = 0;
    switch (shape(rng)) {
      case 0: {  // any finite double, from its bits
        const std::uint64_t bits = rng();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        break;
      }
      case 1:  // a short decimal: up to seventeen digits, up to 24 places
        value = random_whole(rng, 17) / std::pow(10.0, places(rng));
        break;
      case 2:  // a rounded quotient, as the fractions' decimal texts write them
        value = ml_round_check(random_whole(rng, 15), random_whole(rng, 15));
        break;
      default:  // next to a short decimal: one step up or down
        value = std::nextafter(random_whole(rng, 15) / std::pow(10.0, places(rng)),
                               shape(rng) < 2 ? 0.0 : 1e300);
        break;
    }
    if (shape(rng) == 0) value = -value;
    ASSERT_EQ(number_text(value), searched_number_text(value)) << std::hexfloat << value;
  }
}

TEST(DecimalText, ConvertFractionIsTheSearchedText) {
  std::mt19937_64 rng(20261225);
  std::uniform_int_distribution<int> shape(0, 2);
  for (int i = 0; i < 300000; ++i) {
    fraction value;
    switch (shape(rng)) {
      case 0:  // entries and results of the app: numerator and denominator up to mg_nMax
        value = {static_cast<whole_number>(random_whole(rng, 15)),
                 static_cast<whole_number>(random_whole(rng, 15))};
        break;
      case 1:  // small fractions, as most systems have them
        value = {static_cast<whole_number>(random_whole(rng, 3)),
                 static_cast<whole_number>(random_whole(rng, 2))};
        break;
      default:  // values just below and above a whole
        value.denominator = static_cast<whole_number>(random_whole(rng, 12));
        value.numerator =
            static_cast<whole_number>(random_whole(rng, 3)) * value.denominator + (shape(rng) - 1);
        break;
    }
    if (shape(rng) == 0) value.numerator = -value.numerator;
    const std::string searched = searched_convert_fraction(value);
    if (searched.empty()) continue;
    ASSERT_EQ(convert_fraction(value), searched)
        << whole_text(value.numerator) << "/" << whole_text(value.denominator);
  }
}

// Fixed places are printf's "%.*f" to the last digit: ties of the exact binary value to
// even, values next to a tie, negative values that round to zero, huge values.
TEST(DecimalText, AppendFixedWritesWhatPrintfWrites) {
  std::mt19937_64 rng(20261224);
  std::uniform_int_distribution<int> places(0, 15);
  std::uniform_int_distribution<int> shape(0, 3);
  const auto printf_text = [](double value, int p) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", p, value);
    return std::string(text);
  };
  for (const double value : {0.0, -0.0, 0.25, 0.35, 2.5, -0.04, -0.05, 1e15, 1e300, -1e22,
                             std::numeric_limits<double>::infinity()}) {
    for (const int p : {0, 1, 2, 6}) {
      std::string text = "x";
      append_fixed(text, value, p);
      EXPECT_EQ(text, "x" + printf_text(value, p)) << value << " " << p;
    }
  }
  for (int i = 0; i < 200000; ++i) {
    const int p = places(rng);
    double value = 0;
    switch (shape(rng)) {
      case 0:  // a drawing coordinate
        value = std::uniform_real_distribution<double>(-1000, 1000)(rng);
        break;
      case 1:  // a tie or next to one: k + 1/2 units of the last place
        value = (random_whole(rng, 8) + 0.5) / std::pow(10.0, p);
        if (shape(rng) < 2) value = std::nextafter(value, shape(rng) < 2 ? 0.0 : 1e300);
        break;
      case 2:  // a short decimal, or a binary fraction: exact ties at several places
        value = shape(rng) < 2 ? random_whole(rng, 12) / std::pow(10.0, places(rng))
                               : std::ldexp(random_whole(rng, 9), -places(rng));
        break;
      default:
        value = ml_round_check(random_whole(rng, 9), random_whole(rng, 9));
        break;
    }
    if (shape(rng) == 0) value = -value;
    std::string text;
    append_fixed(text, value, p);
    ASSERT_EQ(text, printf_text(value, p)) << std::hexfloat << value << " " << p;
  }
}

}  // namespace
}  // namespace trivelda
