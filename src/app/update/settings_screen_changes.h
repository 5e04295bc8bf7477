// What the settings screen's commands and the notice of a new version change in the app's
// state: the page shown, the language and the colour theme chosen, the parts a solved result
// shows, whether the language list stands open, and the notice. Saving the settings file,
// drawing and reloading are the owner's (app/settings_screen.cpp, app/apply_command.cpp).
#pragma once

#include "state/app_state.h"

namespace trivelda {

// The parts of a solved result that the settings screen switches on and off.
enum class result_part { check, graph, reasons };  // reasons: the sentences above the steps

// Enters the settings screen at its Settings page; it is built at the next layout pass.
void enter_settings_screen(current_screen& screen);

// Turns the settings screen to `page`.
void turn_to_page(current_screen& screen, settings_page page);

// Takes the language at `index` of the language list; false, and nothing changed, for an
// index off the list or the language already in force.
bool take_language(app_settings& settings, int index);

// Takes the colour theme numbered `theme`; false, and nothing changed, for no such theme.
bool take_theme(app_settings& settings, int theme);

// Switches the part on or off. The result shown stays as it was written; the next Solve
// writes it with or without the part.
void switch_result_part(app_state& state, result_part part);

// The language list was opened or closed (by the pupil or by a command).
void mark_language_list_open(current_screen& screen, bool open);

// A new version has arrived and waits for a reload.
void note_update_ready(current_screen& screen);

// The notice of the new version was closed; it stays closed for this visit of the app.
void dismiss_update_notice(current_screen& screen);

}  // namespace trivelda
