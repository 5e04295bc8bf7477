// The history of solved systems (shown whole, browsed back and forward into the grid,
// cleared) and the single-level undo of the clearing keys C and CE.
#include "app/document_class.h"

namespace trivelda {
void document_class::history_button() {
  if (history_open(m_shown)) {
    close_history(m_shown);
    button_show();
  } else {
    button_show();
    open_history(m_shown);
    show_results(kShowHistory);
  }
  update_toolbar();
}

void document_class::history_back() {
  button_show();
  browse_back(m_history);
  show_instance();
  clear_result(m_shown);
}

void document_class::history_forward() {
  button_show();
  browse_forward(m_history);
  show_instance();
  clear_result(m_shown);
}

void document_class::show_instance() {
  const history* at_position = record_at_position(m_history);
  if (at_position == nullptr) return;
  clear_fields();
  clear_result(m_shown);
  const history& record = *at_position;
  if (record.mg_sys_num != mg_sys_num) {
    mg_sys_num = record.mg_sys_num;
    mg_sys_l_num = record.mg_sys_num;
    mg_selected_index1 = 0;
    mg_selected_index2 = 0;
  }
  m_settings.format = record.mg_format;
  for (std::size_t r = 0; r < record.ma_fields.size() && r < ma_mg_Coefficients.size(); ++r)
    for (std::size_t c = 0; c < record.ma_fields[r].size() && c < ma_mg_Coefficients[r].size(); ++c)
      ma_mg_Coefficients[r][c] = record.ma_fields[r][c];
  for (std::size_t r = 0; r < record.ma_operators.size() && r < mg_selected_operator.size(); ++r)
    for (std::size_t g = 0; g < record.ma_operators[r].size() && g < mg_selected_operator[r].size();
         ++g)
      mg_selected_operator[r][g] = record.ma_operators[r][g];
  update_fields(true);
  field_select(selected_field_name());
}

void document_class::clear_history() {
  clear_records(m_history);
  button_show();
  close_history(m_shown);
}

void document_class::undo() {
  button_show();
  if (!undo_held(m_history)) return;
  const history snapshot = m_history.undo;
  if (m_geometry.area.orientation == 1 && snapshot.mg_sys_num != mg_sys_num &&
      snapshot.mg_sys_num >= 2 && snapshot.mg_sys_num <= 3) {
    update_data_in();
    clear_fields();
    mg_sys_l_num = snapshot.mg_sys_num;
    mg_sys_num = snapshot.mg_sys_num;
    keep_selection_shown();
    update_fields(true);
  }
  const bool single_field = !snapshot.mg_selected.empty();
  // A cleared field that is not shown now (a third row or right-hand side in portrait) waits,
  // with its snapshot held, until it is.
  if (single_field && !field_shown(snapshot.mg_selected_index1, snapshot.mg_selected_index2))
    return;
  mg_LastKey = snapshot.mg_LastKey;
  mg_period = snapshot.mg_period;
  mg_slash = snapshot.mg_slash;
  mg_underline = snapshot.mg_underline;
  m_settings.format = snapshot.mg_format;

  if (!single_field) {
    // A whole-grid snapshot that does not fit the grid stays held for a later undo.
    if (static_cast<int>(snapshot.ma_fields.size()) != mg_sys_num) return;
    for (int r = 0; r < mg_sys_num; ++r) {
      const auto& texts = snapshot.ma_fields[r];
      for (int c = 0; c <= mg_sys_num && static_cast<std::size_t>(c) < texts.size(); ++c) {
        set_field_text(r, c, texts[c]);
        field_changed0(r, c);
      }
      const auto& signs = snapshot.ma_operators[r];
      for (int g = 0; g < mg_sys_num - 1 && static_cast<std::size_t>(g) < signs.size(); ++g) {
        m_field_signs[r][g] = signs[g];
        m_platform.set_selected(ma_Operators[r][g], signs[g]);
      }
    }
  } else {
    // The text goes back into the field it was cleared from, which is selected again, so that
    // the entry state put back is that field's.
    mg_selected_index1 = snapshot.mg_selected_index1;
    mg_selected_index2 = snapshot.mg_selected_index2;
    update_frames();
    set_field_text(mg_selected_index1, mg_selected_index2, snapshot.mg_selected);
    field_changed0(mg_selected_index1, mg_selected_index2);
  }
  drop_undo(m_history);
  clear_result(m_shown);
}

}  // namespace trivelda
