// The main screen played through taps on the headless platform: start-up in both
// orientations, typing under the entry rules, solving, the keypad bar, rotation, the
// equation-count switch, and the way to the settings screen and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/app_fixture.h"

namespace trivelda {
namespace {

using testing::kPhoneLandscape;
using testing::kPhonePortrait;

class MainScreen : public testing::app_fixture {
 protected:
  // How often a node was shown or hidden and enabled or disabled, as drawn at the ends of
  // events, by name (names are unique on the main screen).
  struct changes {
    int visible = 0;
    int enabled = 0;
  };
  std::map<std::string, changes> changes_by_node() const {
    std::map<std::string, changes> by_name;
    for (const platform::headless_node* n : device().nodes())
      by_name[n->name] = {n->visible_changes, n->enabled_changes};
    return by_name;
  }

  // Which of ".", "/", "_" and "←" are enabled, as four letters ("./_<"), "-" where disabled.
  std::string entry_keys() const {
    std::string keys;
    for (const char* label : {".", "/", "_", "←"}) keys += usable(key(label)) ? label[0] : '-';
    keys[3] = keys[3] == '-' ? '-' : '<';
    return keys;
  }
};

TEST_F(MainScreen, PortraitStartShowsTwoEquationsWithTheFirstFieldSelected) {
  start(kPhonePortrait);
  EXPECT_EQ(text("Coeff_0_0"), "2.8");
  EXPECT_EQ(text("Coeff_0_1"), "");
  EXPECT_EQ(text("Coeff_0_2"), "2_3/5");
  EXPECT_EQ(text("Coeff_1_0"), "-2");
  EXPECT_EQ(text("Coeff_1_1"), "1/2");
  EXPECT_EQ(text("Coeff_1_2"), "-5");
  EXPECT_FALSE(exists("Coeff_2_0"));
  EXPECT_FALSE(exists("Coeff_0_3"));
  EXPECT_EQ(node("Sign_0_0").selected, 0);
  EXPECT_EQ(node("Sign_1_0").selected, 1);
  EXPECT_EQ(text("Label_0_1"), "y =");
  // The selected field: a frame of 3 design units, 6 pixels (3 CSS pixels) on this 2x phone,
  // not 3 device pixels, and a tinted fill.
  EXPECT_EQ(node("Rect_0_0").style.border_width, 6);
  EXPECT_EQ(node("Rect_1_1").style.border_width, 1);
  EXPECT_NE(node("Rect_0_0").style.fill, node("Rect_1_1").style.fill);
  // "2.8" ends in a digit and holds a point: ".", "/" and "_" are refused.
  EXPECT_EQ(entry_keys(), "---<");
  EXPECT_EQ(node(key(".")).style.disabled_text_color, 0xe51b16u);
  for (const char* name : {"btn_history", "btn_back", "btn_forward", "btn_undo"})
    EXPECT_FALSE(node(name).enabled) << name;
  EXPECT_FALSE(shown("btn_2x2"));  // upright the switch offers the count not shown
  EXPECT_TRUE(shown("btn_3x3"));
  EXPECT_TRUE(shown("btn_Method"));
  EXPECT_EQ(node("btn_Method").items[0].label, "Substitution ");
  EXPECT_FALSE(node("result_view").attached);
}

TEST_F(MainScreen, LandscapeStartShowsThreeEquationsAndTheCountSwitch) {
  start(kPhoneLandscape);
  EXPECT_EQ(text("Coeff_2_0"), "-");
  EXPECT_EQ(text("Coeff_0_3"), "1/5");
  EXPECT_EQ(text("Label_0_2"), "z =");
  EXPECT_FALSE(node("btn_3x3").enabled);
  EXPECT_TRUE(node("btn_2x2").enabled);
  // The method list of three equations, between the grid's last row and the keypad.
  const auto& methods = node("btn_Method");
  ASSERT_EQ(methods.items.size(), 2u);
  EXPECT_EQ(methods.items[0].label, "Cramer's rule ");
  EXPECT_EQ(methods.items[1].label, "Gaussian elimination ");
  EXPECT_EQ(methods.selected, 0);
  const platform::frame last_row = node("Coeff_2_0").where;
  EXPECT_GT(methods.where.y, last_row.y + last_row.height);
  EXPECT_LT(methods.where.y + methods.where.height, node(key("7")).where.y);
  EXPECT_EQ(text("Solve"), "Solve ");
}

TEST_F(MainScreen, GeometryFollowsTheScaledTable) {
  start(kPhonePortrait);
  // History ends where its row of the table does, 410 design units across on a 750-pixel-wide
  // portrait screen, widened leftwards to a finger's width.
  const platform::frame history = node("btn_history").where;
  EXPECT_EQ(history.x + history.width, 749);
  // Fonts scale by the mean of the landscape ratios: 16 points become 35 pixels; at two pixels
  // a page pixel that is raised to what a 390-page-pixel phone shows, 21 page pixels: 42.
  EXPECT_EQ(node("btn_info").style.font_size, 42);
  EXPECT_EQ(text("btn_info"), "Settings ");
  // The keypad fills the foot: 5 rows of 70 / 640 * 1334 = 145-pixel keys with 2-pixel gaps.
  const platform::frame zero = node(key("0")).where;
  EXPECT_EQ(zero.height, 145);
  EXPECT_EQ(zero.y + zero.height, 1334);
  EXPECT_EQ(node(key("/")).where.x + node(key("/")).where.width, 750);
}

// A larger default font, reported with the next resize, lays both screens out anew with their
// texts larger, each in the same box as before.
TEST_F(MainScreen, LargerDefaultFontEnlargesTheScreensTexts) {
  start(kPhonePortrait);
  const auto looks = [this](std::initializer_list<std::string_view> names) {
    std::vector<std::pair<int, platform::frame>> seen;
    for (std::string_view name : names)
      seen.emplace_back(node(name).style.font_size, node(name).where);
    return seen;
  };
  const auto grown = [](const auto& before, const auto& after) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_GT(after[i].first, before[i].first) << "text " << i;
      EXPECT_EQ(after[i].second, before[i].second) << "box " << i;
    }
  };
  const auto main_before = looks({"btn_info", key("7"), "Solve", "Coeff_0_0"});
  tap({"btn_info"});
  const auto settings_before = looks({"btn_about", "btn_ok", "btn_language"});
  device().set_font_scale(1.5);
  device().resize(kPhonePortrait);
  grown(settings_before, looks({"btn_about", "btn_ok", "btn_language"}));
  tap({"btn_ok"});
  grown(main_before, looks({"btn_info", key("7"), "Solve", "Coeff_0_0"}));
}

