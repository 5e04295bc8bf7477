// Checked 128-bit arithmetic, Euclid's algorithm and the decimal text of a whole number.
#include "core/whole_number.h"

#include <cstdint>
#include <numeric>

namespace trivelda {
namespace {

std::optional<whole_number> within_range(bool overflowed, whole_number value) {
  if (overflowed || !in_whole_range(value)) return std::nullopt;
  return value;
}

constexpr whole_number kLargestUnsigned64 = static_cast<whole_number>(UINT64_MAX);

}  // namespace

std::optional<whole_number> checked_sum(whole_number a, whole_number b) {
  whole_number sum;
  const bool overflowed = __builtin_add_overflow(a, b, &sum);
  return within_range(overflowed, sum);
}

std::optional<whole_number> checked_difference(whole_number a, whole_number b) {
  whole_number difference;
  const bool overflowed = __builtin_sub_overflow(a, b, &difference);
  return within_range(overflowed, difference);
}

std::optional<whole_number> checked_product(whole_number a, whole_number b) {
  whole_number product;
  const bool overflowed = __builtin_mul_overflow(a, b, &product);
  return within_range(overflowed, product);
}

whole_number greatest_common_divisor(whole_number a, whole_number b) {
  auto x = static_cast<unsigned __int128>(magnitude_of(a));
  auto y = static_cast<unsigned __int128>(magnitude_of(b));
  // A 128-bit remainder is a call into the runtime library; once both values fit in 64 bits,
  // as those of nearly every system do, the native 64-bit Euclid finishes the work.
  while (x > kLargestUnsigned64 || y > kLargestUnsigned64) {
    if (y == 0) return static_cast<whole_number>(x);
    const unsigned __int128 r = x % y;
    x = y;
    y = r;
  }
  return static_cast<whole_number>(
      std::gcd(static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(y)));
}

std::string whole_text(whole_number value) {
  char digits[48];
  char* const end = digits + sizeof digits;
  char* start = end;
  auto rest = static_cast<unsigned __int128>(magnitude_of(value));
  do {
    *--start = static_cast<char>('0' + static_cast<int>(rest % 10));
    rest /= 10;
  } while (rest != 0);
  if (value < 0) *--start = '-';
  return std::string(start, end);
}

std::optional<whole_number> read_whole(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  whole_number value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::optional<whole_number> shifted = checked_product(value, 10);
    if (!shifted) return std::nullopt;
    const std::optional<whole_number> next = checked_sum(*shifted, c - '0');
    if (!next) return std::nullopt;
    value = *next;
  }
  return value;
}

}  // namespace trivelda
