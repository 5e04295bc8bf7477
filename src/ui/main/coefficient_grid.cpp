// The coefficient grid: one row per equation, a field per coefficient and one for the
// right-hand side, a sign drop-down between neighbouring terms, showing the entry grid
// (app/state/entry_grid.h). Exactly one field is selected; the keypad edits only that one.
#include <algorithm>
#include <charconv>
#include <utility>

#include "app/document_class.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_layout.h"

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

// The row and column of a name made by grid_name ("Coeff_1_2" with the prefix "Coeff_"); -1
// for a part that is missing or not a number.
field_place place_in_name(std::string_view name, std::string_view prefix) {
  field_place place{-1, -1};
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
  if (m_state.geometry.area.orientation == 0) {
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
  const int n = m_state.grid.equations;
  const layout_row& field = scene1(kRowField);
  const layout_row& label = scene1(kRowLabel);
  const layout_row& sign = scene1(kRowSign);
  int x0 = field.x;
  int width = field.width;
  if (m_state.geometry.area.orientation == 1 && n < 3) {
    x0 += recalculate(60, 1, false);
    width += recalculate(20, 1, false);
  }
  const int height = field.height;
  const int row_gap = grid_row_gap();
  int column_gap = recalculate(15, 1, false);
  int rhs_gap = recalculate(m_state.geometry.area.orientation == 0 ? 35 : 15, 1, false);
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
  const int room = m_state.geometry.area.width - 2 * (x0 - m_state.geometry.area.left);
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
      std::string& shown = m_shown_texts[r][c];
      shown = m_state.grid.texts[r][c];
      node_style frame_style;
      frame_style.fill = colour("btncolor");
      frame_style.border_color = colour("btnovercolor");
      frame_style.border_width = 1;
      ma_Rect[r][c] = add_node(m_platform, node_kind::rectangle, grid_name("Rect_", r, c),
                               {x - 1, y - 1, width + 2, height + 2}, frame_style);
      ma_textFields[r][c] =
          add_node(m_platform, node_kind::text, grid_name("Coeff_", r, c), {x, y, width, height},
                   field_style(static_cast<int>(shown.size())),
                   shown_entry(shown, m_state.settings.language));
      std::string letter;
      if (c < n) letter = mga_variables[c];
      if (c == n - 1) letter += " =";
      ma_TextX[r][c] =
          add_node(m_platform, node_kind::text, grid_name("Label_", r, c),
                   {x + width + label_offset, y, label_width, height}, label_style, letter);
      if (c < n - 1) {
        int& choice = m_shown_signs[r][c];
        choice = m_state.grid.signs[r][c];
        const platform::node_id drop_down = add_node(
            m_platform, node_kind::dropdown, grid_name("Sign_", r, c),
            {x + width + sign_offset + label_width, y, sign_width, sign.height}, sign_style);
        m_platform.set_items(drop_down, mg_operations, choice);
        m_platform.set_behaviour(
            drop_down, spoken_as(filled_message(m_state.settings.language, message_id::sign_list,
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
  if (m_state.screen.method_list_open && btn_Method != 0) {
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
  drop_node(m_platform, m_method_list_arrow);
  drop_node(m_platform, m_method_list_open_arrow);
}

// A field whose node shows another text than the grid holds gets the grid's text, named for a
// screen reader and sized by its length; a sign list its choice. The rest stay as they are.
void document_class::show_grid() {
  const int n = m_state.grid.equations;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      const std::string& text = m_state.grid.texts[r][c];
      std::string& shown = m_shown_texts[r][c];
      if (ma_textFields[r][c] == 0 || shown == text) continue;
      shown = text;
      m_platform.set_text(ma_textFields[r][c], shown_entry(text, m_state.settings.language));
      m_platform.set_style(ma_textFields[r][c], field_style(static_cast<int>(text.size())));
      name_field(r, c);
    }
    for (int g = 0; g < n - 1; ++g) {
      int& shown = m_shown_signs[r][g];
      if (ma_Operators[r][g] == 0 || shown == m_state.grid.signs[r][g]) continue;
      shown = m_state.grid.signs[r][g];
      m_platform.set_selected(ma_Operators[r][g], shown);
    }
  }
}

// "x coefficient, equation 1: 2.8", "Right-hand side, equation 2: empty"; the selected field is
// the current one.
void document_class::name_field(int row, int column) {
  platform::node_behaviour behaviour;
  behaviour.entry_field = true;
  behaviour.current = m_state.grid.selected == field_place{row, column};
  behaviour.spoken_name =
      column < m_state.grid.equations
          ? filled_message(m_state.settings.language, message_id::coefficient_field,
                           mga_variables[column], row + 1)
          : filled_message(m_state.settings.language, message_id::right_hand_side, {}, row + 1);
  behaviour.spoken_name += ": ";
  const std::string& entry = m_state.grid.texts[row][column];
  behaviour.spoken_name +=
      entry.empty() ? text(message_id::empty_field) : shown_entry(entry, m_state.settings.language);
  m_platform.set_behaviour(ma_textFields[row][column], behaviour);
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
  for (int r = 0; r < m_state.grid.equations; ++r) {
    for (int c = 0; c <= m_state.grid.equations; ++c) {
      if (ma_Rect[r][c] == 0) continue;
      const bool is_selected = m_state.grid.selected == field_place{r, c};
      m_platform.set_style(ma_Rect[r][c], is_selected ? selected : plain);
      if (ma_textFields[r][c] != 0) name_field(r, c);
    }
  }
}

void document_class::field_select(std::string_view name) {
  button_show();
  field_focused(name);
}

void document_class::field_focused(std::string_view name) {
  if (select_field(m_state.grid, place_in_name(name, "Coeff_"))) update_frames();
  update_buttons_view();
}

void document_class::entry_edited() {
  clear_result(m_state.shown);
  m_state.shown.solved = false;
  if (record_count(m_state.solve_history) == 1) {
    m_state.solve_history.position = 1;
    update_toolbar();
  }
}

void document_class::btn_operatorChange(std::string_view name, int choice) {
  const field_place sign = place_in_name(name, "Sign_");  // the column is the gap
  // The sign already chosen changes nothing: the next Solve shows the same result again.
  if (!choose_sign(m_state.grid, sign.row, sign.column, choice)) return;
  m_shown_signs[sign.row][sign.column] = choice;  // the list shows what was chosen in it
  m_state.shown.solved = false;
  clear_result(m_state.shown);
}

// Right and left go along the row and on to the next or previous row; up and down stay in
// the column. At the grid's ends the selection stays.
bool document_class::move_selection(std::string_view name, std::string_view arrow_key) {
  static constexpr std::array<std::pair<std::string_view, grid_direction>, 4> kArrows{{
      {"ArrowRight", grid_direction::right},
      {"ArrowLeft", grid_direction::left},
      {"ArrowDown", grid_direction::down},
      {"ArrowUp", grid_direction::up},
  }};
  const field_place from = place_in_name(name, "Coeff_");
  const auto arrow = std::find_if(kArrows.begin(), kArrows.end(),
                                  [&](const auto& entry) { return entry.first == arrow_key; });
  if (!in_grid(m_state.grid, from) || arrow == kArrows.end()) return false;
  const field_place to = next_field(m_state.grid, from, arrow->second);
  select_field(m_state.grid, to);
  update_frames();
  update_buttons_view();
  m_platform.focus(ma_textFields[to.row][to.column]);
  return true;
}

int document_class::grid_row_gap() const {
  // Three rows in landscape stand closer, leaving room for the method list below them.
  const int design_gap = m_state.geometry.area.orientation == 0 ? 35
                         : m_state.grid.equations == 3          ? 6
                                                                : 15;
  return recalculate(design_gap, 0, true);
}

std::string document_class::selected_field_name() const {
  return grid_name("Coeff_", m_state.grid.selected.row, m_state.grid.selected.column);
}

void document_class::operator_select() {
  button_show();
}

}  // namespace trivelda
