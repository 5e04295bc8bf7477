// The coefficient grid: one row per equation, a field per coefficient and one for the
// right-hand side, a sign drop-down between neighbouring terms, built from the entry store.
// Exactly one field is selected; the keypad edits only that one.
#include <algorithm>
#include <charconv>

#include "app/document_class.h"
#include "i18n/message_table.h"
#include "render/piece_text.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_layout.h"
#include "ui/message_rows.h"

namespace trivelda {
namespace {

using platform::node_kind;

// An entry as its field shows it: with the decimal sign of the language, as the decimal key
// shows it ("2,8" in German); the entry itself keeps its ".".
std::string shown_entry(std::string_view entry, int language) {
  std::string shown;
  append_number(shown, entry, decimal_sign_of(language));
  return shown;
}
using platform::node_style;

// How much of the frame's colour the selected field's fill takes.
constexpr double kSelectedTint = 0.2;

std::string grid_name(std::string_view prefix, int row, int column) {
  std::string name(prefix);
  name += std::to_string(row);
  name += '_';
  name += std::to_string(column);
  return name;
}

struct grid_place {
  int row = -1;
  int column = -1;
};

// The row and column of a name made by grid_name ("Coeff_1_2" with the prefix "Coeff_"); -1
// for a part that is missing or not a number.
grid_place place_in_name(std::string_view name, std::string_view prefix) {
  grid_place place;
  if (!name.starts_with(prefix)) return place;
  const std::string_view rest = name.substr(prefix.size());
  const std::size_t split = rest.find('_');
  if (split == std::string_view::npos || split == 0 || split + 1 == rest.size()) return place;
  std::from_chars(rest.data(), rest.data() + split, place.row);
  std::from_chars(rest.data() + split + 1, rest.data() + rest.size(), place.column);
  return place;
}

}  // namespace

int document_class::update_field0_font(int length) const {
  const int base = scene1(kRowField).font;
  const auto mean = [this](int k) { return recalculate(k, 2, false); };
  if (m_geometry.area.orientation == 0) {
    if (length <= 3) return base + mean(6);
    if (length == 4) return base - mean(2);
    if (length == 5) return base - mean(4);
    if (length == 6) return base - mean(8);
    if (length == 7) return base - mean(10);
    return base / 2;
  }
  if (length <= 4) return base + mean(6);
  if (length == 5) return base - mean(2);
  if (length == 6) return base - mean(4);
  if (length <= 8) return base - mean(6);
  return base - mean(8);
}

platform::node_style document_class::field_style(int length) const {
  node_style style;
  style.font_size = update_field0_font(length);
  // Readable on the selected field's tint, and so on the plain face too.
  style.text_color =
      readable("textcolor3", tint(colour("btnovercolor"), colour("btncolor"), kSelectedTint));
  style.align = platform::text_align::right;
  style.fit_label = true;  // the longest entries fit their field on the narrowest phones
  return style;
}

void document_class::update_fields(bool show) {
  const int n = mg_sys_num;
  const layout_row& field = scene1(kRowField);
  const layout_row& label = scene1(kRowLabel);
  const layout_row& sign = scene1(kRowSign);
  int x0 = field.x;
  int width = field.width;
  if (m_geometry.area.orientation == 1 && n < 3) {
    x0 += recalculate(60, 1, false);
    width += recalculate(20, 1, false);
  }
  const int height = field.height;
  const int row_gap = grid_row_gap();
  int column_gap = recalculate(15, 1, false);
  int rhs_gap = recalculate(m_geometry.area.orientation == 0 ? 35 : 15, 1, false);
  int label_offset = recalculate(10, 1, false);
  int sign_offset = recalculate(1, 1, false);
  int label_width = label.width;
  int sign_width = sign.width;
  int label_font = label.font;
  int sign_font = sign.font;
  // A grid wider than the screen (three equations in portrait) is drawn narrower: its widths,
  // gaps and the fonts of its letters and signs in proportion, with as much room on the right
  // as on the left, so that "z =" and the right-hand side stay on the screen.
  const int grid_width =
      n * (width + label_width + column_gap) + (n - 1) * sign_width + rhs_gap + width;
  const int room = m_geometry.area.width - 2 * (x0 - m_geometry.area.left);
  if (grid_width > room) {
    const auto narrower = [&](int& length) { length = length * room / grid_width; };
    for (int* length : {&width, &column_gap, &rhs_gap, &label_offset, &sign_offset, &label_width,
                        &sign_width, &label_font, &sign_font})
      narrower(*length);
  }

  node_style label_style;
  label_style.font_size = label_font;
  label_style.text_color = colour("textcolor2");
  node_style sign_style;
  sign_style.fill = neutral().sign_face;
  sign_style.text_color = neutral().sign_label;
  sign_style.item_text_color = neutral().sign_label;
  sign_style.list_fill = colour("btncolor");
  sign_style.align = platform::text_align::center;
  sign_style.font_size = sign_font;
  sign_style.visible_items = 2;
  sign_style.item_height = sign.height;
  static const std::array<platform::dropdown_item, 2> mg_operations = {{{"+", "0"}, {"-", "1"}}};

  for (int r = 0; r < n; ++r) {
    const int y = field.y + r * (height + row_gap);
    for (int c = 0; c <= n; ++c) {
      const int x =
          c < n ? x0 + c * (width + label_width + column_gap + sign_width)
                : x0 + n * (width + label_width + column_gap) + (n - 1) * sign_width + rhs_gap;
      std::string& shown = m_field_texts[r][c];
      shown = ma_mg_Coefficients[r][c];
      node_style frame_style;
      frame_style.fill = colour("btncolor");
      frame_style.border_color = colour("btnovercolor");
      frame_style.border_width = 1;
      ma_Rect[r][c] = add_node(m_platform, node_kind::rectangle, grid_name("Rect_", r, c),
                               {x - 1, y - 1, width + 2, height + 2}, frame_style);
      ma_textFields[r][c] = add_node(
          m_platform, node_kind::text, grid_name("Coeff_", r, c), {x, y, width, height},
          field_style(static_cast<int>(shown.size())), shown_entry(shown, m_settings.language));
      std::string letter;
      if (c < n) letter = mga_variables[c];
      if (c == n - 1) letter += " =";
      ma_TextX[r][c] =
          add_node(m_platform, node_kind::text, grid_name("Label_", r, c),
                   {x + width + label_offset, y, label_width, height}, label_style, letter);
      if (c < n - 1) {
        int& choice = m_field_signs[r][c];
        choice = mg_selected_operator[r][c];
        const platform::node_id drop_down = add_node(
            m_platform, node_kind::dropdown, grid_name("Sign_", r, c),
            {x + width + sign_offset + label_width, y, sign_width, sign.height}, sign_style);
        m_platform.set_items(drop_down, mg_operations, choice);
        m_platform.set_behaviour(drop_down,
                                 spoken_as(filled_message(m_settings.language, kSignListRow,
                                                          mga_variables[c + 1], r + 1)));
        ma_Operators[r][c] = drop_down;
      }
    }
  }
  update_frames();
  build_method_list();
  if (show) {
    show_results(kShowAgain);
    update_toolbar();
  }
}

void document_class::clear_fields() {
  if (m_screen.method_list_open && btn_Method != 0) {
    m_platform.set_open(btn_Method, false);
    btn_MethodDeactivate();
  }
  for (auto& row : ma_textFields)
    for (platform::node_id& node : row) drop_node(m_platform, node);
  for (auto& row : ma_Rect)
    for (platform::node_id& node : row) drop_node(m_platform, node);
  for (auto& row : ma_TextX)
    for (platform::node_id& node : row) drop_node(m_platform, node);
  for (auto& row : ma_Operators)
    for (platform::node_id& node : row) drop_node(m_platform, node);
  drop_node(m_platform, btn_Method);
  drop_node(m_platform, m_Triangle51);
  drop_node(m_platform, m_Triangle52);
}

bool document_class::field_shown(int row, int column) const {
  return row >= 0 && row < mg_sys_num && column >= 0 && column <= mg_sys_num;
}

void document_class::update_data_in() {
  for (int r = 0; r < mg_sys_num; ++r) {
    for (int c = 0; c <= mg_sys_num; ++c)
      if (ma_textFields[r][c] != 0) ma_mg_Coefficients[r][c] = m_field_texts[r][c];
    for (int g = 0; g < mg_sys_num - 1; ++g)
      if (ma_Operators[r][g] != 0) mg_selected_operator[r][g] = m_field_signs[r][g];
  }
}

void document_class::clear_data_in() {
  for (auto& row : ma_mg_Coefficients)
    for (std::string& entry : row) entry.clear();
  for (auto& row : mg_selected_operator)
    for (int g = 0; g < mg_sys_num - 1; ++g) row[g] = 0;
}

void document_class::set_field_text(int row, int column, std::string_view text) {
  m_field_texts[row][column] = std::string(text);
  m_platform.set_text(ma_textFields[row][column], shown_entry(text, m_settings.language));
  name_field(row, column);
}

// "x coefficient, equation 1: 2.8", "Right-hand side, equation 2: empty"; the selected field is
// the current one.
void document_class::name_field(int row, int column) {
  platform::node_behaviour behaviour;
  behaviour.entry_field = true;
  behaviour.current = row == mg_selected_index1 && column == mg_selected_index2;
  behaviour.spoken_name = column < mg_sys_num
                              ? filled_message(m_settings.language, kCoefficientFieldRow,
                                               mga_variables[column], row + 1)
                              : filled_message(m_settings.language, kRightHandSideRow, {}, row + 1);
  behaviour.spoken_name += ": ";
  const std::string& shown = m_field_texts[row][column];
  behaviour.spoken_name +=
      shown.empty() ? text(kEmptyFieldRow) : shown_entry(shown, m_settings.language);
  m_platform.set_behaviour(ma_textFields[row][column], behaviour);
}

void document_class::clear_fields_text() {
  for (int r = 0; r < mg_sys_num; ++r)
    for (int c = 0; c <= mg_sys_num; ++c)
      if (ma_textFields[r][c] != 0) set_field_text(r, c, "");
  mg_LastKey = kNothingTyped;
  mg_period = false;
  mg_slash = false;
  mg_underline = false;
}

// The selected field stands out on every screen: a frame of 3 design units (at least 2 CSS
// pixels on the densest phones) in a shade as strong as a text's, and a tinted fill; the
// others have a thin frame, seen on the plain face.
void document_class::update_frames() {
  const std::uint32_t face = colour("btncolor");
  const std::uint32_t accent = colour("btnovercolor");
  node_style plain;
  plain.fill = face;
  plain.border_color = readable_shade(accent, face, kFrameContrast);
  plain.border_width = 1;
  node_style selected;
  selected.fill = tint(accent, face, kSelectedTint);
  selected.border_color = readable_shade(accent, face, kTextContrast);
  selected.border_width = std::max(2, recalculate(3, 2, false));
  for (int r = 0; r < mg_sys_num; ++r) {
    for (int c = 0; c <= mg_sys_num; ++c) {
      if (ma_Rect[r][c] == 0) continue;
      const bool is_selected = r == mg_selected_index1 && c == mg_selected_index2;
      m_platform.set_style(ma_Rect[r][c], is_selected ? selected : plain);
      if (ma_textFields[r][c] != 0) name_field(r, c);
    }
  }
}

void document_class::derive_entry_state(std::string_view shown) {
  mg_period = shown.find('.') != std::string_view::npos;
  mg_slash = shown.find('/') != std::string_view::npos;
  mg_underline = shown.find('_') != std::string_view::npos;
  mg_LastKey = kNothingTyped;
  std::string compact;
  for (char c : shown)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
  if (compact.empty()) return;
  const char last = compact.back();
  if (last >= '0' && last <= '9') mg_LastKey = kKeyDigit;
  if (last == '.') mg_LastKey = kKeyPoint;
  if (last == '_') mg_LastKey = kKeyUnderscore;
  if (last == '/') mg_LastKey = kKeyBar;
  if (last == '-') mg_LastKey = kKeySign;
}

void document_class::field_select(std::string_view name) {
  button_show();
  field_focused(name);
}

void document_class::field_focused(std::string_view name) {
  const grid_place tapped = place_in_name(name, "Coeff_");
  if (field_shown(tapped.row, tapped.column)) {
    mg_selected_index1 = tapped.row;
    mg_selected_index2 = tapped.column;
    update_frames();
  }
  if (field_shown(mg_selected_index1, mg_selected_index2))
    derive_entry_state(m_field_texts[mg_selected_index1][mg_selected_index2]);
  update_buttons_view();
}

void document_class::field_changed0(int row, int column) {
  clear_result(m_shown);
  m_shown.solved = false;
  if (record_count(m_history) == 1) {
    m_history.position = 1;
    update_toolbar();
  }
  m_platform.set_style(ma_textFields[row][column],
                       field_style(static_cast<int>(m_field_texts[row][column].size())));
}

// Where a count switch, a rotation or a loaded record hides the selected field, the first
// field is selected instead, and the entry state follows its text: the selection is always a
// field on the screen, and the one the keypad types into.
void document_class::keep_selection_shown() {
  if (field_shown(mg_selected_index1, mg_selected_index2)) return;
  mg_selected_index1 = 0;
  mg_selected_index2 = 0;
  derive_entry_state(ma_textFields[0][0] != 0 ? m_field_texts[0][0] : ma_mg_Coefficients[0][0]);
}

void document_class::btn_operatorChange(std::string_view name, int choice) {
  const grid_place sign = place_in_name(name, "Sign_");  // the column is the gap
  const int row = sign.row;
  const int gap = sign.column;
  if ((choice != 0 && choice != 1) || row < 0 || row >= mg_sys_num || gap < 0 ||
      gap >= mg_sys_num - 1)
    return;
  // The sign already shown changes nothing: the next Solve shows the same result again.
  if (m_field_signs[row][gap] == choice) return;
  m_field_signs[row][gap] = choice;
  m_shown.solved = false;
  clear_result(m_shown);
}

// Right and left go along the row and on to the next or previous row; up and down stay in
// the column. At the grid's ends the selection stays.
void document_class::move_selection(std::string_view name, std::string_view arrow_key) {
  const grid_place from = place_in_name(name, "Coeff_");
  if (!field_shown(from.row, from.column)) return;
  int row = from.row;
  int column = from.column;
  const int last_row = mg_sys_num - 1;
  const int last_column = mg_sys_num;
  if (arrow_key == "ArrowRight") {
    if (column < last_column) {
      ++column;
    } else if (row < last_row) {
      ++row;
      column = 0;
    }
  } else if (arrow_key == "ArrowLeft") {
    if (column > 0) {
      --column;
    } else if (row > 0) {
      --row;
      column = last_column;
    }
  } else if (arrow_key == "ArrowDown") {
    row = std::min(row + 1, last_row);
  } else if (arrow_key == "ArrowUp") {
    row = std::max(row - 1, 0);
  } else {
    return;
  }
  field_focused(grid_name("Coeff_", row, column));
  m_platform.focus(ma_textFields[row][column]);
}

int document_class::grid_row_gap() const {
  // Three rows in landscape stand closer, leaving room for the method list below them.
  const int design_gap = m_geometry.area.orientation == 0 ? 35 : mg_sys_num == 3 ? 6 : 15;
  return recalculate(design_gap, 0, true);
}

std::string document_class::selected_field_name() const {
  return grid_name("Coeff_", mg_selected_index1, mg_selected_index2);
}

void document_class::operator_select() {
  button_show();
}

}  // namespace trivelda
