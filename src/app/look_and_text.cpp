// The colours, texts and scaled lengths the settings screen and the update notice are built
// with, read from the state as the main screen's view reads them (ui/main/main_screen_metrics.h).
#include "app/document_class.h"
#include "ui/main/main_screen_metrics.h"

namespace trivelda {

std::uint32_t document_class::colour(std::string_view key) const {
  return main_screen_metrics{m_state}.colour(key);
}

std::uint32_t document_class::readable(std::string_view key, std::uint32_t background) const {
  return main_screen_metrics{m_state}.readable(key, background);
}

const neutral_colours& document_class::neutral() const {
  return main_screen_metrics{m_state}.neutral();
}

std::string_view document_class::text(message_id id) const {
  return main_screen_metrics{m_state}.text(id);
}

const layout_row& document_class::scene1(std::size_t row) const {
  return main_screen_metrics{m_state}.row(row);
}

}  // namespace trivelda