// Every field and sign of the grid lies on the screen, in order along its row, each letter
// between its field and the sign after it, for a recorded system of three browsed in either
// orientation; the fields' texts shrink to fit them.
TEST_F(MainScreen, TheGridFitsTheWidthOfTheScreen) {
  for (platform::size screen : {platform::size{640, 1136}, kPhonePortrait, kPhoneLandscape}) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    start(kPhoneLandscape);
    tap({"Solve", "show_hide"});
    device().resize(screen);
    type("1");
    tap({"btn_back"});  // three equations, in either orientation
    ASSERT_EQ(inside::state(*app).grid.equations, 3);
    for (int r = 0; r < 3; ++r) {
      int right = 0;  // of the node before
      for (int c = 0; c <= 3; ++c) {
        const std::string place = std::to_string(r) + "_" + std::to_string(c);
        SCOPED_TRACE(place);
        const platform::frame field = node("Coeff_" + place).where;
        EXPECT_TRUE(node("Coeff_" + place).style.fit_label);
        EXPECT_GE(field.x, right);
        right = field.x + field.width;
        EXPECT_GE(node("Label_" + place).where.x, right);
        if (!exists("Sign_" + place)) continue;
        const platform::frame sign = node("Sign_" + place).where;
        EXPECT_GT(sign.x, node("Label_" + place).where.x);
        EXPECT_GE(sign.x, right);
        right = sign.x + sign.width;
      }
      EXPECT_LE(right, screen.width);
    }
  }
}

