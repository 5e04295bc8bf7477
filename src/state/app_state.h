// The app's whole state, one value per section: what the pupil set, what the device and the
// screen are, the entry, the last solve, the history and what the result view shows. The
// screens are drawn from it; the commands change it (app/apply_command.cpp).
#pragma once

#include "solution/solution.h"
#include "solver/methods.h"
#include "state/current_screen.h"
#include "state/device.h"
#include "state/entry_grid.h"
#include "state/geometry.h"
#include "state/history_record.h"
#include "state/look.h"
#include "state/recorded_solves.h"
#include "state/settings.h"
#include "state/shown_result.h"

namespace trivelda {

struct app_state {
  app_settings settings;  // kept in the settings file
  device_facts device;    // detected once at the start
  current_screen screen;
  screen_geometry geometry;
  look system_look = look::light;  // the system's light or dark mode, read at each build

  // The entry and how it is to be solved.
  entry_grid grid = first_start_grid();
  solve_method method = solve_method::substitution;  // the method chosen in the method list
  // Until the first screen is built, where no count stands for both orientations (a first
  // start, or a work file of an older version that showed two equations upright and kept this
  // count for landscape), the first screen takes its orientation's: two upright, this one wide.
  // 0: the grid's own count stands.
  int wide_count_at_start = 3;

  // The last solve: the system it was given (a grid snapshot with the method) and its solution.
  history last_solve;
  solution last_solution;

  recorded_solves solve_history;  // the recorded solves and the undo snapshot
  shown_result shown;             // what the result view shows
};

}  // namespace trivelda
