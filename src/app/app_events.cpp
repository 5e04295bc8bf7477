// The platform's events as they reach document_class: each tap goes to the reaction of the
// control it names; resizes run a layout pass; activation and exit.
#include "app/document_class.h"

namespace trivelda {

void document_class::on_tap(std::string_view name, std::string_view label) {
  if (m_current_screen == screen::settings) {
    settings_tap(name);
    return;
  }
  const bool key = name == "Solve" || (!name.empty() && name.find_first_not_of("0123456789") ==
                                                            std::string_view::npos);
  if (name.starts_with("Coeff_")) {
    field_select(name);
  } else if (name.starts_with("Sign_")) {
    operator_select();
  } else if (name == "show_hide") {
    btn_ClickShowHide();
  } else if (name == "email") {
    btn_emailClick();
  } else if (name == "m_Triangle51") {
    btn_triangle51Click();
  } else if (key || (name.starts_with("btn_") && name != "btn_bg" && name != "btn_Method")) {
    btn_Click(name, label);  // keys and toolbar buttons
  }
  // Labels, frames, plates and the result view react to nothing.
}

// Buttons draw their own pressed look; nothing to restore here.
void document_class::on_touch_end(std::string_view) {}

void document_class::on_dropdown_opened(std::string_view name) {
  if (name == "btn_Method") btn_MethodActivate();
  if (name == "btn_language") btn_languageActivate();
}

void document_class::on_dropdown_closed(std::string_view name) {
  if (name == "btn_Method") btn_MethodDeactivate();
  if (name == "btn_language") btn_languageDeactivate();
}

void document_class::on_dropdown_chosen(std::string_view name, std::int32_t index) {
  if (name == "btn_Method") btn_MethodClick(index);
  if (name.starts_with("Sign_")) btn_operatorChange(name, index);
  if (name == "btn_language") btn_languageClick(index);
}

void document_class::on_resize() {
  handleResize();
}

void document_class::on_activate() {
  onAppActivate();
}

void document_class::on_exit() {
  onAppExit();
}

void document_class::onAppExit() {
  m_resize_attached = false;
  save_dat();
}

}  // namespace trivelda
