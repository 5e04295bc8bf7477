#include "app/update/main_screen_update.h"

#include <vector>

#include "app/snapshots.h"
#include "state/typed_entry.h"

namespace trivelda {

void entry_edited(app_state& state) {
  clear_result(state.shown);
  state.shown.solved = false;
  if (record_count(state.solve_history) == 1) state.solve_history.position = 1;
}

void edit_selected_field(app_state& state, command what) {
  if (what == command::clear_entry) {
    drop_undo(state.solve_history);
    if (text_of_selection(state.grid).empty()) return;
    state.solve_history.undo = field_snapshot(state);
    clear_entry(state.grid);
    entry_edited(state);
  } else if (what == command::clear_all) {
    drop_undo(state.solve_history);
    state.solve_history.undo = grid_snapshot(state);
    clear_all(state.grid);
    clear_result(state.shown);
  } else if (type_key(state.grid, what)) {
    entry_edited(state);
  }
}

bool switch_mode(app_state& state, entry_mode mode) {
  if (!switch_entry_mode(state.grid, mode)) return false;
  clear_result(state.shown);
  close_history(state.shown);
  state.shown.solved = false;
  return true;
}

bool paste_into_equations(app_state& state, std::string_view text) {
  if (state.grid.mode != entry_mode::equations) return false;
  if (!paste_equations(state.grid, text)) return false;
  drop_undo(state.solve_history);
  entry_edited(state);
  return true;
}

bool choose_sign_at(app_state& state, field_place sign, int choice) {
  // The sign already chosen changes nothing: the next Solve shows the same result again.
  if (!choose_sign(state.grid, sign.row, sign.column, choice)) return false;
  state.shown.solved = false;
  clear_result(state.shown);
  return true;
}

void choose_method(app_state& state, int index) {
  const std::vector<solve_method> methods = methods_serving(state.grid.equations);
  if (index < 0 || index >= static_cast<int>(methods.size())) return;
  state.method = methods[static_cast<std::size_t>(index)];
  state.shown.solved = false;
}

bool switch_equation_count(app_state& state, int count) {
  if (state.grid.equations == count) return false;
  clear_result(state.shown);
  close_history(state.shown);
  set_equation_count(state.grid, count);
  return true;
}

bool load_history_record(app_state& state) {
  const history* record = record_at_position(state.solve_history);
  if (record == nullptr) return false;
  clear_result(state.shown);
  state.settings.format = record->mg_format;
  load_record(state.grid, *record);
  return true;
}

void clear_history(app_state& state) {
  clear_records_for_undo(state.solve_history);
  close_history(state.shown);
}

}  // namespace trivelda
