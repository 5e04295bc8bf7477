// The settings and About screen played through taps on the headless platform: its pages,
// the language list, the colour swatches, the links and the saving of the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "build_settings.h"
#include "i18n/message_table.h"
#include "render/piece_html.h"
#include "support/app_fixture.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

using testing::kPhoneLandscape;
using testing::kPhonePortrait;

class SettingsScreen : public testing::app_fixture {
 protected:
  // Each call starts the app anew and lands on the About page, so a test of the settings page has
  // to tap btn_settings itself.
  void open_settings(platform::size screen = kPhonePortrait, std::string language = "en") {
    start(screen, "Headless", std::move(language));
    tap({"btn_info"});
  }
  // Reads the file afresh at each call, so the tests can tell what has been written so far from
  // what the app only holds in memory. A missing file gives an empty string.
  std::string saved() const {
    std::ifstream in(storage.path() / "systems_dat.txt");
    std::string content;
    std::getline(in, content);
    return content;
  }
  std::string last_url() const {
    // Calling back() on an empty list is undefined, so no opened address reads as an empty string.
    return device().opened_urls().empty() ? "" : device().opened_urls().back().url;
  }
};

// The Settings button opens the Settings page, whichever page was shown at the last visit.
TEST_F(SettingsScreen, OpensOnTheSettingsPageAndTheTabsTurnIt) {
  open_settings();
  EXPECT_TRUE(shown("btn_language"));
  EXPECT_TRUE(shown("btncolor_0_0"));
  EXPECT_FALSE(shown("btn_terms"));
  EXPECT_TRUE(shown("settings_page_panel"));
  EXPECT_FALSE(shown("about_page"));
  // The tab of the page shown is cut out of the bar in the page's colour, with a bold label;
  // the other stands on the bar, filled with the theme colour in the shade its white label can
  // be read on.
  EXPECT_EQ(node("btn_settings").style.fill, 0xffffffu);
  EXPECT_TRUE(node("btn_settings").style.bold);
  EXPECT_FALSE(node("btn_about").style.fill.has_value());
  EXPECT_EQ(node("btn_about").style.text_color, 0xffffffu);
  EXPECT_EQ(node("tab_bar").style.fill,
            readable_shade(colour_value(theme_colour(1, "bgcolor")), 0xffffff));

  tap({"btn_about"});
  EXPECT_EQ(saved(),
            "btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
  EXPECT_TRUE(shown("btn_terms"));
  EXPECT_TRUE(shown("about_page"));
  EXPECT_FALSE(shown("settings_page_panel"));
  EXPECT_EQ(text("mb_app_version"), "Trivelda<br>Version " + device().app_version());
  EXPECT_FALSE(shown("btn_language"));
  EXPECT_FALSE(shown("btncolor_0_0"));

  tap({"btn_ok", "btn_info"});
  EXPECT_TRUE(shown("btn_language"));
  EXPECT_FALSE(shown("btn_terms"));
}

TEST_F(SettingsScreen, AChosenLanguageTakesEffectAtOnce) {
  constexpr int kGerman = 3;
  open_settings();
  tap({"btn_settings"});
  ASSERT_TRUE(device().open_dropdown("btn_language"));
  EXPECT_FALSE(shown("btn_ok"));
  EXPECT_FALSE(shown("btncolor_2_0"));
  ASSERT_TRUE(device().choose("btn_language", kGerman));
  // The screen is built again in German, its list closed and the controls below it back.
  EXPECT_EQ(device().page_language(), "de");
  EXPECT_EQ(text("btn_settings"), message(kGerman, message_id::settings));
  EXPECT_EQ(text("m_LanguageTxt"), message(kGerman, message_id::language_heading));
  EXPECT_EQ(text("btn_show_check"), "☑ " + std::string(message(kGerman, message_id::show_check)));
  EXPECT_EQ(node("btn_language").selected, kGerman);
  EXPECT_FALSE(node("btn_language").open);
  EXPECT_TRUE(shown("btn_ok"));
  EXPECT_TRUE(shown("btncolor_2_0"));
  EXPECT_FALSE(inside::state(*app).screen.language_list_open);

  tap({"btn_about"});
  EXPECT_EQ(text("btn_about"), message(kGerman, message_id::about));
  EXPECT_EQ(text("btn_terms"), message(kGerman, message_id::terms_of_use));
  tap({"btn_ok"});
  EXPECT_EQ(text("btn_info"), message(kGerman, message_id::settings));
  EXPECT_EQ(node("btn_Method").items[1].label, message(kGerman, message_id::cramer_name));
  EXPECT_EQ(text("Solve"), message(kGerman, message_id::solve_key));
  EXPECT_EQ(saved(),
            "btncolor_1_1;mg_language_3;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
  tap({"Solve"});
  EXPECT_NE(
      inside::shown_result_html(*app).find(message_html(kGerman, message_id::solution_heading)),
      std::string::npos);
}

// A screen reader says each language's name in that language: the entries carry its tag.
TEST_F(SettingsScreen, EachLanguageIsNamedInItsOwnLanguage) {
  open_settings();
  tap({"btn_settings"});
  const std::vector<platform::dropdown_item>& items = node("btn_language").items;
  ASSERT_EQ(items.size(), 19u);
  struct named_case {
    std::size_t index;
    std::string_view label;
    std::string_view language;
  };
  for (const named_case c : {named_case{0, "Čeština", "cs"},
                             {1, "English", "en"},
                             {3, "Deutsch", "de"},
                             {11, "Ελληνικά", "el"},
                             {15, "Norsk (bokmål)", "nb"},
                             {17, "简体中文", "zh-Hans"}}) {
    EXPECT_EQ(items[c.index].label, c.label);
    EXPECT_EQ(items[c.index].language, c.language);
  }
  for (const platform::dropdown_item& item : items) EXPECT_FALSE(item.language.empty());
}

// The live region holds the main screen's last result only while that screen is shown; back
// from the settings screen, the keypad stands where the result was, and nothing is said.
TEST_F(SettingsScreen, TheLastResultLeavesTheLiveRegionWithTheMainScreen) {
  start(kPhonePortrait);
  tap({"Solve"});
  ASSERT_FALSE(device().announcements().empty());
  ASSERT_FALSE(device().announcements().back().empty());
  tap({"btn_info"});
  EXPECT_EQ(device().announcements().back(), "");
  const std::size_t on_settings = device().announcements().size();
  tap({"btn_settings", "btn_ok"});
  EXPECT_TRUE(shown("Solve"));
  EXPECT_EQ(device().announcements().size(), on_settings);
  tap({"Solve"});
  EXPECT_FALSE(device().announcements().back().empty());
}

TEST_F(SettingsScreen, ClosingTheListWithoutAChoiceKeepsTheLanguage) {
  open_settings();
  tap({"btn_settings", "language_list_arrow"});
  EXPECT_FALSE(shown("language_list_arrow"));
  EXPECT_TRUE(shown("language_list_open_arrow"));
  ASSERT_TRUE(device().close_dropdown("btn_language"));
  EXPECT_TRUE(shown("btncolor_6_0"));
  EXPECT_TRUE(shown("language_list_arrow"));
  EXPECT_EQ(inside::state(*app).settings.language, 1);
}

TEST_F(SettingsScreen, ASwatchRebuildsInItsThemeAndIsSavedOnlyLater) {
  open_settings();
  tap({"btn_settings", "btncolor_3_0"});
  EXPECT_EQ(inside::state(*app).settings.theme, 3);
  const std::uint32_t orange = readable_shade(colour_value(theme_colour(3, "bgcolor")), 0xffffff);
  EXPECT_EQ(node("settings_bg").style.fill, orange);
  // The chosen swatch wears a thick ring in the page's text colour and a check mark; the
  // others a thin grey frame and nothing.
  EXPECT_EQ(node("btncolor_3_0").style.border_color, 0x313131u);
  EXPECT_GE(node("btncolor_3_0").style.border_width, 3);
  EXPECT_EQ(text("btncolor_3_0"), "✓");
  EXPECT_EQ(node("btncolor_1_0").style.border_color, 0xb7b7b7u);
  EXPECT_EQ(text("btncolor_1_0"), "");
  EXPECT_EQ(saved(),
            "btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
  tap({"btn_ok"});
  EXPECT_EQ(saved(),
            "btncolor_3_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
  // The main screen takes the theme: the Solve key's face and the fields' frames.
  EXPECT_EQ(node("Solve").style.fill, orange);
  EXPECT_EQ(node("Rect_1_1").style.border_color, colour_value(theme_colour(3, "btnovercolor")));
}

TEST_F(SettingsScreen, TheCheckAndTheGraphCanBeLeftOut) {
  open_settings();
  tap({"btn_settings"});
  EXPECT_EQ(text("m_SolutionTxt"), "Solution");
  EXPECT_EQ(text("btn_show_check"), "☑ Show the check");
  EXPECT_EQ(text("btn_show_graph"), "☑ Show the graph");
  tap({"btn_show_check", "btn_show_graph"});
  EXPECT_EQ(text("btn_show_check"), "☐ Show the check");
  EXPECT_EQ(text("btn_show_graph"), "☐ Show the graph");
  tap({"btn_ok"});
  EXPECT_TRUE(saved().ends_with("mg_check_0;mg_graph_0;mg_reasons_1;mg_steps_0;"));
  tap({"Solve"});
  EXPECT_NE(inside::shown_result_html(*app).find("Solution:"), std::string::npos);
  EXPECT_EQ(inside::shown_result_html(*app).find("Check:"), std::string::npos);
  EXPECT_EQ(inside::shown_result_html(*app).find("<svg"), std::string::npos);
  // Back on: the next Solve writes both again, though the system is the same.
  tap({"show_hide", "btn_info", "btn_settings", "btn_show_check", "btn_show_graph", "btn_ok"});
  tap({"Solve"});
  EXPECT_NE(inside::shown_result_html(*app).find("Check:"), std::string::npos);
  EXPECT_NE(inside::shown_result_html(*app).find("<svg"), std::string::npos);
}

TEST_F(SettingsScreen, SwatchesAreSpreadEvenly) {
  open_settings({410, 640});  // the design size itself: 50-unit swatches, 3-unit gaps
  tap({"btn_settings"});
  for (int theme = 0; theme < kThemeCount; ++theme) {
    SCOPED_TRACE(theme);
    const std::string name = "btncolor_" + std::to_string(theme) + "_0";
    // At the design size one unit is one pixel, so the swatches start at 7, 64, 121 and so on.
    // Theme 2 covers 121 to 171 and theme 3 starts at 178.
    EXPECT_EQ(node(name).where.x, 7 + 57 * theme);
    EXPECT_EQ(node(name).where.width, 50);
  }
}

TEST_F(SettingsScreen, LinksOpenTheAddressesOfTheLanguage) {
  const std::string base = build_settings::site_base;
  struct Case {
    const char* device_language;
    std::string terms;
    std::string site;
  };
  const Case cases[] = {
      {"en", base + "/en/eula.html", base},
      {"cs", base + "/cz/eula.html", base + "/cz/"},
      {"de", base + "/en/eula.html", base + "/de/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device_language);
    open_settings(kPhonePortrait, c.device_language);
    tap({"btn_about", "m_HelpBtn"});
    EXPECT_EQ(last_url(), base + "/en/support/");
    EXPECT_EQ(device().opened_urls().back().target, "_blank");
    tap({"btn_terms"});
    EXPECT_EQ(last_url(), c.terms);
    tap({"m_OtherBtn"});
    EXPECT_EQ(last_url(), c.site);
    tap({"mb_app_version"});
    EXPECT_EQ(last_url(), c.site);
    EXPECT_EQ(inside::state(*app).screen.shown, screen::settings);
  }
}

// "Explain the steps" is on at first; off, it is saved and the next Solve writes no sentence
// above the steps; on again, the sentences are back.
TEST_F(SettingsScreen, TheStepsSentencesCanBeLeftOut) {
  open_settings();
  tap({"btn_settings"});
  EXPECT_EQ(text("btn_explain_steps"), "☑ Explain the steps");
  tap({"btn_ok", "Solve"});
  EXPECT_NE(inside::shown_result_html(*app).find("<span class=\"why\">"), std::string::npos);
  tap({"show_hide", "btn_info", "btn_settings", "btn_explain_steps"});
  EXPECT_EQ(text("btn_explain_steps"), "☐ Explain the steps");
  tap({"btn_ok"});
  EXPECT_TRUE(saved().ends_with("mg_graph_1;mg_reasons_0;mg_steps_0;"));
  tap({"Solve"});
  EXPECT_NE(inside::shown_result_html(*app).find("Solution:"), std::string::npos);
  EXPECT_EQ(inside::shown_result_html(*app).find("<span class=\"why\">"), std::string::npos);
  tap({"show_hide", "btn_info", "btn_settings", "btn_explain_steps", "btn_ok"});
  tap({"Solve"});
  EXPECT_NE(inside::shown_result_html(*app).find("<span class=\"why\">"), std::string::npos);
}

TEST_F(SettingsScreen, GreekTabsAreSmallerInPortraitOnly) {
  open_settings(kPhonePortrait, "el");
  // The size is copied as a number, since the next open_settings starts another app and this node
  // goes with the old one.
  const int greek_portrait = node("btn_about").style.font_size;
  open_settings(kPhonePortrait, "en");
  EXPECT_LT(greek_portrait, node("btn_about").style.font_size);
  open_settings(kPhoneLandscape, "el");
  const int greek_landscape = node("btn_about").style.font_size;
  open_settings(kPhoneLandscape, "en");
  EXPECT_EQ(greek_landscape, node("btn_about").style.font_size);
}

TEST_F(SettingsScreen, ControlsOfAPageNeitherOverlapNorLeaveTheScreen) {
  const auto overlap = [](const platform::frame& a, const platform::frame& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  for (const platform::size screen :
       {kPhonePortrait, kPhoneLandscape, platform::size{2048, 1536}}) {
    for (const bool settings_page : {false, true}) {
      SCOPED_TRACE(std::to_string(screen.width) + (settings_page ? " settings" : " about"));
      open_settings(screen);
      if (settings_page) tap({"btn_settings"});
      std::vector<const platform::headless_node*> controls;
      for (const platform::headless_node* n : device().nodes())
        if (n->visible && n->style.opacity > 0 && n->kind != platform::node_kind::rectangle &&
            n->kind != platform::node_kind::triangle)
          controls.push_back(n);  // what is drawn: not the headings only screen readers read
      for (const platform::headless_node* n : controls) {
        EXPECT_GE(n->where.x, 0) << n->name;
        EXPECT_LE(n->where.x + n->where.width, screen.width) << n->name;
        EXPECT_LE(n->where.y + n->where.height, screen.height) << n->name;
      }
      for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
          EXPECT_FALSE(overlap(controls[i]->where, controls[j]->where))
              << controls[i]->name << " and " << controls[j]->name;
    }
  }
}

}  // namespace
}  // namespace trivelda
