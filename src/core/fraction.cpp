// The arithmetic of fraction: greatest common divisor, least common multiples, reduction and
// the four operations, each checked against the range of the whole numbers.
#include "core/fraction.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

namespace trivelda {
namespace {

// The invalid operand that an operation passes on: the first one.
fraction first_invalid(const fraction& a, const fraction& b) {
  return a.is_valid() ? b : a;
}

// The same value with a positive denominator; denominators are never 0 in a valid fraction.
fraction with_positive_denominator(const fraction& f) {
  if (f.denominator >= 0) return f;
  return fraction{-f.numerator, -f.denominator};
}

fraction in_lowest_terms(const fraction& f) {
  fraction reduced = with_positive_denominator(f);
  reduce(reduced);
  return reduced;
}

// n/d from checked parts; invalid when either part did not fit.
fraction built(std::optional<whole_number> numerator, std::optional<whole_number> denominator) {
  if (!numerator || !denominator) return invalid_fraction();
  return fraction{*numerator, *denominator};
}

// The products n1·n2 / d1·d2 of two fractions with positive denominators, in lowest terms.
// Each numerator is first cancelled against the other's denominator, so that the products
// are those of the result and overflow only when the result itself does not fit.
fraction cancelled_product(const fraction& p, const fraction& q) {
  const whole_number g1 = cancelling_divisor(p.numerator, q.denominator);
  const whole_number g2 = cancelling_divisor(q.numerator, p.denominator);
  return built(
      checked_product(exact_quotient(p.numerator, g1), exact_quotient(q.numerator, g2)),
      checked_product(exact_quotient(p.denominator, g2), exact_quotient(q.denominator, g1)));
}

// p·q for the sign-normalised operands; `lowest` as for multiplication.
fraction product(const fraction& p, const fraction& q, bool lowest) {
  if (lowest) return cancelled_product(in_lowest_terms(p), in_lowest_terms(q));
  const fraction plain = built(checked_product(p.numerator, q.numerator),
                               checked_product(p.denominator, q.denominator));
  // A plain product too large to hold is given in lowest terms, where it may fit.
  return plain.is_valid() ? plain : cancelled_product(in_lowest_terms(p), in_lowest_terms(q));
}

// a/b + c/d in lowest terms for reduced operands with positive denominators. With
// g = gcd(b, d) the sum is (a·(d/g) + c·(b/g)) / (b/g·d); only g can share a factor with
// that numerator, so the one cancellation by gcd(numerator, g) leaves the lowest terms, and
// every product stays as small as the result allows.
fraction cancelled_sum(const fraction& p, const fraction& q) {
  const whole_number g = cancelling_divisor(p.denominator, q.denominator);
  const whole_number p_share = exact_quotient(p.denominator, g);
  const std::optional<whole_number> left =
      checked_product(p.numerator, exact_quotient(q.denominator, g));
  const std::optional<whole_number> right = checked_product(q.numerator, p_share);
  if (!left || !right) return invalid_fraction();
  const std::optional<whole_number> numerator = checked_sum(*left, *right);
  if (!numerator) return invalid_fraction();
  const whole_number common = cancelling_divisor(*numerator, g);
  return built(exact_quotient(*numerator, common),
               checked_product(p_share, exact_quotient(q.denominator, common)));
}

// a/b + c/d over the least common multiple of b and d, not reduced further.
fraction sum_over_common_multiple(const fraction& p, const fraction& q) {
  const whole_number common = least_common_multiple_of_positives(p.denominator, q.denominator);
  if (common == 0) return invalid_fraction();
  const std::optional<whole_number> left =
      checked_product(p.numerator, exact_quotient(common, p.denominator));
  const std::optional<whole_number> right =
      checked_product(q.numerator, exact_quotient(common, q.denominator));
  if (!left || !right) return invalid_fraction();
  return built(checked_sum(*left, *right), common);
}

// summa and subtraction: a + b, with b already negated for a subtraction.
fraction add(const fraction& a, const fraction& b, bool lowest) {
  fraction result;
  if (a.numerator == 0) {
    result = b;
  } else if (b.numerator == 0) {
    result = a;
  } else if (lowest) {
    return cancelled_sum(in_lowest_terms(a), in_lowest_terms(b));
  } else {
    result = sum_over_common_multiple(a, b);
  }
  if (lowest) reduce(result);
  return result;
}

// The invariant of every result, checked in debug builds: invalid, or a positive denominator
// and a numerator within the range, in lowest terms when asked for.
fraction checked(const fraction& result, bool lowest) {
  assert(!result.is_valid() ||
         (result.denominator > 0 && in_whole_range(result.numerator) &&
          (!lowest || cancelling_divisor(result.numerator, result.denominator) == 1)));
  (void)lowest;
  return result;
}

// A valid fraction whose parts are below 2^31 in magnitude, with its denominator made
// positive: products of two such parts, and sums of two such products, fit in 64 bits, so
// that the operations on the fractions of nearly every system run on native integers. The
// results are the very fractions the general path gives: a result in lowest terms is unique,
// and one that is not is built by the same steps.
struct small_fraction {
  std::int64_t numerator;
  std::int64_t denominator;  // positive
};

constexpr std::uint64_t kSmallPartLimit = std::uint64_t{1} << 31;

std::optional<small_fraction> small_of(const fraction& f) {
  if (!fits_one_limb(f.numerator) || !fits_one_limb(f.denominator)) return std::nullopt;
  const std::uint64_t n = one_limb_magnitude(f.numerator);
  const std::uint64_t d = one_limb_magnitude(f.denominator);
  if (n >= kSmallPartLimit || d >= kSmallPartLimit || d == 0) return std::nullopt;
  // A negative denominator gives its sign to the numerator.
  const bool negative = f.numerator.backend().sign() != f.denominator.backend().sign();
  return small_fraction{negative ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n),
                        static_cast<std::int64_t>(d)};
}

fraction from_small(std::int64_t numerator, std::int64_t denominator) {
  return fraction{whole_number(numerator), whole_number(denominator)};
}

small_fraction small_lowest(small_fraction f) {
  const std::int64_t g = std::gcd(f.numerator, f.denominator);  // positive: d is
  return {f.numerator / g, f.denominator / g};
}

fraction small_product(small_fraction p, small_fraction q, bool lowest) {
  if (!lowest) return from_small(p.numerator * q.numerator, p.denominator * q.denominator);
  p = small_lowest(p);
  q = small_lowest(q);
  const std::int64_t g1 = std::gcd(p.numerator, q.denominator);
  const std::int64_t g2 = std::gcd(q.numerator, p.denominator);
  return from_small((p.numerator / g1) * (q.numerator / g2),
                    (p.denominator / g2) * (q.denominator / g1));
}

fraction small_sum(small_fraction p, small_fraction q, bool lowest) {
  if (!lowest && p.numerator == 0) return from_small(q.numerator, q.denominator);
  if (!lowest && q.numerator == 0) return from_small(p.numerator, p.denominator);
  if (lowest) {
    p = small_lowest(p);
    q = small_lowest(q);
  }
  const std::int64_t g = std::gcd(p.denominator, q.denominator);
  const small_fraction sum{p.numerator * (q.denominator / g) + q.numerator * (p.denominator / g),
                           p.denominator / g * q.denominator};
  if (!lowest) return from_small(sum.numerator, sum.denominator);
  const small_fraction reduced = small_lowest(sum);
  return from_small(reduced.numerator, reduced.denominator);
}

}  // namespace

