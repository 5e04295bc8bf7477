// What the app tells the platform about its nodes beyond their looks, read back from the
// headless platform: the swatches tap on touch-down and are named, Enter presses Solve, and a
// physical keyboard finds the keypad keys by their labels, as the browser shell does.
#include <gtest/gtest.h>

#include <array>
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

class NodeBehaviour : public testing::app_fixture {
 protected:
  // The live nodes whose behaviour passes `test`.
  template <typename Test>
  std::vector<const headless_node*> nodes_where(Test test) const {
    std::vector<const headless_node*> found;
    for (const headless_node* n : device().nodes())
      if (test(n->behaviour)) found.push_back(n);
    return found;
  }
  // The shown keypad keys labelled `label`: what a physical key typing it presses.
  std::vector<const headless_node*> keyboard_keys(std::string_view label) const {
    std::vector<const headless_node*> found;
    for (const headless_node* n : nodes_where([](const auto& b) { return b.keypad_key; }))
      if (n->visible && n->text == label) found.push_back(n);
    return found;
  }
  // Presses the physical keys typing `labels`, one after the other, as the shell does: the
  // keypad key of that label is tapped if it is enabled, and nothing happens if it is not.
  void press_keys(std::initializer_list<std::string_view> labels) {
    for (std::string_view label : labels) {
      const std::vector<const headless_node*> keys = keyboard_keys(label);
      ASSERT_EQ(keys.size(), 1u) << label;
      if (keys.front()->enabled) {
        ASSERT_TRUE(device().tap(keys.front()->name)) << label;
      }
    }
  }
};

TEST_F(NodeBehaviour, EveryLabelledKeyIsAKeypadKeyNamedForAScreenReader) {
  struct key_case {
    std::string_view label;
    std::string_view spoken_name;  // empty: the label is read as it is
  };
  const std::vector<key_case> cases = {
      {"0", ""},
      {"1", ""},
      {"2", ""},
      {"3", ""},
      {"4", ""},
      {"5", ""},
      {"6", ""},
      {"7", ""},
      {"8", ""},
      {"9", ""},
      {".", "Decimal point"},
      {"/", "Fraction bar"},
      {"_", "Mixed number"},
      {"←", "Backspace"},
      {"+/-", "Change sign"},
      {"CE", "CE, Clear entry"},  // the label the key shows first, for voice control
      {"C", "C, Clear all"},
  };
  for (platform::size screen : {kPhonePortrait, kPhoneLandscape}) {
    SCOPED_TRACE(screen.width > screen.height ? "landscape" : "portrait");
    start(screen);
    for (const key_case& c : cases) {
      SCOPED_TRACE(c.label);
      const std::vector<const headless_node*> keys = keyboard_keys(c.label);
      ASSERT_EQ(keys.size(), 1u);
      EXPECT_EQ(keys.front()->behaviour.spoken_name, c.spoken_name);
      EXPECT_FALSE(keys.front()->behaviour.default_action);
    }
    // Solve and the empty cells under the wide keys are no keypad keys.
    EXPECT_EQ(nodes_where([](const auto& b) { return b.keypad_key; }).size(), cases.size());
  }
}

TEST_F(NodeBehaviour, EnterPressesSolveOnTheMainScreenAndNothingOnTheSettingsScreen) {
  for (platform::size screen : {kPhonePortrait, kPhoneLandscape}) {
    SCOPED_TRACE(screen.width > screen.height ? "landscape" : "portrait");
    start(screen);
    const auto default_actions = [&] {
      return nodes_where([](const auto& b) { return b.default_action; });
    };
    ASSERT_EQ(default_actions().size(), 1u);
    EXPECT_EQ(default_actions().front()->name, "Solve");
    EXPECT_FALSE(default_actions().front()->behaviour.keypad_key);
    tap({"btn_info"});
    EXPECT_TRUE(default_actions().empty());
    tap({"btn_ok"});
    ASSERT_EQ(default_actions().size(), 1u);
    EXPECT_EQ(default_actions().front()->name, "Solve");
  }
}

TEST_F(NodeBehaviour, APhysicalKeyboardTypesAndSolvesThroughTheKeysItFinds) {
  start();
  tap({"Coeff_0_1"});
  press_keys({"CE", "1", "2", "/", "/", "3", "←"});  // the second bar is not enabled
  EXPECT_EQ(text("Coeff_0_1"), "12/");
  press_keys({"6"});
  const std::vector<const headless_node*> enter =
      nodes_where([](const auto& b) { return b.default_action; });
  ASSERT_EQ(enter.size(), 1u);
  ASSERT_TRUE(device().tap(enter.front()->name));
  EXPECT_TRUE(inside::state(*app).shown.solved);
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 1);
}

