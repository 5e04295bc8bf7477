// Where the focus goes after an event, from the screen before and after it.
#include "state/focus_after.h"

namespace trivelda {

focus_move focus_after(const current_screen& before, const current_screen& after) {
  if (before.shown != after.shown)
    return after.shown == screen::settings ? focus_move::onto_settings
                                           : focus_move::onto_settings_opener;
  if (after.shown == screen::main && after.notice_closed && !before.notice_closed)
    return focus_move::onto_settings_opener;
  if (after.shown != screen::main || !after.built || before.keypad_shown == after.keypad_shown)
    return focus_move::stay;
  return after.keypad_shown ? focus_move::onto_selected_field : focus_move::onto_result;
}

}  // namespace trivelda
