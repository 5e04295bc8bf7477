// The keypad and its entry rules: building the keys, the one dispatcher process_button that
// every key and toolbar button reports to, the editing commands and the enable rules that
// admit only characters that can continue a well-formed entry.
#include "app/document_class.h"
#include "i18n/message_table.h"
#include "ui/display_nodes.h"
#include "ui/main/keypad_tables.h"
#include "ui/message_rows.h"

namespace trivelda {
namespace {

// The longest entry while the length limits are in force, and that of a mixed number or a
// fraction.
constexpr std::size_t kEntryLengthLimit = 7;
constexpr std::size_t kLongEntryLengthLimit = 9;

using platform::node_kind;
using platform::node_style;

bool is_digit_command(std::string_view command) {
  return command.size() == 1 && command[0] >= '0' && command[0] <= '9';
}

// The commands that edit the selected field.
bool is_entry_command(std::string_view command) {
  return is_digit_command(command) || command == "." || command == "/" || command == "_" ||
         command == "+/-" || command == "←" || command == "CE" || command == "C";
}

// Keys whose label says little when read aloud, and the message row a screen reader says for
// them.
struct spoken_key {
  int type;
  int row;
};
constexpr std::array<spoken_key, 7> kSpokenKeys{{
    {kKeyBackspace, kBackspaceKeyRow},
    {kKeyClearAll, kClearAllKeyRow},
    {kKeyClearEntry, kClearEntryKeyRow},
    {kKeySign, kChangeSignKeyRow},
    {kKeyUnderscore, kMixedNumberKeyRow},
    {kKeyBar, kFractionBarKeyRow},
    {kKeyPoint, kDecimalPointKeyRow},
}};

// What the platform needs to know of a key: Enter presses Solve, every other key with a label
// is pressed by the physical key that types its label, and the keys of kSpokenKeys are named
// in `language`. A label of letters ("C", "CE") opens the name, so that a pupil who speaks to
// the device can say what the key shows.
platform::node_behaviour key_behaviour(const keypad_key& key, int language) {
  platform::node_behaviour behaviour;
  behaviour.default_action = key.type == kKeySolve;
  behaviour.keypad_key = key.type != kKeySolve && key.type != kKeyPlaceholder;
  for (const spoken_key& spoken : kSpokenKeys) {
    if (spoken.type != key.type) continue;
    const bool word = !key.label.empty() && key.label.front() >= 'A' && key.label.front() <= 'Z';
    if (word) {
      behaviour.spoken_name = key.label;
      behaviour.spoken_name += ", ";
    }
    behaviour.spoken_name += message(language, spoken.row);
  }
  return behaviour;
}

}  // namespace

keypad_table& document_class::current_keys() {
  return mg_buttons_data[static_cast<std::size_t>(m_geometry.area.orientation)];
}

void document_class::build_keypad() {
  const int unit = m_geometry.key_width;
  const int unit_height = m_geometry.key_height;
  keypad_table& keys = current_keys();
  for (int j = 0; j < m_geometry.key_rows; ++j) {
    for (int i = 0; i < m_geometry.key_columns; ++i) {
      const int index = j * m_geometry.key_columns + i;
      const keypad_key& key = keys[index];
      const int w = recalculate(key.width, 1, true);
      const int h = recalculate(key.height, 0, true);
      if (w <= 0 || h <= 0) continue;
      int width = unit;
      if (i == m_geometry.key_columns - 1 || (i == m_geometry.key_columns - 2 && w > unit + 10)) {
        width = m_geometry.area.width - (unit + 2) * i;  // the last keys reach the right edge
      } else if (const int span = w / unit; span > 1) {
        width = span * unit + 2 * (span - 1);
      } else if (w > unit + 10) {
        width = 2 * unit + 2;
      }
      const int height = h > unit_height + 10 ? 2 * unit_height + 2 : unit_height;
      const platform::frame where{m_geometry.area.left + (unit + 2) * i,
                                  keypad_top() + (unit_height + 2) * j, width, height};
      node_style style;
      style.align = platform::text_align::center;
      style.pressed_opacity = 0.9;
      style.disabled_text_color = neutral().disabled_key;
      style.font_size = m_geometry.key_font;
      std::string_view label =
          key.type == kKeyPoint ? decimal_key_label(m_settings.language) : key.label;
      std::string name(key.data);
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
          label = text(kSolveKeyRow);
          name = "Solve";
          break;
      }
      const bool shown = m_screen.keypad_shown && !key.label.empty();
      ma_btns[index] = add_node(m_platform, node_kind::button, name, where, style, label, shown);
      m_platform.set_behaviour(ma_btns[index], key_behaviour(key, m_settings.language));
      if (key.label.empty()) m_platform.set_enabled(ma_btns[index], false);
    }
  }
}

