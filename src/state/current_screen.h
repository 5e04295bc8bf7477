// Which screen is shown and what stands open on it: the settings screen's page, the method and
// language lists, and the notice of a new version.
#pragma once

namespace trivelda {

enum class screen { main, settings };
enum class settings_page { about, settings };

struct current_screen {
  screen shown = screen::main;
  bool built = false;  // the shown screen has been built in this visit
  settings_page page = settings_page::settings;
  bool keypad_shown = true;         // on the main screen, else the result beneath it
  bool method_list_open = false;    // on the main screen
  bool language_list_open = false;  // on the settings screen
  bool update_ready = false;        // a new version waits for a reload
  bool notice_closed = false;       // and its notice was closed
};

}  // namespace trivelda