TEST_F(NodeBehaviour, OnlyTheSwatchesTapOnTouchDownEachNamedForItsTheme) {
  start();
  const auto touch_down = [&] {
    return nodes_where([](const auto& b) { return b.taps_on_touch_down; });
  };
  EXPECT_TRUE(touch_down().empty());
  // Each swatch is named by the colour it shows.
  constexpr std::array<std::string_view, kThemeCount> kColours = {
      "Dark blue", "Light blue", "Green", "Orange", "Red", "Purple", "Grey"};
  tap({"btn_info"});
  const std::vector<const headless_node*> swatches = touch_down();
  ASSERT_EQ(swatches.size(), static_cast<std::size_t>(kThemeCount));
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const headless_node& swatch = *swatches[static_cast<std::size_t>(theme)];
    SCOPED_TRACE(swatch.name);
    EXPECT_EQ(swatch.name, "btncolor_" + std::to_string(theme) + "_0");
    EXPECT_EQ(swatch.behaviour.spoken_name, kColours[static_cast<std::size_t>(theme)]);
  }
}

// The settings screen to assistive technology: two tabs in a tab list, each naming its page's
// panel; the result's parts as switches named without their drawn box; the swatches as one
// choice; OK read after both pages.
TEST_F(NodeBehaviour, TheSettingsScreenHasTabsSwitchesAndOneChoiceOfColour) {
  using platform::node_role;
  start();
  tap({"btn_info"});
  const headless_node& tab_list = node("settings_tabs");
  EXPECT_EQ(tab_list.behaviour.role, node_role::tab_list);
  const std::pair<std::string_view, std::string_view> pages[] = {
      {"btn_about", "about_page"}, {"btn_settings", "settings_page_panel"}};
  for (const auto& [tab_name, panel_name] : pages) {
    SCOPED_TRACE(tab_name);
    const headless_node& tab = node(tab_name);
    const headless_node& panel = node(panel_name);
    EXPECT_EQ(tab.behaviour.role, node_role::tab);
    EXPECT_EQ(tab.behaviour.group, tab_list.id);
    EXPECT_EQ(tab.behaviour.related, panel.id);
    EXPECT_EQ(panel.behaviour.role, node_role::tab_panel);
    EXPECT_EQ(panel.behaviour.related, tab.id);
  }
  EXPECT_EQ(node("btn_language").behaviour.group, node("settings_page_panel").id);
  EXPECT_EQ(node("btn_terms").behaviour.group, node("about_page").id);

  const auto expect_switch = [&](std::string_view name, std::string_view spoken, bool on) {
    const platform::node_behaviour& behaviour = node(name).behaviour;
    EXPECT_EQ(behaviour.role, node_role::on_off) << name;
    EXPECT_EQ(behaviour.spoken_name, spoken) << name;
    EXPECT_EQ(behaviour.current, on) << name;
  };
  expect_switch("btn_show_check", "Show the check", true);
  tap({"btn_show_check"});
  expect_switch("btn_show_check", "Show the check", false);
  expect_switch("btn_show_graph", "Show the graph", true);

  const headless_node& swatches = node("colour_swatches");
  EXPECT_EQ(swatches.behaviour.role, node_role::radio_group);
  EXPECT_EQ(swatches.behaviour.spoken_name, "Appearance  ");
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const headless_node& swatch = node("btncolor_" + std::to_string(theme) + "_0");
    EXPECT_EQ(swatch.behaviour.role, node_role::radio) << swatch.name;
    EXPECT_EQ(swatch.behaviour.group, swatches.id) << swatch.name;
  }

  // In portrait the switches stand under the swatches, and are read after them.
  EXPECT_GT(node("btn_show_check").behaviour.reading_order, swatches.behaviour.reading_order);
  EXPECT_GT(node("m_SolutionTxt").behaviour.reading_order,
            node("m_colors").behaviour.reading_order);

  // The nodes of the screen's top level are read in the order they were made: OK comes last.
  const headless_node* last = nullptr;
  for (const headless_node* n : device().nodes())
    if (n->behaviour.group == 0 && n->kind == platform::node_kind::button) last = n;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->name, "btn_ok");
}

}  // namespace
}  // namespace trivelda
