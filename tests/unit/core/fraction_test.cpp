// Fraction arithmetic: rounding,
// cancelling_divisor/least_common_multiple_of_positives/least_common_multiple, reduction, the four
// operations with and without cancelling, the range limit at 2^4096, and seeded comparisons with
// Boost's exact rationals.
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace trivelda {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const whole_number k2p32 = 4294967296;
const whole_number k2p31 = 2147483648;
const whole_number kMax = kWholeNumberMax;  // 2^4096 - 1

whole_number power_of_two(int exponent) {
  return whole_number(1) << exponent;
}

// Compared as texts: gtest prints a whole number as its bytes, the texts show it in full.
void expect_fraction(const fraction& actual, whole_number numerator, whole_number denominator) {
  EXPECT_TRUE(actual.is_valid());
  EXPECT_EQ(whole_text(actual.numerator), whole_text(numerator));
  EXPECT_EQ(whole_text(actual.denominator), whole_text(denominator));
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

TEST(WholeNumbers, ChecksEveryOperationAgainstTheRange) {
  EXPECT_EQ(checked_product(power_of_two(2047), power_of_two(2048)), power_of_two(4095));
  EXPECT_FALSE(checked_product(power_of_two(2048), power_of_two(2048)));   // 2^4096
  EXPECT_FALSE(checked_product(-power_of_two(2048), power_of_two(2048)));  // -2^4096
  EXPECT_EQ(checked_product(-kMax, -1), kMax);
  EXPECT_EQ(checked_sum(kMax - 1, 1), kMax);
  EXPECT_FALSE(checked_sum(kMax, 1));
  EXPECT_FALSE(checked_difference(-kMax, 1));
  EXPECT_EQ(checked_difference(-kMax + 1, 1), -kMax);
  EXPECT_EQ(greatest_common_divisor(power_of_two(100) * 3, power_of_two(90) * 9),
            power_of_two(90) * 3);
  EXPECT_EQ(greatest_common_divisor(-12, 18), 6);
  EXPECT_EQ(greatest_common_divisor(0, 0), 0);
}

// Values within one 64-bit limb take a native path, longer ones Boost's: both give the same
// divisor and quotient, whatever the signs.
TEST(WholeNumbers, DivideExactlyOnEitherSideOfOneLimb) {
  const whole_number limb_max(UINT64_MAX);  // 3 · 5 · 17 · 257 · 641 · 65537 · 6700417
  const struct {
    whole_number a;
    whole_number b;
    whole_number divisor;
  } cases[] = {
      {limb_max, 3 * whole_number(6700417), 3 * whole_number(6700417)},
      {-limb_max, 255, 255},
      {limb_max, -(limb_max + 1), 1},
      {(limb_max + 1) * 3, limb_max * 5, 3},
      {-power_of_two(200) * 641, power_of_two(64) * 641 * 17, power_of_two(64) * 641},
      {0, -(limb_max + 1), limb_max + 1},
      {7, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(whole_text(c.a) + ", " + whole_text(c.b));
    const whole_number divisor = greatest_common_divisor(c.a, c.b);
    EXPECT_EQ(whole_text(divisor), whole_text(c.divisor));
    for (const whole_number& value : {c.a, c.b, -c.a}) {
      EXPECT_EQ(exact_quotient(value, divisor) * divisor, value);
      EXPECT_EQ(exact_quotient(value, -divisor) * -divisor, value);
    }
  }
}

TEST(WholeNumbers, ReadAndWriteEveryDigit) {
  // The digits go in groups of nineteen: each group but the first is written with its zeros.
  const struct {
    whole_number value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-7, "-7"},
      {whole_number(UINT64_MAX), "18446744073709551615"},
      {power_of_two(127) - 1, "170141183460469231731687303715884105727"},
      {-power_of_two(127), "-170141183460469231731687303715884105728"},
      {read_whole("10000000000000000000").value_or(0), "10000000000000000000"},
      {read_whole("9999999999999999999").value_or(0) + 1, "10000000000000000000"},
      {read_whole("100000000000000000000000000000000000005").value_or(0),
       "100000000000000000000000000000000000005"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(whole_text(c.value), c.text);
    if (c.value >= 0) {
      EXPECT_EQ(read_whole(c.text), c.value);
    }
  }
  // The limit itself, 2^4096 - 1 with its 1234 digits, reads back; one more does not.
  const std::string max_text = whole_text(kMax);
  EXPECT_EQ(max_text.size(), 1234u);
  EXPECT_EQ(max_text.substr(max_text.size() - 5), "90335");
  EXPECT_EQ(read_whole(max_text), kMax);
  EXPECT_FALSE(read_whole(whole_text(kMax + 1)));
  EXPECT_EQ(whole_text(-kMax), "-" + max_text);
  EXPECT_EQ(read_whole("000000000000000000000000000000000000000000012"), 12);
  EXPECT_FALSE(read_whole(""));
  EXPECT_FALSE(read_whole("12a"));
  EXPECT_FALSE(read_whole("-1"));
}

TEST(FractionDivisors, NodNokAndNok2) {
  struct Case {
    const char* name;
    whole_number (*operation)(const whole_number&, const whole_number&);
    whole_number a;
    whole_number b;
    whole_number expected;
  };
  const Case cases[] = {
      {"cancelling_divisor", cancelling_divisor, 12, 18, 6},
      {"cancelling_divisor", cancelling_divisor, -12, 18, 6},
      {"cancelling_divisor", cancelling_divisor, 12, -18, 6},
      {"cancelling_divisor", cancelling_divisor, 0, 0, 1},
      {"cancelling_divisor", cancelling_divisor, 0, 7, 7},
      {"cancelling_divisor", cancelling_divisor, 0, -5, 5},
      {"cancelling_divisor", cancelling_divisor, 1, 0, 1},
      {"cancelling_divisor", cancelling_divisor, 1, kMax, 1},
      {"cancelling_divisor", cancelling_divisor, 999999999999998, 999999999999996, 2},
      {"cancelling_divisor", cancelling_divisor, kMax, kMax, kMax},
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, 4, 6, 12},
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, 0, 6, 0},
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, -4, 6, 0},
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, 6, -4, 0},
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, kMax, 1, kMax},
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, 99999999999999, 10,
       999999999999990},
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, power_of_two(2049),
       power_of_two(2048) - 1, 0},  // beyond the range
      {"least_common_multiple_of_positives", least_common_multiple_of_positives, power_of_two(2047),
       power_of_two(2048) - 1, power_of_two(4095) - power_of_two(2047)},
      {"least_common_multiple", least_common_multiple, 0, 6, 6},
      {"least_common_multiple", least_common_multiple, 6, 0, 6},
      {"least_common_multiple", least_common_multiple, 4, 6, 12},
      {"least_common_multiple", least_common_multiple, 0, 0, 0},
      {"least_common_multiple", least_common_multiple, -1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + whole_text(c.a) + ", " + whole_text(c.b) + ")");
    EXPECT_EQ(whole_text(c.operation(c.a, c.b)), whole_text(c.expected));
  }
}

