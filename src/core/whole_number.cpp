// Range-checked arithmetic, the greatest common divisor and the decimal text of a whole number.
#include "core/whole_number.h"

#include <charconv>
#include <cstdint>
#include <numeric>
#include <vector>

namespace trivelda {
namespace {

std::optional<whole_number> within_range(whole_number value) {
  if (!in_whole_range(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<whole_number> checked_sum(const whole_number& a, const whole_number& b) {
  return within_range(a + b);
}

std::optional<whole_number> checked_difference(const whole_number& a, const whole_number& b) {
  return within_range(a - b);
}

std::optional<whole_number> checked_product(const whole_number& a, const whole_number& b) {
  return within_range(a * b);
}

whole_number greatest_common_divisor(const whole_number& a, const whole_number& b) {
  // Native 64-bit Euclid where both fit, at a fraction of the cost of the general algorithm.
  if (fits_one_limb(a) && fits_one_limb(b))
    return whole_number(std::gcd(one_limb_magnitude(a), one_limb_magnitude(b)));
  return boost::multiprecision::gcd(a, b);
}

whole_number exact_quotient(const whole_number& a, const whole_number& divisor) {
  if (divisor == 1) return a;
  if (fits_one_limb(a) && fits_one_limb(divisor)) {
    const whole_number magnitude(one_limb_magnitude(a) / one_limb_magnitude(divisor));
    return (a < 0) != (divisor < 0) ? -magnitude : magnitude;
  }
  return a / divisor;
}

std::string whole_text(const whole_number& value) {
  // Groups of nineteen digits, the most a 64-bit limb holds, from the right: each is one
  // division of the magnitude by 10^19 (none for a value below 10^19, nearly every value).
  constexpr std::uint64_t kGroup = 10'000'000'000'000'000'000u;
  constexpr int kGroupDigits = 19;
  if (fits_one_limb(value)) {  // nearly every value: its digits straight after the sign
    char digits[kGroupDigits + 2];
    digits[0] = '-';
    char* const start = digits + 1;
    const char* end = std::to_chars(start, digits + sizeof digits, one_limb_magnitude(value)).ptr;
    const char* first = value.backend().sign() ? digits : start;
    return std::string(first, end);
  }
  std::vector<std::uint64_t> lower_groups;
  whole_number rest = magnitude_of(value);
  while (rest >= kGroup) {
    whole_number quotient;
    whole_number remainder;
    boost::multiprecision::divide_qr(rest, whole_number(kGroup), quotient, remainder);
    lower_groups.push_back(static_cast<std::uint64_t>(remainder));
    rest = std::move(quotient);
  }
  char digits[kGroupDigits + 1];
  std::string text = value < 0 ? "-" : "";
  const char* end =
      std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(rest)).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
  for (auto group = lower_groups.rbegin(); group != lower_groups.rend(); ++group) {
    end = std::to_chars(digits, digits + sizeof digits, *group).ptr;
    text.append(static_cast<std::size_t>(kGroupDigits - (end - digits)), '0');
    text.append(digits, static_cast<std::size_t>(end - digits));
  }
  return text;
}

std::optional<whole_number> read_whole(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  whole_number value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (!in_whole_range(value)) return std::nullopt;
  }
  return value;
}

}  // namespace trivelda
