// The keypad as a view: its keys built for the orientation, shown while the keypad is, and
// enabled where the entry rules (state/entry_state.h) let them continue the selected text.
#include "i18n/message_table.h"
#include "state/entry_state.h"
#include "state/typed_entry.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_metrics.h"
#include "ui/main/main_screen_view.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

// The commands that edit the selected field: the keys of either keypad but Solve.
bool is_entry_command(command what) {
  return (what >= command::digit_0 && what <= command::clear_all) ||
         (what >= command::type_x && what <= command::equals_key);
}

// Keys whose label says little when read aloud, and the message a screen reader says for
// them.
struct spoken_key {
  command what;
  message_id name;
};
constexpr std::array<spoken_key, 13> kSpokenKeys{{
    {command::backspace, message_id::backspace_key},
    {command::clear_all, message_id::clear_all_key},
    {command::clear_entry, message_id::clear_entry_key},
    {command::change_sign, message_id::change_sign_key},
    {command::mixed_number, message_id::mixed_number_key},
    {command::fraction_bar, message_id::fraction_bar_key},
    {command::decimal_point, message_id::decimal_point_key},
    {command::plus_key, message_id::plus_sign_key},
    {command::minus_key, message_id::minus_sign_key},
    {command::times_key, message_id::times_sign_key},
    {command::equals_key, message_id::equals_sign_key},
    {command::open_bracket, message_id::opening_bracket_key},
    {command::close_bracket, message_id::closing_bracket_key},
}};

// What the platform needs to know of a key: Enter presses Solve, the other keys are the
// keypad's (the app maps a physical keyboard's keys to them), and the keys of kSpokenKeys are
// named in `language`. A label of letters ("C", "CE") opens the name, so that a pupil who
// speaks to the device can say what the key shows.
platform::node_behaviour key_behaviour(command what, int language) {
  platform::node_behaviour behaviour;
  behaviour.default_action = what == command::solve;
  behaviour.keypad_key = is_entry_command(what);
  for (const spoken_key& spoken : kSpokenKeys) {
    if (spoken.what != what) continue;
    const std::string_view label = label_of(what);
    const bool word = !label.empty() && label.front() >= 'A' && label.front() <= 'Z';
    if (word) {
      behaviour.spoken_name = label;
      behaviour.spoken_name += ", ";
    }
    behaviour.spoken_name += message(language, spoken.name);
  }
  return behaviour;
}

// A key's looks by its style (digit, function or Solve), today's on both keypads, and its label.
node_style key_style_of(const main_screen_metrics& m, const keypad_key& key, int width, int height,
                        std::string_view& label) {
  const screen_geometry& geometry = m.state.geometry;
  node_style style;
  style.align = platform::text_align::center;
  style.pressed_opacity = 0.9;
  style.disabled_text_color = m.neutral().disabled_key;
  style.font_size =
      readable_font(geometry.key_font, kKeyFont, std::min(width, height), geometry.area);
  label = key.what == command::decimal_point ? decimal_key_label(m.state.settings.language)
                                             : label_of(key.what);
  switch (key.style) {
    case key_style::digit:
      style.fill = m.neutral().digit_face;
      style.text_color = m.neutral().digit_label;
      break;
    case key_style::function:
      style.fill = m.neutral().function_face;
      style.text_color = m.neutral().function_label;
      break;
    case key_style::solve:
      style.fill = m.readable("bgcolor", m.neutral().on_accent);
      style.text_color = m.neutral().on_accent;
      style.font_size = readable_font(m.scaled(24, 2, false), 24, height, geometry.area);
      label = m.text(message_id::solve_key);
      break;
  }
  return style;
}

}  // namespace

const keypad_table& main_screen_view::keys(const app_state& state) const {
  return mg_buttons_data[static_cast<std::size_t>(state.geometry.area.orientation)];
}

