#include "app/update/settings_screen_changes.h"

#include "i18n/languages.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {

void enter_settings_screen(current_screen& screen) {
  screen.shown = screen::settings;
  screen.page = settings_page::settings;
  screen.built = false;
}

void turn_to_page(current_screen& screen, settings_page page) {
  screen.page = page;
}

bool take_language(app_settings& settings, int index) {
  if (index < 0 || index >= mg_language_number || index == settings.language) return false;
  settings.language = index;
  return true;
}

bool take_theme(app_settings& settings, int theme) {
  if (theme < 0 || theme >= kThemeCount) return false;
  settings.theme = theme;
  return true;
}

void switch_result_part(app_state& state, result_part part) {
  bool& on = part == result_part::check   ? state.settings.show_check
             : part == result_part::graph ? state.settings.show_graph
                                          : state.settings.explain_steps;
  on = !on;
  state.shown.solved = false;
}

void mark_language_list_open(current_screen& screen, bool open) {
  screen.language_list_open = open;
}

void note_update_ready(current_screen& screen) {
  screen.update_ready = true;
}

void dismiss_update_notice(current_screen& screen) {
  screen.notice_closed = true;
}

}  // namespace trivelda