TEST(FractionReduce, BringsToLowestTermsInPlace) {
  struct Case {
    fraction f;
    whole_number numerator;
    whole_number denominator;
  };
  const Case cases[] = {
      {{0, 5}, 0, 1},
      {{-6, 4}, -3, 2},
      {{6, -4}, 3, -2},  // the signs stay where they are
      {{999999999999999, 333333333333333}, 3, 1},
      {{kMax, kMax}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(whole_text(c.f.numerator) + "/" + whole_text(c.f.denominator));
    fraction f = c.f;
    EXPECT_EQ(&reduce(f), &f);
    expect_fraction(f, c.numerator, c.denominator);
  }
  fraction invalid = invalid_fraction();
  reduce(invalid);
  EXPECT_FALSE(invalid.is_valid());
  EXPECT_EQ(invalid.state, fraction_state::out_of_range);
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
    return whole_text(f.numerator) + "/" + whole_text(f.denominator);
  };
  return text(a) + symbol[static_cast<int>(op)] + text(b) + (lowest ? " lowest" : " as built");
}

TEST(FractionOperations, WorkedResults) {
  struct Case {
    Op op;
    fraction a;
    fraction b;
    bool lowest;
    whole_number numerator;
    whole_number denominator;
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
      // Uncancelled, the sum stands over the least common multiple of the denominators.
      {Op::kSum, {1, 2}, {1, 2}, false, 2, 2},
      {Op::kSum, {1, 6}, {1, 4}, false, 5, 12},
      {Op::kSum, {2, 1}, {8, 10}, false, 28, 10},
      {Op::kSum, {1, 2}, {1, 2}, true, 1, 1},
      {Op::kSum, {1, 6}, {1, 4}, true, 5, 12},
      {Op::kSum, {2, 1}, {8, 10}, true, 14, 5},
      {Op::kDifference, {1, 6}, {1, 4}, true, -1, 12},
      {Op::kDifference, {1, 6}, {1, 4}, false, -1, 12},
      {Op::kDifference, {0, 1}, {3, 4}, true, -3, 4},
      {Op::kDifference, {3, 4}, {0, 1}, false, 3, 4},
      // The multiplier kb = 2^31 at full width, not wrapped to 32 bits.
      {Op::kDifference, {1, k2p32}, {1, 2}, true, -(k2p31 - 1), k2p32},
      {Op::kSum, {1, k2p32}, {1, 2}, true, k2p31 + 1, k2p32},
      // The cross sum is exact although its products pass 2^53 and cancel; in doubles it
      // would come out 0 and the sum 0/1.
      {Op::kSum, {901, 10}, {-901000000000090, 10000000000001}, true, 1, 100000000000010},
      {Op::kSum, {1, 100000000}, {1, 100000000}, true, 1, 50000000},
      // Cancelled before multiplying: the plain products would pass 2^4096.
      {Op::kProduct, {power_of_two(4094), 3}, {3, power_of_two(4094)}, true, 1, 1},
      {Op::kQuotient, {power_of_two(4094), 3}, {power_of_two(4094), 3}, true, 1, 1},
      {Op::kProduct, {power_of_two(4095), 3}, {3, power_of_two(4095)}, false, 1, 1},
      {Op::kSum, {1, power_of_two(4095)}, {1, power_of_two(4095)}, true, 1, power_of_two(4094)},
      {Op::kSum, {kMax - 1, 1}, {1, 1}, true, kMax, 1},
      {Op::kDifference, {-kMax + 1, 1}, {1, 1}, true, -kMax, 1},
      // Nine-digit entries of three equations: the largest determinants reach about 6·10^27.
      {Op::kProduct,
       {999999999999999999, 1},
       {999999999, 1},
       true,
       static_cast<whole_number>(999999999999999999) * 999999999,
       1},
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
      {Op::kProduct, {power_of_two(2048), 1}, {power_of_two(2048), 1}, true},  // 2^4096
      {Op::kProduct, {1, power_of_two(2048)}, {1, power_of_two(2048)}, true},
      {Op::kProduct, {power_of_two(2048), 1}, {power_of_two(2048), 1}, false},
      {Op::kQuotient, {power_of_two(2048), 1}, {1, power_of_two(2048)}, true},
      {Op::kSum, {kMax, 1}, {1, 1}, true},
      {Op::kSum, {kMax, 1}, {1, 1}, false},
      {Op::kDifference, {-kMax, 1}, {1, 1}, true},
      // The exact difference -1/(2^2049 (2^2049 - 1)) has no room.
      {Op::kDifference,
       {power_of_two(2049) + 1, power_of_two(2049)},
       {power_of_two(2049), power_of_two(2049) - 1},
       true},
      // A zero divisor has no quotient.
      {Op::kQuotient, {1, 2}, {0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.op, c.a, c.b, c.lowest));
    const fraction result = apply(c.op, c.a, c.b, c.lowest);
    EXPECT_FALSE(result.is_valid());
    EXPECT_EQ(result.state, fraction_state::out_of_range);
  }
}

