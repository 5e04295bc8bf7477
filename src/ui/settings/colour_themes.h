// The seven colour themes: eight named colours each, as "0xrrggbb" texts, looked up by key.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trivelda {

inline constexpr int kThemeCount = 7;
inline constexpr int kDefaultTheme = 1;

struct colour_theme {
  std::string_view screencolor;
  std::string_view bgcolor;
  std::string_view textcolor;
  std::string_view textcolor3;
  std::string_view disabledtextcolor;
  std::string_view textcolor2;
  std::string_view btncolor;
  std::string_view btnovercolor;
};

// mga_color: the themes 0 (dark blue) to 6 (grey).
const std::array<colour_theme, kThemeCount>& mga_color();

// The colour of `key` ("bgcolor", "btnovercolor", ...) in theme `theme` as its text; an
// unknown key or a theme outside 0..6 gives "" so that no caller indexes outside the table.
std::string_view theme_colour(int theme, std::string_view key);

// A colour text "0xrrggbb" as the number 0xrrggbb (0 for a text that is not one).
std::uint32_t colour_value(std::string_view text);

}  // namespace trivelda
