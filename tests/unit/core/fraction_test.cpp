// Fraction arithmetic: rounding, NOD/NOK/NOK2, reduction, the four operations with and without
// cancelling, the range limit, and a seeded comparison with exact 128-bit arithmetic.
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace trivelda {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double k2p32 = 4294967296.0;
constexpr double k2p31 = 2147483648.0;

void expect_fraction(const fraction& actual, double numerator, double denominator) {
  EXPECT_EQ(actual.numerator, numerator);
  EXPECT_EQ(actual.denominator, denominator);
}

TEST(FractionRounding, RoundsHalvesUpwardsExactlyForEveryDouble) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {2.5, 3},
      {-2.5, -2},
      {-1.5, -1},
      {2.4, 2},
      {-2.6, -3},
      {0.49999999999999994, 0},  // floor(x + 0.5) gives 1
      {1.4999999999999998, 1},
      {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1; floor(x + 0.5) gives 2^52 + 2
      {-4503599627370497.0, -4503599627370497.0},
      {999999999999999.5, 1000000000000000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(round_half_up(c.x), c.expected);
  }
  EXPECT_TRUE(std::isnan(round_half_up(kNaN)));
}

TEST(FractionDivisors, NodNokAndNok2) {
  struct Case {
    const char* name;
    double (*operation)(double, double);
    double a;
    double b;
    double expected;
  };
  const Case cases[] = {
      {"NOD", NOD, 12, 18, 6},
      {"NOD", NOD, -12, 18, 6},
      {"NOD", NOD, 12, -18, 6},
      {"NOD", NOD, 0, 0, 1},
      {"NOD", NOD, 0, 7, 7},
      {"NOD", NOD, 0, -5, 5},
      {"NOD", NOD, 1, 0, 1},
      {"NOD", NOD, 1, 999999999999999, 1},
      {"NOD", NOD, 1.5, 3, 1},
      {"NOD", NOD, 999999999999998, 999999999999996, 2},
      {"NOD", NOD, kNaN, 4, 0},
      {"NOD", NOD, 4, kNaN, 0},
      {"NOD", NOD, kInf, 4, 0},  // Euclid on an infinity would never end
      {"NOK", NOK, 4, 6, 12},
      {"NOK", NOK, 0, 6, 0},
      {"NOK", NOK, -4, 6, 0},
      {"NOK", NOK, 6, -4, 0},
      {"NOK", NOK, kNaN, 6, 0},
      {"NOK", NOK, 999999999999999, 1, 999999999999999},
      {"NOK", NOK, 99999999999999, 10, 999999999999990},
      {"NOK2", NOK2, 0, 6, 6},
      {"NOK2", NOK2, 6, 0, 6},
      {"NOK2", NOK2, 4, 6, 12},
      {"NOK2", NOK2, 0, 0, 0},
      {"NOK2", NOK2, -1, 3, 0},
      {"NOK2", NOK2, kNaN, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) +
                 ")");
    EXPECT_EQ(c.operation(c.a, c.b), c.expected);
  }
}

TEST(FractionReduce, BringsToLowestTermsInPlace) {
  struct Case {
    fraction f;
    double numerator;
    double denominator;
  };
  const Case cases[] = {
      {{0, 5}, 0, 1},
      {{-6, 4}, -3, 2},
      {{0, 0}, 0, 0},
      {{6, -4}, 3, -2},  // the signs stay where they are
      {{999999999999999, 333333333333333}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f.numerator) + "/" + std::to_string(c.f.denominator));
    fraction f = c.f;
    EXPECT_EQ(&reduce(f), &f);
    expect_fraction(f, c.numerator, c.denominator);
  }
  fraction invalid = invalid_fraction();
  reduce(invalid);
  EXPECT_FALSE(invalid.is_valid());
  EXPECT_TRUE(std::isnan(invalid.denominator));
}

enum class Op { kSum, kDifference, kProduct, kQuotient };

fraction apply(Op op, const fraction& a, const fraction& b, bool lowest) {
  switch (op) {
    case Op::kSum:
      return summa(a, b, lowest);
    case Op::kDifference:
      return subtraction(a, b, lowest);
    case Op::kProduct:
      return multiplication(a, b, lowest);
    case Op::kQuotient:
      return division(a, b, lowest);
  }
  return invalid_fraction();
}

std::string describe(Op op, const fraction& a, const fraction& b, bool lowest) {
  const char* symbol[] = {" + ", " - ", " * ", " / "};
  auto text = [](const fraction& f) {
    return std::to_string(static_cast<long long>(f.numerator)) + "/" +
           std::to_string(static_cast<long long>(f.denominator));
  };
  return text(a) + symbol[static_cast<int>(op)] + text(b) + (lowest ? " lowest" : " as built");
}

