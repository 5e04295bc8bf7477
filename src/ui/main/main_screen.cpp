// The main screen as a whole: its background layers, toolbar, bottom bar and keypad placed
// from the scaled layout table, the toolbar's enable rules, the method list, the switch
// between two and three equations, and the way to the settings screen.
//
// Sections: building (init_app, update_screen), taking down (clear_screen), toolbar,
// method list, equation count, settings.
#include <algorithm>
#include <string>
#include <vector>

#include "app/document_class.h"
#include "i18n/languages.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_layout.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

using platform::frame;
using platform::node_kind;
using platform::node_style;

constexpr std::uint32_t kBlack = 0x000000;

}  // namespace

std::uint32_t document_class::colour(std::string_view key) const {
  return look_colour(m_state.settings.theme, key, m_state.system_look);
}

std::uint32_t document_class::readable(std::string_view key, std::uint32_t background) const {
  return readable_shade(colour(key), background);
}

const neutral_colours& document_class::neutral() const {
  return neutrals(m_state.system_look);
}

std::string_view document_class::text(message_id id) const {
  return message(m_state.settings.language, id);
}

const layout_row& document_class::scene1(std::size_t row) const {
  return m_state.geometry
      .main_rows[static_cast<std::size_t>(m_state.geometry.area.orientation)][row];
}

int document_class::keypad_top() const {
  return m_state.geometry.area.top + m_state.geometry.area.height -
         (m_state.geometry.key_height + 2) * m_state.geometry.key_rows + 2;
}

int document_class::safe_foot() const {
  return m_state.geometry.area.top + m_state.geometry.area.height;
}

// ---------------------------------------------------------------------------------------------
// Building

void document_class::init_app(bool create_result_view) {
  m_state.system_look = m_platform.dark_look() ? look::dark : look::light;
  m_platform.set_language(language_tag(m_state.settings.language));
  const keypad_shape shape = keypad_shape_for(m_state.geometry.area.orientation);
  m_state.geometry.key_rows = shape.rows;
  m_state.geometry.key_columns = shape.columns;
  m_state.geometry.key_width = recalculate(shape.unit_width, 1, true);
  m_state.geometry.key_height = recalculate(shape.unit_height, 0, true);
  if (create_result_view) {
    drop_node(m_platform, m_result_view);
    m_result_view = m_platform.create(node_kind::html_view, "result_view");
  }
  if (m_result_view != 0) {
    platform::node_behaviour behaviour =
        spoken_as(text(message_id::solution_settings), kReadingOrderResult);
    behaviour.printed = true;  // a print of the page gives the whole result, not the screen
    m_platform.set_behaviour(m_result_view, behaviour);
  }
  update_screen();
  update_buttons_view();
  m_state.screen.built = true;
}

void document_class::update_screen() {
  const int full_height = m_platform.full_size().height;
  node_style plain;
  plain.fill = colour("bgcolor");
  btn_bg = add_node(m_platform, node_kind::rectangle, "btn_bg",
                    {0, 0, m_state.geometry.area.full_width, full_height}, plain);
  m_plate_bg = add_node(m_platform, node_kind::rectangle, "plate_bg",
                        {0, 0, m_state.geometry.area.full_width, full_height}, plain);
  node_style screen_plate;
  screen_plate.fill = colour("screencolor");
  m_plate_screen = add_node(m_platform, node_kind::rectangle, "plate_screen",
                            {0, 0, m_state.geometry.area.full_width, full_height}, screen_plate);
  node_style black;
  black.fill = kBlack;
  const int keys_top = keypad_top();
  m_plate_keypad = add_node(
      m_platform, node_kind::rectangle, "plate_keypad",
      {-2, keys_top - 2, m_state.geometry.area.full_width + 4, full_height - keys_top + 2}, black);
  const int line_y = m_state.geometry.area.orientation == 0
                         ? safe_foot() - (static_cast<int>((m_state.geometry.key_height + 2) *
                                                           (m_state.geometry.key_rows + 0.7)) +
                                          1)
                         : scene1(kRowField).y - (recalculate(2, 0, true) + 2);
  r_line = add_node(m_platform, node_kind::rectangle, "r_line",
                    {0, line_y, m_state.geometry.area.full_width, 2}, black, {},
                    !m_state.screen.keypad_shown);
  m_top_line = add_node(m_platform, node_kind::rectangle, "top_line",
                        {0, m_state.geometry.area.top, m_state.geometry.area.full_width, 2}, black);

  build_toolbar();
  update_fields(false);
  build_bottom_bar();
  build_keypad();
  if (!m_state.screen.keypad_shown) place_result_view();
  update_show_hide_button();
  update_toolbar();
  m_update_notice.show(m_state, m_platform);
}

