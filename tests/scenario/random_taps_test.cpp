// Many thousands of seeded random taps, choices, rotations and resizes on the headless app:
// it never crashes (the sanitizers watch) and keeps its invariants after every step.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "algebra/typed_equation.h"
#include "core/keypad_entry.h"
#include "render/result_document.h"
#include "state/typed_entry.h"
#include "support/app_fixture.h"
#include "ui/main/keypad_tables.h"

namespace trivelda {
namespace {

using inside = testing::document_test_access;

// Whether a key of the keypad may be pressed on the field the next key types into, by the
// grammar of what the keypad can type (core/keypad_entry.h): a character where the entry it
// makes can still be typed, where a "/" or "_" has digits or a sign before it; "←" on a text.
bool key_allowed(command what, const document_class& app) {
  const std::string& text = selected_text(inside::state(app).grid);
  const auto continues = [&](char next) {
    return keypad_can_type(text + next) && (next == '.' || !text.empty());
  };
  switch (what) {
    case command::none:
      return false;
    case command::backspace:
      return !text.empty();
    case command::decimal_point:
      return continues('.');
    case command::fraction_bar:
      return continues('/');
    case command::mixed_number:
      return continues('_');
    default:
      return true;
  }
}

class RandomTaps : public testing::app_fixture {
 protected:
  void check_invariants(bool after_key) {
    document_class& a = *app;  // reading the history solves what is not solved yet
    ASSERT_LE(inside::state(a).solve_history.records.size(), 25u);
    ASSERT_EQ(static_cast<int>(inside::state(a).solve_history.records.size()),
              record_count(inside::state(a).solve_history));
    if (inside::state(a).screen.shown != screen::main || !inside::state(a).screen.built) return;
    if (after_key) {
      ASSERT_LT(inside::state(a).grid.selected.row, inside::state(a).grid.equations);
      ASSERT_LE(inside::state(a).grid.selected.column, inside::state(a).grid.equations);
    }
    const auto orientation = static_cast<std::size_t>(inside::state(a).geometry.area.orientation);
    if (inside::state(a).grid.mode == entry_mode::equations)
      check_equation_keys(a, equation_keypad_design()[orientation]);
    else
      check_coefficient_keys(a, inside::mg_buttons_data(a)[orientation]);
    if (HasFatalFailure()) return;
    check_result_view(a);
  }

  void check_coefficient_keys(document_class& a, const keypad_table& keys) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k].what == command::none) continue;
      const platform::headless_node* n = device().node(inside::ma_btns(a)[k]);
      ASSERT_NE(n, nullptr);
      ASSERT_EQ(n->visible, inside::state(a).screen.keypad_shown);
      ASSERT_EQ(n->enabled, key_allowed(keys[k].what, a)) << "key " << n->name;
    }
  }
  // The equation keys: every one but ← while the equation has room for what it types, ← while
  // the equation holds a character.
  void check_equation_keys(document_class& a, const equation_keypad_table& keys) {
    const entry_grid& grid = inside::state(a).grid;
    const std::string& text =
        grid.typed[static_cast<std::size_t>(in_grid(grid, grid.selected) ? grid.selected.row : 0)];
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k].what == command::none) continue;
      const platform::headless_node* n = device().node(inside::ma_btns(a)[k]);
      ASSERT_NE(n, nullptr);
      ASSERT_EQ(n->visible, inside::state(a).screen.keypad_shown);
      const bool allowed =
          keys[k].what == command::backspace
              ? !text.empty()
              : text.size() + typed_text_of(keys[k].what).size() <= kMaxTypedLength;
      ASSERT_EQ(n->enabled, allowed) << "key " << n->name;
    }
  }

  void check_result_view(document_class& a) {
    const platform::headless_node* view = device().node(inside::m_result_view(a));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->attached, !inside::state(a).screen.keypad_shown);
    if (view->attached) {
      const std::string shown =
          clean_result_text(history_open(inside::state(a).shown) ? inside::mg_history(a)
                                                                 : inside::shown_result_html(a));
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
      const command tapped = command_of_node(name);
      key_pressed = tapped >= command::digit_0 && tapped <= command::solve;
      device().tap(name);
    }
    SCOPED_TRACE(step);
    check_invariants(key_pressed);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace trivelda
