// The platform's events as they reach document_class: taps, drop-downs, resizes, activation
// and exit.
#include "app/document_class.h"

namespace trivelda {

void document_class::on_tap(std::string_view name, std::string_view) {
  if (name == "email") btn_emailClick();
}

void document_class::on_touch_end(std::string_view) {}

void document_class::on_dropdown_opened(std::string_view) {}

void document_class::on_dropdown_closed(std::string_view) {}

void document_class::on_dropdown_chosen(std::string_view, std::int32_t) {}

void document_class::on_resize() {}

void document_class::on_activate() {}

void document_class::on_exit() {
  onAppExit();
}

void document_class::onAppExit() {
  m_resize_attached = false;
  save_dat();
}

}  // namespace trivelda
