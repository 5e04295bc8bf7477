// The result document: its head with the style sheet, the body opening and closing, the
// cleaning of a result text before it is shown, and the block markers the solvers use.
#pragma once

#include <string>
#include <string_view>

namespace trivelda {

inline constexpr std::string_view ml_font1 = "<div class=\"font1\">";
inline constexpr std::string_view ml_font1e = "</div>";
inline constexpr std::string_view ml_font2 = "<div class=\"font2\">";
inline constexpr std::string_view ml_font2e = "</div>";

struct document_frame {
  std::string header;   // "<!DOCTYPE HTML><head><style ...>" through "</style></head>"
  std::string opening;  // the body element and the outer block
  std::string closing;  // the outer block's and the body's ends
};

// The theme colour text "0xrrggbb" as a style sheet writes it, "#rrggbb".
std::string css_colour(std::string_view theme_colour);

// The head, body opening and closing for an output format (0..2), an orientation
// (0 portrait, 1 landscape).
document_frame build_document_frame(int format, int orientation);

// A result text as it is shown: trimmed line by line, breaks normalised, and comparison
// signs between blanks escaped so they show as signs.
std::string clean_result_text(std::string_view text);

}  // namespace trivelda
