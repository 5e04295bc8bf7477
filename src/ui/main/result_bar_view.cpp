// The bottom bar and the result view: while the keypad is hidden the result view takes its
// place and the bar offers the mail button, Copy, Share (where the system can share), the
// show-keypad bar and, in the history view, clear history; while it is shown only the
// show-keypad bar's place above the keys is kept, hidden. Over the bar, while a solution is
// shown, a row of the step-by-step switch and, while it is on, Next step and Show all.
#include <algorithm>

#include "render/revealed_solution.h"
#include "state/main_screen_layout.h"
#include "state/step_view.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_metrics.h"
#include "ui/main/main_screen_view.h"

namespace trivelda {
namespace {

using platform::frame;
using platform::node_kind;
using platform::node_style;

}  // namespace

void main_screen_view::build_bottom_bar(const app_state& state) {
  const main_screen_metrics m{state};
  const screen_area& area = state.geometry.area;
  const layout_row& bar = m.row(kRowBottomBar);
  node_style face;
  face.fill = m.neutral().bar_face;
  face.text_color = m.neutral().bar_glyph;
  face.align = platform::text_align::center;
  face.pressed_opacity = 0.9;
  face.font = "Webdings";
  face.font_size = state.geometry.key_font;
  btn_show_hide = add_node(m_platform, node_kind::button, "show_hide", {}, face, "6", false);
  face.bold = true;
  face.font = "Wingdings";
  face.font_size = state.geometry.mail_font;
  const int foot = m.safe_foot() - bar.height;
  btn_email = add_node(m_platform, node_kind::button, "email",
                       {area.left, foot, bar.width, bar.height}, face, "*", false);
  face.font = "Wingdings 2";
  face.font_size = state.geometry.clear_history_font;
  btn_clearhistory =
      add_node(m_platform, node_kind::button, "btn_clearhistory",
               {area.left + area.width - bar.width, foot, bar.width, bar.height}, face, "3", false);
  // Copy and, where the system has a share sheet, Share beside the e-mail button, in words.
  face.bold = false;
  face.font = "Helvetica";
  face.font_size = m.row(kRowSettings).font;
  btn_copy =
      add_node(m_platform, node_kind::button, "copy", {}, face, m.text(message_id::copy), false);
  m_platform.set_behaviour(btn_copy, spoken_as({}, reading_order(reading_part::result_bar, 1)));
  if (m_platform.can_share()) {
    btn_share = add_node(m_platform, node_kind::button, "share", {}, face,
                         m.text(message_id::share), false);
    m_platform.set_behaviour(btn_share, spoken_as({}, reading_order(reading_part::result_bar, 2)));
  }
  // Read after the result above them, left to right; the show-keypad bar (before
  // clear history) is named as its glyph turns.
  m_platform.set_behaviour(btn_email, spoken_as(m.text(message_id::mail_button),
                                                reading_order(reading_part::result_bar, 0)));
  m_platform.set_behaviour(btn_clearhistory, spoken_as(m.text(message_id::clear_history),
                                                       reading_order(reading_part::result_bar, 4)));
  // The step-by-step row, read after the result and before the bar under it.
  btn_step_by_step = add_node(m_platform, node_kind::button, "btn_step_by_step", {}, face,
                              m.text(message_id::step_by_step), false);
  // Next step and Show all grey out once everything is revealed, as the toolbar's arrows do.
  face.disabled_text_color = m.colour("disabledtextcolor");
  btn_next_step = add_node(m_platform, node_kind::button, "btn_next_step", {}, face,
                           m.text(message_id::next_step), false);
  m_platform.set_behaviour(btn_next_step,
                           spoken_as({}, reading_order(reading_part::result, kPlacesPerPart - 2)));
  btn_show_all = add_node(m_platform, node_kind::button, "btn_show_all", {}, face,
                          m.text(message_id::show_all_steps), false);
  m_platform.set_behaviour(btn_show_all,
                           spoken_as({}, reading_order(reading_part::result, kPlacesPerPart - 1)));
}

void main_screen_view::show_step_row(const app_state& state) const {
  const bool shown = step_controls_shown(state);
  const bool on = state.settings.step_by_step;
  platform::node_behaviour switch_behaviour =
      spoken_as({}, reading_order(reading_part::result, kPlacesPerPart - 3));
  switch_behaviour.role = platform::node_role::on_off;
  switch_behaviour.current = on;
  m_platform.set_behaviour(btn_step_by_step, switch_behaviour);
  const main_screen_metrics m{state};
  // On, the switch stands out as a pressed key: its face and its text change places, and its
  // text turns bold.
  node_style face;
  face.fill = on ? m.neutral().bar_glyph : m.neutral().bar_face;
  face.text_color = on ? m.neutral().bar_face : m.neutral().bar_glyph;
  face.align = platform::text_align::center;
  face.pressed_opacity = 0.9;
  face.bold = on;
  face.font = "Helvetica";
  face.font_size = m.row(kRowSettings).font;
  m_platform.set_style(btn_step_by_step, face);
  const int stages = reveal_stage_count(state.last_solution);
  const bool more = on && state.shown.revealed < stages;
  const screen_area& area = state.geometry.area;
  const int height = m.row(kRowBottomBar).height;
  const int gap = std::max(2, m.scaled(2, 1, true));
  const int top = m.safe_foot() - 2 * height - gap;
  const int width = (area.width - 2 * gap) / 3;
  int x = area.left;
  for (platform::node_id button : {btn_step_by_step, btn_next_step, btn_show_all}) {
    const bool visible = shown && (button == btn_step_by_step || on);
    m_platform.place(button, {x, top, width, height});
    m_platform.set_visible(button, visible);
    m_platform.set_enabled(button, visible && (button == btn_step_by_step || more));
    x += width + gap;
  }
}

void main_screen_view::show_bottom_bar(const app_state& state) const {
  const main_screen_metrics m{state};
  const screen_area& area = state.geometry.area;
  const layout_row& bar = m.row(kRowBottomBar);
  const bool keypad = state.screen.keypad_shown;
  m_platform.set_behaviour(
      btn_show_hide, spoken_as(m.text(keypad ? message_id::hide_keypad : message_id::show_keypad),
                               reading_order(reading_part::result_bar, 3)));
  show_step_row(state);
  if (keypad) {
    m_platform.set_text(btn_show_hide, "6");
    m_platform.place(btn_show_hide,
                     {area.left, m.keypad_top() - 2 - bar.height, area.width, bar.height});
    for (platform::node_id button :
         {btn_show_hide, btn_email, btn_copy, btn_share, btn_clearhistory}) {
      m_platform.set_visible(button, false);
      m_platform.set_enabled(button, false);
    }
    return;
  }
  // E-mail, Copy and Share (where there is one) from the left, each a gap after the one
  // before; the show-keypad bar in what is left, beside clear history in the history view. The
  // gap is at least a pixel of the page on the densest screens, so that Copy and Share do not
  // read as one button.
  const int gap = std::max(2, m.scaled(2, 1, true));
  const int foot = m.safe_foot() - bar.height;
  int x = area.left + bar.width + gap;
  for (platform::node_id button : {btn_copy, btn_share}) {
    if (button == 0) continue;
    m_platform.place(button, {x, foot, bar.width, bar.height});
    m_platform.set_visible(button, true);
    m_platform.set_enabled(button, true);
    x += bar.width + gap;
  }
  const bool history = history_open(state.shown);
  const int right = area.left + area.width - (history ? bar.width + gap : 0);
  m_platform.set_text(btn_show_hide, "5");
  m_platform.place(btn_show_hide, {x, foot, right - x, bar.height});
  m_platform.set_visible(btn_show_hide, true);
  m_platform.set_enabled(btn_show_hide, true);
  m_platform.set_visible(btn_email, true);
  m_platform.set_enabled(btn_email, true);
  m_platform.set_visible(btn_clearhistory, history);
  m_platform.set_enabled(btn_clearhistory, history);
}

void main_screen_view::clear_bottom_bar() {
  for (platform::node_id* node : {&btn_email, &btn_copy, &btn_share, &btn_clearhistory,
                                  &btn_show_hide, &btn_step_by_step, &btn_next_step, &btn_show_all})
    drop_node(m_platform, *node);
}

// The result view stands where the keys stood while they are hidden.
void main_screen_view::show_result_view(const app_state& state) const {
  if (m_result_view == 0) return;
  if (state.screen.keypad_shown) {
    m_platform.attach_html_view(m_result_view, false);
    return;
  }
  m_platform.place(m_result_view, result_frame(state));
  m_platform.attach_html_view(m_result_view, true);
}

bool main_screen_view::covered_by_result(const app_state& state,
                                         const platform::frame& where) const {
  if (m_result_view == 0 || state.screen.keypad_shown) return false;
  // What the view hides the middle of: a grid the view only reaches into (a page zoomed far on
  // a small phone) is still seen and used above it.
  const frame view = result_frame(state);
  const int middle_x = where.x + where.width / 2;
  const int middle_y = where.y + where.height / 2;
  return middle_x >= view.x && middle_x < view.x + view.width && middle_y >= view.y &&
         middle_y < view.y + view.height;
}

frame main_screen_view::result_frame(const app_state& state) const {
  const main_screen_metrics m{state};
  const screen_area& area = state.geometry.area;
  const int bar_height = m.row(kRowBottomBar).height;
  frame where{area.left, 0, area.width, 0};
  // The step-by-step row takes the foot of the view's place.
  const int step_row =
      step_controls_shown(state) ? bar_height + std::max(2, m.scaled(2, 1, true)) : 0;
  if (area.orientation == 0) {
    const int span = static_cast<int>((state.geometry.key_height + state.geometry.key_gap) *
                                      (state.geometry.key_rows + 0.9));
    where.y = m.safe_foot() - (span - 1);
    where.height = span - bar_height - m.scaled(2, 0, true) - step_row;
    // On tall phones the method list below the grid would show a strip above the view: the
    // view then begins where the list does; under three rows, which reach lower than the
    // keys' top on small phones, it begins there too and leaves the grid in sight.
    if (const int list_top = m.method_list_top(); list_top < where.y || state.grid.equations == 3) {
      where.height += where.y - list_top;
      where.y = list_top;
    }
  } else {
    const int top = m.row(kRowField).y;
    where.y = top - m.scaled(2, 0, true);
    where.height = area.height - top - bar_height - step_row;
  }
  return where;
}

void main_screen_view::focus_result() const {
  if (m_result_view != 0) m_platform.focus(m_result_view);
}

void main_screen_view::load_result(std::string_view document) const {
  if (m_result_view != 0) m_platform.load_html(m_result_view, document);
}

}  // namespace trivelda
