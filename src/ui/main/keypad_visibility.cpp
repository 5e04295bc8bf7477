// Showing and hiding the keypad: while it is hidden the result view takes its place and the
// bottom bar offers the mail button, Copy, Share (where the system can share), the show-keypad
// bar and, in the history view, clear history.
#include <algorithm>

#include "app/document_class.h"
#include "i18n/message_id.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_layout.h"

namespace trivelda {

void document_class::button_show() {
  if (m_state.screen.keypad_shown) return;
  m_state.screen.keypad_shown = true;
  show_hide();
}

void document_class::button_hide() {
  if (!m_state.screen.keypad_shown) return;
  m_state.screen.keypad_shown = false;
  show_hide();
}

void document_class::btn_ClickShowHide() {
  m_state.screen.keypad_shown = !m_state.screen.keypad_shown;
  show_hide();
}

void document_class::show_hide() {
  if (m_state.screen.shown != screen::main || !m_state.screen.built) return;
  if (m_state.screen.keypad_shown) {
    if (m_result_view != 0) m_platform.attach_html_view(m_result_view, false);
    close_history(m_state.shown);
  } else {
    place_result_view();
  }
  m_platform.set_visible(r_line, !m_state.screen.keypad_shown);
  for (std::size_t k = 0; k < ma_btns.size(); ++k)
    if (ma_btns[k] != 0)
      m_platform.set_visible(
          ma_btns[k], m_state.screen.keypad_shown && current_keys()[k].what != command::none);
  update_show_hide_button();
  update_buttons_view();
}

void document_class::update_show_hide_button() {
  const layout_row& bar = scene1(kRowBottomBar);
  m_platform.set_behaviour(btn_show_hide,
                           spoken_as(text(m_state.screen.keypad_shown ? message_id::hide_keypad
                                                                      : message_id::show_keypad),
                                     kReadingOrderBottomBar));
  if (m_state.screen.keypad_shown) {
    m_platform.set_text(btn_show_hide, "6");
    m_platform.place(btn_show_hide, {m_state.geometry.area.left, keypad_top() - 2 - bar.height,
                                     m_state.geometry.area.width, bar.height});
    m_platform.set_visible(btn_show_hide, false);
    m_platform.set_enabled(btn_show_hide, false);
    for (platform::node_id button : {btn_email, btn_copy, btn_share, btn_clearhistory}) {
      m_platform.set_visible(button, false);
      m_platform.set_enabled(button, false);
    }
    return;
  }
  // E-mail, Copy and Share (where there is one) from the left, each a gap after the one
  // before; the show-keypad bar in what is left, beside clear history in the history view. The
  // gap is at least a pixel of the page on the densest screens, so that Copy and Share do not
  // read as one button.
  const int gap = std::max(2, recalculate(2, 1, true));
  const int foot = safe_foot() - bar.height;
  int x = m_state.geometry.area.left + bar.width + gap;
  for (platform::node_id button : {btn_copy, btn_share}) {
    if (button == 0) continue;
    m_platform.place(button, {x, foot, bar.width, bar.height});
    m_platform.set_visible(button, true);
    m_platform.set_enabled(button, true);
    x += bar.width + gap;
  }
  const int right = m_state.geometry.area.left + m_state.geometry.area.width -
                    (history_open(m_state.shown) ? bar.width + gap : 0);
  m_platform.set_text(btn_show_hide, "5");
  m_platform.place(btn_show_hide, {x, foot, right - x, bar.height});
  m_platform.set_visible(btn_show_hide, true);
  m_platform.set_enabled(btn_show_hide, true);
  m_platform.set_visible(btn_email, true);
  m_platform.set_enabled(btn_email, true);
  m_platform.set_visible(btn_clearhistory, history_open(m_state.shown));
  m_platform.set_enabled(btn_clearhistory, history_open(m_state.shown));
  show_results(kShowAgain);
}

}  // namespace trivelda