// On a tall phone the method list under two equations lies wholly under the result view.
TEST_F(MainScreen, TheMethodListDoesNotShowAboveTheResult) {
  start({1170, 2532});
  tap({"Solve"});
  EXPECT_LE(result_view().where.y, node("btn_Method").where.y);
  EXPECT_LE(result_view().where.y, node("method_list_arrow").where.y);
  EXPECT_LE(result_view().where.y + result_view().where.height, node("email").where.y);
}

// The usable area is the surface less the insets the system reports, whatever the device says
// it is: the top line under the top inset, the keypad's foot on the bottom one, the toolbar
// and the keys between the side ones. No insets, no margins, an iPhone's included.
TEST_F(MainScreen, TheLayoutKeepsInsideTheReportedSafeArea) {
  struct Case {
    const char* os;
    platform::size screen;
    platform::insets safe;
  };
  const Case cases[] = {
      {"iPhone OS 17_5", {1170, 2532}, {141, 0, 102, 0}},
      {"iPhone OS 17_5", {2532, 1170}, {0, 141, 63, 141}},
      {"iPhone OS 17_5", {1170, 2532}, {}},
      {"Headless", {2360, 1640}, {0, 0, 40, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + " x " + std::to_string(c.screen.height) +
                 ", top inset " + std::to_string(c.safe.top));
    safe_insets = c.safe;
    start(c.screen, c.os);
    const screen_area& area = inside::state(*app).geometry.area;
    EXPECT_EQ(area.left, c.safe.left);
    EXPECT_EQ(area.top, c.safe.top);
    EXPECT_EQ(area.width, c.screen.width - c.safe.left - c.safe.right);
    EXPECT_EQ(area.height, c.screen.height - c.safe.top - c.safe.bottom);
    EXPECT_EQ(node("top_line").where.y, c.safe.top);
    const platform::frame zero = node(key("0")).where;
    EXPECT_EQ(zero.y + zero.height, c.screen.height - c.safe.bottom);
    for (const platform::headless_node* n : device().nodes()) {
      if (!n->visible || n->kind != platform::node_kind::button) continue;
      SCOPED_TRACE(n->name);
      EXPECT_GE(n->where.x, c.safe.left);
      EXPECT_LE(n->where.x + n->where.width, c.screen.width - c.safe.right);
      EXPECT_GE(n->where.y, c.safe.top);
      EXPECT_LE(n->where.y + n->where.height, c.screen.height - c.safe.bottom);
    }
  }
}

// Turned by half a circle the notch moves to the other side: the same usable size, laid out
// again from the other edge.
TEST_F(MainScreen, ASafeAreaMovedToTheOtherSideLaysOutAgain) {
  safe_insets = {0, 0, 63, 141};
  start({2532, 1170});
  EXPECT_EQ(node(key("7")).where.x, 141);
  device().set_safe_insets({0, 141, 63, 0});
  inside::handleResize(*app);
  device().flush();
  EXPECT_EQ(inside::state(*app).geometry.area.left, 0);
  EXPECT_EQ(node(key("7")).where.x, 0);
}

// On seeded screens and pixel ratios no two neighbouring keys meet: a browser that draws each
// edge on the nearest whole page pixel (device pixels / ratio, rounded) still leaves at least
// one page pixel between them, and so at least one device pixel.
TEST_F(MainScreen, KeypadGapsSurviveEdgesRoundedToPagePixels) {
  std::mt19937 random(20270102);
  std::uniform_real_distribution<double> ratios(1.0, 4.0);
  std::uniform_int_distribution<int> css_short(320, 820);
  std::uniform_int_distribution<int> css_long(568, 1366);
  for (int round = 0; round < 24; ++round) {
    const double ratio = round < 3 ? 1.0 + round : ratios(random);  // 1, 2, 3, then any
    const bool landscape = round % 2 == 1;
    const int short_side = static_cast<int>(css_short(random) * ratio);
    const int long_side = std::max(short_side + 1, static_cast<int>(css_long(random) * ratio));
    const platform::size screen =
        landscape ? platform::size{long_side, short_side} : platform::size{short_side, long_side};
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) +
                 " at ratio " + std::to_string(ratio));
    pixel_ratio = ratio;
    start(screen);
    std::vector<platform::frame> keys;
    for (const platform::headless_node* n : device().nodes())
      if (n->visible && (n->behaviour.keypad_key || n->behaviour.default_action))
        keys.push_back(n->where);
    ASSERT_GE(keys.size(), 16U);
    const auto page_pixel = [&](int device_pixels) { return std::lround(device_pixels / ratio); };
    for (const platform::frame& a : keys) {
      for (const platform::frame& b : keys) {
        const bool side_by_side =
            b.x >= a.x + a.width && b.y < a.y + a.height && a.y < b.y + b.height;
        const bool one_above = b.y >= a.y + a.height && b.x < a.x + a.width && a.x < b.x + b.width;
        if (side_by_side) {
          EXPECT_LT(page_pixel(a.x + a.width), page_pixel(b.x));
        }
        if (one_above) {
          EXPECT_LT(page_pixel(a.y + a.height), page_pixel(b.y));
        }
        const bool overlap = b.x < a.x + a.width && a.x < b.x + b.width && b.y < a.y + a.height &&
                             a.y < b.y + b.height;
        EXPECT_FALSE(&a != &b && overlap);
      }
    }
  }
}

