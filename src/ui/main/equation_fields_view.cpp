// The typed equations as a view of the entry grid in the equation mode: one wide field per
// equation, its number "(1)" before it, the text as typed. The selected equation stands out as
// the grid's selected field does; a text longer than its field scrolls inside it, its end in
// view.
#include <algorithm>
#include <string>

#include "i18n/message_table.h"
#include "state/main_screen_layout.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_metrics.h"
#include "ui/main/main_screen_view.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

std::string numbered(std::string_view prefix, int row) {
  std::string name(prefix);
  name += std::to_string(row);
  return name;
}

// "(1)", as the result numbers its equations.
std::string equation_number(int row) {
  std::string number = "(";
  number += std::to_string(row + 1);
  number += ')';
  return number;
}

// The text of a field in one size whatever its length: a long one scrolls rather than shrinks.
node_style equation_style(const main_screen_metrics& m) {
  node_style style;
  style.font_size = m.row(kRowField).font;
  style.text_color = m.field_text_colour();
  style.align = platform::text_align::left;
  style.scrolls_to_end = true;
  style.label_inset = m.selected_frame_width() + m.scaled(2, 1, true);
  return style;
}

}  // namespace

void main_screen_view::build_equation_fields(const app_state& state) {
  const main_screen_metrics m{state};
  const screen_area& area = state.geometry.area;
  const layout_row& field = m.row(kRowField);
  const layout_row& label = m.row(kRowLabel);
  const int left = field.x;
  const int right = area.left + area.width - (left - area.left);
  // "(1)" is about 1.2 of its font wide: its box keeps that and a little room before the field.
  const int number_font = m.row(kRowField).font;
  const int number_width =
      std::max(label.width + m.scaled(10, 1, false), number_font * 3 / 2 + m.scaled(4, 1, false));
  const int x = left + number_width;
  const int width = right - x;
  const int height = m.grid_field_height();
  const int row_gap = m.grid_row_gap();
  const int n = state.grid.equations;
  m_grid_frame = {left - 1, field.y - 1, right - left + 2, n * height + (n - 1) * row_gap + 2};

  node_style number_style;
  number_style.font_size = number_font;
  number_style.text_color = m.colour("textcolor2");
  node_style frame_style;
  frame_style.fill = m.colour("btncolor");
  frame_style.border_color = m.colour("btnovercolor");
  frame_style.border_width = 1;
  for (int r = 0; r < n; ++r) {
    const int y = field.y + r * (height + row_gap);
    ma_equation_numbers[r] =
        add_node(m_platform, node_kind::text, numbered("EquationNumber_", r),
                 {left, y, number_width, height}, number_style, equation_number(r));
    m_platform.set_behaviour(ma_equation_numbers[r],
                             spoken_as({}, reading_order(reading_part::grid, r * 2)));
    ma_equation_frames[r] = add_node(m_platform, node_kind::rectangle, numbered("EquationRect_", r),
                                     {x - 1, y - 1, width + 2, height + 2}, frame_style);
    ma_equations[r] = add_node(m_platform, node_kind::text, numbered("Equation_", r),
                               {x, y, width, height}, equation_style(m), state.grid.typed[r]);
  }
}

void main_screen_view::show_equation_fields(const app_state& state) const {
  const main_screen_metrics m{state};
  const bool seen = !covered_by_result(state, m_grid_frame);
  const int language = state.settings.language;
  for (int r = 0; r < 3; ++r) {
    if (ma_equations[r] == 0) continue;
    for (platform::node_id node : {ma_equations[r], ma_equation_frames[r], ma_equation_numbers[r]})
      m_platform.set_visible(node, seen);
    const std::string& text = state.grid.typed[r];
    const bool selected = state.grid.selected.row == r;
    m_platform.set_text(ma_equations[r], text);
    m_platform.set_style(ma_equation_frames[r], m.field_frame(selected));
    platform::node_behaviour behaviour;
    behaviour.entry_field = true;
    behaviour.reading_order = reading_order(reading_part::grid, r * 2 + 1);
    behaviour.current = selected;
    behaviour.spoken_name = filled_message(language, message_id::equation_field, {}, r + 1);
    behaviour.spoken_name += ": ";
    behaviour.spoken_name += text.empty() ? message(language, message_id::empty_field) : text;
    m_platform.set_behaviour(ma_equations[r], behaviour);
  }
}

void main_screen_view::clear_equation_fields() {
  for (auto* nodes : {&ma_equations, &ma_equation_frames, &ma_equation_numbers})
    for (platform::node_id& node : *nodes) drop_node(m_platform, node);
}

}  // namespace trivelda
