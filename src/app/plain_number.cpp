// Strict reading of plain decimal numbers.
#include "app/plain_number.h"

#include <cstdlib>
#include <string>

namespace trivelda {

std::optional<double> read_plain_number(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string_view body = text;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) body.remove_prefix(1);
  int digits = 0;
  int points = 0;
  for (char c : body) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  const std::string copy(text);  // strtod needs the terminating zero
  return std::strtod(copy.c_str(), nullptr);
}

}  // namespace trivelda
