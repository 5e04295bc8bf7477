// The keypad and its entry rules: building the keys, the keypad's and toolbar's commands
// that edit the selected field, and the enable rules that admit only characters that can
// continue a well-formed entry.
#include "app/document_class.h"
#include "app/entry_state.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "ui/display_nodes.h"
#include "ui/main/keypad_tables.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

// The commands that edit the selected field: the keys of the keypad but Solve.
bool is_entry_command(command what) {
  return what >= command::digit_0 && what <= command::clear_all;
}

// Keys whose label says little when read aloud, and the message a screen reader says for
// them.
struct spoken_key {
  command what;
  message_id name;
};
constexpr std::array<spoken_key, 7> kSpokenKeys{{
    {command::backspace, message_id::backspace_key},
    {command::clear_all, message_id::clear_all_key},
    {command::clear_entry, message_id::clear_entry_key},
    {command::change_sign, message_id::change_sign_key},
    {command::mixed_number, message_id::mixed_number_key},
    {command::fraction_bar, message_id::fraction_bar_key},
    {command::decimal_point, message_id::decimal_point_key},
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

}  // namespace

keypad_table& document_class::current_keys() {
  return mg_buttons_data[static_cast<std::size_t>(m_state.geometry.area.orientation)];
}

void document_class::build_keypad() {
  const int unit = m_state.geometry.key_width;
  const int unit_height = m_state.geometry.key_height;
  keypad_table& keys = current_keys();
  for (int j = 0; j < m_state.geometry.key_rows; ++j) {
    for (int i = 0; i < m_state.geometry.key_columns; ++i) {
      const int index = j * m_state.geometry.key_columns + i;
      const keypad_key& key = keys[index];
      const int w = recalculate(key.width, 1, true);
      const int h = recalculate(key.height, 0, true);
      if (w <= 0 || h <= 0) continue;
      int width = unit;
      if (i == m_state.geometry.key_columns - 1 ||
          (i == m_state.geometry.key_columns - 2 && w > unit + 10)) {
        width = m_state.geometry.area.width - (unit + 2) * i;  // the last keys reach the right edge
      } else if (const int span = w / unit; span > 1) {
        width = span * unit + 2 * (span - 1);
      } else if (w > unit + 10) {
        width = 2 * unit + 2;
      }
      const int height = h > unit_height + 10 ? 2 * unit_height + 2 : unit_height;
      const platform::frame where{m_state.geometry.area.left + (unit + 2) * i,
                                  keypad_top() + (unit_height + 2) * j, width, height};
      node_style style;
      style.align = platform::text_align::center;
      style.pressed_opacity = 0.9;
      style.disabled_text_color = neutral().disabled_key;
      style.font_size = m_state.geometry.key_font;
      std::string_view label = key.what == command::decimal_point
                                   ? decimal_key_label(m_state.settings.language)
                                   : label_of(key.what);
      switch (key.style) {
        case key_style::digit:
          style.fill = neutral().digit_face;
          style.text_color = neutral().digit_label;
          break;
        case key_style::function:
          style.fill = neutral().function_face;
          style.text_color = neutral().function_label;
          break;
        case key_style::solve:
          style.fill = readable("bgcolor", neutral().on_accent);
          style.text_color = neutral().on_accent;
          style.font_size = recalculate(24, 2, false);
          label = text(message_id::solve_key);
          break;
      }
      const bool shown = m_state.screen.keypad_shown && key.what != command::none;
      ma_btns[index] = add_node(m_platform, node_kind::button, node_name_of(key.what), where, style,
                                label, shown);
      m_platform.set_behaviour(ma_btns[index], key_behaviour(key.what, m_state.settings.language));
      if (key.what == command::none) m_platform.set_enabled(ma_btns[index], false);
    }
  }
}

// A key of the keypad is enabled where it can continue the entry of the field it types into.
bool document_class::key_enabled(command what) const {
  return may_press(what, selected_text(m_state.grid));
}

void document_class::update_buttons_view() {
  const keypad_table& keys = current_keys();
  for (std::size_t k = 0; k < keys.size(); ++k)
    if (ma_btns[k] != 0) m_platform.set_enabled(ma_btns[k], key_enabled(keys[k].what));
}

// The keypad's and the toolbar's commands first keep the selection on a shown field and
// apply the length limit; false where the command stops there.
bool document_class::before_keypad_command(command what) {
  keep_selection_in_grid(m_state.grid);
  update_frames();

  if (what != command::solve && what != command::show_history) m_state.shown.solved = false;
  // A physical keyboard types while the result hides the keypad: the keys come back first, as
  // after a touch on the field.
  if (is_entry_command(what)) button_show();

  if (m_state.settings.format == 1 && exceeds_length_limit(m_state.grid, what)) {
    show_result(m_state.shown, notice_shown{keypad_notice::field_length_exceeded});
    show_results(kShowResult);
    return false;
  }
  if (m_state.shown.solved && what == command::solve) {
    show_results(kShowResult);
    return false;
  }
  if (what != command::undo && what != command::clear_all && what != command::clear_entry)
    m_state.solve_history.undo = history{};
  return true;
}

// The keypad's commands on the selected field; the fields show the grid at the command's end.
void document_class::edit_selected_field(command what) {
  if (what == command::clear_entry) {
    m_state.solve_history.undo = history{};
    if (selected_text(m_state.grid).empty()) return;
    m_state.solve_history.undo = field_snapshot();
    clear_entry(m_state.grid);
    entry_edited();
  } else if (what == command::clear_all) {
    m_state.solve_history.undo = grid_snapshot();
    clear_all(m_state.grid);
    clear_result(m_state.shown);
  } else if (type_key(m_state.grid, what)) {
    entry_edited();
  }
}

}  // namespace trivelda