void document_class::update_buttons_view() {
  keypad_table& keys = current_keys();
  const auto allow = [&](int type, bool on) {
    for (keypad_key& key : keys)
      if (key.type == type) key.enable = on ? 1 : 0;
  };
  for (keypad_key& key : keys) key.enable = 0;
  for (int type : {kKeyDigit, kKeySign, kKeyClearEntry, kKeyClearAll, kKeySolve}) allow(type, true);
  allow(kKeyBackspace, mg_LastKey != kNothingTyped);
  switch (mg_LastKey) {
    case kNothingTyped:
      allow(kKeyPoint, true);
      break;
    case kKeyDigit:
      allow(kKeyPoint, !(mg_period || mg_underline || mg_slash));
      allow(kKeyBar, !(mg_period || mg_slash));
      allow(kKeyUnderscore, !(mg_period || mg_underline || mg_slash));
      break;
    case kKeyPoint:
    case kKeyBar:
    case kKeyUnderscore:
      break;  // right after a separator only a digit can follow
    default:  // kKeySign, after a lone minus, and any other state
      allow(kKeyPoint, !(mg_period || mg_underline || mg_slash));
      allow(kKeyBar, !(mg_period || mg_underline || mg_slash));
      allow(kKeyUnderscore, !(mg_period || mg_slash));
      break;
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (ma_btns[k] == 0) continue;
    m_platform.set_enabled(ma_btns[k], keys[k].type != kKeyPlaceholder && keys[k].enable == 1);
  }
}

void document_class::btn_Click(std::string_view name, std::string_view label) {
  process_button(name, label);
}

std::string_view document_class::command_of(std::string_view name, std::string_view label) {
  if (name == "Solve") return "=";
  if (name == "btn_back" || name == "btn_forward" || name == "btn_undo" ||
      name == "btn_clearhistory" || name == "btn_info")
    return name;
  if (name == "btn_2x2") return "2x2";
  if (name == "btn_3x3") return "3x3";
  if (label == ",") return ".";  // the decimal key shows the language's sign and types "."
  return label;
}

void document_class::process_button(std::string_view name, std::string_view label) {
  keep_selection_shown();
  update_frames();
  const int row = mg_selected_index1;
  const int column = mg_selected_index2;
  const std::string shown = m_field_texts[row][column];
  const std::string command(command_of(name, label));

  if (command != "=" && command != ":") m_shown.solved = false;
  // A physical keyboard types while the result hides the keypad: the keys come back first, as
  // after a touch on the field.
  if (is_entry_command(command)) button_show();

  if (m_settings.format == 1) {
    const bool long_form = shown.find_first_of("_/", 1) != std::string::npos;
    const std::size_t limit = long_form ? kLongEntryLengthLimit : kEntryLengthLimit;
    const bool lengthens = (command == "+/-" && shown.find('-') == std::string::npos) ||
                           is_digit_command(command) || command == "." || command == "/" ||
                           command == "_";
    if (shown.size() >= limit && lengthens) {
      show_result(m_shown, notice_shown{keypad_notice::field_length_exceeded});
      show_results(kShowResult);
      return;
    }
  }
  if (m_shown.solved && command == "=") {
    show_results(kShowResult);
    return;
  }
  if (command != "btn_undo" && command != "C" && command != "CE") drop_undo(m_history);

  if (!run_command(command, row, column)) return;
  update_buttons_view();
  update_toolbar();
}

bool document_class::run_command(std::string_view command, int row, int column) {
  const std::string shown = m_field_texts[row][column];
  const auto edit = [&](std::string_view text) {
    set_field_text(row, column, text);
    field_changed0(row, column);
  };
  if (is_digit_command(command)) {
    edit(shown + std::string(command));
    update_data_in();
    mg_LastKey = kKeyDigit;
  } else if (command == ".") {
    edit(shown + ".");
    mg_LastKey = kKeyPoint;
    mg_period = true;
  } else if (command == "/") {
    edit(shown + "/");
    mg_LastKey = kKeyBar;
    mg_slash = true;
  } else if (command == "_") {
    edit(shown + "_");
    mg_LastKey = kKeyUnderscore;
    mg_underline = true;
  } else if (command == "+/-") {
    edit(shown.starts_with('-') ? shown.substr(1) : "-" + shown);
  } else if (command == "←") {
    std::string text = shown;
    if (!text.empty()) {
      const char removed = text.back();
      text.pop_back();
      if (removed == '.') mg_period = false;
      if (removed == '/') mg_slash = false;
      if (removed == '_') mg_underline = false;
    }
    edit(text);
    if (text.empty()) {
      mg_LastKey = kNothingTyped;
    } else {
      const char last = text.back();
      mg_LastKey = last == '.'   ? kKeyPoint
                   : last == '/' ? kKeyBar
                   : last == '_' ? kKeyUnderscore
                                 : kKeyDigit;
    }
  } else if (command == "CE") {
    drop_undo(m_history);
    if (!shown.empty()) {
      m_history.undo = entry_snapshot();
      m_history.undo.mg_selected = shown;
      edit("");
    }
    mg_LastKey = kNothingTyped;
    mg_period = false;
    mg_slash = false;
    mg_underline = false;
  } else if (command == "C") {
    update_data_in();
    m_history.undo = grid_snapshot();
    clear_fields_text();
    clear_data_in();
    clear_result(m_shown);
  } else if (command == "=") {
    update_data_in();
    solve_command();
  } else if (command == ":") {
    history_button();
    return false;
  } else if (command == "btn_back") {
    history_back();
  } else if (command == "btn_forward") {
    history_forward();
  } else if (command == "btn_clearhistory") {
    clear_history();
  } else if (command == "btn_undo") {
    undo();
  } else if (command == "2x2" || command == "3x3") {
    switch_equation_count(command == "2x2" ? 2 : 3);
  } else if (command == "btn_info") {
    btn_infoClick();
    return false;
  }
  return true;
}

}  // namespace trivelda