// On seeded phones in portrait, before and after a solve, the toolbar's buttons, the keys and
// the bottom bar are at least 44 page pixels a side; in landscape every control is 24 at the
// least; and no two controls touch.
TEST_F(MainScreen, ControlsAreAFingersSizeAndApart) {
  std::mt19937 random(44);
  std::uniform_int_distribution<int> widths(320, 430);
  std::uniform_int_distribution<int> extra(248, 500);
  const double ratios[] = {2, 3, 2.625, 3.5};
  for (int round = 0; round < 12; ++round) {
    const double ratio = ratios[round % 4];
    const int short_css = widths(random);
    const int long_css = short_css + extra(random);
    const bool landscape = round % 3 == 2;
    const int across = static_cast<int>((landscape ? long_css : short_css) * ratio);
    const int down = static_cast<int>((landscape ? short_css : long_css) * ratio);
    SCOPED_TRACE(std::to_string(across) + " x " + std::to_string(down) + " at ratio " +
                 std::to_string(ratio));
    pixel_ratio = ratio;
    const double least_side = (landscape ? 24 : 44) * ratio - 1e-9;
    // Both entry modes: the coefficient grid and its keypad, the typed equations and theirs.
    for (const auto& [typed, solved] :
         {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
      SCOPED_TRACE(typed ? "equations" : "coefficients");
      if (!solved) start({across, down});
      if (typed && !solved) tap({"btn_equations"});
      if (solved) tap({"Solve"});
      std::vector<const platform::headless_node*> controls;
      for (const platform::headless_node* n : device().nodes()) {
        const bool control = n->kind == platform::node_kind::button ||
                             n->kind == platform::node_kind::dropdown || n->behaviour.entry_field;
        if (n->visible && control) controls.push_back(n);
      }
      for (const platform::headless_node* n : controls) {
        SCOPED_TRACE(n->name);
        // The portrait grid has sizes of its own.
        const bool grid = n->name.starts_with("Coeff_") || n->name.starts_with("Sign_");
        const double side = landscape || !grid ? least_side : 24 * ratio - 1e-9;
        EXPECT_GE(n->where.width, side);
        EXPECT_GE(n->where.height, side);
        for (const platform::headless_node* other : controls) {
          if (other == n) continue;
          const platform::frame& a = n->where;
          const platform::frame& b = other->where;
          const bool apart = b.x >= a.x + a.width + 1 || a.x >= b.x + b.width + 1 ||
                             b.y >= a.y + a.height + 1 || a.y >= b.y + b.height + 1;
          EXPECT_TRUE(apart) << "touches " << other->name;
        }
      }
    }
  }
}

TEST_F(MainScreen, AndroidLaysOutToItsVisibleArea) {
  device().set_manufacturer("Android");
  start({1080, 2400}, "Linux; Android 14");
  device().set_visible_area({1080, 2232});
  device().set_full_size({1080, 2400});
  inside::handleResize(*app);
  EXPECT_EQ(inside::state(*app).geometry.area.height, 2232);
}

TEST_F(MainScreen, TypingFollowsTheEntryRules) {
  start();
  tap({"Coeff_0_1"});
  EXPECT_EQ(entry_keys(), ".---");  // an empty field: a point may start an entry
  type("12/");
  EXPECT_EQ(entry_keys(), "---<");
  type("3");
  EXPECT_EQ(text("Coeff_0_1"), "12/3");
  EXPECT_EQ(entry_keys(), "---<");

  tap({"Coeff_1_1"});  // "1/2"
  type("<<");
  EXPECT_EQ(text("Coeff_1_1"), "1");
  EXPECT_EQ(entry_keys(), "./_<");
  type("_3/5");
  EXPECT_EQ(text("Coeff_1_1"), "1_3/5");

  tap({"Coeff_1_2"});  // "-5"
  type("<");
  EXPECT_EQ(text("Coeff_1_2"), "-");
  EXPECT_EQ(entry_keys(), "./_<");  // a lone minus: every key
  type("~");
  EXPECT_EQ(text("Coeff_1_2"), "");
  EXPECT_EQ(entry_keys(), ".---");  // the keys follow the text, however it came to be
  tap({key("CE")});
  type("~");
  EXPECT_EQ(text("Coeff_1_2"), "-");
  EXPECT_EQ(entry_keys(), "./_<");  // a lone minus, however it came: every key
  tap({"Coeff_0_0", "Coeff_1_2"});
  EXPECT_EQ(inside::entry_state_now(*app).last_key, kKeySign);
  EXPECT_EQ(entry_keys(), "./_<");
}

TEST_F(MainScreen, LengthLimitRefusesWithAMessageAndHidesTheKeypad) {
  start();
  tap({"Coeff_0_1"});
  type("1234567");
  tap({key("8")});
  EXPECT_EQ(text("Coeff_0_1"), "1234567");
  EXPECT_EQ(inside::shown_result_html(*app), "MAXIMUM FIELD LENGTH EXCEEDED");
  EXPECT_FALSE(shown(key("1")));
  EXPECT_TRUE(result_view().attached);
  EXPECT_NE(result_view().document.find("MAXIMUM FIELD LENGTH EXCEEDED"), std::string::npos);
  tap({"show_hide"});
  tap({key("+/-")});
  EXPECT_EQ(inside::shown_result_html(*app), "MAXIMUM FIELD LENGTH EXCEEDED");
  tap({"show_hide"});
  type("<");
  EXPECT_EQ(text("Coeff_0_1"), "123456");

  tap({"Coeff_1_1"});
  tap({key("CE")});
  type("12/4567");  // seven characters with a bar: two more are accepted
  type("89");
  EXPECT_EQ(text("Coeff_1_1"), "12/456789");
  tap({key("1")});
  EXPECT_EQ(text("Coeff_1_1"), "12/456789");
}

TEST_F(MainScreen, SolveShowsTheResultInThePlaceOfTheKeypad) {
  struct Case {
    const char* name;
    int method;
  };
  for (const Case& c : {Case{"substitution", 0}, Case{"cramer", 1}, Case{"elimination", 2}}) {
    SCOPED_TRACE(c.name);
    start();
    ASSERT_TRUE(device().choose("btn_Method", c.method));
    tap({"Coeff_0_1"});
    type("3");
    const std::map<std::string, changes> before = changes_by_node();
    tap({"Solve"});
    EXPECT_TRUE(result_view().attached);
    EXPECT_EQ(result_view().loads, 1) << "the view is given its document once";
    // The press and the release of Solve, each drawn once at its end, show or hide, enable or
    // disable no node twice: nothing is set one way and then back.
    for (const auto& [name, after] : changes_by_node()) {
      const changes was = before.contains(name) ? before.at(name) : changes{};
      EXPECT_LE(after.visible - was.visible, 1) << name;
      EXPECT_LE(after.enabled - was.enabled, 1) << name;
    }
    EXPECT_FALSE(shown(key("7")));
    EXPECT_TRUE(shown("show_hide"));
    EXPECT_EQ(text("show_hide"), "5");
    EXPECT_TRUE(shown("email"));
    EXPECT_FALSE(shown("btn_clearhistory"));
    EXPECT_NE(result_view().document.find("Solution:"), std::string::npos);
    EXPECT_EQ(record_count(inside::state(*app).solve_history), 1);
    EXPECT_TRUE(node("btn_history").enabled);
    EXPECT_FALSE(node("btn_back").enabled);

    // The bar brings the keypad back; Solve again shows the same result, recorded once.
    tap({"show_hide"});
    EXPECT_TRUE(shown(key("7")));
    EXPECT_FALSE(result_view().attached);
    const std::string first = inside::shown_result_html(*app);
    tap({"Solve"});
    EXPECT_EQ(inside::shown_result_html(*app), first);
    EXPECT_EQ(record_count(inside::state(*app).solve_history), 1);
  }
}

// The result covers the method list, so a method is chosen under it only by a list that was
// open as the result came: the platform's choice, delivered as it comes.
TEST_F(MainScreen, ChoosingAMethodKeepsTheResultButSolvesAgain) {
  start();
  tap({"Solve"});
  const std::string substitution = inside::shown_result_html(*app);
  EXPECT_FALSE(shown("btn_Method"));
  app->on_dropdown_chosen("btn_Method", 1);
  device().flush();
  EXPECT_EQ(inside::shown_result_html(*app), substitution);
  tap({"show_hide", "Solve"});
  EXPECT_NE(inside::shown_result_html(*app), substitution);
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 2);
}

