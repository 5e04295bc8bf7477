// Where the keyboard's focus goes after the user's event changed what the screen shows: onto
// what has just opened, or back to what opened what has just closed, so that it is never left
// on a control that went away or on the page itself.
#pragma once

#include "state/current_screen.h"

namespace trivelda {

enum class focus_move {
  stay,                  // the focus stays where the user put it
  onto_result,           // a result came in place of the keypad: its view
  onto_settings,         // the settings screen opened: its first control
  onto_settings_opener,  // the settings screen or the update notice closed: Settings, which
                         // opens the one and stands first under the other
  onto_selected_field,   // the result gave way to the keypad: the field the keys type into
};

focus_move focus_after(const current_screen& before, const current_screen& after);

}  // namespace trivelda
