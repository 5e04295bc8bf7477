// What the main screen's commands do to the app's state, and when its view is built, taken
// down and shown: the keypad shown or hidden, the selection, the signs, the method and its
// list, the equation count, the keypad's editing of the selected field, the history browsed
// into the grid and the undo of the clearing keys C and CE.
#include <algorithm>
#include <charconv>
#include <utility>

#include "app/document_class.h"
#include "app/update/main_screen_update.h"
#include "i18n/languages.h"
#include "state/typed_entry.h"

namespace trivelda {
namespace {

// The row and column of a grid node's name ("Coeff_1_2" with the prefix "Coeff_"); -1 for a
// part that is missing or not a number.
field_place place_in_name(std::string_view name, std::string_view prefix) {
  field_place place{-1, -1};
  if (!name.starts_with(prefix)) return place;
  const std::string_view rest = name.substr(prefix.size());
  const std::size_t split = rest.find('_');
  if (split == std::string_view::npos || split == 0 || split + 1 == rest.size()) return place;
  std::from_chars(rest.data(), rest.data() + split, place.row);
  std::from_chars(rest.data() + split + 1, rest.data() + rest.size(), place.column);
  return place;
}

// The commands that edit the selected field or equation: the keys of either keypad but Solve.
bool is_entry_command(command what) {
  return (what >= command::digit_0 && what <= command::clear_all) ||
         (what >= command::type_x && what <= command::equals_key);
}

// The row of an equation field's name ("Equation_1"); -1 for another name.
int row_in_name(std::string_view name) {
  constexpr std::string_view kPrefix = "Equation_";
  int row = -1;
  if (!name.starts_with(kPrefix)) return row;
  const std::string_view rest = name.substr(kPrefix.size());
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), row);
  return error == std::errc() && end == rest.data() + rest.size() ? row : -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building, taking down and showing

void document_class::init_app(bool create_result_view) {
  m_state.system_look = m_platform.dark_look() ? look::dark : look::light;
  m_platform.set_language(language_tag(m_state.settings.language));
  const keypad_shape shape = keypad_shape_for(m_state.geometry.area.orientation);
  m_state.geometry.key_rows = shape.rows;
  m_state.geometry.key_columns = shape.columns;
  m_state.geometry.key_width = recalculate(shape.unit_width, 1, true);
  m_state.geometry.key_height = recalculate(shape.unit_height, 0, true);
  if (create_result_view) m_main_view.create_result_view();
  m_state.screen.method_list_open = false;
  m_main_view.build(m_state);
  if (!m_state.screen.keypad_shown) show_results(kShowAgain);  // the result where the keys were
  m_update_notice.show(m_state, m_platform);
  m_state.screen.built = true;
}

void document_class::clear_screen(bool detach_result_view) {
  const bool was_attached = m_resize_attached;
  m_resize_attached = false;
  close_method_list();
  m_update_notice.clear(m_platform);
  m_main_view.clear(m_state, detach_result_view);
  m_resize_attached = was_attached;
}

// The grid of the state's equation count, the result view showing what it shows.
void document_class::rebuild_grid() {
  close_method_list();
  m_main_view.rebuild_grid(m_state);
  show_results(kShowAgain);
  m_main_view.show(m_state);
}

// ---------------------------------------------------------------------------------------------
// The keypad shown or hidden; the history closes as the keys come back.

void document_class::button_show() {
  if (m_state.screen.keypad_shown) return;
  m_state.screen.keypad_shown = true;
  show_hide();
}

void document_class::button_hide() {
  if (!m_state.screen.keypad_shown) return;
  m_state.screen.keypad_shown = false;
  show_hide();
}

void document_class::btn_ClickShowHide() {
  m_state.screen.keypad_shown = !m_state.screen.keypad_shown;
  show_hide();
}

void document_class::show_hide() {
  if (m_state.screen.shown != screen::main || !m_state.screen.built) return;
  if (m_state.screen.keypad_shown) close_history(m_state.shown);
  m_main_view.show(m_state);
  if (!m_state.screen.keypad_shown) show_results(kShowAgain);
}

// ---------------------------------------------------------------------------------------------
// Method list

void document_class::btn_MethodActivate() {
  m_state.screen.method_list_open = true;
  m_main_view.show(m_state);
}

void document_class::btn_MethodDeactivate() {
  m_state.screen.method_list_open = false;
  m_main_view.show(m_state);
}

void document_class::close_method_list() {
  if (!m_state.screen.method_list_open) return;
  m_main_view.close_method_list();
  btn_MethodDeactivate();
}

void document_class::open_method_list() {
  m_main_view.open_method_list();
  btn_MethodActivate();
}

// ---------------------------------------------------------------------------------------------
// Equation count (landscape) and the way to the settings screen

void document_class::show_equation_count(int count) {
  button_show();
  if (switch_equation_count(m_state, count)) rebuild_grid();
}

void document_class::btn_infoClick() {
  button_show();
  clear_screen(true);
  m_state.screen.shown = screen::settings;
  start_settings_screen();
}

// ---------------------------------------------------------------------------------------------
// The grid: the selection, the signs, and what an edit leaves of the result

void document_class::field_select(std::string_view name) {
  button_show();
  field_focused(name);
}

void document_class::field_focused(std::string_view name) {
  select_field(m_state.grid, place_in_name(name, "Coeff_"));
  m_main_view.show(m_state);
}

void document_class::equation_select(std::string_view name) {
  button_show();
  equation_focused(name);
}

void document_class::equation_focused(std::string_view name) {
  select_equation(m_state.grid, row_in_name(name));
  m_main_view.show(m_state);
}

// ---------------------------------------------------------------------------------------------
// The switch between the coefficient grid and the typed equations

void document_class::show_entry_mode(entry_mode mode) {
  button_show();
  if (switch_mode(m_state, mode)) rebuild_grid();
}

void document_class::btn_operatorChange(std::string_view name, int choice) {
  choose_sign_at(m_state, place_in_name(name, "Sign_"), choice);  // the column is the gap
}

// Right and left go along the row and on to the next or previous row; up and down stay in
// the column. At the grid's ends the selection stays.
bool document_class::move_selection(std::string_view name, std::string_view arrow_key) {
  static constexpr std::array<std::pair<std::string_view, grid_direction>, 4> kArrows{{
      {"ArrowRight", grid_direction::right},
      {"ArrowLeft", grid_direction::left},
      {"ArrowDown", grid_direction::down},
      {"ArrowUp", grid_direction::up},
  }};
  if (m_state.grid.mode == entry_mode::equations) return move_equation_selection(name, arrow_key);
  const field_place from = place_in_name(name, "Coeff_");
  const auto arrow = std::find_if(kArrows.begin(), kArrows.end(),
                                  [&](const auto& entry) { return entry.first == arrow_key; });
  if (!in_grid(m_state.grid, from) || arrow == kArrows.end()) return false;
  const field_place to = next_field(m_state.grid, from, arrow->second);
  select_field(m_state.grid, to);
  m_main_view.show(m_state);
  m_main_view.focus_field(to);
  return true;
}

// Up and down (and right and left, an equation field having no caret to move) go to the next
// or the previous equation; at the first and the last the selection stays.
bool document_class::move_equation_selection(std::string_view name, std::string_view arrow_key) {
  const int from = row_in_name(name);
  if (from < 0 || from >= m_state.grid.equations) return false;
  const bool onwards = arrow_key == "ArrowDown" || arrow_key == "ArrowRight";
  if (!onwards && arrow_key != "ArrowUp" && arrow_key != "ArrowLeft") return false;
  const int to =
      next_equation(m_state.grid, from, onwards ? grid_direction::down : grid_direction::up);
  select_equation(m_state.grid, to);
  m_main_view.show(m_state);
  m_main_view.focus_field(m_state.grid.selected);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The keypad's commands

// The keypad's and the toolbar's commands first keep the selection on a shown field and
// apply the length limit; false where the command stops there.
bool document_class::before_keypad_command(command what) {
  keep_selection_in_grid(m_state.grid);
  m_main_view.show(m_state);

  if (what != command::solve && what != command::show_history) m_state.shown.solved = false;
  // A physical keyboard types while the result hides the keypad: the keys come back first, as
  // after a touch on the field.
  if (is_entry_command(what)) button_show();

  // A typed equation is always held to the longest text read as one; a coefficient where the
  // entry format has limits.
  const bool too_long =
      m_state.grid.mode == entry_mode::equations
          ? exceeds_equation_length(m_state.grid, what)
          : m_state.settings.format == 1 && exceeds_length_limit(m_state.grid, what);
  if (too_long) {
    show_result(m_state.shown, notice_shown{keypad_notice::field_length_exceeded});
    show_results(kShowResult);
    return false;
  }
  if (m_state.shown.solved && what == command::solve) {
    show_results(kShowResult);
    return false;
  }
  if (what != command::undo && what != command::clear_all && what != command::clear_entry)
    drop_undo(m_state.solve_history);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The history of solved systems (shown whole, browsed back and forward into the grid,
// cleared) and the single-level undo of C and CE

void document_class::history_button() {
  if (history_open(m_state.shown)) {
    close_history(m_state.shown);
    button_show();
  } else {
    button_show();
    open_history(m_state.shown);
    show_results(kShowHistory);
  }
  m_main_view.show(m_state);
}

void document_class::history_back() {
  button_show();
  browse_back(m_state.solve_history);
  show_instance();
  clear_result(m_state.shown);
}

void document_class::history_forward() {
  button_show();
  browse_forward(m_state.solve_history);
  show_instance();
  clear_result(m_state.shown);
}

// The record at the history's position, in the grid with its entry format, the selection on
// its first field.
void document_class::show_instance() {
  if (!load_history_record(m_state)) return;
  rebuild_grid();
  button_show();
  select_field(m_state.grid, m_state.grid.selected);
  m_main_view.show(m_state);
}

void document_class::undo() {
  button_show();
  if (restore_cleared_records(m_state.solve_history)) return;  // the history as it stood
  if (m_state.solve_history.undo.mg_format < 0) return;        // no snapshot held
  const history snapshot = m_state.solve_history.undo;
  if (snapshot.mg_sys_num != m_state.grid.equations && snapshot.mg_sys_num >= 2 &&
      snapshot.mg_sys_num <= 3) {
    set_equation_count(m_state.grid, snapshot.mg_sys_num);
    rebuild_grid();
  }
  // A snapshot of another equation count has switched the grid back to it; one that still does
  // not fit the grid (a damaged kept snapshot) is held, though its entry format is taken up.
  const bool fits = snapshot_fits(m_state.grid, snapshot);
  const bool single_field = !snapshot.mg_selected.empty();
  if (!fits && single_field) return;
  m_state.settings.format = snapshot.mg_format;
  if (!fits) return;
  // A field's text goes back into the field it was cleared from, which is selected again, so
  // that the keys follow that field's text.
  restore_snapshot(m_state.grid, snapshot);
  entry_edited(m_state);
  m_state.solve_history.undo = history{};
  clear_result(m_state.shown);
}

}  // namespace trivelda