void document_class::build_toolbar() {
  node_style flat;
  flat.fill = colour("screencolor");
  flat.text_color = readable("textcolor", colour("screencolor"));

  const layout_row& settings = scene1(kRowSettings);
  node_style label = flat;
  label.font_size = settings.font;
  label.text_top = recalculate(10, 0, true);
  btn_info = add_node(m_platform, node_kind::button, "btn_info", frame_of(settings), label,
                      text(message_id::settings));

  node_style glyph = flat;
  glyph.disabled_text_color = colour("disabledtextcolor");
  glyph.align = platform::text_align::center;
  const layout_row& history_row = scene1(kRowHistory);
  glyph.font = "MS Reference Specialty";
  glyph.font_size = history_row.font;
  btn_history =
      add_node(m_platform, node_kind::button, "btn_history", frame_of(history_row), glyph, ":");

  const layout_row& arrows = scene1(kRowBackForward);
  glyph.font = "Webdings";
  glyph.font_size = arrows.font;
  btn_back = add_node(m_platform, node_kind::button, "btn_back", frame_of(arrows), glyph, "3");
  frame forward = frame_of(arrows);
  forward.x += 2 * arrows.width;
  btn_forward = add_node(m_platform, node_kind::button, "btn_forward", forward, glyph, "4");
  glyph.font = "Wingdings 3";
  btn_undo =
      add_node(m_platform, node_kind::button, "btn_undo", frame_of(scene1(kRowUndo)), glyph, "O");
  for (platform::node_id button : {btn_history, btn_back, btn_forward, btn_undo})
    m_platform.set_enabled(button, false);
  m_platform.set_behaviour(btn_history, spoken_as(text(message_id::history_button)));
  m_platform.set_behaviour(btn_back, spoken_as(text(message_id::back_button)));
  m_platform.set_behaviour(btn_forward, spoken_as(text(message_id::forward_button)));
  m_platform.set_behaviour(btn_undo, spoken_as(text(message_id::undo_button)));

  if (m_state.geometry.area.orientation == 1) {
    const layout_row& count = scene1(kRowCountButtons);
    node_style face;
    face.fill = colour("btncolor");
    face.text_color = readable("textcolor3", colour("btncolor"));
    face.disabled_text_color = colour("disabledtextcolor");
    face.font_size = count.font;
    face.align = platform::text_align::center;
    btn_format2_1 =
        add_node(m_platform, node_kind::button, "btn_2x2", frame_of(count), face, "2 x 2");
    frame three = frame_of(count);
    three.x += count.width + recalculate(20, 1, true);
    btn_format2_2 = add_node(m_platform, node_kind::button, "btn_3x3", three, face, "3 x 3");
  }
}

void document_class::build_bottom_bar() {
  const layout_row& bar = scene1(kRowBottomBar);
  node_style face;
  face.fill = neutral().bar_face;
  face.text_color = neutral().bar_glyph;
  face.align = platform::text_align::center;
  face.pressed_opacity = 0.9;
  face.font = "Webdings";
  face.font_size = m_state.geometry.key_font;
  btn_show_hide = add_node(m_platform, node_kind::button, "show_hide", {}, face, "6", false);
  face.bold = true;
  face.font = "Wingdings";
  face.font_size = m_state.geometry.mail_font;
  const int foot = safe_foot() - bar.height;
  btn_email = add_node(m_platform, node_kind::button, "email",
                       {m_state.geometry.area.left, foot, bar.width, bar.height}, face, "*", false);
  face.font = "Wingdings 2";
  face.font_size = m_state.geometry.clear_history_font;
  btn_clearhistory = add_node(m_platform, node_kind::button, "btn_clearhistory",
                              {m_state.geometry.area.left + m_state.geometry.area.width - bar.width,
                               foot, bar.width, bar.height},
                              face, "3", false);
  // Copy and, where the system has a share sheet, Share beside the e-mail button, in words.
  face.bold = false;
  face.font = "Helvetica";
  face.font_size = scene1(kRowSettings).font;
  btn_copy =
      add_node(m_platform, node_kind::button, "copy", {}, face, text(message_id::copy), false);
  m_platform.set_behaviour(btn_copy, spoken_as({}, kReadingOrderBottomBar));
  if (m_platform.can_share()) {
    btn_share =
        add_node(m_platform, node_kind::button, "share", {}, face, text(message_id::share), false);
    m_platform.set_behaviour(btn_share, spoken_as({}, kReadingOrderBottomBar));
  }
  // Read after the result above them; the show-keypad bar is named as its glyph turns.
  m_platform.set_behaviour(btn_email,
                           spoken_as(text(message_id::mail_button), kReadingOrderBottomBar));
  m_platform.set_behaviour(btn_clearhistory,
                           spoken_as(text(message_id::clear_history), kReadingOrderBottomBar));
}