TEST_F(MainScreen, ThreeEquationsAreSolvedByTheChosenMethod) {
  start(kPhoneLandscape);
  tap({"Solve"});
  EXPECT_NE(inside::shown_result_html(*app).find("∆"),
            std::string::npos);              // Cramer's rule, the default
  app->on_dropdown_chosen("btn_Method", 1);  // under the result, as above
  device().flush();
  EXPECT_EQ(inside::state(*app).method, solve_method::gauss);
  tap({"show_hide", "Solve"});
  EXPECT_NE(inside::shown_result_html(*app).find("(3) - "), std::string::npos);  // a row operation
  EXPECT_EQ(inside::shown_result_html(*app).find("∆"), std::string::npos);
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 2);
  // Back to two equations: Gaussian elimination is none of their methods, substitution is.
  tap({"show_hide", "btn_2x2"});
  EXPECT_EQ(node("btn_Method").items.size(), 3u);
  EXPECT_EQ(node("btn_Method").selected, 0);
}

// The method list offers exactly the methods of the shown equation count, each under its name
// and its stored number, and choosing one makes it the method of the next solve.
TEST_F(MainScreen, TheMethodListOffersTheMethodsOfTheCount) {
  struct offered {
    const char* label;
    const char* data;
    solve_method method;
  };
  struct count_case {
    platform::size screen;  // a first start shows two equations upright, three wide
    std::vector<offered> methods;
  };
  const count_case cases[] = {
      {kPhonePortrait,
       {{"Substitution ", "0", solve_method::substitution},
        {"Cramer's rule ", "1", solve_method::cramer},
        {"Elimination ", "2", solve_method::elimination}}},
      {kPhoneLandscape,
       {{"Cramer's rule ", "1", solve_method::cramer},
        {"Gaussian elimination ", "3", solve_method::gauss}}},
  };
  for (const count_case& c : cases) {
    start(c.screen);
    SCOPED_TRACE(inside::state(*app).grid.equations);
    ASSERT_EQ(node("btn_Method").items.size(), c.methods.size());
    for (std::size_t i = 0; i < c.methods.size(); ++i) {
      EXPECT_EQ(node("btn_Method").items[i].label, c.methods[i].label);
      EXPECT_EQ(node("btn_Method").items[i].data, c.methods[i].data);
      ASSERT_TRUE(device().choose("btn_Method", static_cast<int>(i)));
      EXPECT_EQ(inside::state(*app).method, c.methods[i].method);
      tap({"Solve"});
      EXPECT_EQ(inside::state(*app).last_solution.method, c.methods[i].method);
      tap({"show_hide"});
    }
  }
}

