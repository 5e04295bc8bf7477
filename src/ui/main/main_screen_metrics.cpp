#include "ui/main/main_screen_metrics.h"

#include <algorithm>

#include "i18n/message_table.h"
#include "state/main_screen_layout.h"
#include "state/screen_geometry.h"

namespace trivelda {

int main_screen_metrics::scaled(int value, int axis, bool portrait) const {
  return scale_length(value, axis, portrait, state.geometry.area);
}

const layout_row& main_screen_metrics::row(std::size_t index) const {
  return state.geometry.main_rows[static_cast<std::size_t>(state.geometry.area.orientation)][index];
}

std::uint32_t main_screen_metrics::colour(std::string_view key) const {
  return look_colour(state.settings.theme, key, state.system_look);
}

std::uint32_t main_screen_metrics::readable(std::string_view key, std::uint32_t background) const {
  return readable_shade(colour(key), background);
}

const neutral_colours& main_screen_metrics::neutral() const {
  return neutrals(state.system_look);
}

std::string_view main_screen_metrics::text(message_id id) const {
  return message(state.settings.language, id);
}

int main_screen_metrics::keypad_top() const {
  const screen_geometry& geometry = state.geometry;
  return geometry.area.top + geometry.area.height -
         (geometry.key_height + geometry.key_gap) * geometry.key_rows + geometry.key_gap;
}

int main_screen_metrics::safe_foot() const {
  return state.geometry.area.top + state.geometry.area.height;
}

int main_screen_metrics::grid_field_height() const {
  const int designed = row(kRowField).height;
  if (state.geometry.area.orientation == 1) return designed;
  // Upright a field is as tall as a finger needs where its rows still fit: two above the
  // method list, with their designed gap between them; three above the list and the keypad.
  // Never lower than designed.
  const int rows = state.grid.equations;
  const int top = row(kRowField).y;
  const int room = rows < 3 ? row(kRowMethod).y + scaled(25, 0, true) - scaled(35, 0, true) - top
                            : keypad_top() - top - row(kRowMethod).height;
  return std::max(designed, std::min(touch_target(state.geometry.area), (room - 2) / rows));
}

namespace {

// How much of the frame's colour the selected field's fill takes.
constexpr double kSelectedTint = 0.2;

}  // namespace

int main_screen_metrics::selected_frame_width() const {
  return std::max(2, scaled(3, 2, false));
}

std::uint32_t main_screen_metrics::field_text_colour() const {
  return readable("textcolor3", tint(colour("btnovercolor"), colour("btncolor"), kSelectedTint));
}

platform::node_style main_screen_metrics::field_frame(bool selected) const {
  const std::uint32_t face = colour("btncolor");
  const std::uint32_t accent = colour("btnovercolor");
  platform::node_style style;
  style.fill = selected ? tint(accent, face, kSelectedTint) : face;
  style.border_color = readable_shade(accent, face, selected ? kTextContrast : kFrameContrast);
  style.border_width = selected ? selected_frame_width() : 1;
  return style;
}

int main_screen_metrics::method_list_top() const {
  if (state.grid.equations < 3) return row(kRowMethod).y + scaled(25, 0, true);
  const int gap = grid_row_gap();
  return row(kRowField).y + 3 * (grid_field_height() + gap);
}

int main_screen_metrics::grid_row_gap() const {
  if (state.geometry.area.orientation == 1)  // three rows stand closer, the method list below
    return scaled(state.grid.equations == 3 ? 6 : 15, 0, true);
  const int designed = scaled(35, 0, true);
  if (state.grid.equations < 3) return designed;
  // Three rows upright share the room down to the keypad with the method list under them: the
  // gaps between the rows, above the list and below it are equal, as wide as designed at most.
  const int free =
      keypad_top() - row(kRowField).y - 3 * grid_field_height() - row(kRowMethod).height;
  return std::clamp(free / 4, 0, designed);
}

}  // namespace trivelda
