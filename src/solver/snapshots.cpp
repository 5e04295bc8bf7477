// Snapshots of the grid and of the keypad's entry state: the history records of solved
// systems and the undo snapshot of the clearing keys.
#include "app/document_class.h"

namespace trivelda {

history document_class::entry_snapshot() const {
  history snapshot;
  snapshot.mg_sys_num = mg_sys_num;
  snapshot.mg_format = m_settings.format;
  snapshot.mg_method = mg_method;
  snapshot.mg_LastKey = mg_LastKey;
  snapshot.mg_period = mg_period;
  snapshot.mg_slash = mg_slash;
  snapshot.mg_underline = mg_underline;
  snapshot.mg_selected_index1 = mg_selected_index1;
  snapshot.mg_selected_index2 = mg_selected_index2;
  return snapshot;
}

history document_class::grid_snapshot() const {
  history snapshot = entry_snapshot();
  const int n = mg_sys_num;
  for (int r = 0; r < n; ++r) {
    snapshot.ma_fields.emplace_back(ma_mg_Coefficients[r].begin(),
                                    ma_mg_Coefficients[r].begin() + n + 1);
    snapshot.ma_operators.emplace_back(mg_selected_operator[r].begin(),
                                       mg_selected_operator[r].begin() + n - 1);
  }
  return snapshot;
}

}  // namespace trivelda
