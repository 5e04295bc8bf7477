// The colour theme table and its look-up by key.
#include "ui/settings/colour_themes.h"

#include <charconv>

namespace trivelda {

const std::array<colour_theme, kThemeCount>& mga_color() {
  static constexpr std::array<colour_theme, kThemeCount> themes = {{
      {"0xffffff", "0x0f1596", "0x0c106d", "0x0c106d", "0x969696", "0x313131", "0xffffff",
       "0x1921d1"},
      {"0xffffff", "0x0189cd", "0x005baf", "0x005baf", "0x969696", "0x313131", "0xffffff",
       "0x007ab7"},
      {"0xffffff", "0x7bad0f", "0x247500", "0x247500", "0x969696", "0x313131", "0xffffff",
       "0x6a960c"},
      {"0xffffff", "0xf27b03", "0xe16f00", "0xe16f00", "0x969696", "0x313131", "0xffffff",
       "0xdb6e02"},
      {"0xffffff", "0xd51320", "0x931c22", "0x931c22", "0x969696", "0x313131", "0xffffff",
       "0xb92129"},
      {"0xffffff", "0x871963", "0x54103e", "0x54103e", "0x969696", "0x313131", "0xffffff",
       "0x94436b"},
      {"0xffffff", "0x555555", "0x313131", "0x313131", "0x969696", "0x313131", "0xffffff",
       "0x777777"},
  }};
  return themes;
}

std::string_view theme_colour(int theme, std::string_view key) {
  if (theme < 0 || theme >= kThemeCount) return {};
  const colour_theme& t = mga_color()[static_cast<std::size_t>(theme)];
  if (key == "screencolor") return t.screencolor;
  if (key == "bgcolor") return t.bgcolor;
  if (key == "textcolor") return t.textcolor;
  if (key == "textcolor3") return t.textcolor3;
  if (key == "disabledtextcolor") return t.disabledtextcolor;
  if (key == "textcolor2") return t.textcolor2;
  if (key == "btncolor") return t.btncolor;
  if (key == "btnovercolor") return t.btnovercolor;
  return {};
}

std::uint32_t colour_value(std::string_view text) {
  if (!text.starts_with("0x")) return 0;
  std::uint32_t value = 0;
  const char* first = text.data() + 2;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value, 16);
  if (error != std::errc() || end != last) return 0;
  return value;
}

}  // namespace trivelda