TEST_F(MainScreen, MethodListArrowsFollowTheList) {
  start();
  tap({"method_list_arrow"});
  EXPECT_FALSE(shown("method_list_arrow"));
  EXPECT_TRUE(shown("method_list_open_arrow"));
  ASSERT_TRUE(device().close_dropdown("btn_Method"));
  EXPECT_TRUE(shown("method_list_arrow"));
  EXPECT_FALSE(shown("method_list_open_arrow"));
}

TEST_F(MainScreen, RotationRebuildsWithTheKeypadStillHidden) {
  start();
  tap({"Solve"});
  device().resize(kPhoneLandscape);
  EXPECT_EQ(inside::state(*app).geometry.area.orientation, 1);
  EXPECT_FALSE(inside::state(*app).screen.keypad_shown);
  EXPECT_TRUE(result_view().attached);
  // In landscape the result covers the grid: its top is the grid's top.
  EXPECT_EQ(result_view().where.y, node("Coeff_0_0").where.y - 3);
  EXPECT_FALSE(exists("Coeff_2_0"));  // the same two equations: their result stands
  EXPECT_TRUE(inside::state(*app).shown.solved);

  device().resize(kPhoneLandscape);  // the same size again rebuilds nothing
  EXPECT_TRUE(result_view().attached);
}

