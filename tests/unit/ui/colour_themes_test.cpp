// The colour themes: look-up by key, the table's invariants, and safe answers outside it.
#include "ui/settings/colour_themes.h"

#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace trivelda
