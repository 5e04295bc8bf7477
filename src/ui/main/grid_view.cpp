// The coefficient grid as a view of the entry grid (state/entry_grid.h): one row per
// equation, a field per coefficient and one for the right-hand side, a sign list between
// neighbouring terms. The selected field stands out; each field is named for a screen reader.
#include <algorithm>
#include <string>

#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "state/grid_columns.h"
#include "state/main_screen_layout.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_metrics.h"
#include "ui/main/main_screen_view.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

constexpr std::array<std::string_view, 3> kUnknowns{"x", "y", "z"};

// An entry as its field shows it: with the decimal sign of the language, as the decimal key
// shows it ("2,8" in German); the entry itself keeps its ".".
std::string shown_entry(std::string_view entry, int language) {
  std::string shown;
  append_number(shown, entry, decimal_sign_of(language));
  return shown;
}

// The grid is read row by row, each term as it is written: its field, its letter, the sign
// after it.
std::int32_t grid_reading_order(int row, int column, int part_of_term) {
  return reading_order(reading_part::grid, (row * 4 + column) * 3 + part_of_term);
}

std::string grid_name(std::string_view prefix, int row, int column) {
  std::string name(prefix);
  name += std::to_string(row);
  name += '_';
  name += std::to_string(column);
  return name;
}

// The font of a field's text, smaller for a longer text.
int field_font(const main_screen_metrics& m, int length) {
  const int base = m.row(kRowField).font;
  const auto mean = [&m](int k) { return m.scaled(k, 2, false); };
  if (m.state.geometry.area.orientation == 0) {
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

node_style field_style(const main_screen_metrics& m, int length) {
  node_style style;
  style.font_size = field_font(m, length);
  // Readable on the selected field's tint, and so on the plain face too.
  style.text_color = m.field_text_colour();
  style.align = platform::text_align::right;
  style.fit_label = true;  // the longest entries fit their field on the narrowest phones
  // The text keeps clear of the frame, the selected one's included, by a little room more.
  style.label_inset = m.selected_frame_width() + m.scaled(2, 1, true);
  return style;
}

}  // namespace

void main_screen_view::build_grid(const app_state& state) {
  if (state.grid.mode == entry_mode::equations) {
    build_equation_fields(state);
    return;
  }
  const main_screen_metrics m{state};
  const int n = state.grid.equations;
  const layout_row& field = m.row(kRowField);
  const layout_row& label = m.row(kRowLabel);
  const layout_row& sign = m.row(kRowSign);
  int x0 = field.x;
  grid_columns designed{
      .field = field.width,
      .label = label.width,
      .column_gap = m.scaled(15, 1, false),
      .sign = sign.width,
      .rhs_gap = m.scaled(state.geometry.area.orientation == 0 ? 35 : 15, 1, false),
      .label_offset = m.scaled(10, 1, false),
      .sign_offset = m.scaled(1, 1, false)};
  if (state.geometry.area.orientation == 1 && n < 3) {
    x0 += m.scaled(60, 1, false);
    designed.field += m.scaled(20, 1, false);
  }
  const int height = m.grid_field_height();
  const int row_gap = m.grid_row_gap();
  // A grid wider than the screen (three equations in portrait) is drawn narrower, with as much
  // room on the right as on the left, so that "z =" and the right-hand side stay on the
  // screen; its fields and sign lists keep a finger's width before its letters give way.
  const int room = state.geometry.area.width - 2 * (x0 - state.geometry.area.left);
  const grid_columns fitted = fit_grid_columns(
      designed, n, room, {touch_target(state.geometry.area), smallest_target(state.geometry.area)});
  const int width = fitted.field;
  const int column_gap = fitted.column_gap;
  const int rhs_gap = fitted.rhs_gap;
  const int label_offset = fitted.label_offset;
  const int sign_offset = fitted.sign_offset;
  const int label_width = fitted.label;
  const int sign_width = fitted.sign;
  // The letters' font narrows with the letters, so that "z =" keeps clear of the right-hand
  // side; the signs' with the row as a whole. The letters are not drawn smaller to fit their
  // box, so they keep the designed size that fits it, whatever the reader's zoom and font.
  const int narrowed = row_width(fitted, n);
  const auto orientation = static_cast<std::size_t>(state.geometry.area.orientation);
  const int letters =
      scale_font(main_screen_design()[orientation][kRowLabel].font, state.geometry.area);
  const int label_font = letters * fitted.label / std::max(1, designed.label);
  const int sign_font = sign.font * narrowed / std::max(1, row_width(designed, n));

  node_style label_style;
  label_style.font_size = label_font;
  label_style.text_color = m.colour("textcolor2");
  node_style sign_style;
  sign_style.fill = m.neutral().sign_face;
  sign_style.text_color = m.neutral().sign_label;
  sign_style.item_text_color = m.neutral().sign_label;
  sign_style.list_fill = m.colour("btncolor");
  sign_style.align = platform::text_align::center;
  sign_style.font_size = sign_font;
  sign_style.visible_items = 2;
  sign_style.item_height =
      std::max(sign.height, std::min(height, touch_target(state.geometry.area)));
  static const std::array<platform::dropdown_item, 2> kSigns = {{{"+", "0"}, {"-", "1"}}};

  const int right_hand_x =
      x0 + n * (width + label_width + column_gap) + (n - 1) * sign_width + rhs_gap;
  m_grid_frame = {x0 - 1, field.y - 1, right_hand_x + width + label_offset + label_width - x0 + 2,
                  n * height + (n - 1) * row_gap + 2};
  for (int r = 0; r < n; ++r) {
    const int y = field.y + r * (height + row_gap);
    for (int c = 0; c <= n; ++c) {
      const int x = c < n ? x0 + c * (width + label_width + column_gap + sign_width) : right_hand_x;
      const std::string& entry = state.grid.texts[r][c];
      node_style frame_style;
      frame_style.fill = m.colour("btncolor");
      frame_style.border_color = m.colour("btnovercolor");
      frame_style.border_width = 1;
      ma_Rect[r][c] = add_node(m_platform, node_kind::rectangle, grid_name("Rect_", r, c),
                               {x - 1, y - 1, width + 2, height + 2}, frame_style);
      ma_textFields[r][c] =
          add_node(m_platform, node_kind::text, grid_name("Coeff_", r, c), {x, y, width, height},
                   field_style(m, static_cast<int>(entry.size())),
                   shown_entry(entry, state.settings.language));
      std::string letter;
      if (c < n) letter = kUnknowns[c];
      if (c == n - 1) letter += " =";
      ma_TextX[r][c] =
          add_node(m_platform, node_kind::text, grid_name("Label_", r, c),
                   {x + width + label_offset, y, label_width, height}, label_style, letter);
      m_platform.set_behaviour(ma_TextX[r][c], spoken_as({}, grid_reading_order(r, c, 1)));
      if (c < n - 1) {
        const platform::node_id drop_down =
            add_node(m_platform, node_kind::dropdown, grid_name("Sign_", r, c),
                     {x + width + sign_offset + label_width, y, sign_width, height}, sign_style);
        m_platform.set_items(drop_down, kSigns, state.grid.signs[r][c]);
        m_platform.set_behaviour(
            drop_down, spoken_as(filled_message(state.settings.language, message_id::sign_list,
                                                kUnknowns[c + 1], r + 1),
                                 grid_reading_order(r, c, 2)));
        ma_Operators[r][c] = drop_down;
      }
    }
  }
}

// Each field shows the grid's text, sized by its length, in its frame (the selected one
// standing out on every screen: a frame of 3 design units, at least 2 CSS pixels on the
// densest phones, in a shade as strong as a text's, and a tinted fill; the others a thin
// frame, seen on the plain face); each sign list the grid's sign.
void main_screen_view::show_grid(const app_state& state) const {
  if (state.grid.mode == entry_mode::equations) {
    show_equation_fields(state);
    return;
  }
  const main_screen_metrics m{state};
  const node_style plain = m.field_frame(false);
  const node_style selected = m.field_frame(true);
  const int n = state.grid.equations;
  const bool seen = !covered_by_result(state, m_grid_frame);
  for (auto* nodes : {&ma_textFields, &ma_Rect, &ma_TextX})
    for (const auto& row : *nodes)
      for (platform::node_id node : row)
        if (node != 0) m_platform.set_visible(node, seen);
  for (const auto& row : ma_Operators)
    for (platform::node_id node : row)
      if (node != 0) m_platform.set_visible(node, seen);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      if (ma_textFields[r][c] == 0) continue;
      const std::string& entry = state.grid.texts[r][c];
      m_platform.set_text(ma_textFields[r][c], shown_entry(entry, state.settings.language));
      m_platform.set_style(ma_textFields[r][c], field_style(m, static_cast<int>(entry.size())));
      m_platform.set_style(ma_Rect[r][c],
                           state.grid.selected == field_place{r, c} ? selected : plain);
      name_field(state, r, c);
    }
    for (int g = 0; g < n - 1; ++g)
      if (ma_Operators[r][g] != 0)
        m_platform.set_selected(ma_Operators[r][g], state.grid.signs[r][g]);
  }
}

