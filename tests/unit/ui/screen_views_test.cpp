// The settings screen's and the notice's views drawn straight from an app_state, with no app
// around them: what they show follows the state they are given, also when it changes under a
// screen already built.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "state/app_state.h"
#include "support/temporary_directory.h"
#include "ui/settings/settings_screen_view.h"
#include "ui/update_notice_view.h"

namespace trivelda {
namespace {

class ScreenViews : public ::testing::Test {
 protected:
  const platform::headless_node& node(std::string_view name) const {
    const platform::headless_node* found = device.find(name);
    EXPECT_NE(found, nullptr) << name;
    static const platform::headless_node none;
    return found != nullptr ? *found : none;
  }
  bool shown(std::string_view name) const { return node(name).visible; }

  testing::temporary_directory storage;
  platform::headless_platform device{storage.path()};
  app_state state;
};

TEST_F(ScreenViews, SettingsScreenShowsThePageTheSwitchesTheThemeAndTheOpenList) {
  state.screen.shown = screen::settings;
  state.screen.page = settings_page::settings;
  state.settings.theme = 4;
  state.settings.show_check = false;
  settings_screen_view view;
  view.build(state, device);
  EXPECT_TRUE(node("btn_settings").behaviour.current);
  EXPECT_FALSE(node("btn_about").behaviour.current);
  EXPECT_FALSE(shown("btn_terms"));
  EXPECT_EQ(node("btn_show_check").text, "☐ Show the check");
  EXPECT_EQ(node("btn_show_graph").text, "☑ Show the graph");
  EXPECT_TRUE(node("btncolor_4_0").behaviour.current);
  EXPECT_FALSE(node("btncolor_1_0").behaviour.current);
  EXPECT_NE(node("btncolor_4_0").style.border_color, node("btncolor_1_0").style.border_color);

  // The open list puts away what lies below it, and gives it back as it closes.
  state.screen.language_list_open = true;
  view.show(state, device);
  for (std::string_view below : {"btncolor_0_0", "btn_ok", "m_colors", "language_list_arrow"})
    EXPECT_FALSE(shown(below)) << below;
  EXPECT_FALSE(node("btncolor_0_0").enabled);
  EXPECT_TRUE(shown("language_list_open_arrow"));
  state.screen.language_list_open = false;
  state.settings.show_graph = false;
  view.show(state, device);
  for (std::string_view below : {"btncolor_0_0", "btn_ok", "m_colors", "language_list_arrow"})
    EXPECT_TRUE(shown(below)) << below;
  EXPECT_FALSE(shown("language_list_open_arrow"));
  EXPECT_EQ(node("btn_show_graph").text, "☐ Show the graph");

  // The About page: its own controls, and OK above the footer band.
  const int ok_on_settings = node("btn_ok").where.y;
  state.screen.page = settings_page::about;
  view.show(state, device);
  EXPECT_TRUE(node("btn_about").behaviour.current);
  EXPECT_TRUE(shown("btn_terms"));
  EXPECT_TRUE(shown("m_CopyrightTxt"));
  for (std::string_view away : {"btn_language", "btn_show_check", "btncolor_4_0", "m_colors"})
    EXPECT_FALSE(shown(away)) << away;
  EXPECT_LT(node("btn_ok").where.y, ok_on_settings);

  view.clear(device);
  EXPECT_TRUE(device.nodes().empty());
}

TEST_F(ScreenViews, ASwatchNameCarriesItsThemeNumber) {
  const struct {
    std::string_view name;
    std::optional<int> theme;
  } cases[] = {
      {"btncolor_0_0", 0},   {"btncolor_6_0", 6},
      {"btncolor_12_0", 12}, {"btncolor__0", {}},
      {"btncolor_3", {}},    {"btncolor_3x_0", {}},
      {"btncolor_-1_0", -1}, {"btncolor_99999999999_0", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(theme_of_swatch(c.name), c.theme) << c.name;
}

TEST_F(ScreenViews, TheNoticeStandsOverTheMainScreenWhileAVersionWaitsUnclosed) {
  const struct {
    screen shown;
    bool ready;
    bool closed;
    bool notice;
  } cases[] = {
      {screen::main, true, false, true},
      {screen::main, false, false, false},
      {screen::main, true, true, false},
      {screen::settings, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    state.screen.shown = c.shown;
    state.screen.update_ready = c.ready;
    state.screen.notice_closed = c.closed;
    update_notice_view notice;
    notice.show(state, device);
    EXPECT_EQ(device.find("notice_reload") != nullptr, c.notice);
    notice.show(state, device);  // shown again, it stands once
    EXPECT_EQ(device.nodes().size(), c.notice ? 4u : 0u);
    notice.clear(device);
    EXPECT_TRUE(device.nodes().empty());
  }
}

}  // namespace
}  // namespace trivelda