TEST(FractionOperations, AnInvalidOperandGivesAnInvalidResultOfItsKind) {
  const fraction invalid_kinds[] = {invalid_fraction(), {0, 1, fraction_state::malformed}};
  const fraction ordinary{3, 4};
  for (Op op : {Op::kSum, Op::kDifference, Op::kProduct, Op::kQuotient}) {
    for (const fraction& invalid : invalid_kinds) {
      for (bool lowest : {true, false}) {
        SCOPED_TRACE(describe(op, invalid, ordinary, lowest));
        EXPECT_EQ(apply(op, invalid, ordinary, lowest).state, invalid.state);
        EXPECT_EQ(apply(op, ordinary, invalid, lowest).state, invalid.state);
      }
    }
  }
}

// The reference: Boost's exact rationals, which share none of the fraction code.
using exact_fraction = boost::multiprecision::cpp_rational;

exact_fraction exact(const fraction& f) {
  return exact_fraction(boost::multiprecision::cpp_int(f.numerator),
                        boost::multiprecision::cpp_int(f.denominator));
}

exact_fraction exact(Op op, const fraction& a, const fraction& b) {
  switch (op) {
    case Op::kSum:
      return exact(a) + exact(b);
    case Op::kDifference:
      return exact(a) - exact(b);
    case Op::kProduct:
      return exact(a) * exact(b);
    case Op::kQuotient:
      return exact(a) / exact(b);
  }
  return 0;
}

