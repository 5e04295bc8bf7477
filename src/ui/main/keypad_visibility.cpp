// Showing and hiding the keypad: while it is hidden the result view takes its place.
#include "app/document_class.h"

namespace trivelda {

void document_class::button_show() {
  if (mg_keyboard) return;
  mg_keyboard = true;
  show_hide();
}

void document_class::button_hide() {
  if (!mg_keyboard) return;
  mg_keyboard = false;
  show_hide();
}

void document_class::show_hide() {
  if (mg_keyboard) mg_ishistory = false;
  if (m_result_view != 0) m_platform.attach_html_view(m_result_view, !mg_keyboard);
}

}  // namespace trivelda
