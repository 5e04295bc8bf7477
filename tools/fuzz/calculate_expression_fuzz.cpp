// libFuzzer target: any bytes as the expression engine's input, in equation or expression mode
// (the first byte's lowest bit; the next bit picks the variable); every value left in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "render/piece_html.h"
#include "solver/expression_engine.h"

namespace {

void check(const trivelda::fraction& value) {
  if (!value.is_valid()) return;
  if (!trivelda::in_whole_range(value.numerator) || !(value.denominator > 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool expression_only = (data[0] & 1) != 0;
  trivelda::expression_engine engine;
  engine.mg_text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  engine.m_variable = (data[0] & 2) != 0 ? "y" : "x";
  engine.m_show_variable = expression_only;
  engine.m_result_new = engine.mg_text;
  engine.m_equation1 = trivelda::text_line(engine.mg_text);
  trivelda::step_lines result;
  engine.calculate_expression(expression_only, result);
  check(engine.x1);
  check(engine.x2);
  // An error that ends the work is written into the result.
  if (!engine.m_error.empty() &&
      trivelda::lines_html(result, 2, 1).find(engine.m_error) == std::string::npos) {
    std::abort();
  }
  return 0;
}