// f has the reference value, in lowest terms with a positive denominator.
void expect_lowest(const fraction& f, const exact_fraction& e) {
  EXPECT_TRUE(f.is_valid());
  EXPECT_EQ(whole_text(f.numerator), numerator(e).str());
  EXPECT_EQ(whole_text(f.denominator), denominator(e).str());
}

// f has the reference value, with a positive denominator, in whatever terms.
void expect_value(const fraction& f, const exact_fraction& e) {
  ASSERT_TRUE(f.is_valid());
  EXPECT_GT(f.denominator, 0);
  EXPECT_EQ(exact(f), e);
}

fraction random_fraction(std::mt19937_64& rng, std::int64_t limit) {
  std::uniform_int_distribution<std::int64_t> numerator(-limit, limit);
  std::uniform_int_distribution<std::int64_t> denominator(1, limit);
  return fraction{numerator(rng), denominator(rng)};
}

// Every operation of a and b, reduced and not, against the exact value; the reduced one in
// lowest terms.
void expect_every_operation_exact(const fraction& a, const fraction& b) {
  for (Op op : {Op::kSum, Op::kDifference, Op::kProduct, Op::kQuotient}) {
    if (op == Op::kQuotient && b.numerator == 0) continue;
    SCOPED_TRACE(describe(op, a, b, true));
    const exact_fraction expected = exact(op, a, b);
    expect_lowest(apply(op, a, b, true), expected);
    expect_value(apply(op, a, b, false), expected);
  }
}

TEST(FractionOperations, SmallOperandsAgreeWithExactArithmetic) {
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 20000; ++i) {
    const fraction a = random_fraction(rng, 1000);
    const fraction b = random_fraction(rng, 1000);
    expect_every_operation_exact(a, b);
  }
}

