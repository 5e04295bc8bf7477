// The history of solved systems (shown whole, browsed back and forward into the grid,
// cleared) and the single-level undo of the clearing keys C and CE.
#include "app/document_class.h"

namespace trivelda {
void document_class::history_button() {
  if (history_open(m_state.shown)) {
    close_history(m_state.shown);
    button_show();
  } else {
    button_show();
    open_history(m_state.shown);
    show_results(kShowHistory);
  }
  update_toolbar();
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

void document_class::show_instance() {
  const history* at_position = record_at_position(m_state.solve_history);
  if (at_position == nullptr) return;
  clear_fields();
  clear_result(m_state.shown);
  const history& record = m_state.solve_history.records[m_state.solve_history.position];
  if (record.mg_sys_num != m_state.grid.equations) m_state.landscape_equations = record.mg_sys_num;
  m_state.settings.format = record.mg_format;
  load_record(m_state.grid, record);
  update_fields(true);
  field_select(selected_field_name());
}

void document_class::clear_history() {
  clear_records(m_state.solve_history);
  button_show();
  close_history(m_state.shown);
}

void document_class::undo() {
  button_show();
  if (m_state.solve_history.undo.mg_format < 0) return;  // no snapshot held
  const history snapshot = m_state.solve_history.undo;
  if (m_state.geometry.area.orientation == 1 && snapshot.mg_sys_num != m_state.grid.equations &&
      snapshot.mg_sys_num >= 2 && snapshot.mg_sys_num <= 3) {
    clear_fields();
    m_state.landscape_equations = snapshot.mg_sys_num;
    set_equation_count(m_state.grid, snapshot.mg_sys_num);
    update_fields(true);
  }
  // A cleared field that is not shown now (a third row or right-hand side in portrait) waits,
  // with its snapshot held, until it is; so does a whole grid of another equation count, though
  // its entry format is taken up.
  const bool fits = snapshot_fits(m_state.grid, snapshot);
  const bool single_field = !snapshot.mg_selected.empty();
  if (!fits && single_field) return;
  m_state.settings.format = snapshot.mg_format;
  if (!fits) return;
  // A field's text goes back into the field it was cleared from, which is selected again, so
  // that the keys follow that field's text.
  restore_snapshot(m_state.grid, snapshot);
  if (single_field) update_frames();
  entry_edited();
  m_state.solve_history.undo = history{};
  clear_result(m_state.shown);
}

}  // namespace trivelda
