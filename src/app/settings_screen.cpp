// The owner's part of the settings screen: entering it, building it in the system's look and
// the chosen language, building it again, and leaving it with the settings saved. What the
// screen shows is its view's (ui/settings/settings_screen_view.cpp); what its commands change
// in the state, app/update/settings_screen_changes.cpp.
#include "app/document_class.h"
#include "app/update/settings_screen_changes.h"
#include "i18n/languages.h"
#include "state/settings_screen_layout.h"

namespace trivelda {

// The main screen's last result is taken out of the live region, so that a screen reader
// finds nothing of it on this screen.
void document_class::start_settings_screen() {
  enter_settings_screen(m_state.screen);
  m_platform.announce({});
  layout_request();
}

void document_class::scale_settings_screen() {
  scale_table(settings_screen_design(), m_state.geometry.settings_rows, m_state.geometry.area,
              false);
}

// The look is read, and the page's language told to the platform, as the screen is built.
void document_class::build_settings_screen() {
  m_state.system_look = m_platform.dark_look() ? look::dark : look::light;
  m_platform.set_language(language_tag(m_state.settings.language));
  mark_language_list_open(m_state.screen, false);
  m_settings_screen.build(m_state, m_platform);
  m_state.screen.built = true;
}

void document_class::clear_settings_screen() {
  m_settings_screen.clear(m_platform);
  mark_language_list_open(m_state.screen, false);
}

// A new page, theme or language takes effect.
void document_class::rebuild_settings_screen() {
  clear_settings_screen();
  build_settings_screen();
}

void document_class::leave_settings_screen() {
  save_dat();
  clear_settings_screen();
  start_main_screen();
}

// A choice on the list has already been taken (take_language), and the screen built again in
// it, when the list closes.
void document_class::language_list_opened(bool open) {
  mark_language_list_open(m_state.screen, open);
  m_settings_screen.show(m_state, m_platform);
}

}  // namespace trivelda
