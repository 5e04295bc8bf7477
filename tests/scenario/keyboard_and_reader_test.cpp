// The app by keyboard and by screen reader, on the headless platform: the fields named with
// their place and text and the selected one marked, the keyboard's focus and arrow keys moving
// the selection, Escape and Back one step at a time, what is announced, the page's language,
// the reading order, and the dark look.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/app_fixture.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

using platform::headless_node;
using testing::kPhoneLandscape;
using testing::kPhonePortrait;

class KeyboardAndReader : public testing::app_fixture {
 protected:
  // The names of the fields marked as the current one.
  std::vector<std::string> current_fields() const {
    std::vector<std::string> found;
    for (const headless_node* n : device().nodes())
      if (n->behaviour.entry_field && n->behaviour.current) found.push_back(n->name);
    return found;
  }
  std::string spoken(std::string_view name) const { return node(name).behaviour.spoken_name; }
  std::string focused_name() const {
    const headless_node* n = device().node(device().focused());
    return n != nullptr ? n->name : "";
  }
  std::string last_announcement() const {
    return device().announcements().empty() ? "" : device().announcements().back();
  }
};

TEST_F(KeyboardAndReader, FieldsAreNamedByPlaceAndTextAndTheSelectedOneIsCurrent) {
  start();
  EXPECT_EQ(spoken("Coeff_0_0"), "x coefficient, equation 1: 2.8");
  EXPECT_EQ(spoken("Coeff_0_1"), "y coefficient, equation 1: empty");
  EXPECT_EQ(spoken("Coeff_0_2"), "Right-hand side, equation 1: 2_3/5");
  EXPECT_EQ(spoken("Coeff_1_1"), "y coefficient, equation 2: 1/2");
  EXPECT_EQ(spoken("Sign_1_0"), "Sign before y, equation 2");
  EXPECT_TRUE(node("Coeff_0_1").behaviour.entry_field);
  EXPECT_FALSE(node("Label_0_1").behaviour.entry_field);  // "y =" is no field
  EXPECT_EQ(current_fields(), std::vector<std::string>{"Coeff_0_0"});

  tap({"Coeff_0_1"});
  type("7");
  EXPECT_EQ(spoken("Coeff_0_1"), "y coefficient, equation 1: 7");
  EXPECT_EQ(current_fields(), std::vector<std::string>{"Coeff_0_1"});
  type("<");
  EXPECT_EQ(spoken("Coeff_0_1"), "y coefficient, equation 1: empty");
}

TEST_F(KeyboardAndReader, EveryNameFollowsTheLanguage) {
  start(kPhonePortrait, "Headless", "de");
  EXPECT_EQ(device().page_language(), "de");
  EXPECT_EQ(spoken("Coeff_0_0"), "Koeffizient von x, Gleichung 1: 2,8");
  EXPECT_EQ(spoken("Coeff_0_1"), "Koeffizient von y, Gleichung 1: leer");
  EXPECT_EQ(spoken(key("←")), "Rücktaste");
  EXPECT_EQ(spoken("btn_history"), "Verlauf");
  EXPECT_EQ(spoken("btn_Method"), "Verfahren");
  EXPECT_EQ(spoken("result_view"), "Lösung");

  // Czech from the settings screen: the page and the names change as it is chosen.
  tap({"btn_info", "btn_settings"});
  ASSERT_TRUE(device().choose("btn_language", 0));
  EXPECT_EQ(device().page_language(), "cs");
  EXPECT_EQ(spoken("btn_language"), "Jazyk");
  tap({"btncolor_2_0"});
  EXPECT_EQ(spoken("btncolor_2_0"), "Barevný motiv 3");
  tap({"btn_ok"});
  EXPECT_EQ(spoken("Coeff_0_0"), "Koeficient u x, rovnice 1: 2,8");
  EXPECT_EQ(spoken("btn_undo"), "Vrátit zpět");
}

// The decimal key and the fields show the language's decimal sign; the key types the same
// entry, and the solve reads it.
TEST_F(KeyboardAndReader, TheDecimalKeyShowsTheLanguagesSign) {
  start(kPhonePortrait, "Headless", "de");
  EXPECT_EQ(text("Coeff_0_0"), "2,8");
  tap({"Coeff_0_1"});
  type("1,5");
  EXPECT_EQ(text("Coeff_0_1"), "1,5");
  EXPECT_EQ(spoken("Coeff_0_1"), "Koeffizient von y, Gleichung 1: 1,5");
  tap({"Solve"});
  EXPECT_EQ(last_announcement(),
            "x = 31/8 = 3 7/8   (x = 3,875)\ny = - 11/2 = - 5 1/2   (y = - 5,5)");

  // English writes the point, on the key and in the field, from the same entry.
  tap({"btn_info", "btn_settings"});
  ASSERT_TRUE(device().choose("btn_language", kEnglish));
  tap({"btn_ok"});
  EXPECT_EQ(text("Coeff_0_1"), "1.5");
  EXPECT_EQ(node(key(".")).text, ".");
}

