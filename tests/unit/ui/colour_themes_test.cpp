// The colour themes: look-up by key, the table's invariants, and safe answers outside it; the
// contrast rule over every theme and key in both looks, and the neutral colours of each look.
#include "ui/settings/colour_themes.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace trivelda {
namespace {

TEST(ColourThemes, LooksUpEveryKeyOfATheme) {
  EXPECT_EQ(theme_colour(1, "btnovercolor"), "0x007ab7");
  EXPECT_EQ(theme_colour(0, "btnovercolor"), "0x1921d1");
  EXPECT_EQ(theme_colour(6, "bgcolor"), "0x555555");
  EXPECT_EQ(theme_colour(6, "btnovercolor"), "0x777777");
  EXPECT_EQ(theme_colour(3, "textcolor"), "0xe16f00");
  EXPECT_EQ(theme_colour(4, "screencolor"), "0xffffff");
}

TEST(ColourThemes, SharedColoursAreTheSameInEveryTheme) {
  for (int theme = 0; theme < kThemeCount; ++theme) {
    SCOPED_TRACE(theme);
    EXPECT_EQ(theme_colour(theme, "screencolor"), "0xffffff");
    EXPECT_EQ(theme_colour(theme, "btncolor"), "0xffffff");
    EXPECT_EQ(theme_colour(theme, "disabledtextcolor"), "0x969696");
    EXPECT_EQ(theme_colour(theme, "textcolor2"), "0x313131");
    EXPECT_EQ(theme_colour(theme, "textcolor3"), theme_colour(theme, "textcolor"));
  }
}

TEST(ColourThemes, OutsideTheTableGivesNoColour) {
  EXPECT_EQ(theme_colour(-1, "bgcolor"), "");
  EXPECT_EQ(theme_colour(7, "bgcolor"), "");
  EXPECT_EQ(theme_colour(1, "nosuchkey"), "");
}

TEST(ColourThemes, ReadsColourTextsAsNumbers) {
  EXPECT_EQ(colour_value("0x007ab7"), 0x007ab7u);
  EXPECT_EQ(colour_value("0xffffff"), 0xffffffu);
  EXPECT_EQ(colour_value(""), 0u);
  EXPECT_EQ(colour_value("#007ab7"), 0u);
  EXPECT_EQ(colour_value("0x00zz00"), 0u);
  EXPECT_EQ(css_hex(0x007ab7), "#007ab7");  // every digit, the leading zeros too
}

constexpr std::array<std::string_view, 8> kKeys{"screencolor", "bgcolor",           "textcolor",
                                                "textcolor3",  "disabledtextcolor", "textcolor2",
                                                "btncolor",    "btnovercolor"};

TEST(Contrast, MeasuresAsTheGuidelinesDo) {
  EXPECT_DOUBLE_EQ(contrast_ratio(0x000000, 0xffffff), 21.0);
  EXPECT_DOUBLE_EQ(contrast_ratio(0x777777, 0x777777), 1.0);
  EXPECT_DOUBLE_EQ(contrast_ratio(0xffffff, 0x0189cd), contrast_ratio(0x0189cd, 0xffffff));
  // White on the green and orange themes and the default theme's colour, as measured in a
  // browser: 2.68, 2.76 and 3.85 to 1.
  EXPECT_NEAR(contrast_ratio(0xffffff, 0x7bad0f), 2.68, 0.005);
  EXPECT_NEAR(contrast_ratio(0xffffff, 0xf27b03), 2.76, 0.005);
  EXPECT_NEAR(contrast_ratio(0xffffff, 0x0189cd), 3.85, 0.005);
}

// Every colour of every theme, in both looks, against every background a text or a frame of
// it meets (the light look's white, the dark look's page and face): readable everywhere, itself
// where it was already, and no darker or lighter than it must be.
TEST(Contrast, EveryThemeColourIsReadableOnEveryBackground) {
  const std::array<std::uint32_t, 3> backgrounds{0xffffff, neutrals(look::dark).page,
                                                 neutrals(look::dark).face};
  for (double needed : {kTextContrast, kFrameContrast}) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
      for (std::string_view key : kKeys) {
        for (std::uint32_t background : backgrounds) {
          SCOPED_TRACE(testing::Message() << "theme " << theme << ", " << key << " on " << std::hex
                                          << background << " for " << needed);
          const std::uint32_t colour = colour_value(theme_colour(theme, key));
          const std::uint32_t shade = readable_shade(colour, background, needed);
          const double contrast = contrast_ratio(shade, background);
          EXPECT_GE(contrast, needed);
          if (contrast_ratio(colour, background) >= needed) {
            EXPECT_EQ(shade, colour);
          } else {
            EXPECT_LT(contrast, needed + 0.3);  // not black or white whatever the colour
          }
        }
      }
    }
  }
  // Every theme's frame colour is seen on the light look's white as it is.
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const std::uint32_t frame = colour_value(theme_colour(theme, "btnovercolor"));
    EXPECT_EQ(readable_shade(frame, 0xffffff, kFrameContrast), frame) << theme;
  }
}

