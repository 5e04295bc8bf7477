// The main screen's lengths, colours and texts as the app's state gives them: the layout rows
// scaled to the usable area, the theme's colours in the system's look, the messages in the
// chosen language, and where the keypad and the usable area end.
#pragma once

#include <cstdint>
#include <string_view>

#include "i18n/message_id.h"
#include "platform/platform.h"
#include "state/app_state.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {

struct main_screen_metrics {
  const app_state& state;

  // A design length on `axis` (0 height, 1 width, 2 their mean) scaled to the usable area.
  [[nodiscard]] int scaled(int value, int axis, bool portrait) const;
  [[nodiscard]] const layout_row& row(std::size_t index) const;    // of the main screen's table
  [[nodiscard]] std::uint32_t colour(std::string_view key) const;  // of the theme, in the look
  // The colour of `key` shaded, where it must be, to be read on `background` (or to carry a
  // label of that colour).
  [[nodiscard]] std::uint32_t readable(std::string_view key, std::uint32_t background) const;
  [[nodiscard]] const neutral_colours& neutral() const;  // of the look
  [[nodiscard]] std::string_view text(message_id id) const;
  [[nodiscard]] int keypad_top() const;
  [[nodiscard]] int safe_foot() const;  // the bottom of the usable area
  // A field's height: upright at least a touch target's.
  [[nodiscard]] int grid_field_height() const;
  [[nodiscard]] int grid_row_gap() const;  // between the rows of the grid
  // The selected field's frame: 3 design units, and 2 device pixels at the least.
  [[nodiscard]] int selected_frame_width() const;
  // The colour of a field's text, readable on the selected field's tint and the plain face.
  [[nodiscard]] std::uint32_t field_text_colour() const;
  // A field's frame: the selected one standing out on every screen (a frame of
  // selected_frame_width in a shade as strong as a text's, and a tinted fill), the others a
  // thin frame, seen on the plain face.
  [[nodiscard]] platform::node_style field_frame(bool selected) const;
  // Where the method list begins: at its place under two rows, a row's gap under three.
  [[nodiscard]] int method_list_top() const;
};

}  // namespace trivelda