TEST_F(KeyboardAndReader, TheKeyboardsFocusSelectsAndTheArrowsMoveAlongTheGrid) {
  start(kPhoneLandscape);  // three equations: four fields a row
  struct move_case {
    std::string_view from;
    std::string_view key;
    std::string_view to;
  };
  const move_case moves[] = {
      {"Coeff_0_0", "ArrowRight", "Coeff_0_1"},
      {"Coeff_0_3", "ArrowRight", "Coeff_1_0"},  // on along the next row
      {"Coeff_1_0", "ArrowLeft", "Coeff_0_3"},
      {"Coeff_0_0", "ArrowLeft", "Coeff_0_0"},   // the first field stays
      {"Coeff_2_3", "ArrowRight", "Coeff_2_3"},  // and the last
      {"Coeff_0_2", "ArrowDown", "Coeff_1_2"},
      {"Coeff_2_2", "ArrowDown", "Coeff_2_2"},
      {"Coeff_1_1", "ArrowUp", "Coeff_0_1"},
  };
  for (const move_case& m : moves) {
    SCOPED_TRACE(std::string(m.from) + " " + std::string(m.key));
    device().focus_field(m.from);
    EXPECT_EQ(current_fields(), std::vector<std::string>{std::string(m.from)});
    device().press_key(m.from, m.key);
    EXPECT_EQ(current_fields(), std::vector<std::string>{std::string(m.to)});
    EXPECT_EQ(focused_name(), m.to);
  }
}

// Tab to a field while the result is shown selects it and leaves the result in place; the
// first key typed brings the keypad back, as a touch on the field does.
TEST_F(KeyboardAndReader, TypingIntoAFieldBringsTheKeypadBack) {
  start();
  tap({"Solve"});
  ASSERT_FALSE(shown("Solve"));
  device().focus_field("Coeff_1_1");
  EXPECT_TRUE(result_view().attached);
  EXPECT_EQ(current_fields(), std::vector<std::string>{"Coeff_1_1"});
  EXPECT_TRUE(device().press_key("Coeff_1_1", "4"));  // the keyboard's "4" presses the hidden key
  EXPECT_TRUE(shown("Solve"));
  EXPECT_FALSE(result_view().attached);
  EXPECT_EQ(text("Coeff_1_1"), "1/24");
}

// The app maps the keys of a physical keyboard to the keypad's keys: each takes effect where the
// key it presses is enabled, and only then is the key taken; a key with no command is not.
TEST_F(KeyboardAndReader, KeyboardKeysPressTheKeypadsKeysWhereTheyAreEnabled) {
  start();
  struct key_case {
    std::string_view key;
    bool taken;
    std::string_view field_text;  // Coeff_0_0 after the key
  };
  const key_case cases[] = {
      {"Escape", true, ""},                           // CE, where there is no step back to take
      {"/", false, ""},                               // nothing to divide yet
      {"1", true, "1"},           {",", true, "1."},  // either decimal sign types the point
      {".", false, "1."},         {"/", false, "1."},  {"5", true, "1.5"},    {"-", true, "-1.5"},
      {"Backspace", true, "-1."}, {"a", false, "-1."}, {"Tab", false, "-1."},
  };
  tap({"Coeff_0_0"});
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(device().press_key("Coeff_0_0", c.key), c.taken);
    EXPECT_EQ(text("Coeff_0_0"), c.field_text);
  }
  EXPECT_TRUE(device().press_key("", "Delete"));  // C, with no field focused
  EXPECT_EQ(text("Coeff_1_2"), "");
  tap({"btn_info"});  // the settings screen has no keypad
  EXPECT_FALSE(device().press_key("", "7"));
}

