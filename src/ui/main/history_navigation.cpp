// The history of solved systems (shown whole, browsed back and forward into the grid,
// cleared) and the single-level undo of the clearing keys C and CE.
#include "app/document_class.h"

namespace trivelda {
void document_class::history_button() {
  if (mg_ishistory) {
    mg_ishistory = false;
    button_show();
  } else {
    button_show();
    mg_ishistory = true;
    show_results(history_html(), kShowHistory);
  }
  update_toolbar();
}

void document_class::history_back() {
  button_show();
  mg_h_postion = mg_h_postion > 0 ? mg_h_postion - 1 : 0;
  show_instance();
  mg_result.clear();
}

void document_class::history_forward() {
  button_show();
  if (mg_h_postion >= mg_history_count - 1) {
    mg_h_postion = mg_history_count - 1;
  } else {
    ++mg_h_postion;
  }
  show_instance();
  mg_result.clear();
}

void document_class::show_instance() {
  if (mg_h_postion < 0 || mg_h_postion >= static_cast<int>(ma_mg_history.size())) return;
  clear_fields();
  mg_result.clear();
  const history& record = ma_mg_history[mg_h_postion];
  if (record.mg_sys_num != m_grid.equations) mg_sys_l_num = record.mg_sys_num;
  mg_format = record.mg_format;
  load_record(m_grid, record);
  update_fields(true);
  field_select(selected_field_name());
}

void document_class::clear_history() {
  m_history_entries.clear();
  mg_h_postion = 0;
  mg_history_count = 0;
  ma_mg_history.clear();
  button_show();
  mg_ishistory = false;
}

void document_class::undo() {
  button_show();
  if (mg_undo.mg_format < 0) return;  // no snapshot held
  const history snapshot = mg_undo;
  if (mg_orientation == 1 && snapshot.mg_sys_num != m_grid.equations && snapshot.mg_sys_num >= 2 &&
      snapshot.mg_sys_num <= 3) {
    clear_fields();
    mg_sys_l_num = snapshot.mg_sys_num;
    set_equation_count(m_grid, snapshot.mg_sys_num);
    update_fields(true);
  }
  // A cleared field that is not shown now (a third row or right-hand side in portrait) waits,
  // with its snapshot held, until it is; so does a whole grid of another equation count, though
  // its entry format is taken up.
  const bool fits = snapshot_fits(m_grid, snapshot);
  const bool single_field = !snapshot.mg_selected.empty();
  if (!fits && single_field) return;
  mg_format = snapshot.mg_format;
  if (!fits) return;
  // A field's text goes back into the field it was cleared from, which is selected again, so
  // that the keys follow that field's text.
  restore_snapshot(m_grid, snapshot);
  if (single_field) update_frames();
  entry_edited();
  mg_undo = history{};
  mg_result.clear();
}

}  // namespace trivelda
