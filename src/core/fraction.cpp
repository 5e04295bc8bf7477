// The arithmetic of fraction: greatest common divisor, least common multiples, reduction and
// the four operations, each keeping every field within mg_nMax or giving an invalid fraction.
#include "core/fraction.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numeric>

namespace trivelda {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Whole values above 2^53 are no longer exact in a double; no operand field ever comes near.
constexpr double kExactLimit = 9007199254740992.0;

// True when a value may stand in a field of a fraction (at most mg_nMax); false for NaN.
bool in_range(double value) {
  return std::fabs(value) <= mg_nMax;
}

// x * kx + y * ky, computed exactly. The products may reach 10^30 and cancel each other, and
// in doubles they would be rounded before cancelling (10^28 - 1 - 10^28 would give 0, not -1).
// NaN when the sum lies beyond mg_nMax or a factor beyond the exact whole numbers (2^53).
double exact_cross_sum(double x, double kx, double y, double ky) {
  for (double factor : {x, kx, y, ky}) {
    if (!(std::fabs(factor) <= kExactLimit)) return kNaN;
  }
  const __int128 sum =
      static_cast<__int128>(static_cast<long long>(x)) * static_cast<long long>(kx) +
      static_cast<__int128>(static_cast<long long>(y)) * static_cast<long long>(ky);
  const __int128 limit = static_cast<long long>(mg_nMax);
  if (sum > limit || sum < -limit) return kNaN;
  return static_cast<double>(static_cast<long long>(sum));
}

// The remainder of x by y with the sign of x, rounded (the Euclid step of NOD).
double rounded_remainder(double x, double y) {
  return round_half_up(std::fmod(x, y));
}

// summa and subtraction: a + sign * b.
fraction add_signed(const fraction& a, const fraction& b, double sign, bool lowest) {
  if (!a.is_valid() || !b.is_valid()) return invalid_fraction();
  fraction result;
  if (a.numerator != 0 && b.numerator != 0) {
    const double common = NOK(a.denominator, b.denominator);
    if (!(common > 0)) return invalid_fraction();  // a denominator was not positive
    const double shared = NOD(a.denominator, b.denominator);
    // ka = b.denominator / shared and kb likewise stay exact even where common is above 2^53
    // and rounded: the error stays below a quarter.
    const double ka = round_half_up(common / a.denominator);
    const double kb = round_half_up(common / b.denominator);
    const double cross = exact_cross_sum(a.numerator, ka, sign * b.numerator, kb);
    if (std::isnan(cross)) return invalid_fraction();
    // cross / common equals shared * cross / (a.denominator * b.denominator). Building it as
    // (shared / a.denominator) * (cross / b.denominator), each part cancelled first, keeps
    // every product small.
    fraction first{cross, a.denominator};
    if (lowest) reduce(first);
    const double cancelled_cross = first.numerator;
    first.numerator = shared;
    if (lowest) reduce(first);
    fraction second{cancelled_cross, b.denominator};
    if (lowest) reduce(second);
    result = multiplication(first, second, false);
  } else if (a.numerator == 0) {
    result = fraction{sign * b.numerator, b.denominator};
  } else {
    result = a;
  }
  if (lowest) reduce(result);
  return result;
}

// multiplication and division: (p.numerator * q.numerator) / (p.denominator * q.denominator)
// for the cross pairs p and q, each cancelled first when `lowest`.
fraction multiply_pairs(fraction p, fraction q, bool lowest) {
  if (lowest) {
    reduce(p);
    reduce(q);
  }
  double numerator = round_half_up(p.numerator * q.numerator);
  const double denominator = round_half_up(p.denominator * q.denominator);
  if (!in_range(numerator) || !in_range(denominator)) return invalid_fraction();
  if (denominator < 0) numerator = -numerator;  // the sign belongs to the numerator
  fraction result{numerator, std::fabs(denominator)};
  if (lowest) reduce(result);
  if (result.denominator == 0) result.denominator = 1;
  return result;
}

}  // namespace