fraction invalid_fraction() {
  return fraction{0, 1, fraction_state::out_of_range};
}

double approximate_value(const fraction& f) {
  if (!f.is_valid() || f.denominator == 0) return std::nan("");
  // Below 2^1000 a magnitude converts to a finite double, and so does a quotient of two such.
  constexpr unsigned kDoubleBits = 1000;
  const unsigned bits = std::max(f.numerator == 0 ? 0u : msb(magnitude_of(f.numerator)),
                                 msb(magnitude_of(f.denominator)));
  if (bits < kDoubleBits) {
    return static_cast<double>(f.numerator) / static_cast<double>(f.denominator);
  }
  const unsigned shift = bits - kDoubleBits;
  return static_cast<double>(f.numerator >> shift) / static_cast<double>(f.denominator >> shift);
}

double round_half_up(double x) {
  // floor(x + 0.5) would be wrong where x + 0.5 rounds (0.49999999999999994 would give 1).
  const double whole = std::floor(x);
  return x - whole >= 0.5 ? whole + 1 : whole;
}

whole_number cancelling_divisor(const whole_number& a, const whole_number& b) {
  const whole_number g = greatest_common_divisor(a, b);
  return g == 0 ? 1 : g;
}

whole_number least_common_multiple_of_positives(const whole_number& a, const whole_number& b) {
  if (a <= 0 || b <= 0) return 0;
  return checked_product(exact_quotient(a, cancelling_divisor(a, b)), b).value_or(0);
}

