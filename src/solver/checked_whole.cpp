// Exact whole-number products and sums within mg_nMax, computed in 128 bits.
#include "solver/checked_whole.h"

#include <cmath>

#include "core/fraction.h"

namespace trivelda {
namespace {

constexpr __int128 kLimit = static_cast<std::int64_t>(mg_nMax);

std::optional<std::int64_t> within_range(__int128 value) {
  if (value > kLimit || value < -kLimit) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<std::int64_t> checked_whole(double value) {
  if (!(std::fabs(value) <= mg_nMax) || std::trunc(value) != value) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> checked_product(std::initializer_list<std::int64_t> factors) {
  for (std::int64_t factor : factors) {
    if (factor == 0) return 0;
  }
  // Every factor has a magnitude of at least 1, so a partial product beyond the range stays
  // beyond it; stopping there keeps each step within 128 bits.
  __int128 product = 1;
  for (std::int64_t factor : factors) {
    product *= factor;
    if (!within_range(product)) return std::nullopt;
  }
  return static_cast<std::int64_t>(product);
}

std::optional<std::int64_t> checked_sum(std::int64_t a, std::int64_t b) {
  return within_range(static_cast<__int128>(a) + b);
}

}  // namespace trivelda
