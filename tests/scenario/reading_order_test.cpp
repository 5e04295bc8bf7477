// The order in which Tab and screen readers go through each screen follows the screen, top to
// bottom and left to right, however its nodes were made: fresh, after a change of the equation
// count, a rotation, a return from the settings screen, with a result shown; and nothing the
// result covers is reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace trivelda {
namespace {

using platform::headless_node;
using platform::node_kind;

constexpr platform::size kSmallPhone{640, 1136};
constexpr platform::size kTallPhone{1170, 2532};
constexpr platform::size kTablet{1536, 2048};

bool read(const headless_node& n) {
  if (n.kind == node_kind::html_view) return n.attached;
  return n.visible && n.kind != node_kind::rectangle && n.kind != node_kind::triangle;
}

class ReadingOrder : public testing::app_fixture {
 protected:
  // What is read, in the order the page holds it: by reading order, by creation among equals.
  std::vector<const headless_node*> sequence() const {
    std::vector<const headless_node*> all = device().nodes();
    std::stable_sort(all.begin(), all.end(), [](const headless_node* a, const headless_node* b) {
      return a->behaviour.reading_order < b->behaviour.reading_order;
    });
    std::erase_if(all, [](const headless_node* n) { return !read(*n); });
    return all;
  }
  std::vector<std::string> names_read() const {
    std::vector<std::string> names;
    for (const headless_node* n : sequence()) names.push_back(n->name);
    return names;
  }
  // No node is read before one that stands wholly above it, or wholly left of it beside it.
  void expect_order_follows_the_screen(const std::string& where) const {
    SCOPED_TRACE(where);
    const std::vector<const headless_node*> read_in_order = sequence();
    ASSERT_FALSE(read_in_order.empty());
    for (std::size_t i = 0; i < read_in_order.size(); ++i) {
      for (std::size_t j = i + 1; j < read_in_order.size(); ++j) {
        const platform::frame& earlier = read_in_order[i]->where;
        const platform::frame& later = read_in_order[j]->where;
        const bool above = later.y + later.height <= earlier.y;
        const bool beside =
            later.y < earlier.y + earlier.height && earlier.y < later.y + later.height;
        const bool left = beside && later.x + later.width <= earlier.x;
        EXPECT_FALSE(above || left)
            << read_in_order[j]->name << " is read after " << read_in_order[i]->name;
      }
    }
  }
  // Where the screen has the equation count's switch: to the other count and back, by touch.
  void switch_the_count_twice(const std::string& where) {
    if (!exists("btn_3x3")) return;
    for (int turn = 0; turn < 2; ++turn) {
      tap({usable("btn_3x3") ? "btn_3x3" : "btn_2x2"});
      expect_order_follows_the_screen(where + ", count switched " + std::to_string(turn + 1));
    }
  }
  // Nothing read lies under `cover` but the nodes whose names begin with `own`, its own, and
  // the headings that only screen readers find, which stand nowhere.
  void expect_nothing_read_under(const headless_node& cover, std::string_view own,
                                 const std::string& where) const {
    SCOPED_TRACE(where);
    for (const headless_node* n : sequence()) {
      if (n->name.starts_with(own) || n->behaviour.heading_level != 0) continue;
      EXPECT_FALSE(platform::overlaps(n->where, cover.where))
          << n->name << " is read under " << cover.name;
    }
  }
  void expect_nothing_read_under_the_result(const std::string& where) const {
    ASSERT_TRUE(result_view().attached) << where;
    expect_nothing_read_under(result_view(), "result_view", where);
  }
};

TEST_F(ReadingOrder, TheMainScreenIsReadAsItStandsAfterEveryChange) {
  for (platform::size screen :
       {testing::kPhonePortrait, testing::kPhoneLandscape, kSmallPhone, kTallPhone, kTablet}) {
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    start(screen);
    expect_order_follows_the_screen(size + " fresh");
    switch_the_count_twice(size + " fresh");
    device().resize({screen.height, screen.width});
    expect_order_follows_the_screen(size + " turned");
    switch_the_count_twice(size + " turned");
    device().resize(screen);
    expect_order_follows_the_screen(size + " turned back");
    tap({"btn_info", "btn_ok"});
    expect_order_follows_the_screen(size + " back from the settings");
    tap({"Solve"});
    expect_order_follows_the_screen(size + " solved");
    expect_nothing_read_under_the_result(size + " solved");
    device().resize({screen.height, screen.width});
    expect_order_follows_the_screen(size + " solved and turned");
    expect_nothing_read_under_the_result(size + " solved and turned");
    tap({"btn_history"});
    expect_order_follows_the_screen(size + " history");
  }
}

// The equation mode is read as it stands too: its numbered fields row by row, the switch after
// the method list, the equation keypad row by row; through a change of the count, a rotation
// and a solve.
TEST_F(ReadingOrder, TheEquationModeIsReadAsItStands) {
  for (platform::size screen :
       {testing::kPhonePortrait, testing::kPhoneLandscape, kSmallPhone, kTablet}) {
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    start(screen);
    tap({"btn_equations"});
    expect_order_follows_the_screen(size + " equations");
    switch_the_count_twice(size + " equations");
    device().resize({screen.height, screen.width});
    expect_order_follows_the_screen(size + " equations turned");
    device().resize(screen);
    tap({"Solve"});
    expect_order_follows_the_screen(size + " equations solved");
    expect_nothing_read_under_the_result(size + " equations solved");
    tap({"show_hide", "btn_coefficients"});
    expect_order_follows_the_screen(size + " back to the coefficients");
  }
}

// The notice of a new version lies over the toolbar: what it covers is neither read nor
// reached by Tab, through a rotation and a solve, and all of the toolbar is read
// again once it closes.
TEST_F(ReadingOrder, NothingUnderTheUpdateNoticeIsReadUntilItCloses) {
  for (platform::size screen :
       {testing::kPhonePortrait, testing::kPhoneLandscape, kSmallPhone, kTablet}) {
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    start(screen);
    const std::vector<std::string> before = names_read();
    device().update_ready();
    ASSERT_TRUE(shown("notice_close"));
    expect_order_follows_the_screen(size + " notice");
    expect_nothing_read_under(node("notice_band"), "notice_", size + " notice");
    device().resize({screen.height, screen.width});
    expect_nothing_read_under(node("notice_band"), "notice_", size + " notice turned");
    device().resize(screen);
    tap({"Solve"});
    expect_nothing_read_under(node("notice_band"), "notice_", size + " notice, solved");
    tap({"show_hide", "notice_close"});
    expect_order_follows_the_screen(size + " notice closed");
    EXPECT_EQ(names_read(), before) << "the toolbar is read again as before the notice";
  }
}

TEST_F(ReadingOrder, BothPagesOfTheSettingsScreenAreReadAsTheyStand) {
  for (platform::size screen : {testing::kPhonePortrait, testing::kPhoneLandscape, kTablet}) {
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    start(screen);
    tap({"btn_info"});
    expect_order_follows_the_screen(size + " settings");
    tap({"btn_about"});
    expect_order_follows_the_screen(size + " about");
    tap({"btn_settings"});
    expect_order_follows_the_screen(size + " settings again");
  }
}

}  // namespace
}  // namespace trivelda