TEST(FractionOperations, WorkedResults) {
  struct Case {
    Op op;
    fraction a;
    fraction b;
    bool lowest;
    double numerator;
    double denominator;
  };
  const Case cases[] = {
      {Op::kProduct, {2, 3}, {9, 4}, true, 3, 2},
      {Op::kProduct, {2, 3}, {9, 4}, false, 18, 12},
      {Op::kProduct, {-2, 3}, {9, 4}, true, -3, 2},
      {Op::kProduct, {0, 3}, {9, 4}, true, 0, 1},
      {Op::kProduct, {999999999999999, 1}, {1, 1}, true, 999999999999999, 1},
      {Op::kQuotient, {2, 3}, {-4, 9}, true, -3, 2},  // the sign moves to the numerator
      {Op::kQuotient, {2, 3}, {-4, 9}, false, -18, 12},
      {Op::kQuotient, {0, 3}, {5, 1}, true, 0, 1},
      {Op::kSum, {0, 1}, {3, 4}, true, 3, 4},
      {Op::kSum, {0, 1}, {3, 4}, false, 3, 4},
      {Op::kSum, {3, 4}, {0, 5}, true, 3, 4},
      {Op::kSum, {1, 6}, {-1, 6}, true, 0, 1},
      // Staged cancelling: without it the sum keeps the form G * S / (da * db).
      {Op::kSum, {1, 2}, {1, 2}, false, 4, 4},
      {Op::kSum, {1, 6}, {1, 4}, false, 10, 24},
      {Op::kSum, {2, 1}, {8, 10}, false, 28, 10},
      {Op::kSum, {1, 2}, {1, 2}, true, 1, 1},
      {Op::kSum, {1, 6}, {1, 4}, true, 5, 12},
      {Op::kSum, {2, 1}, {8, 10}, true, 14, 5},
      {Op::kDifference, {1, 6}, {1, 4}, true, -1, 12},
      {Op::kDifference, {1, 6}, {1, 4}, false, -2, 24},
      {Op::kDifference, {0, 1}, {3, 4}, true, -3, 4},
      {Op::kDifference, {3, 4}, {0, 1}, false, 3, 4},
      // The multiplier kb = 2^31 at full width, not wrapped to 32 bits.
      {Op::kDifference, {1, k2p32}, {1, 2}, true, -(k2p31 - 1), k2p32},
      {Op::kSum, {1, k2p32}, {1, 2}, true, k2p31 + 1, k2p32},
      // The cross sum is exact although its products pass 2^53 and cancel; in doubles it
      // would come out 0 and the sum 0/1.
      {Op::kSum, {901, 10}, {-901000000000090, 10000000000001}, true, 1, 100000000000010},
      {Op::kSum, {1, 100000000}, {1, 100000000}, true, 1, 50000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.op, c.a, c.b, c.lowest));
    const fraction result = apply(c.op, c.a, c.b, c.lowest);
    expect_fraction(result, c.numerator, c.denominator);
  }
}

TEST(FractionOperations, BeyondTheRangeLimitIsInvalid) {
  struct Case {
    Op op;
    fraction a;
    fraction b;
    bool lowest;
  };
  const Case cases[] = {
      {Op::kProduct, {100000000, 1}, {100000000, 1}, true},  // 10^16
      {Op::kProduct, {1, 100000000}, {1, 100000000}, true},
      {Op::kQuotient, {100000000, 1}, {1, 100000000}, true},
      // The cross sum S = 1999999999999998, although the sum would reduce to 999999999999999/1.
      {Op::kSum, {999999999999999, 2}, {999999999999999, 2}, true},
      {Op::kDifference, {999999999999999, 2}, {-999999999999999, 2}, true},
      // Uncancelled, the final product's denominator is 10^16.
      {Op::kSum, {1, 100000000}, {1, 100000000}, false},
      // The exact difference -1/(10^14 (10^14 - 1)) has no room; rounded doubles would give 0/1.
      {Op::kDifference,
       {100000000000001, 100000000000000},
       {100000000000000, 99999999999999},
       true},
      // A zero divisor has no quotient.
      {Op::kQuotient, {1, 2}, {0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.op, c.a, c.b, c.lowest));
    const fraction result = apply(c.op, c.a, c.b, c.lowest);
    EXPECT_TRUE(std::isnan(result.numerator));
    EXPECT_TRUE(std::isnan(result.denominator));
  }
}