TEST(Contrast, ShadesKeepTheirHue) {
  struct shade_case {
    std::uint32_t colour;
    std::uint32_t background;
    const char* note;
  };
  for (const shade_case& c : {shade_case{0x7bad0f, 0xffffff, "green under white: darker green"},
                              {0xf27b03, 0xffffff, "orange under white: darker orange"},
                              {0x0f1596, 0x1c1c1e, "dark blue on the dark page: lighter blue"}}) {
    SCOPED_TRACE(c.note);
    const std::uint32_t shade = readable_shade(c.colour, c.background);
    ASSERT_NE(shade, c.colour);
    // The order of the channels, strongest to weakest, stays: the colour's hue.
    const auto channel = [](std::uint32_t rgb, int shift) { return (rgb >> shift) & 0xff; };
    EXPECT_EQ(channel(shade, 16) >= channel(shade, 8),
              channel(c.colour, 16) >= channel(c.colour, 8));
    EXPECT_EQ(channel(shade, 8) >= channel(shade, 0), channel(c.colour, 8) >= channel(c.colour, 0));
  }
}

TEST(Looks, TheDarkLookKeepsTheAccentsAndDarkensTheRest) {
  const neutral_colours& dark = neutrals(look::dark);
  for (int theme = 0; theme < kThemeCount; ++theme) {
    SCOPED_TRACE(theme);
    for (std::string_view key : {"bgcolor", "textcolor", "textcolor3", "btnovercolor"})
      EXPECT_EQ(look_colour(theme, key, look::dark), colour_value(theme_colour(theme, key)));
    for (std::string_view key : kKeys)
      EXPECT_EQ(look_colour(theme, key, look::light), colour_value(theme_colour(theme, key)));
    EXPECT_EQ(look_colour(theme, "screencolor", look::dark), dark.page);
    EXPECT_EQ(look_colour(theme, "btncolor", look::dark), dark.face);
    EXPECT_EQ(look_colour(theme, "textcolor2", look::dark), dark.text);
  }
  EXPECT_EQ(look_colour(7, "bgcolor", look::dark), 0u);
}

// The fixed colours of each look: every label on its face readable (the disabled ones are
// exempt, as the guidelines say of controls that cannot be used).
TEST(Looks, EveryNeutralLabelIsReadableOnItsFace) {
  for (look shown : {look::light, look::dark}) {
    const neutral_colours& n = neutrals(shown);
    SCOPED_TRACE(shown == look::dark ? "dark" : "light");
    EXPECT_GE(contrast_ratio(n.text, n.face), kTextContrast);
    EXPECT_GE(contrast_ratio(n.text, n.page), kTextContrast);
    EXPECT_GE(contrast_ratio(n.digit_label, n.digit_face), kTextContrast);
    EXPECT_GE(contrast_ratio(n.function_label, n.function_face), kTextContrast);
    EXPECT_GE(contrast_ratio(n.sign_label, n.sign_face), kTextContrast);
    EXPECT_GE(contrast_ratio(n.sign_label, n.face), kTextContrast);  // the open sign list
    EXPECT_GE(contrast_ratio(n.bar_glyph, n.bar_face), kTextContrast);
  }
}

}  // namespace
}  // namespace trivelda