void main_screen_view::build_keypad(const app_state& state) {
  if (state.grid.mode == entry_mode::equations) {
    build_equation_keypad(state);
    return;
  }
  const main_screen_metrics m{state};
  const screen_geometry& geometry = state.geometry;
  const int unit = geometry.key_width;
  const int unit_height = geometry.key_height;
  const int gap = geometry.key_gap;
  const keypad_table& table = keys(state);
  for (int j = 0; j < geometry.key_rows; ++j) {
    for (int i = 0; i < geometry.key_columns; ++i) {
      const int index = j * geometry.key_columns + i;
      const keypad_key& key = table[index];
      const int w = m.scaled(key.width, 1, true);
      const int h = m.scaled(key.height, 0, true);
      if (w <= 0 || h <= 0) continue;
      int width = unit;
      if (i == geometry.key_columns - 1 || (i == geometry.key_columns - 2 && w > unit + 10)) {
        width = geometry.area.width - (unit + gap) * i;  // the last keys reach the right edge
      } else if (const int span = w / unit; span > 1) {
        width = span * unit + gap * (span - 1);
      } else if (w > unit + 10) {
        width = 2 * unit + gap;
      }
      const int height = h > unit_height + 10 ? 2 * unit_height + gap : unit_height;
      const platform::frame where{geometry.area.left + (unit + gap) * i,
                                  m.keypad_top() + (unit_height + gap) * j, width, height};
      add_key(state, index, key, where);
    }
  }
}

// The equation keypad: as many rows as the coefficient keypad, as high, on columns that share
// the width, the last reaching the right edge; a key spans as many cells as its design width
// holds columns.
void main_screen_view::build_equation_keypad(const app_state& state) {
  const main_screen_metrics m{state};
  const screen_geometry& geometry = state.geometry;
  const keypad_shape shape = equation_keypad_shape_for(geometry.area.orientation);
  const int gap = geometry.key_gap;
  const int unit = (geometry.area.width - gap * (shape.columns - 1)) / shape.columns;
  const equation_keypad_table& table =
      equation_keypad_design()[static_cast<std::size_t>(geometry.area.orientation)];
  for (int j = 0; j < shape.rows; ++j) {
    for (int i = 0; i < shape.columns; ++i) {
      const int index = j * shape.columns + i;
      const keypad_key& key = table[static_cast<std::size_t>(index)];
      if (key.what == command::none) continue;
      const int span = std::max(1, (key.width + shape.unit_width / 2) / shape.unit_width);
      const bool reaches_edge = i + span >= shape.columns;
      const int width =
          reaches_edge ? geometry.area.width - (unit + gap) * i : span * unit + gap * (span - 1);
      const platform::frame where{geometry.area.left + (unit + gap) * i,
                                  m.keypad_top() + (geometry.key_height + gap) * j, width,
                                  geometry.key_height};
      add_key(state, index, key, where);
    }
  }
}

void main_screen_view::add_key(const app_state& state, int index, const keypad_key& key,
                               const platform::frame& where) {
  const main_screen_metrics m{state};
  std::string_view label;
  const node_style style = key_style_of(m, key, where.width, where.height, label);
  const bool shown = state.screen.keypad_shown && key.what != command::none;
  const auto cell = static_cast<std::size_t>(index);
  ma_btns[cell] =
      add_node(m_platform, node_kind::button, node_name_of(key.what), where, style, label, shown);
  platform::node_behaviour behaviour = key_behaviour(key.what, state.settings.language);
  behaviour.reading_order = reading_order(reading_part::keypad, index);  // row by row
  m_platform.set_behaviour(ma_btns[cell], behaviour);
}

// A key is shown with the keypad and enabled where it can continue the entry of the field it
// types into; a cell covered by a wider key is neither.
// The equation keypad's keys are enabled while they keep the selected equation within the
// longest length, ← while there is a character to take back: what an equation may hold is
// told when it is solved.
void main_screen_view::show_keypad(const app_state& state) const {
  if (state.grid.mode == entry_mode::equations) {
    const equation_keypad_table& table =
        equation_keypad_design()[static_cast<std::size_t>(state.geometry.area.orientation)];
    const bool empty = selected_equation(state.grid).empty();
    for (std::size_t k = 0; k < table.size(); ++k) {
      if (ma_btns[k] == 0) continue;
      const command what = table[k].what;
      m_platform.set_visible(ma_btns[k], state.screen.keypad_shown);
      m_platform.set_enabled(ma_btns[k], what == command::backspace
                                             ? !empty
                                             : !exceeds_equation_length(state.grid, what));
    }
    return;
  }
  const keypad_table& table = keys(state);
  const std::string& typed_into = selected_text(state.grid);
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (ma_btns[k] == 0) continue;
    m_platform.set_visible(ma_btns[k], state.screen.keypad_shown && table[k].what != command::none);
    m_platform.set_enabled(ma_btns[k], may_press(table[k].what, typed_into));
  }
}

void main_screen_view::clear_keypad() {
  for (platform::node_id& key : ma_btns) drop_node(m_platform, key);
}

}  // namespace trivelda