void document_class::place_result_view() {
  if (m_result_view == 0) return;
  const int bar_height = scene1(kRowBottomBar).height;
  frame where{m_state.geometry.area.left, 0, m_state.geometry.area.width, 0};
  if (m_state.geometry.area.orientation == 0) {
    const int span =
        static_cast<int>((m_state.geometry.key_height + 2) * (m_state.geometry.key_rows + 0.9));
    where.y = safe_foot() - (span - 1);
    where.height = span - bar_height - recalculate(2, 0, true);
    // On tall phones the method list below two equations would show a strip above the view:
    // the view then begins where the list does.
    if (m_state.grid.equations == 2) {
      const int list_top = scene1(kRowMethod).y + recalculate(25, 0, true);
      if (list_top < where.y) {
        where.height += where.y - list_top;
        where.y = list_top;
      }
    }
  } else {
    const int top = scene1(kRowField).y;
    where.y = top - recalculate(2, 0, true);
    where.height = m_state.geometry.area.height - top - bar_height;
  }
  m_platform.place(m_result_view, where);
  m_platform.attach_html_view(m_result_view, true);
}

// ---------------------------------------------------------------------------------------------
// Taking down

void document_class::clear_screen(bool detach_result_view) {
  const bool was_attached = m_resize_attached;
  m_resize_attached = false;
  clear_fields();
  for (platform::node_id& key : ma_btns) drop_node(m_platform, key);
  for (platform::node_id* node :
       {&btn_info, &btn_history, &btn_undo, &btn_back, &btn_forward, &btn_email, &btn_copy,
        &btn_share, &btn_clearhistory, &btn_show_hide, &btn_format2_1, &btn_format2_2})
    drop_node(m_platform, *node);
  m_update_notice.clear(m_platform);
  if (detach_result_view && !m_state.screen.keypad_shown && m_result_view != 0)
    m_platform.attach_html_view(m_result_view, false);
  for (platform::node_id* node :
       {&r_line, &m_top_line, &m_plate_keypad, &m_plate_screen, &m_plate_bg, &btn_bg})
    drop_node(m_platform, *node);
  m_resize_attached = was_attached;
}

// ---------------------------------------------------------------------------------------------
// Toolbar

void document_class::update_toolbar() {
  const bool has_history = record_count(m_state.solve_history) > 0;
  m_platform.set_enabled(btn_history, has_history);
  const bool back = has_history && !(m_state.solve_history.position == 1 && m_state.shown.solved) &&
                    m_state.solve_history.position > 0;
  m_platform.set_enabled(btn_back, back);
  m_platform.set_enabled(btn_forward, has_history && m_state.solve_history.position <
                                                         record_count(m_state.solve_history) - 1);
  m_platform.set_enabled(btn_undo, m_state.solve_history.undo.mg_format >= 0);
  if (btn_format2_1 != 0) m_platform.set_enabled(btn_format2_1, m_state.grid.equations != 2);
  if (btn_format2_2 != 0) m_platform.set_enabled(btn_format2_2, m_state.grid.equations == 2);
}

// ---------------------------------------------------------------------------------------------
// Method list: the methods that serve the equation count (solver/methods.h)

