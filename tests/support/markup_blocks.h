// The result markup as the tests write their expected texts: FR(N, D) for a fraction block and
// WH(W) for the whole part of a mixed number, in the app's output format unless given, and
// the markup of written pieces and lines.
#pragma once

#include <string>
#include <string_view>

#include "render/piece_html.h"
#include "solution/pieces.h"

namespace trivelda::testing {

inline constexpr int kBlockFormat = 2;
inline constexpr int kEnglishLanguage = 1;

inline std::string FR(std::string_view numerator, std::string_view denominator,
                      int format = kBlockFormat) {
  return line_html({fraction_piece(text_line(numerator), text_line(denominator))}, format,
                   kEnglishLanguage);
}

inline std::string WH(std::string_view whole, int format = kBlockFormat) {
  return line_html({mixed_piece(whole, {}, {})}, format, kEnglishLanguage);
}

// The markup of pieces and lines as the result view would be handed them.
inline std::string html(const line& pieces, int format = kBlockFormat) {
  return line_html(pieces, format, kEnglishLanguage);
}

inline std::string html(const step_lines& lines) {
  return lines_html(lines, kBlockFormat, kEnglishLanguage);
}

}  // namespace trivelda::testing
