// What the main screen's commands do to the app's state, as free functions: the keypad's
// editing of the selected field, a sign or a method chosen, the equation count switched, a
// history record browsed into the grid and the history cleared. The owner applies them
// (app/apply_command.cpp) and then has the main screen's view show the state.
#pragma once

#include <string_view>

#include "state/app_state.h"
#include "state/command.h"

namespace trivelda {

// A key, CE or undo changed a text: the result is gone, and a history of one record no longer
// stands at it.
void entry_edited(app_state& state);

// The keypad's keys that edit the selected field (state/entry_grid.h: type_key), or in the
// equation mode the selected equation (state/typed_entry.h); C and CE keep what they clear as
// the undo snapshot.
void edit_selected_field(app_state& state, command what);

// The grid shown as coefficients or as typed equations, the result and the history closed;
// false where it is in that mode already.
bool switch_mode(app_state& state, entry_mode mode);

// A pasted text into the typed equations (state/typed_entry.h: paste_equations) in the
// equation mode, as an edit; false where it changed nothing (also in the coefficient mode,
// whose fields take no paste).
bool paste_into_equations(app_state& state, std::string_view text);

// The sign at `gap` of `row`; false where it is outside the grid or already the one chosen.
bool choose_sign_at(app_state& state, field_place sign, int choice);

// The method at `index` of the methods serving the equation count; nothing outside them.
void choose_method(app_state& state, int index);

// The grid of `count` equations in either orientation, the result and the history closed; false
// where the grid has that count already.
bool switch_equation_count(app_state& state, int count);

// The record at the history's position into the grid with its entry format, the result
// cleared; false where there is none.
bool load_history_record(app_state& state);

// Every record, held for Undo, and the history view closed.
void clear_history(app_state& state);

}  // namespace trivelda