// Three equations upright, entered wide and turned, or switched to upright: every row and
// field shown, and Solve solves the whole system, not its first two rows with z's column taken
// for the right-hand side. The switch upright offers the other count.
TEST_F(MainScreen, ThreeEquationsUprightAreSolvedWhole) {
  const std::array<std::array<const char*, 4>, 3> system{{
      {"1", "1", "1", "6"},
      {"1", "2", "3", "14"},
      {"2", "1", "1", "7"},
  }};
  for (const bool turned : {true, false}) {
    SCOPED_TRACE(turned ? "entered wide, turned" : "switched upright");
    start(turned ? kPhoneLandscape : kPhonePortrait);
    if (!turned) {
      tap({"btn_3x3"});
      EXPECT_FALSE(shown("btn_3x3"));
      EXPECT_TRUE(shown("btn_2x2"));
    }
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c) {
        const std::string field = "Coeff_" + std::to_string(r) + "_" + std::to_string(c);
        tap({field, key("CE")});
        type(system[r][c]);
      }
      for (int g = 0; g < 2; ++g)
        ASSERT_TRUE(device().choose("Sign_" + std::to_string(r) + "_" + std::to_string(g), 0));
    }
    const entry_grid entered = inside::state(*app).grid;

    if (turned) device().resize(kPhonePortrait);
    EXPECT_EQ(inside::state(*app).grid.equations, 3);
    EXPECT_EQ(inside::state(*app).grid.texts, entered.texts);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        const std::string field = "Coeff_" + std::to_string(r) + "_" + std::to_string(c);
        EXPECT_TRUE(shown(field)) << field;
        EXPECT_EQ(text(field), system[r][c]);
      }
    EXPECT_TRUE(shown("btn_Method"));
    tap({"Solve", "copy"});
    for (const char* value : {"x = 1", "y = 2", "z = 3"})
      EXPECT_NE(device().clipboard().find(value), std::string::npos) << value;
    EXPECT_EQ(device().clipboard().find("x = -1"), std::string::npos);
  }
}