// "x coefficient, equation 1: 2.8", "Right-hand side, equation 2: empty"; the selected field is
// the current one.
void main_screen_view::name_field(const app_state& state, int row, int column) const {
  const int language = state.settings.language;
  platform::node_behaviour behaviour;
  behaviour.entry_field = true;
  behaviour.reading_order = grid_reading_order(row, column, 0);
  behaviour.current = state.grid.selected == field_place{row, column};
  behaviour.spoken_name =
      column < state.grid.equations
          ? filled_message(language, message_id::coefficient_field, kUnknowns[column], row + 1)
          : filled_message(language, message_id::right_hand_side, {}, row + 1);
  behaviour.spoken_name += ": ";
  const std::string& entry = state.grid.texts[row][column];
  behaviour.spoken_name +=
      entry.empty() ? message(language, message_id::empty_field) : shown_entry(entry, language);
  m_platform.set_behaviour(ma_textFields[row][column], behaviour);
}

void main_screen_view::focus_field(field_place place) const {
  m_platform.focus(ma_textFields[place.row][place.column]);
}

void main_screen_view::clear_grid() {
  clear_equation_fields();
  for (auto* nodes : {&ma_textFields, &ma_Rect, &ma_TextX})
    for (auto& row : *nodes)
      for (platform::node_id& node : row) drop_node(m_platform, node);
  for (auto& row : ma_Operators)
    for (platform::node_id& node : row) drop_node(m_platform, node);
}

}  // namespace trivelda
