// The main screen as a view of the app's state: it owns the screen's nodes (background
// plates, toolbar, coefficient grid, method list, keypad, bottom bar and the result view's
// node), builds them from the state and sets every one of them from it again on each show. It
// changes no state; what a command does to the state is the app's (app/apply_command.cpp).
//
// Its parts are defined by concept: the screen as a whole (main_screen_view.cpp), the toolbar
// and the method list (toolbar_view.cpp), the grid (grid_view.cpp), the keypad
// (keypad_view.cpp), and the bottom bar with the result view (result_bar_view.cpp).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "state/app_state.h"
#include "ui/main/keypad_tables.h"

namespace trivelda {

namespace testing {
struct document_test_access;
}

class main_screen_view {
 public:
  explicit main_screen_view(platform::platform& display);

  // The result view's node, made once for the app's run and kept through rebuilds.
  void create_result_view();
  // Builds every node of the main screen, showing `state`.
  void build(const app_state& state);
  // Takes the screen's nodes down; the result view's stays, detached where
  // `detach_result_view` and the keypad hides it.
  void clear(const app_state& state, bool detach_result_view);
  // The grid, its signs, the method list and the keypad taken down and built for the state's
  // equation count and entry mode (coefficients or typed equations).
  void rebuild_grid(const app_state& state);
  // Sets every node from the state: the fields' texts, frames and names, the signs, the keys'
  // enabling by the selected text, the toolbar's by the history, whether the keypad or the
  // result view is shown, the bottom bar and the method list's arrows. Nothing while the
  // screen is not built.
  void show(const app_state& state) const;

  [[nodiscard]] bool has_result_view() const { return m_result_view != 0; }
  void load_result(std::string_view document) const;  // into the result view
  void focus_field(field_place place) const;
  void focus_result() const;           // the result view, while shown
  void focus_settings_button() const;  // the toolbar's Settings, which opens the settings screen
  void open_method_list() const;
  void close_method_list() const;
  [[nodiscard]] const keypad_table& keys(const app_state& state) const;  // of its orientation

 private:
  friend struct testing::document_test_access;

  // --- The screen as a whole (main_screen_view.cpp) ---
  void build_plates(const app_state& state);
  void clear_plates();

  // --- Toolbar and method list (toolbar_view.cpp) ---
  void build_toolbar(const app_state& state);
  void show_toolbar(const app_state& state) const;
  // The toolbar's buttons in their reading order, as `m_toolbar_frames` holds their frames.
  [[nodiscard]] std::array<platform::node_id, 7> toolbar_buttons() const;
  void build_method_list(const app_state& state);
  void show_method_list(const app_state& state) const;
  void clear_toolbar();
  void clear_method_list();

  // --- The switch between coefficients and typed equations (entry_mode_switch_view.cpp) ---
  void build_mode_switch(const app_state& state, const platform::frame& where);
  void show_mode_switch(const app_state& state) const;
  void clear_mode_switch();

  // --- Coefficient grid (grid_view.cpp) ---
  void build_grid(const app_state& state);
  void show_grid(const app_state& state) const;
  void name_field(const app_state& state, int row, int column) const;
  void clear_grid();

  // --- Typed equations, the grid of the equation mode (equation_fields_view.cpp) ---
  void build_equation_fields(const app_state& state);
  void show_equation_fields(const app_state& state) const;
  void clear_equation_fields();

  // --- Keypad (keypad_view.cpp) ---
  // The coefficient keypad, or the equation keypad in the equation mode.
  void build_keypad(const app_state& state);
  void build_equation_keypad(const app_state& state);
  // The key of cell `index` (row by row) at `where`.
  void add_key(const app_state& state, int index, const keypad_key& key,
               const platform::frame& where);
  void show_keypad(const app_state& state) const;
  void clear_keypad();

  // --- Bottom bar and result view (result_bar_view.cpp) ---
  void build_bottom_bar(const app_state& state);
  void show_bottom_bar(const app_state& state) const;
  void show_result_view(const app_state& state) const;
  // Where the result view stands while the keypad is hidden.
  [[nodiscard]] platform::frame result_frame(const app_state& state) const;
  // Whether the shown result lies over the middle of `where`: what it covers is hidden with it, so
  // that neither Tab nor a screen reader reaches what cannot be seen.
  [[nodiscard]] bool covered_by_result(const app_state& state, const platform::frame& where) const;
  void clear_bottom_bar();
  void show_step_row(const app_state& state) const;

  platform::platform& m_platform;

  // --- Background and lines ---
  platform::node_id btn_bg = 0, m_plate_bg = 0, m_plate_screen = 0, m_plate_keypad = 0;
  platform::node_id r_line = 0, m_top_line = 0;
  platform::node_id m_heading = 0;  // the screen's heading, read but not shown

  // --- Toolbar and method list ---
  platform::node_id btn_info = 0, btn_history = 0, btn_back = 0, btn_forward = 0, btn_undo = 0;
  platform::node_id btn_format2_1 = 0, btn_format2_2 = 0;
  // Where the toolbar's buttons stand: those the update notice lies over are hidden under it.
  std::array<platform::frame, 7> m_toolbar_frames{};
  platform::node_id btn_Method = 0, m_method_list_arrow = 0, m_method_list_open_arrow = 0;
  platform::frame m_method_frame{};
  platform::node_id m_mode_switch = 0, btn_coefficients = 0, btn_equations = 0;
  platform::frame m_mode_switch_frame{};

  // --- Grid: [row][column] fields, their frames and letters; [row][gap] signs ---
  std::array<std::array<platform::node_id, 4>, 3> ma_textFields{};
  std::array<std::array<platform::node_id, 4>, 3> ma_Rect{};
  std::array<std::array<platform::node_id, 4>, 3> ma_TextX{};
  std::array<std::array<platform::node_id, 2>, 3> ma_Operators{};
  platform::frame m_grid_frame{};  // around every node of the grid
  // --- Typed equations: a field per row, its frame and its number ---
  std::array<platform::node_id, 3> ma_equations{};
  std::array<platform::node_id, 3> ma_equation_frames{};
  std::array<platform::node_id, 3> ma_equation_numbers{};

  // --- Keypad: the keys of both orientations and the nodes of the shown one ---
  std::array<keypad_table, 2> mg_buttons_data;
  std::array<platform::node_id, kMostKeyCells> ma_btns{};  // by cell, row by row

  // --- Bottom bar and the result view ---
  platform::node_id btn_show_hide = 0, btn_email = 0, btn_clearhistory = 0;
  platform::node_id btn_copy = 0, btn_share = 0;  // btn_share only where the system can share
  platform::node_id m_result_view = 0;            // the HTML view; 0 while none
  // The step-by-step row over the bar: the switch, Next step and Show all.
  platform::node_id btn_step_by_step = 0, btn_next_step = 0, btn_show_all = 0;
};

}  // namespace trivelda
