// Whether the result view offers the step-by-step controls and whether it reveals a solved
// result step by step: both only for a solution on show (not the history, not a notice) while
// the keypad is hidden.
#pragma once

#include "state/app_state.h"

namespace trivelda {

inline bool step_controls_shown(const app_state& state) {
  return state.screen.shown == screen::main && !state.screen.keypad_shown &&
         !history_open(state.shown) &&
         std::holds_alternative<solution_shown>(result_of(state.shown));
}

inline bool shows_step_by_step(const app_state& state) {
  return state.settings.step_by_step && !history_open(state.shown) &&
         std::holds_alternative<solution_shown>(result_of(state.shown));
}

}  // namespace trivelda
