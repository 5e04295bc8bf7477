// Bringing document_class into being: the device and language detection,
// the saved settings and the kept work.
#include "app/device_detection.h"
#include "app/document_class.h"
#include "i18n/languages.h"

namespace trivelda {

document_class::document_class(platform::platform& device) : m_platform(device) {
  m_state.device = detect_device(m_platform.os_string());

  m_state.settings.language = detect_language(m_platform.device_language());
  load_dat();
  load_work();
  m_screen_before_event = m_state.screen;
  m_platform.set_listener(this);
}

}  // namespace trivelda
