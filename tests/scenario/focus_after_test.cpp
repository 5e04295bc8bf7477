// The keyboard's focus after each command that changes what the screen shows: on what opened,
// back on what opened what closed, never left on a control that went away.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/app_fixture.h"

namespace trivelda {
namespace {

class FocusAfter : public testing::app_fixture {
 protected:
  std::string focused_name() const {
    const platform::headless_node* n = device().node(device().focused());
    return n != nullptr ? n->name : "";
  }
};

// Each step: a control tapped, or the system's Back (empty).
TEST_F(FocusAfter, EachCommandPutsTheFocusWhereTheUserLooksNext) {
  struct step {
    std::string_view tapped;
    std::string_view focused;
  };
  constexpr std::string_view kBack;
  const step steps[] = {
      {"Solve", "result_view"}, {"show_hide", "Coeff_0_0"},     {"Solve", "result_view"},
      {kBack, "Coeff_0_0"},     {"btn_history", "result_view"}, {"btn_info", "btn_about"},
      {"btn_ok", "btn_info"},   {"btn_info", "btn_about"},      {kBack, "btn_info"},
  };
  for (platform::size screen : {testing::kPhonePortrait, testing::kPhoneLandscape}) {
    start(screen);
    for (const step& s : steps) {
      SCOPED_TRACE(s.tapped);
      if (s.tapped == kBack) {
        device().back();
      } else {
        tap({s.tapped});
      }
      EXPECT_EQ(focused_name(), s.focused);
    }
  }
}

// The notice's Close goes with the notice: the focus moves onto Settings, the first of the
// toolbar's buttons that come back from under it.
TEST_F(FocusAfter, ClosingTheUpdateNoticePutsTheFocusOnSettings) {
  for (platform::size screen : {testing::kPhonePortrait, testing::kPhoneLandscape}) {
    start(screen);
    device().update_ready();
    tap({"notice_close"});
    EXPECT_EQ(focused_name(), "btn_info");
  }
}

}  // namespace
}  // namespace trivelda
