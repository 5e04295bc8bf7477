// The colour theme table and its look-up by key, the neutral colours of both looks, and the
// contrast rule.
#include "ui/settings/colour_themes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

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

std::string css_hex(std::uint32_t colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffff));
  return text;
}

namespace {

double channel_luminance(std::uint32_t rgb, int shift) {
  const double value = static_cast<double>((rgb >> shift) & 0xff) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relative_luminance(std::uint32_t rgb) {
  return 0.2126 * channel_luminance(rgb, 16) + 0.7152 * channel_luminance(rgb, 8) +
         0.0722 * channel_luminance(rgb, 0);
}

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xffffff;

}  // namespace

double contrast_ratio(std::uint32_t a, std::uint32_t b) {
  const double first = relative_luminance(a);
  const double second = relative_luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::uint32_t tint(std::uint32_t colour, std::uint32_t background, double share) {
  std::uint32_t mixed = 0;
  for (int shift : {16, 8, 0}) {
    const double front = static_cast<double>((colour >> shift) & 0xff);
    const double back = static_cast<double>((background >> shift) & 0xff);
    const auto value = static_cast<std::uint32_t>(std::lround(back + (front - back) * share));
    mixed |= value << shift;
  }
  return mixed;
}

std::uint32_t readable_shade(std::uint32_t colour, std::uint32_t background, double needed) {
  if (contrast_ratio(colour, background) >= needed) return colour;
  // Mixing in black (or white) a little more at each step keeps the hue; the last step is
  // black (or white) itself, which has the most contrast any colour can have there.
  const std::uint32_t extreme =
      contrast_ratio(kBlack, background) >= contrast_ratio(kWhite, background) ? kBlack : kWhite;
  constexpr int kSteps = 100;
  for (int step = 1; step < kSteps; ++step) {
    const std::uint32_t shade = tint(extreme, colour, static_cast<double>(step) / kSteps);
    if (contrast_ratio(shade, background) >= needed) return shade;
  }
  return extreme;
}

const neutral_colours& neutrals(look shown) {
  static constexpr neutral_colours kLight{
      .page = 0xffffff,
      .face = 0xffffff,
      .text = 0x313131,
      .disabled_text = 0x969696,
      .on_accent = 0xffffff,
      .digit_face = 0xfafafa,
      .digit_label = 0x333333,
      .function_face = 0xdcdcdc,
      .function_label = 0x222222,
      .disabled_key = 0xe51b16,
      .sign_face = 0xd9d9d9,
      .sign_label = 0x000000,
      .bar_face = 0xe4e4e4,
      .bar_glyph = 0x111111,
  };
  static constexpr neutral_colours kDark{
      .page = 0x1c1c1e,
      .face = 0x2c2c2e,
      .text = 0xe6e6e6,
      .disabled_text = 0x8e8e93,
      .on_accent = 0xffffff,
      .digit_face = 0x48484a,
      .digit_label = 0xf2f2f2,
      .function_face = 0x363638,
      .function_label = 0xf2f2f2,
      .disabled_key = 0xff6b61,
      .sign_face = 0x3a3a3c,
      .sign_label = 0xf2f2f2,
      .bar_face = 0x2c2c2e,
      .bar_glyph = 0xf2f2f2,
  };
  return shown == look::dark ? kDark : kLight;
}

std::uint32_t look_colour(int theme, std::string_view key, look shown) {
  const std::string_view text = theme_colour(theme, key);
  if (text.empty()) return 0;
  if (shown == look::dark) {
    const neutral_colours& dark = neutrals(look::dark);
    if (key == "screencolor") return dark.page;
    if (key == "btncolor") return dark.face;
    if (key == "textcolor2") return dark.text;
    if (key == "disabledtextcolor") return dark.disabled_text;
  }
  return colour_value(text);
}

}  // namespace trivelda
