// Decimal texts: the decimal of a fraction, exact or correctly rounded, the shortest round-trip
// number text, and fixed places.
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

#include "support/decimal_rounding.h"
#include "support/exact_reference.h"

namespace trivelda {
namespace {

// A whole number from 1 to 10^digits - 1, its digit count spread evenly.
// A whole double below 10^15 as a field of a fraction, exactly.
whole_number whole_of(double value) {
  return static_cast<whole_number>(value);
}

double random_whole(std::mt19937_64& rng, int max_digits) {
  const int digits = std::uniform_int_distribution<int>(1, max_digits)(rng);
  const double top = std::pow(10.0, digits);
  return std::floor(std::uniform_real_distribution<double>(1, top)(rng));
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

TEST(DecimalText, WritesADecimalThatEndsSoonExactlyAndOthersRounded) {
  struct Case {
    fraction value;
    decimal_form expected;
  };
  const Case cases[] = {
      {{0, 5}, {"0", true}},
      {{12, 1}, {"12", true}},
      {{-12, 1}, {"-12", true}},
      {{6, 3}, {"2", true}},  // an unreduced whole value
      {{-6, 3}, {"-2", true}},
      {{5, 2}, {"2.5", true}},
      {{-5, 2}, {"-2.5", true}},
      {{1, 8}, {"0.125", true}},
      {{3, 2000000}, {"0.0000015", true}},
      {{1, 200000000}, {"0.000000005", true}},  // an entry of nine places, not "0.00000001"
      {{50000002, 100000000}, {"0.50000002", true}},
      {{1, 1024}, {"0.0009765625", true}},
      {{1, 999999999999999}, {"0.000000000000001", false}},
      {{1, 1000000000000000}, {"0.000000000000001", true}},        // fifteen places, as typed
      {{1, 2048 * 1024 * 1024LL * 16}, {"0.00000000003", false}},  // 2^-35 ends later
      {{11, 7}, {"1.5714286", false}},
      {{-11, 7}, {"-1.5714286", false}},
      {{25, 11}, {"2.2727273", false}},
      {{1, 3}, {"0.3333333", false}},
      {{2, 3}, {"0.6666667", false}},
      {{3, 7}, {"0.4285714", false}},
      {{2999999999, 3000000000}, {"1", false}},  // rounded up to a whole: "≈ 1"
      {{1, 30000000}, {"0.00000003", false}},    // a value other than 0 shows a digit
      {{-1, 3000000000}, {"-0.0000000003", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(whole_text(c.value.numerator) + "/" + whole_text(c.value.denominator));
    const decimal_form written = convert_fraction(c.value);
    EXPECT_EQ(written.text, c.expected.text);
    EXPECT_EQ(written.exact, c.expected.exact);
  }
}

TEST(DecimalText, RoundsHalfAwayFromZero) {
  struct Case {
    fraction value;
    int places;
    const char* expected;
  };
  const Case cases[] = {
      {{15, 1000000000}, 8, "0.00000002"},  // a tie: up, not down to 0.00000001
      {{-15, 1000000000}, 8, "-0.00000002"},
      {{15, 1000000000}, 7, "0.00000002"},  // seven places show 0: one more
      {{25, 100}, 1, "0.3"},
      {{-25, 100}, 1, "-0.3"},
      {{35, 100}, 1, "0.4"},  // the exact tie, whatever 0.35 is as a double
      {{249999, 1000000}, 1, "0.2"},
      {{5, 2}, 0, "3"},
      {{-5, 2}, 0, "-3"},
      {{1, 3}, 0, "0.3"},               // 0 places show 0
      {{99999995, 100000000}, 7, "1"},  // carried into the whole part
      {{-19999999995, 10000000000}, 9, "-2"},
      {{999999999999999, 7}, 7, "142857142857142.7142857"},  // huge
      {{1, 999999999999999}, 7, "0.000000000000001"},        // tiny
      {{1, 2}, 7, "0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(whole_text(c.value.numerator) + "/" + whole_text(c.value.denominator) + " to " +
                 std::to_string(c.places));
    EXPECT_EQ(rounded_decimal(c.value, c.places), c.expected);
  }
}

// The written decimal as the exact rational it says, read digit by digit.
testing::rational read_decimal(const std::string& text, testing::exact_field& field) {
  testing::exact_int n = 0;
  testing::exact_int d = 1;
  bool after_point = false;
  for (const char c : text) {
    if (c == '.') {
      after_point = true;
    } else if (c != '-') {
      n = n * 10 + (c - '0');
      if (after_point) d *= 10;
    }
  }
  return field.make(text.starts_with('-') ? -n : n, d);
}

int places_of(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Whether `text` is `value` correctly rounded at `places` (or at the first place that shows a
// digit), and is in positional notation.
::testing::AssertionResult rounds_correctly(const fraction& value, const std::string& text,
                                            int places) {
  testing::exact_field field;
  const testing::rational exact = field.make(static_cast<testing::exact_int>(value.numerator),
                                             static_cast<testing::exact_int>(value.denominator));
  if (text.find_first_of("eE") != std::string::npos)
    return ::testing::AssertionFailure() << "exponent form";
  const std::string fault =
      testing::rounding_fault(exact, read_decimal(text, field), places_of(text), places);
  if (!fault.empty()) return ::testing::AssertionFailure() << fault;
  return ::testing::AssertionSuccess();
}

TEST(DecimalText, DecimalsAreTheExactValueOrItsCorrectRounding) {
  std::mt19937_64 rng(20261225);
  std::uniform_int_distribution<int> shape(0, 3);
  std::uniform_int_distribution<int> any_places(0, 12);
  for (int i = 0; i < 200000; ++i) {
    fraction value;
    switch (shape(rng)) {
      case 0:  // entries and results of the app: numerator and denominator up to mg_nMax
        value = {whole_of(random_whole(rng, 15)), whole_of(random_whole(rng, 15))};
        break;
      case 1:  // small fractions, as most systems have them
        value = {whole_of(random_whole(rng, 3)), whole_of(random_whole(rng, 2))};
        break;
      case 2:  // decimals of up to 17 places: ties at every number of places below
        value = {whole_of(random_whole(rng, 12)), whole_of(std::pow(10.0, 5 + 4 * shape(rng)))};
        break;
      default:  // values just below and above a whole
        value.denominator = whole_of(random_whole(rng, 12));
        value.numerator = whole_of(random_whole(rng, 3)) * value.denominator + (shape(rng) - 1);
        break;
    }
    if (shape(rng) == 0) value.numerator = -value.numerator;
    const decimal_form written = convert_fraction(value);
    SCOPED_TRACE(whole_text(value.numerator) + "/" + whole_text(value.denominator) + " written " +
                 written.text);
    // Exact exactly where the value times 10^15 is whole.
    const bool ends_soon = static_cast<testing::exact_int>(value.numerator) * 1000000000000000 %
                               static_cast<testing::exact_int>(value.denominator) ==
                           0;
    ASSERT_EQ(written.exact, ends_soon);
    ASSERT_TRUE(rounds_correctly(value, written.text, written.exact ? 15 : mg_decimal_max));
    if (written.exact) {  // the value itself
      testing::exact_field field;
      const testing::rational decimal = read_decimal(written.text, field);
      const testing::rational exact =
          field.make(static_cast<testing::exact_int>(value.numerator),
                     static_cast<testing::exact_int>(value.denominator));
      ASSERT_TRUE(decimal.n == exact.n && decimal.d == exact.d);
    }
    const int places = any_places(rng);
    ASSERT_TRUE(rounds_correctly(value, rounded_decimal(value, places), places)) << places;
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
      case 2:  // a quotient
        value = random_whole(rng, 15) / random_whole(rng, 15);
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
        value = random_whole(rng, 9) / random_whole(rng, 9);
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
