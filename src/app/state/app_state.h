// The app's whole state, one value per section: what the pupil set, what the device and the
// screen are, the entry, the last solve, the history and what the result view shows. The
// screens are drawn from it; the commands change it (app/apply_command.cpp).
#pragma once

#include "app/device_detection.h"
#include "app/history_record.h"
#include "app/state/current_screen.h"
#include "app/state/entry_grid.h"
#include "app/state/geometry.h"
#include "app/state/recorded_solves.h"
#include "app/state/settings.h"
#include "app/state/shown_result.h"
#include "solution/solution.h"
#include "solver/methods.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {

struct app_state {
  app_settings settings;  // kept in the settings file
  device_facts device;    // detected once at the start
  current_screen screen;
  screen_geometry geometry;
  look system_look = look::light;  // the system's light or dark mode, read at each build

  // The entry and how it is to be solved.
  entry_grid grid = first_start_grid();
  int landscape_equations = 3;  // the equation count chosen in landscape; portrait shows two
  solve_method method = solve_method::substitution;  // the method chosen in the method list

  // The last solve: the system it was given (a grid snapshot with the method) and its solution.
  history last_solve;
  solution last_solution;

  recorded_solves solve_history;  // the recorded solves and the undo snapshot
  shown_result shown;             // what the result view shows
};

}  // namespace trivelda