// Escape and Back: an open list first, then the result, then the settings screen; on the main
// screen with its keypad there is no step left.
TEST_F(KeyboardAndReader, BackTakesOneStepAtATime) {
  start();
  EXPECT_FALSE(device().back());

  tap({"Solve"});
  ASSERT_TRUE(device().open_dropdown("btn_Method"));
  EXPECT_TRUE(device().back());
  EXPECT_FALSE(node("btn_Method").open);
  EXPECT_TRUE(shown("method_list_arrow"));
  EXPECT_TRUE(result_view().attached);
  EXPECT_TRUE(device().back());
  EXPECT_FALSE(result_view().attached);
  EXPECT_TRUE(shown("Solve"));
  EXPECT_FALSE(device().back());

  tap({"btn_info", "btn_settings", "language_list_arrow"});
  EXPECT_TRUE(device().back());
  EXPECT_FALSE(node("btn_language").open);
  EXPECT_TRUE(shown("btn_ok"));
  EXPECT_TRUE(exists("btn_language"));
  EXPECT_TRUE(device().back());  // leaves as OK does: saved, on the main screen
  EXPECT_TRUE(shown("Coeff_0_0"));
  EXPECT_FALSE(exists("btn_language"));
  EXPECT_FALSE(device().back());
}

TEST_F(KeyboardAndReader, ResultsErrorsAndTheLengthErrorAreAnnounced) {
  start();
  tap({"Solve"});
  EXPECT_EQ(last_announcement(),
            "x = 37/6 = 6 1/6   (x ≈ 6.1666667)\ny = - 44/3 = - 14 2/3   (y ≈ - 14.6666667)");
  const std::size_t after_solve = device().announcements().size();
  tap({"show_hide"});  // the keypad back: nothing new to say
  EXPECT_EQ(device().announcements().size(), after_solve);
  tap({"Solve"});  // the same result again, said again
  EXPECT_EQ(device().announcements().size(), after_solve + 1);

  tap({"show_hide", "Coeff_0_0", key("CE")});
  type("1/0");
  tap({"Solve"});
  EXPECT_EQ(last_announcement(), "Incorrect coefficients!\nx coefficient, equation 1");

  tap({"show_hide", "Coeff_0_0", key("CE")});
  type("1234567");  // as long as an entry may be
  EXPECT_TRUE(shown("Solve"));
  type("8");
  EXPECT_EQ(last_announcement(), "MAXIMUM FIELD LENGTH EXCEEDED");
}

// The result view and the bottom bar under it are read after the keys they take the place of,
// wherever they were made; every other node in the order it was made.
TEST_F(KeyboardAndReader, TheResultAndTheBarUnderItComeLastInTheReadingOrder) {
  start();
  tap({"Solve"});
  device().resize(kPhoneLandscape);  // the screen is made anew around the kept result view
  for (const headless_node* n : device().nodes()) {
    SCOPED_TRACE(n->name);
    const bool bar = n->name == "email" || n->name == "copy" || n->name == "show_hide" ||
                     n->name == "btn_clearhistory";
    const int expected = n->name == "result_view" ? 1 : bar ? 2 : 0;
    EXPECT_EQ(n->behaviour.reading_order, expected);
  }
}

TEST_F(KeyboardAndReader, TheThemeAndThePageShownAreMarked) {
  start();
  tap({"btn_info"});
  EXPECT_TRUE(node("btn_about").behaviour.current);
  EXPECT_FALSE(node("btn_settings").behaviour.current);
  tap({"btn_settings", "btncolor_4_0"});
  EXPECT_TRUE(node("btn_settings").behaviour.current);
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const std::string swatch = "btncolor_" + std::to_string(theme) + "_0";
    EXPECT_EQ(node(swatch).behaviour.current, theme == 4) << swatch;
  }
}

// The system turning dark rebuilds the screen shown in the dark look; the grid, the result and
// the theme's own colour stay.
TEST_F(KeyboardAndReader, TheDarkLookFollowsTheSystem) {
  start();
  tap({"Coeff_1_1"});
  type("3");
  tap({"Solve"});
  const std::uint32_t solve_face = node("Solve").style.fill.value_or(0);
  device().change_look(true);
  const neutral_colours& dark = neutrals(look::dark);
  EXPECT_EQ(node("plate_screen").style.fill, dark.page);
  EXPECT_EQ(node("Rect_0_0").style.fill, dark.face);
  EXPECT_EQ(node(key("7")).style.fill, dark.digit_face);
  EXPECT_EQ(node("Label_0_0").style.text_color, dark.text);
  EXPECT_EQ(node("Solve").style.fill, solve_face);
  EXPECT_EQ(text("Coeff_1_1"), "1/23");
  EXPECT_TRUE(result_view().attached);
  EXPECT_GE(contrast_ratio(node("Coeff_1_1").style.text_color, dark.face), kTextContrast);

  tap({"show_hide", "btn_info"});
  EXPECT_EQ(node("settings_page").style.fill, dark.page);
  device().change_look(false);
  EXPECT_EQ(node("settings_page").style.fill, 0xffffffu);
  tap({"btn_ok"});
  EXPECT_EQ(node("plate_screen").style.fill, 0xffffffu);
}

}  // namespace
}  // namespace trivelda
