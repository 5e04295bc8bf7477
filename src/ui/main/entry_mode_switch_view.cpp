// The switch between the coefficient grid and the typed equations: two choices side by side,
// the one in force chosen, in the method list's row right of the list. Screen readers hear a
// group of two radios, the chosen one checked.
#include "state/main_screen_layout.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_metrics.h"
#include "ui/main/main_screen_view.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

// The chosen half in the face of the method list (the app's accent), the other in a field's
// face with a frame of the accent, so that either reads as a control.
node_style choice_style(const main_screen_metrics& m, int font_size, bool chosen) {
  node_style style;
  const std::uint32_t face = m.colour("btncolor");
  const std::uint32_t accent = m.readable("bgcolor", m.neutral().on_accent);
  style.fill = chosen ? accent : face;
  style.text_color = chosen ? m.neutral().on_accent : m.readable("textcolor3", face);
  style.border_color = accent;
  style.border_width = 1;
  style.font_size = font_size;
  style.align = platform::text_align::center;
  return style;
}

}  // namespace

void main_screen_view::build_mode_switch(const app_state& state, const platform::frame& where) {
  const main_screen_metrics m{state};
  const int font_size = m.row(kRowMethod).font;
  // The group is read by its choices' names.
  platform::node_behaviour group = spoken_as({}, reading_order(reading_part::method_list, 2));
  group.role = platform::node_role::radio_group;
  m_mode_switch = add_node(m_platform, node_kind::rectangle, "mode_switch", {}, {});
  m_platform.set_behaviour(m_mode_switch, group);
  // The two choices a spacing apart, so that a finger tells them apart.
  const int spacing = touch_sizes_for(state.geometry.area.pixel_ratio).spacing;
  const int half = (where.width - spacing) / 2;
  btn_coefficients = add_node(
      m_platform, node_kind::button, "btn_coefficients", {where.x, where.y, half, where.height},
      choice_style(m, font_size, false), m.text(message_id::coefficients_switch));
  btn_equations =
      add_node(m_platform, node_kind::button, "btn_equations",
               {where.x + half + spacing, where.y, where.width - half - spacing, where.height},
               choice_style(m, font_size, false), m.text(message_id::equations_switch));
  m_mode_switch_frame = where;
}

void main_screen_view::show_mode_switch(const app_state& state) const {
  if (m_mode_switch == 0) return;
  const main_screen_metrics m{state};
  const bool seen = !covered_by_result(state, m_mode_switch_frame);
  const int font_size = m.row(kRowMethod).font;
  const bool typed = state.grid.mode == entry_mode::equations;
  int place = 2;  // after the method list and its arrow
  for (const auto& [button, chosen] :
       {std::pair{btn_coefficients, !typed}, std::pair{btn_equations, typed}}) {
    platform::node_behaviour behaviour =
        spoken_as({}, reading_order(reading_part::method_list, place++));
    behaviour.role = platform::node_role::radio;
    behaviour.group = m_mode_switch;
    behaviour.current = chosen;
    m_platform.set_behaviour(button, behaviour);
    m_platform.set_style(button, choice_style(m, font_size, chosen));
    m_platform.set_visible(button, seen);
  }
  m_platform.set_visible(m_mode_switch, seen);
}

void main_screen_view::clear_mode_switch() {
  for (platform::node_id* node : {&btn_coefficients, &btn_equations, &m_mode_switch})
    drop_node(m_platform, *node);
}

}  // namespace trivelda
