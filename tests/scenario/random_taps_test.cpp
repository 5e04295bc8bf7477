// Many thousands of seeded random taps, choices, rotations and resizes on the headless app:
// it never crashes (the sanitizers watch) and keeps its invariants after every step.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/result_document.h"
#include "support/app_fixture.h"
#include "ui/main/keypad_tables.h"

namespace trivelda {
namespace {

// Whether a key of this type may be pressed in the app's current entry state.
bool key_allowed(int type, const document_class& app) {
  const bool p = app.mg_period, s = app.mg_slash, u = app.mg_underline;
  switch (type) {
    case kKeyDigit:
    case kKeySign:
    case kKeyClearEntry:
    case kKeyClearAll:
    case kKeySolve:
      return true;
    case kKeyBackspace:
      return app.mg_LastKey != 0;
    case kKeyPoint:
      if (app.mg_LastKey == 0) return true;
      if (app.mg_LastKey == 4 || app.mg_LastKey == 5 || app.mg_LastKey == 6) return false;
      return !(p || u || s);
    case kKeyBar:
      if (app.mg_LastKey == 1) return !(p || s);
      if (app.mg_LastKey == 0 || app.mg_LastKey == 4 || app.mg_LastKey == 5 || app.mg_LastKey == 6)
        return false;
      return !(p || u || s);
    case kKeyUnderscore:
      if (app.mg_LastKey == 1) return !(p || u || s);
      if (app.mg_LastKey == 0 || app.mg_LastKey == 4 || app.mg_LastKey == 5 || app.mg_LastKey == 6)
        return false;
      return !(p || s);
    default:
      return false;
  }
}

class RandomTaps : public testing::app_fixture {
 protected:
  void check_invariants(bool after_key) {
    const document_class& a = *app;
    ASSERT_LE(a.ma_mg_history.size(), 25u);
    ASSERT_EQ(static_cast<int>(a.ma_mg_history.size()), a.mg_history_count);
    if (a.m_current_screen != screen::main || !a.mg_done) return;
    if (after_key) {
      ASSERT_LT(a.mg_selected_index1, a.mg_sys_num);
      ASSERT_LE(a.mg_selected_index2, a.mg_sys_num);
    }
    const keypad_table& keys = a.mg_buttons_data[static_cast<std::size_t>(a.mg_orientation)];
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k].type == kKeyPlaceholder) continue;
      const platform::headless_node* n = device().node(a.ma_btns[k]);
      ASSERT_NE(n, nullptr);
      ASSERT_EQ(n->visible, a.mg_keyboard);
      ASSERT_EQ(n->enabled, key_allowed(keys[k].type, a)) << "key " << keys[k].label;
    }
    const platform::headless_node* view = device().node(a.m_result_view);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->attached, !a.mg_keyboard);
    if (view->attached) {
      const std::string shown = clean_result_text(a.mg_ishistory ? a.mg_history : a.mg_result);
      ASSERT_NE(view->document.find(shown), std::string::npos);
    }
  }
};

TEST_F(RandomTaps, NeverCrashAndKeepTheInvariants) {
  const std::vector<platform::size> screens = {{750, 1334},  {1334, 750},  {828, 1792}, {1792, 828},
                                               {1536, 2048}, {2048, 1536}, {90, 600}};
  std::mt19937 random(20261223);
  start();
  for (int step = 0; step < 20000; ++step) {
    const int action = std::uniform_int_distribution<int>(0, 99)(random);
    bool key_pressed = false;
    if (action < 3) {
      device().resize(
          screens[std::uniform_int_distribution<std::size_t>(0, screens.size() - 1)(random)]);
    } else if (action < 8) {
      std::vector<const platform::headless_node*> lists;
      for (const platform::headless_node* n : device().nodes())
        if (n->kind == platform::node_kind::dropdown && n->visible && n->enabled)
          lists.push_back(n);
      if (!lists.empty()) {
        const auto* list =
            lists[std::uniform_int_distribution<std::size_t>(0, lists.size() - 1)(random)];
        const std::string name = list->name;
        const int entries = static_cast<int>(list->items.size());
        device().open_dropdown(name);
        device().choose(name, std::uniform_int_distribution<int>(0, entries - 1)(random));
        device().close_dropdown(name);
      }
    } else {
      std::vector<std::string> targets;
      for (const platform::headless_node* n : device().nodes())
        if (n->visible && n->enabled && n->kind != platform::node_kind::rectangle &&
            n->kind != platform::node_kind::dropdown)
          targets.push_back(n->name);
      if (targets.empty()) continue;
      const std::string name =
          targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)];
      key_pressed = name.find_first_not_of("0123456789") == std::string::npos || name == "Solve";
      device().tap(name);
    }
    SCOPED_TRACE(step);
    check_invariants(key_pressed);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace trivelda
