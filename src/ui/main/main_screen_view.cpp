// The main screen as a whole: its background plates and lines, the order in which its parts
// are built and taken down, and the show that sets every part from the state.
#include "ui/main/main_screen_view.h"

#include "state/main_screen_layout.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_metrics.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

constexpr std::uint32_t kBlack = 0x000000;

}  // namespace

main_screen_view::main_screen_view(platform::platform& display)
    : m_platform(display), mg_buttons_data(keypad_design()) {}

void main_screen_view::create_result_view() {
  drop_node(m_platform, m_result_view);
  m_result_view = m_platform.create(node_kind::html_view, "result_view");
}

void main_screen_view::build(const app_state& state) {
  if (m_result_view != 0) {
    const main_screen_metrics m{state};
    platform::node_behaviour behaviour =
        spoken_as(m.text(message_id::solution_settings), reading_order(reading_part::result));
    behaviour.printed = true;  // a print of the page gives the whole result, not the screen
    m_platform.set_behaviour(m_result_view, behaviour);
  }
  build_plates(state);
  build_toolbar(state);
  build_grid(state);
  build_method_list(state);
  build_bottom_bar(state);
  build_keypad(state);
  show(state);
}

void main_screen_view::build_plates(const app_state& state) {
  const main_screen_metrics m{state};
  const int full_width = state.geometry.area.full_width;
  const int full_height = m_platform.full_size().height;
  node_style plain;
  plain.fill = m.colour("bgcolor");
  btn_bg =
      add_node(m_platform, node_kind::rectangle, "btn_bg", {0, 0, full_width, full_height}, plain);
  m_plate_bg = add_node(m_platform, node_kind::rectangle, "plate_bg",
                        {0, 0, full_width, full_height}, plain);
  node_style screen_plate;
  screen_plate.fill = m.colour("screencolor");
  m_plate_screen = add_node(m_platform, node_kind::rectangle, "plate_screen",
                            {0, 0, full_width, full_height}, screen_plate);
  node_style black;
  black.fill = kBlack;
  const int keys_top = m.keypad_top();
  const int gap = state.geometry.key_gap;
  m_plate_keypad =
      add_node(m_platform, node_kind::rectangle, "plate_keypad",
               {-2, keys_top - gap, full_width + 4, full_height - keys_top + gap}, black);
  const int line_y = state.geometry.area.orientation == 0
                         ? m.safe_foot() - (static_cast<int>((state.geometry.key_height + gap) *
                                                             (state.geometry.key_rows + 0.7)) +
                                            1)
                         : m.row(kRowField).y - (m.scaled(2, 0, true) + 2);
  r_line = add_node(m_platform, node_kind::rectangle, "r_line", {0, line_y, full_width, 2}, black,
                    {}, !state.screen.keypad_shown);
  m_top_line = add_node(m_platform, node_kind::rectangle, "top_line",
                        {0, state.geometry.area.top, full_width, 2}, black);
  // The screen shows no title; screen readers find the app's name and what it does first.
  m_heading = add_hidden_heading(m_platform, "main_heading", m.text(message_id::closing_title), 1);
}

void main_screen_view::clear(const app_state& state, bool detach_result_view) {
  clear_grid();
  clear_method_list();
  clear_keypad();
  clear_toolbar();
  clear_bottom_bar();
  if (detach_result_view && !state.screen.keypad_shown && m_result_view != 0)
    m_platform.attach_html_view(m_result_view, false);
  clear_plates();
}

void main_screen_view::clear_plates() {
  for (platform::node_id* node :
       {&m_heading, &r_line, &m_top_line, &m_plate_keypad, &m_plate_screen, &m_plate_bg, &btn_bg})
    drop_node(m_platform, *node);
}

void main_screen_view::rebuild_grid(const app_state& state) {
  clear_grid();
  clear_method_list();
  clear_keypad();
  build_grid(state);
  build_method_list(state);
  build_keypad(state);
}

void main_screen_view::show(const app_state& state) const {
  if (btn_bg == 0) return;  // not built
  m_platform.set_visible(r_line, !state.screen.keypad_shown);
  show_toolbar(state);
  show_method_list(state);
  show_grid(state);
  show_keypad(state);
  show_result_view(state);
  show_bottom_bar(state);
}

}  // namespace trivelda
