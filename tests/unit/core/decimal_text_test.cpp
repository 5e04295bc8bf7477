// Decimal texts: rounding a quotient for display, the shortest round-trip number text, and
// the decimal text of a fraction.
#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
    const char* expected;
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
      {0.0000001, "1e-7"},
      {0.00000015, "1.5e-7"},
      {-0.00000015, "-1.5e-7"},
      {9.99e-7, "9.99e-7"},
      {1e-15, "1e-15"},
      {5e-324, "5e-324"},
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
      {{3999999999, 1000000000}, "4"},  // the places round up to a whole: not "3.1" or "3"
      {{3000000001, 1000000000}, "3.000000001"},  // not "3.1e-9"
      {{1, 3}, "0.33333333"},
      {{2, 3}, "0.66666667"},
      {{-1, 3}, "-0.33333333"},
      {{1, 8}, "0.125"},
      {{1, 10000000}, "1e-7"},
      {{1, 2000000}, "5e-7"},
      {{3, 2000000}, "0.0000015"},
      {{999999999, 1000000000}, "1"},
      {{1, 999999999999999}, "1e-15"},
      {{999999999999999, 999999999999998}, "1.000000000000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value.numerator) + "/" + std::to_string(c.value.denominator));
    EXPECT_EQ(convert_fraction(c.value), c.expected);
  }
}

}  // namespace
}  // namespace trivelda
