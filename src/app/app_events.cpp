// The platform's events as they reach document_class: each tap and list choice is applied as
// the command of the node it names; the keyboard's focus and arrow keys go to the grid, its
// other keys to the keypad's commands; Escape and Back take one
// step back, and the system's Back learns how many there are; resizes run a layout pass; a new
// look rebuilds the screen; another tab's files are taken up; activation and exit.
#include "app/document_class.h"
#include "app/update/main_screen_update.h"
#include "app/update/settings_screen_changes.h"
#include "state/entry_state.h"
#include "state/step_view.h"

namespace trivelda {

void document_class::on_tap(std::string_view name, std::string_view) {
  apply(command_of_node(name), name);
  after_user_event();
}

// Buttons draw their own pressed look; nothing to restore here.
void document_class::on_touch_end(std::string_view) {}

void document_class::on_dropdown_opened(std::string_view name) {
  const command list = command_of_node(name);
  if (list == command::method_list) btn_MethodActivate();
  if (list == command::language_list) language_list_opened(true);
  after_user_event();
}

void document_class::on_dropdown_closed(std::string_view name) {
  const command list = command_of_node(name);
  if (list == command::method_list) btn_MethodDeactivate();
  if (list == command::language_list) language_list_opened(false);
  after_user_event();
}

void document_class::on_dropdown_chosen(std::string_view name, std::int32_t index) {
  if (index >= 0) apply(command_of_node(name), name, index);
  after_user_event();
}

void document_class::on_resize() {
  handleResize();
  m_platform.set_back_steps(back_steps());
  m_screen_before_event = m_state.screen;
}

void document_class::on_activate() {
  onAppActivate();
}

void document_class::on_exit() {
  onAppExit();
}

// The work needs no saving here: each of the user's events has kept it already, and a copy
// this tab only took up from another is that one's to keep.
void document_class::onAppExit() {
  m_resize_attached = false;
  save_dat();
}

void document_class::on_focus(std::string_view name) {
  if (m_state.screen.shown == screen::main && name.starts_with("Coeff_")) field_focused(name);
  if (m_state.screen.shown == screen::main && name.starts_with("Equation_")) equation_focused(name);
  after_user_event();
}

// A pasted text goes to the typed equations, the keypad back; the grid's fields take no paste.
void document_class::on_paste(std::string_view, std::string_view text) {
  if (m_state.screen.shown != screen::main || !m_state.screen.built) return;
  const int equations = m_state.grid.equations;
  if (paste_into_equations(m_state, text)) {
    button_show();
    if (m_state.grid.equations != equations) rebuild_grid();
    m_main_view.show(m_state);
  }
  after_user_event();
}

// Space and → reveal the next step, ← takes one back, while the result is shown step by step
// and no field (which takes those keys) has the focus; the arrow keys move the selection from
// the focused field; the keys that press a key of the keypad of the mode shown
// (state/command.h) press it while it is enabled, also while the result hides the keys.
bool document_class::on_key(std::string_view name, std::string_view key) {
  if (m_state.screen.shown != screen::main || !m_state.screen.built) return false;
  bool handled = false;
  const command pressed = command_of_keyboard_key(key, m_state.grid.mode);
  const bool step_key = pressed == command::next_step || pressed == command::previous_step;
  const bool in_field = name.starts_with("Coeff_") || name.starts_with("Equation_");
  const bool steps =
      step_key && !in_field && step_controls_shown(m_state) && m_state.settings.step_by_step;
  const bool arrow = !steps && key.starts_with("Arrow");
  if (arrow) {
    handled = move_selection(name, key);
  } else if (steps || (!step_key && (m_state.grid.mode == entry_mode::equations
                                         ? pressed != command::none
                                         : may_press(pressed, selected_text(m_state.grid))))) {
    apply(pressed, node_name_of(pressed));
    handled = true;
  }
  after_user_event();
  return handled;
}

bool document_class::on_back() {
  const bool stepped = step_back();
  after_user_event();
  return stepped;
}

void document_class::on_look_changed() {
  rebuild_in_look();
  m_platform.set_back_steps(back_steps());
  m_screen_before_event = m_state.screen;
}

// What another tab wrote is taken up, so that its newer work or settings are what this tab
// shows and keeps from now on, not overwritten by this tab's older copy.
void document_class::on_file_changed(std::string_view name) {
  if (name == kWorkFileName) adopt_work();
  if (name == kSettingsFileName) adopt_settings();
  m_platform.set_back_steps(back_steps());
  m_screen_before_event = m_state.screen;
}

void document_class::on_update_ready() {
  note_update_ready(m_state.screen);
  if (m_state.screen.shown == screen::main && m_state.screen.built) {
    m_update_notice.show(m_state, m_platform);
    m_main_view.show(m_state);  // the toolbar's buttons under the notice hidden with it
  }
}

// After each event of the user: the work kept when it changed, the system's Back told the
// steps back there are now, and the focus moved where the change asks.
void document_class::after_user_event() {
  save_work();
  m_platform.set_back_steps(back_steps());
  move_focus(focus_after(m_screen_before_event, m_state.screen));
  m_screen_before_event = m_state.screen;
}

void document_class::move_focus(focus_move move) {
  switch (move) {
    case focus_move::stay:
      return;
    case focus_move::onto_result:
      m_main_view.focus_result();
      return;
    case focus_move::onto_selected_field:
      m_main_view.focus_field(m_state.grid.selected);
      return;
    case focus_move::onto_settings:
      m_settings_screen.focus_first_control(m_platform);
      return;
    case focus_move::onto_settings_opener:
      m_main_view.focus_settings_button();
      return;
  }
}

// One step back, the nearest first: an open list closes, the result gives way to the keypad,
// the settings screen is left as with OK.
bool document_class::step_back() {
  if (m_state.screen.shown == screen::settings) {
    if (m_state.screen.language_list_open) {
      m_settings_screen.set_language_list_open(m_platform, false);
      language_list_opened(false);
    } else {
      leave_settings_screen();
    }
    return true;
  }
  if (!m_state.screen.built) return false;
  if (m_state.screen.method_list_open) {
    close_method_list();
    return true;
  }
  if (!m_state.screen.keypad_shown) {
    button_show();
    return true;
  }
  return false;
}

// How many times in a row step_back would take a step now, an open list not counted: the
// platform closes a list itself, before it asks for a step.
int document_class::back_steps() const {
  if (m_state.screen.shown == screen::settings) return 1;
  return m_state.screen.built && !m_state.screen.keypad_shown ? 1 : 0;
}

// The look is read as a screen is built, so the screen shown is built again; the main screen
// keeps its grid and its result.
void document_class::rebuild_in_look() {
  if (!m_state.screen.built) return;
  if (m_state.screen.shown == screen::main) {
    clear_screen(true);
    init_app(false);
  } else {
    rebuild_settings_screen();
  }
}

}  // namespace trivelda