// Operands of up to eighteen digits: every result fits in the range, so every one is given,
// exact, and with a positive denominator.
TEST(FractionOperations, LargeOperandsGiveExactResults) {
  std::mt19937_64 rng(987654321);
  std::uniform_int_distribution<int> digits(1, 18);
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
        SCOPED_TRACE(describe(op, a, b, lowest));
        expect_value(apply(op, a, b, lowest), exact(op, a, b));
      }
    }
  }
}

// Operands of up to 2000 bits, as long sums of cancelling fractions pass through: every
// result fits in the range, and the reduced one is in lowest terms.
TEST(FractionOperations, WideOperandsGiveExactResults) {
  std::mt19937_64 rng(4096);
  std::uniform_int_distribution<int> limbs(1, 31);
  const auto random_whole = [&] {
    whole_number value = 0;
    for (int limb = limbs(rng); limb > 0; --limb) value = (value << 64) + rng();
    return value;
  };
  for (int i = 0; i < 300; ++i) {
    const fraction a{rng() % 2 == 0 ? random_whole() : -random_whole(), random_whole() + 1};
    const fraction b{rng() % 2 == 0 ? random_whole() : -random_whole(), random_whole() + 1};
    expect_every_operation_exact(a, b);
  }
}

// The form a result not brought to lowest terms is built in, worked out on Boost's integers:
// the operands with positive denominators, a sum over the least common multiple of those
// (beside an operand of 0 the other as it stands), a product of the parts. Documents write
// these forms, so they must not depend on how large the parts are: the operands lie on either
// side of 2^31, negative denominators among them.
TEST(FractionOperations, UnreducedResultsKeepTheFormTheyAreBuiltIn) {
  using big = boost::multiprecision::cpp_int;
  struct parts {
    big n;
    big d;
  };
  const auto positive = [](parts f) { return f.d < 0 ? parts{-f.n, -f.d} : f; };
  const auto built_sum = [](parts a, parts b) {
    if (a.n == 0) return b;
    if (b.n == 0) return a;
    const big common = boost::multiprecision::lcm(a.d, b.d);
    return parts{a.n * (common / a.d) + b.n * (common / b.d), common};
  };
  const auto built_product = [](parts a, parts b) { return parts{a.n * b.n, a.d * b.d}; };

  std::mt19937_64 rng(2147483648);
  std::uniform_int_distribution<std::int64_t> near_edge(-(std::int64_t{1} << 31) - 40,
                                                        (std::int64_t{1} << 31) + 40);
  std::uniform_int_distribution<std::int64_t> small(-30, 30);
  std::uniform_int_distribution<int> kind(0, 2);
  const auto part = [&](bool nonzero) {
    std::int64_t value = 0;
    do {
      value = kind(rng) == 0 ? near_edge(rng) : small(rng);
    } while (nonzero && value == 0);
    return value;
  };
  for (int i = 0; i < 20000; ++i) {
    const fraction a{part(false), part(true)};
    const fraction b{part(false), part(true)};
    const parts pa = positive({big(a.numerator), big(a.denominator)});
    const parts pb = positive({big(b.numerator), big(b.denominator)});
    for (Op op : {Op::kSum, Op::kDifference, Op::kProduct, Op::kQuotient}) {
      if (op == Op::kQuotient && b.numerator == 0) continue;
      SCOPED_TRACE(describe(op, a, b, false));
      const parts expected = op == Op::kSum          ? built_sum(pa, pb)
                             : op == Op::kDifference ? built_sum(pa, positive({-pb.n, pb.d}))
                             : op == Op::kProduct    ? built_product(pa, pb)
                                                     : built_product(pa, positive({pb.d, pb.n}));
      const fraction result = apply(op, a, b, false);
      ASSERT_TRUE(result.is_valid());
      EXPECT_EQ(whole_text(result.numerator), expected.n.str());
      EXPECT_EQ(whole_text(result.denominator), expected.d.str());
    }
  }
}

}  // namespace
}  // namespace trivelda
