#include "app/snapshots.h"

namespace trivelda {

history field_snapshot(const app_state& state) {
  history snapshot = snapshot_of_field(state.grid);
  snapshot.mg_format = state.settings.format;
  snapshot.mg_method = state.method;
  return snapshot;
}

history grid_snapshot(const app_state& state) {
  history snapshot = snapshot_of_grid(state.grid);
  snapshot.mg_format = state.settings.format;
  snapshot.mg_method = state.method;
  return snapshot;
}

}  // namespace trivelda