void document_class::build_method_list() {
  const std::vector<solve_method> methods = methods_serving(m_state.grid.equations);
  const layout_row& row = scene1(kRowMethod);
  node_style face;
  face.fill = readable("bgcolor", neutral().on_accent);
  face.text_color = neutral().on_accent;
  face.list_fill = colour("btncolor");
  face.item_text_color = readable("bgcolor", colour("btncolor"));
  face.font_size = row.font;
  face.align = platform::text_align::center;
  face.visible_items = static_cast<int>(methods.size());
  face.item_height = row.height;
  frame where{row.x, row.y + recalculate(25, 0, true), row.width, row.height};
  const layout_row& arrow = scene1(kRowMethodTriangles);
  frame arrow_frame{arrow.x, arrow.y, recalculate(8, 1, true), recalculate(6, 0, true)};
  if (m_state.grid.equations == 3) {
    // Between the grid of three (set closer for it) and the keypad, as high as there is room.
    const layout_row& field = scene1(kRowField);
    const int gap = grid_row_gap();
    const int grid_foot = field.y + 3 * field.height + 2 * gap;
    const int room = keypad_top() - grid_foot - 2 * gap;
    if (room < row.height / 2) return;  // no room beside a grid of three (portrait)
    where.y = grid_foot + gap;
    where.height = std::min(room, row.height);
    face.item_height = where.height;
    arrow_frame.y = where.y + (where.height - arrow_frame.height) / 2;
  }
  // The label keeps clear of the arrow at the face's right end, however long its language
  // writes the method's name.
  face.label_inset = where.x + where.width - arrow_frame.x;
  btn_Method = add_node(m_platform, node_kind::dropdown, "btn_Method", where, face);
  std::vector<platform::dropdown_item> items;
  int selected = 0;  // a method of the other count stands for the default, the first entry
  for (std::size_t i = 0; i < methods.size(); ++i) {
    items.push_back({std::string(text(record_of(methods[i]).list_name)),
                     std::to_string(method_number(methods[i]))});
    if (methods[i] == m_state.method) selected = static_cast<int>(i);
  }
  m_platform.set_items(btn_Method, items, selected);
  m_platform.set_behaviour(btn_Method, spoken_as(text(message_id::method_list)));

  node_style triangle;
  triangle.fill = neutral().on_accent;
  triangle.point = platform::triangle_point::down;
  m_method_list_arrow =
      add_node(m_platform, node_kind::triangle, "method_list_arrow", arrow_frame, triangle);
  triangle.point = platform::triangle_point::up;
  m_method_list_open_arrow = add_node(m_platform, node_kind::triangle, "method_list_open_arrow",
                                      arrow_frame, triangle, {}, false);
  m_state.screen.method_list_open = false;
}

void document_class::btn_MethodActivate() {
  m_state.screen.method_list_open = true;
  m_platform.set_visible(m_method_list_arrow, false);
  m_platform.set_enabled(m_method_list_arrow, false);
  m_platform.set_visible(m_method_list_open_arrow, true);
}

void document_class::btn_MethodDeactivate() {
  m_state.screen.method_list_open = false;
  m_platform.set_visible(m_method_list_open_arrow, false);
  m_platform.set_visible(m_method_list_arrow, true);
  m_platform.set_enabled(m_method_list_arrow, true);
}

void document_class::btn_MethodClick(int index) {
  const std::vector<solve_method> methods = methods_serving(m_state.grid.equations);
  if (index < 0 || index >= static_cast<int>(methods.size())) return;
  m_state.method = methods[static_cast<std::size_t>(index)];
  m_state.shown.solved = false;
}

void document_class::open_method_list() {
  m_platform.set_open(btn_Method, true);
  btn_MethodActivate();
}

// ---------------------------------------------------------------------------------------------
// Equation count (landscape)

void document_class::switch_equation_count(int count) {
  button_show();
  if (m_state.grid.equations == count) return;
  clear_fields();
  clear_result(m_state.shown);
  close_history(m_state.shown);
  if (m_state.geometry.area.orientation == 1) m_state.landscape_equations = count;
  set_equation_count(m_state.grid, count);
  update_fields(true);
}

// ---------------------------------------------------------------------------------------------
// Settings

void document_class::btn_infoClick() {
  button_show();
  clear_screen(true);
  m_state.screen.shown = screen::settings;
  start_settings_screen();
}

}  // namespace trivelda
