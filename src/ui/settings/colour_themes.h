// The seven colour themes: eight named colours each, as "0xrrggbb" texts, looked up by key;
// the neutral colours of the light and the dark look; and the one contrast rule that makes
// every text readable: a theme colour that falls short against what it meets is shaded.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/look.h"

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

// A colour as a style sheet writes it, "#rrggbb".
std::string css_hex(std::uint32_t colour);

// --- Contrast ---

// The contrast ratio of two colours, 1 to 21, as the Web Content Accessibility Guidelines
// (WCAG 2) measure it from their relative luminance.
double contrast_ratio(std::uint32_t a, std::uint32_t b);

// What a text needs against its background (WCAG 2 level AA for text of any size), and what
// the frame of a control needs against what it frames.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kFrameContrast = 3.0;

// `colour` as a text on `background`, or as a face under a text of colour `background`: the
// colour itself where the two reach `needed`, otherwise the nearest shade of it that does,
// towards black on a light background and towards white on a dark one. The one rule by which
// no theme colour is too light for white text, or too dark for a dark page.
std::uint32_t readable_shade(std::uint32_t colour, std::uint32_t background,
                             double needed = kTextContrast);

// A tint of `colour` over `background`: `share` of the colour, the rest of the background.
std::uint32_t tint(std::uint32_t colour, std::uint32_t background, double share);

// --- The light and the dark look ---

// The themes keep their own accent colours (bgcolor, textcolor, textcolor3, btnovercolor) in
// both looks (state/look.h).

// The colours that are not a theme's accent, in one look.
struct neutral_colours {
  std::uint32_t page;           // screencolor: the plates under the screens, the settings page
  std::uint32_t face;           // btncolor: fields, lists and the settings screen's buttons
  std::uint32_t text;           // textcolor2: the texts on them
  std::uint32_t disabled_text;  // disabledtextcolor
  std::uint32_t on_accent;      // a text on a face in a theme's accent colour
  std::uint32_t digit_face;     // keypad: digits and the decimal point
  std::uint32_t digit_label;
  std::uint32_t function_face;  // keypad: the clearing and editing keys
  std::uint32_t function_label;
  std::uint32_t disabled_key;  // the label of a key the entry rules refuse
  std::uint32_t sign_face;     // the sign drop-downs between the terms
  std::uint32_t sign_label;
  std::uint32_t bar_face;  // the bottom bar under the result
  std::uint32_t bar_glyph;
};

const neutral_colours& neutrals(look shown);

// The colour of `key` in theme `theme` as the look shows it: the table's colour, except that
// the dark look puts its own page, face, text and disabled colours in place of screencolor,
// btncolor, textcolor2 and disabledtextcolor. 0 for a key or theme outside the table.
std::uint32_t look_colour(int theme, std::string_view key, look shown);

}  // namespace trivelda