TEST(FractionOperations, AnInvalidOperandGivesAnInvalidResult) {
  const fraction invalid_kinds[] = {invalid_fraction(), {kNaN, 0}};
  const fraction ordinary{3, 4};
  for (Op op : {Op::kSum, Op::kDifference, Op::kProduct, Op::kQuotient}) {
    for (const fraction& invalid : invalid_kinds) {
      for (bool lowest : {true, false}) {
        SCOPED_TRACE(describe(op, invalid, ordinary, lowest));
        EXPECT_FALSE(apply(op, invalid, ordinary, lowest).is_valid());
        EXPECT_FALSE(apply(op, ordinary, invalid, lowest).is_valid());
      }
    }
  }
}

// Exact reference arithmetic on reduced 128-bit fractions.
struct exact_fraction {
  __int128 numerator;
  __int128 denominator;
};

__int128 gcd128(__int128 a, __int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const __int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

exact_fraction exact(Op op, const fraction& a, const fraction& b) {
  const __int128 an = static_cast<std::int64_t>(a.numerator);
  const __int128 ad = static_cast<std::int64_t>(a.denominator);
  const __int128 bn = static_cast<std::int64_t>(b.numerator);
  const __int128 bd = static_cast<std::int64_t>(b.denominator);
  exact_fraction r{};
  switch (op) {
    case Op::kSum:
      r = {an * bd + bn * ad, ad * bd};
      break;
    case Op::kDifference:
      r = {an * bd - bn * ad, ad * bd};
      break;
    case Op::kProduct:
      r = {an * bn, ad * bd};
      break;
    case Op::kQuotient:
      r = {an * bd, ad * bn};
      break;
  }
  if (r.denominator < 0) r = {-r.numerator, -r.denominator};
  const __int128 g = gcd128(r.numerator, r.denominator);
  return {r.numerator / g, r.denominator / g};
}

bool same_value(const fraction& f, const exact_fraction& e) {
  return static_cast<__int128>(static_cast<std::int64_t>(f.numerator)) * e.denominator ==
         e.numerator * static_cast<__int128>(static_cast<std::int64_t>(f.denominator));
}

fraction random_fraction(std::mt19937_64& rng, std::int64_t limit) {
  std::uniform_int_distribution<std::int64_t> numerator(-limit, limit);
  std::uniform_int_distribution<std::int64_t> denominator(1, limit);
  return fraction{static_cast<double>(numerator(rng)), static_cast<double>(denominator(rng))};
}

TEST(FractionOperations, SmallOperandsAgreeWithExactArithmetic) {
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 20000; ++i) {
    const fraction a = random_fraction(rng, 1000);
    const fraction b = random_fraction(rng, 1000);
    for (Op op : {Op::kSum, Op::kDifference, Op::kProduct, Op::kQuotient}) {
      if (op == Op::kQuotient && b.numerator == 0) continue;
      SCOPED_TRACE(describe(op, a, b, true));
      const exact_fraction expected = exact(op, a, b);
      const fraction reduced = apply(op, a, b, true);
      EXPECT_EQ(reduced.numerator, static_cast<double>(expected.numerator));
      EXPECT_EQ(reduced.denominator, static_cast<double>(expected.denominator));
      const fraction as_built = apply(op, a, b, false);
      ASSERT_TRUE(as_built.is_valid());
      EXPECT_GT(as_built.denominator, 0);
      EXPECT_TRUE(same_value(as_built, expected));
    }
  }
}

// Near the range limit many results are refused, but a result that is given is exact.
TEST(FractionOperations, LargeOperandsGiveExactResultsOrNone) {
  std::mt19937_64 rng(987654321);
  std::uniform_int_distribution<int> digits(1, 15);
  int given = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto limit = [&] {
      std::int64_t value = 1;
      for (int d = digits(rng); d > 1; --d) value *= 10;
      return value * 10 - 1;
    };
    const fraction a = random_fraction(rng, limit());
    const fraction b = random_fraction(rng, limit());
    for (Op op : {Op::kSum, Op::kDifference, Op::kProduct, Op::kQuotient}) {
      if (op == Op::kQuotient && b.numerator == 0) continue;
      for (bool lowest : {true, false}) {
        const fraction result = apply(op, a, b, lowest);
        if (!result.is_valid()) continue;
        ++given;
        SCOPED_TRACE(describe(op, a, b, lowest));
        ASSERT_LE(std::fabs(result.numerator), mg_nMax);
        ASSERT_LE(result.denominator, mg_nMax);
        ASSERT_GT(result.denominator, 0);
        EXPECT_TRUE(same_value(result, exact(op, a, b)));
      }
    }
  }
  EXPECT_GT(given, 10000);  // the comparison must not run empty
}

}  // namespace
}  // namespace trivelda
