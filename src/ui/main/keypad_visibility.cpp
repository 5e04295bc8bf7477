// Showing and hiding the keypad: while it is hidden the result view takes its place and the
// bottom bar offers the mail button, the show-keypad bar and, in the history view, clear
// history.
#include "app/document_class.h"
#include "ui/main/main_screen_layout.h"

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

void document_class::btn_ClickShowHide() {
  mg_keyboard = !mg_keyboard;
  show_hide();
}

void document_class::show_hide() {
  if (m_current_screen != screen::main || !mg_done) return;
  if (mg_keyboard) {
    if (m_result_view != 0) m_platform.attach_html_view(m_result_view, false);
    mg_ishistory = false;
  } else {
    place_result_view();
  }
  m_platform.set_visible(r_line, !mg_keyboard);
  for (std::size_t k = 0; k < ma_btns.size(); ++k)
    if (ma_btns[k] != 0)
      m_platform.set_visible(ma_btns[k], mg_keyboard && !current_keys()[k].label.empty());
  update_show_hide_button();
  update_buttons_view();
}

void document_class::update_show_hide_button() {
  const layout_row& bar = scene1(kRowBottomBar);
  if (mg_keyboard) {
    m_platform.set_text(btn_show_hide, "6");
    m_platform.place(btn_show_hide,
                     {mg_LEFT, keypad_top() - 2 - bar.height, mg_screen_width, bar.height});
    m_platform.set_visible(btn_show_hide, false);
    m_platform.set_enabled(btn_show_hide, false);
    for (platform::node_id button : {btn_email, btn_clearhistory}) {
      m_platform.set_visible(button, false);
      m_platform.set_enabled(button, false);
    }
    return;
  }
  const int width =
      mg_ishistory ? mg_screen_width - 2 * (bar.width + 2) : mg_screen_width - bar.width - 2;
  m_platform.set_text(btn_show_hide, "5");
  m_platform.place(btn_show_hide,
                   {mg_LEFT + bar.width + 2, safe_foot() - bar.height, width, bar.height});
  m_platform.set_visible(btn_show_hide, true);
  m_platform.set_enabled(btn_show_hide, true);
  m_platform.set_visible(btn_email, true);
  m_platform.set_enabled(btn_email, true);
  m_platform.set_visible(btn_clearhistory, mg_ishistory);
  m_platform.set_enabled(btn_clearhistory, mg_ishistory);
  show_results(mg_ishistory ? mg_history : mg_result, kShowAgain);
}

}  // namespace trivelda
