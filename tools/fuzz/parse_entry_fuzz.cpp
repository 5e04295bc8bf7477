// libFuzzer target: any bytes as a grid entry, read both as a coefficient and as a
// right-hand side, must give a value in range or one of the two failure results.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/entry_parsing.h"

namespace {

void check(const trivelda::fraction& f) {
  if (f.is_valid()) {
    if (!trivelda::in_whole_range(f.numerator) || f.denominator == 0) std::abort();
  } else if (!trivelda::is_out_of_range(f) && !trivelda::is_malformed(f)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(trivelda::parse_entry(text, true));
  check(trivelda::parse_entry(text, false));
  const trivelda::fraction decimal = trivelda::convert_decimal(text);
  if (decimal.is_valid() && decimal.denominator <= 0) std::abort();
  return 0;
}