fraction invalid_fraction() {
  return fraction{kNaN, kNaN};
}

double round_half_up(double x) {
  // floor(x + 0.5) would be wrong where x + 0.5 rounds (0.49999999999999994 would give 1).
  const double whole = std::floor(x);
  return x - whole >= 0.5 ? whole + 1 : whole;
}

double NOD(double a, double b) {
  // NaN, and infinity too: its remainders are NaN, so Euclid would never end.
  if (!std::isfinite(a) || !std::isfinite(b)) return 0;
  if (a == 0 && b == 0) return 1;
  if (a == 0 || b == 0) return round_half_up(std::fabs(a + b));
  if (a == 1 || b == 1) return 1;
  // Whole values below 2^53, those of every result, by Euclid on integers: the same steps
  // as on doubles, whose remainders of whole values are exact, without a call to fmod.
  constexpr double kExactWholes = 9007199254740992.0;  // 2^53
  if (std::fabs(a) < kExactWholes && std::fabs(b) < kExactWholes && a == std::trunc(a) &&
      b == std::trunc(b)) {
    return static_cast<double>(
        std::gcd(static_cast<std::int64_t>(std::fabs(a)), static_cast<std::int64_t>(std::fabs(b))));
  }
  double x = a;
  double y = b;
  double r = rounded_remainder(x, y);
  while (r != 0) {
    x = y;
    y = r;
    r = rounded_remainder(x, y);
  }
  return std::fabs(y);
}

double NOK(double a, double b) {
  const double g = NOD(a, b);
  if (g == 0 || !(a > 0) || !(b > 0)) return 0;
  // a / g is whole, so only the last product is rounded.
  return round_half_up(a / g * b);
}

double NOK2(double a, double b) {
  const double g = NOD(a, b);
  if (g == 0 || !(a >= 0) || !(b >= 0)) return 0;
  if (a == 0 || b == 0) return round_half_up(std::fabs(a + b));
  return round_half_up(a / g * b);
}

fraction& reduce(fraction& f) {
  const double g = NOD(std::fabs(f.numerator), std::fabs(f.denominator));
  if (g != 0) {
    f.numerator = round_half_up(f.numerator / g);
    f.denominator = round_half_up(f.denominator / g);
  }
  return f;
}

// The invariant of every result, checked in debug builds: invalid, or whole fields that a
// double holds exactly (a decimal entry may reach a denominator of 10^15, just past mg_nMax)
// with a denominator other than 0, in lowest terms when asked for.
fraction checked(const fraction& result, bool lowest) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  assert(!result.is_valid() ||
         (result.numerator == std::trunc(result.numerator) &&
          result.denominator == std::trunc(result.denominator) && result.denominator != 0 &&
          std::fabs(result.numerator) <= kExact && std::fabs(result.denominator) <= kExact &&
          (!lowest || NOD(std::fabs(result.numerator), std::fabs(result.denominator)) == 1)));
  (void)lowest;
  (void)kExact;
  return result;
}

fraction summa(const fraction& a, const fraction& b, bool lowest) {
  return checked(add_signed(a, b, 1, lowest), lowest);
}

fraction subtraction(const fraction& a, const fraction& b, bool lowest) {
  return checked(add_signed(a, b, -1, lowest), lowest);
}

fraction multiplication(const fraction& a, const fraction& b, bool lowest) {
  if (!a.is_valid() || !b.is_valid()) return invalid_fraction();
  return checked(multiply_pairs(fraction{a.numerator, b.denominator},
                                fraction{b.numerator, a.denominator}, lowest),
                 lowest);
}

fraction division(const fraction& a, const fraction& b, bool lowest) {
  // A zero divisor has no quotient; it gives an invalid fraction like an overflow.
  if (!a.is_valid() || !b.is_valid() || b.numerator == 0) return invalid_fraction();
  return checked(multiply_pairs(fraction{a.numerator, b.numerator},
                                fraction{b.denominator, a.denominator}, lowest),
                 lowest);
}

}  // namespace trivelda
