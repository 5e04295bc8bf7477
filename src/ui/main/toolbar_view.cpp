// The main screen's toolbar (settings, history, back, forward, undo and, in landscape, the
// equation count), enabled as the history and the undo snapshot allow, and the method list:
// the methods that serve the equation count (solver/methods.h).
#include <algorithm>
#include <optional>
#include <vector>

#include "state/main_screen_layout.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_metrics.h"
#include "ui/main/main_screen_view.h"
#include "ui/update_notice_view.h"

namespace trivelda {
namespace {

using platform::frame;
using platform::node_kind;
using platform::node_style;

// The toolbar's buttons: the glyph buttons as wide as a finger needs at the least, history at
// the right edge and undo a spacing before it, upright the count switch a spacing before undo,
// back and forward about their designed middles unless that would bring them onto what stands
// right of them, the settings button ending a spacing before back.
struct toolbar_frames {
  frame settings;
  frame history;
  frame back;
  frame forward;
  frame count;  // upright: the one count switch, as high as a finger needs
  frame undo;
};

// The toolbar with glyph buttons at least `side` wide.
toolbar_frames toolbar_layout(const main_screen_metrics& m, const touch_sizes& sizes, int side) {
  const auto widened = [&](const layout_row& row, int middle) {
    const int width = std::max(row.width, side);
    return frame{middle - width / 2, row.y, width, row.height};
  };
  const auto ending_at = [&](const layout_row& row, int right) {
    const int width = std::max(row.width, side);
    return frame{right - width, row.y, width, row.height};
  };
  toolbar_frames frames;
  const layout_row& history = m.row(kRowHistory);
  frames.history = ending_at(history, history.x + history.width);
  const layout_row& undo = m.row(kRowUndo);
  frames.undo = ending_at(undo, std::min(undo.x + undo.width, frames.history.x - sizes.spacing));
  int right_of_arrows = frames.undo.x;
  if (m.state.geometry.area.orientation == 0) {
    const layout_row& count = m.row(kRowCountButtons);
    frames.count = frame_of(count);
    frames.count.height = std::max(count.height, side);
    frames.count.x = std::min(count.x, frames.undo.x - sizes.spacing - count.width);
    right_of_arrows = frames.count.x;
  }
  const layout_row& arrows = m.row(kRowBackForward);
  const int back_middle = arrows.x + arrows.width / 2;
  frames.back = widened(arrows, back_middle);
  frames.forward = widened(arrows, back_middle + 2 * arrows.width);  // two widths further right
  frames.forward.x =
      std::min(frames.forward.x, right_of_arrows - sizes.spacing - frames.forward.width);
  frames.back.x = std::min(frames.back.x, frames.forward.x - sizes.spacing - frames.back.width);
  frames.settings = frame_of(m.row(kRowSettings));
  frames.settings.width =
      std::min(frames.settings.width, frames.back.x - sizes.spacing - frames.settings.x);
  return frames;
}

// The buttons a finger's width where the toolbar has room for them beside Settings, else as
// narrow as they may be (a very narrow screen, or a page zoomed far).
toolbar_frames toolbar_layout(const main_screen_metrics& m) {
  const touch_sizes sizes = touch_sizes_for(m.state.geometry.area.pixel_ratio);
  const toolbar_frames roomy = toolbar_layout(m, sizes, sizes.touch);
  if (roomy.settings.width >= sizes.touch) return roomy;
  return toolbar_layout(m, sizes, sizes.least);
}

}  // namespace

void main_screen_view::build_toolbar(const app_state& state) {
  const main_screen_metrics m{state};
  node_style flat;
  flat.fill = m.colour("screencolor");
  flat.text_color = m.readable("textcolor", m.colour("screencolor"));

  const toolbar_frames frames = toolbar_layout(m);
  node_style label = flat;
  label.font_size = m.row(kRowSettings).font;
  label.text_top = m.scaled(10, 0, true);
  btn_info = add_node(m_platform, node_kind::button, "btn_info", frames.settings, label,
                      m.text(message_id::settings));

  node_style glyph = flat;
  glyph.disabled_text_color = m.colour("disabledtextcolor");
  glyph.align = platform::text_align::center;
  const layout_row& history_row = m.row(kRowHistory);
  glyph.font = "MS Reference Specialty";
  glyph.font_size = history_row.font;
  btn_history = add_node(m_platform, node_kind::button, "btn_history", frames.history, glyph, ":");

  glyph.font = "Webdings";
  glyph.font_size = m.row(kRowBackForward).font;
  btn_back = add_node(m_platform, node_kind::button, "btn_back", frames.back, glyph, "3");
  btn_forward = add_node(m_platform, node_kind::button, "btn_forward", frames.forward, glyph, "4");
  glyph.font = "Wingdings 3";
  btn_undo = add_node(m_platform, node_kind::button, "btn_undo", frames.undo, glyph, "O");
  for (platform::node_id button : {btn_history, btn_back, btn_forward, btn_undo})
    m_platform.set_enabled(button, false);
  // Read as the toolbar stands, left to right: Settings, back, forward, the equation count
  // (landscape), undo, history.
  m_platform.set_behaviour(btn_info, spoken_as({}, reading_order(reading_part::toolbar, 0)));
  m_platform.set_behaviour(btn_back, spoken_as(m.text(message_id::back_button),
                                               reading_order(reading_part::toolbar, 1)));
  m_platform.set_behaviour(btn_forward, spoken_as(m.text(message_id::forward_button),
                                                  reading_order(reading_part::toolbar, 2)));
  m_platform.set_behaviour(btn_undo, spoken_as(m.text(message_id::undo_button),
                                               reading_order(reading_part::toolbar, 5)));
  m_platform.set_behaviour(btn_history, spoken_as(m.text(message_id::history_button),
                                                  reading_order(reading_part::toolbar, 6)));

  // The count switch: wide, both counts side by side, the one shown disabled; upright, in the
  // toolbar's gap, the one count that is not shown, as high as a touch target.
  const layout_row& count = m.row(kRowCountButtons);
  node_style face;
  face.fill = m.colour("btncolor");
  face.text_color = m.readable("textcolor3", m.colour("btncolor"));
  face.disabled_text_color = m.colour("disabledtextcolor");
  face.font_size = count.font;
  face.align = platform::text_align::center;
  frame two = frame_of(count);
  frame three = two;
  if (state.geometry.area.orientation == 1)
    three.x += count.width + m.scaled(20, 1, true);
  else
    two = three = frames.count;
  btn_format2_1 = add_node(m_platform, node_kind::button, "btn_2x2", two, face, "2 x 2");
  btn_format2_2 = add_node(m_platform, node_kind::button, "btn_3x3", three, face, "3 x 3");
  m_platform.set_behaviour(btn_format2_1, spoken_as({}, reading_order(reading_part::toolbar, 3)));
  m_platform.set_behaviour(btn_format2_2, spoken_as({}, reading_order(reading_part::toolbar, 4)));
  m_toolbar_frames = {frames.settings, frames.back, frames.forward, two,
                      three,           frames.undo, frames.history};
}

std::array<platform::node_id, 7> main_screen_view::toolbar_buttons() const {
  return {btn_info, btn_back, btn_forward, btn_format2_1, btn_format2_2, btn_undo, btn_history};
}

void main_screen_view::show_toolbar(const app_state& state) const {
  const recorded_solves& solves = state.solve_history;
  const bool has_history = record_count(solves) > 0;
  m_platform.set_enabled(btn_history, has_history);
  const bool back =
      has_history && !(solves.position == 1 && state.shown.solved) && solves.position > 0;
  m_platform.set_enabled(btn_back, back);
  m_platform.set_enabled(btn_forward, has_history && solves.position < record_count(solves) - 1);
  m_platform.set_enabled(btn_undo, undo_held(solves));
  m_platform.set_enabled(btn_format2_1, state.grid.equations != 2);
  m_platform.set_enabled(btn_format2_2, state.grid.equations == 2);
  // Upright only the count switch to the other count stands; what the update notice lies over
  // is hidden with it, so that neither Tab nor a screen reader reaches what cannot be seen.
  const bool upright = state.geometry.area.orientation == 0;
  const std::optional<frame> notice = update_notice_band(state);
  const std::array<platform::node_id, 7> buttons = toolbar_buttons();
  for (std::size_t place = 0; place < buttons.size(); ++place) {
    bool seen = !notice || !overlaps(*notice, m_toolbar_frames[place]);
    if (upright && buttons[place] == btn_format2_1) seen = seen && state.grid.equations != 2;
    if (upright && buttons[place] == btn_format2_2) seen = seen && state.grid.equations == 2;
    m_platform.set_visible(buttons[place], seen);
  }
}

void main_screen_view::focus_settings_button() const {
  if (btn_info != 0) m_platform.focus(btn_info);
}

void main_screen_view::clear_toolbar() {
  for (platform::node_id* node : {&btn_info, &btn_history, &btn_undo, &btn_back, &btn_forward,
                                  &btn_format2_1, &btn_format2_2})
    drop_node(m_platform, *node);
}

void main_screen_view::build_method_list(const app_state& state) {
  const main_screen_metrics m{state};
  const std::vector<solve_method> methods = methods_serving(state.grid.equations);
  const layout_row& row = m.row(kRowMethod);
  node_style face;
  face.fill = m.readable("bgcolor", m.neutral().on_accent);
  face.text_color = m.neutral().on_accent;
  face.list_fill = m.colour("btncolor");
  face.item_text_color = m.readable("bgcolor", m.colour("btncolor"));
  face.font_size = row.font;
  face.align = platform::text_align::center;
  face.visible_items = static_cast<int>(methods.size());
  face.item_height = row.height;
  frame where{row.x, m.method_list_top(), row.width, row.height};
  const layout_row& arrow = m.row(kRowMethodTriangles);
  frame arrow_frame{arrow.x, arrow.y, m.scaled(8, 1, true), m.scaled(6, 0, true)};
  const touch_sizes sizes = touch_sizes_for(state.geometry.area.pixel_ratio);
  if (state.grid.equations == 2) {
    // As tall as a finger needs, where the keys leave room: it grows downwards, its top (where
    // the result view begins) staying.
    const int room = m.keypad_top() - sizes.spacing - where.y;
    where.height = std::max(where.height, std::min(sizes.touch, room));
    face.item_height = where.height;
    arrow_frame.y += (where.height - row.height) / 2;
  } else {
    // Between the grid of three (set closer for it) and the keypad, as high as there is room.
    const int grid_foot = where.y - m.grid_row_gap();
    const int room = m.keypad_top() - where.y - m.grid_row_gap();
    where.height = std::min(room, row.height);
    // Never lower than a finger's least: then it takes some of the gaps, halved alike, and
    // keeps a spacing from the grid and the keys.
    const int between = m.keypad_top() - grid_foot;
    if (where.height < sizes.least) {
      where.height = std::min(sizes.least, between - 2 * sizes.spacing);
      where.y = grid_foot + (between - where.height) / 2;
    }
    face.item_height = where.height;
    arrow_frame.y = where.y + (where.height - arrow_frame.height) / 2;
  }
  // The list shares its row with the switch of the entry mode: the list from the grid's left
  // edge to the middle, the switch from a spacing after it to the grid's right edge.
  const int left = m.row(kRowField).x;
  const int right =
      state.geometry.area.left + state.geometry.area.width - (left - state.geometry.area.left);
  const int middle = (left + right) / 2;
  build_mode_switch(
      state, {middle + sizes.spacing, where.y, right - middle - sizes.spacing, where.height});
  where.x = left;
  where.width = middle - left;
  arrow_frame.x = where.x + where.width - (row.x + row.width - arrow.x);
  // The label keeps clear of the arrow at the face's right end, however long its language
  // writes the method's name.
  face.label_inset = where.x + where.width - arrow_frame.x;
  m_method_frame = where;
  btn_Method = add_node(m_platform, node_kind::dropdown, "btn_Method", where, face);
  std::vector<platform::dropdown_item> items;
  int selected = 0;  // a method of the other count stands for the default, the first entry
  for (std::size_t i = 0; i < methods.size(); ++i) {
    items.push_back({std::string(m.text(record_of(methods[i]).list_name)),
                     std::to_string(method_number(methods[i]))});
    if (methods[i] == state.method) selected = static_cast<int>(i);
  }
  m_platform.set_items(btn_Method, items, selected);
  m_platform.set_behaviour(btn_Method, spoken_as(m.text(message_id::method_list),
                                                 reading_order(reading_part::method_list)));

  node_style triangle;
  triangle.fill = m.neutral().on_accent;
  triangle.point = platform::triangle_point::down;
  m_method_list_arrow =
      add_node(m_platform, node_kind::triangle, "method_list_arrow", arrow_frame, triangle);
  triangle.point = platform::triangle_point::up;
  m_method_list_open_arrow = add_node(m_platform, node_kind::triangle, "method_list_open_arrow",
                                      arrow_frame, triangle, {}, false);
  // Drawn over the list's face.
  for (platform::node_id arrow : {m_method_list_arrow, m_method_list_open_arrow})
    m_platform.set_behaviour(arrow, spoken_as({}, reading_order(reading_part::method_list, 1)));
}

// The arrow points down at a closed list, up at an open one; the list is hidden while the
// result covers it.
void main_screen_view::show_method_list(const app_state& state) const {
  if (btn_Method == 0) return;
  const bool open = state.screen.method_list_open;
  const bool seen = !covered_by_result(state, m_method_frame);
  m_platform.set_visible(btn_Method, seen);
  m_platform.set_visible(m_method_list_arrow, seen && !open);
  m_platform.set_enabled(m_method_list_arrow, !open);
  m_platform.set_visible(m_method_list_open_arrow, seen && open);
  show_mode_switch(state);
}

void main_screen_view::open_method_list() const {
  m_platform.set_open(btn_Method, true);
}

void main_screen_view::close_method_list() const {
  if (btn_Method != 0) m_platform.set_open(btn_Method, false);
}

void main_screen_view::clear_method_list() {
  clear_mode_switch();
  drop_node(m_platform, btn_Method);
  drop_node(m_platform, m_method_list_arrow);
  drop_node(m_platform, m_method_list_open_arrow);
}

}  // namespace trivelda