TEST_F(MainScreen, CountSwitchKeepsTheEntryStore) {
  start(kPhoneLandscape);
  tap({"btn_2x2"});
  EXPECT_FALSE(exists("Coeff_2_0"));
  EXPECT_TRUE(shown("btn_Method"));
  tap({"Coeff_0_2"});
  type("7");
  tap({"btn_3x3"});
  EXPECT_EQ(text("Coeff_0_2"), "2_3/57");  // typed as the right-hand side, now z's coefficient
  EXPECT_EQ(text("Coeff_0_3"), "1/5");
  EXPECT_EQ(text("Coeff_2_1"), "1.2");
}

// A count switch that hides the selected field (a third row, or the right-hand side of three
// equations) selects the first field at once, highlighted, with the entry state of its text;
// not a field out of sight that the next key would type into. A rotation hides none.
TEST_F(MainScreen, AHiddenSelectionMovesToTheFirstFieldAtOnce) {
  for (const char* field : {"Coeff_0_3", "Coeff_2_0"}) {
    SCOPED_TRACE(field);
    start(kPhoneLandscape);
    tap({"Coeff_0_1", field, "btn_2x2"});
    EXPECT_EQ(inside::state(*app).grid.selected.row, 0);
    EXPECT_EQ(inside::state(*app).grid.selected.column, 0);
    EXPECT_TRUE(inside::entry_state_now(*app).period);  // of "2.8"
    for (const platform::headless_node* n : device().nodes()) {
      if (!n->name.starts_with("Rect_")) continue;
      SCOPED_TRACE(n->name);
      EXPECT_EQ(n->style.border_width > 1, n->name == "Rect_0_0");
    }
  }
}

TEST_F(MainScreen, TooSmallAScreenWaitsForTheNextSizeWithoutFreezing) {
  start({100, 1334});
  EXPECT_FALSE(exists("Coeff_0_0"));
  EXPECT_FALSE(inside::mg_resizing(*app));  // no pass is left running
  device().resize(kPhonePortrait);
  EXPECT_TRUE(exists("Coeff_0_0"));
}

TEST_F(MainScreen, SettingsAndBackKeepTheGrid) {
  start();
  tap({"Coeff_0_1"});
  type("4");
  tap({"Solve", "btn_info"});
  EXPECT_EQ(inside::state(*app).screen.shown, screen::settings);
  EXPECT_FALSE(exists("Coeff_0_0"));
  EXPECT_FALSE(exists("Solve"));
  tap({"btn_ok"});
  EXPECT_EQ(inside::state(*app).screen.shown, screen::main);
  EXPECT_EQ(text("Coeff_0_1"), "4");
  EXPECT_TRUE(inside::state(*app).screen.keypad_shown);
  EXPECT_TRUE(shown(key("7")));
  EXPECT_FALSE(inside::state(*app).shown.solved);
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 1);
}

TEST_F(MainScreen, ExitSavesTheSettingsAndActivationDoesNot) {
  start();
  const std::filesystem::path file = storage.path() / "systems_dat.txt";
  device().activate();
  EXPECT_FALSE(std::filesystem::exists(file));
  device().exit();
  std::ifstream in(file);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content,
            "btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
}

}  // namespace
}  // namespace trivelda
