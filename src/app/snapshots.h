// Snapshots of the grid and of its selected field: the history records of solved systems and
// the undo snapshot of the clearing keys. The grid gives its part (state/entry_grid.h);
// the entry format and the method in force complete it.
#pragma once

#include "state/app_state.h"
#include "state/history_record.h"

namespace trivelda {

[[nodiscard]] history field_snapshot(const app_state& state);  // CE's: the selected field
[[nodiscard]] history grid_snapshot(const app_state& state);   // C's and the history's: the grid

}  // namespace trivelda
