// Snapshots of the grid and of its selected field: the history records of solved
// systems and the undo snapshot of the clearing keys. The grid gives its part
// (app/state/entry_grid.h); the entry format and the method in force complete it.
#include "app/document_class.h"

namespace trivelda {

history document_class::field_snapshot() const {
  history snapshot = snapshot_of_field(m_state.grid);
  snapshot.mg_format = m_state.settings.format;
  snapshot.mg_method = m_state.method;
  return snapshot;
}

history document_class::grid_snapshot() const {
  history snapshot = snapshot_of_grid(m_state.grid);
  snapshot.mg_format = m_state.settings.format;
  snapshot.mg_method = m_state.method;
  return snapshot;
}

}  // namespace trivelda