whole_number least_common_multiple(const whole_number& a, const whole_number& b) {
  if (a < 0 || b < 0) return 0;
  if (a == 0 || b == 0) return a + b;
  return least_common_multiple_of_positives(a, b);
}

fraction& reduce(fraction& f) {
  if (!f.is_valid()) return f;
  const whole_number g = cancelling_divisor(f.numerator, f.denominator);
  if (g == 1) return f;
  f.numerator = exact_quotient(f.numerator, g);
  f.denominator = exact_quotient(f.denominator, g);
  return f;
}

fraction summa(const fraction& a, const fraction& b, bool lowest) {
  if (!a.is_valid() || !b.is_valid()) return first_invalid(a, b);
  if (const auto p = small_of(a)) {
    if (const auto q = small_of(b)) return checked(small_sum(*p, *q, lowest), lowest);
  }
  return checked(add(with_positive_denominator(a), with_positive_denominator(b), lowest), lowest);
}

fraction subtraction(const fraction& a, const fraction& b, bool lowest) {
  if (!a.is_valid() || !b.is_valid()) return first_invalid(a, b);
  if (const auto p = small_of(a)) {
    if (const auto q = small_of(b))
      return checked(small_sum(*p, {-q->numerator, q->denominator}, lowest), lowest);
  }
  const fraction negated{-b.numerator, b.denominator};
  return checked(add(with_positive_denominator(a), with_positive_denominator(negated), lowest),
                 lowest);
}

fraction multiplication(const fraction& a, const fraction& b, bool lowest) {
  if (!a.is_valid() || !b.is_valid()) return first_invalid(a, b);
  if (const auto p = small_of(a)) {
    if (const auto q = small_of(b)) return checked(small_product(*p, *q, lowest), lowest);
  }
  return checked(product(with_positive_denominator(a), with_positive_denominator(b), lowest),
                 lowest);
}

fraction division(const fraction& a, const fraction& b, bool lowest) {
  if (!a.is_valid() || !b.is_valid()) return first_invalid(a, b);
  // A zero divisor has no quotient; it gives an invalid fraction like an overflow.
  if (b.numerator == 0) return invalid_fraction();
  if (const auto p = small_of(a)) {
    if (const auto q = small_of(fraction{b.denominator, b.numerator}))
      return checked(small_product(*p, *q, lowest), lowest);
  }
  const fraction reciprocal = with_positive_denominator(fraction{b.denominator, b.numerator});
  return checked(product(with_positive_denominator(a), reciprocal, lowest), lowest);
}

std::string exact_text(const fraction& value) {
  fraction f = value;
  reduce(f);
  if (f.denominator < 0) f = {-f.numerator, -f.denominator};
  std::string text = whole_text(f.numerator);
  if (f.denominator != 1) {
    text += '/';
    text += whole_text(f.denominator);
  }
  return text;
}

}  // namespace trivelda
