// The notice's band, text and buttons, laid over the main screen's toolbar. Nothing is lost by
// the reload: the work and the settings are kept in storage.
#include "ui/update_notice_view.h"

#include <algorithm>

#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "state/main_screen_layout.h"
#include "ui/display_nodes.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

constexpr std::uint32_t kBand = 0x303030;
constexpr std::uint32_t kBandButton = 0x4a4a4a;
constexpr std::uint32_t kOnBand = 0xffffff;

}  // namespace

std::optional<platform::frame> update_notice_band(const app_state& state) {
  if (state.screen.shown != screen::main || !state.screen.update_ready ||
      state.screen.notice_closed)
    return std::nullopt;
  const screen_area& area = state.geometry.area;
  // As tall as the toolbar it lies over, with its margins, and clear of the grid under it
  // (whose field frames stand a pixel out) and of the result view, which begins a little
  // above the grid in landscape.
  const auto& rows = state.geometry.main_rows[static_cast<std::size_t>(area.orientation)];
  const layout_row& toolbar = rows[kRowSettings];
  const int clear_of_grid = std::max(1, scale_length(2, 0, true, area));
  const int height =
      std::min(toolbar.y - area.top + toolbar.height + scale_length(5, 0, true, area),
               rows[kRowField].y - clear_of_grid - area.top);
  return platform::frame{0, area.top, area.full_width, height};
}

void update_notice_view::show(const app_state& state, platform::platform& display) {
  clear(display);
  const std::optional<platform::frame> band_frame = update_notice_band(state);
  if (!band_frame) return;
  const screen_area& area = state.geometry.area;
  const auto scaled = [&](int value, int axis) { return scale_length(value, axis, true, area); };
  const auto text = [&](message_id id) { return message(state.settings.language, id); };
  const layout_row& toolbar =
      state.geometry.main_rows[static_cast<std::size_t>(area.orientation)][kRowSettings];
  const int height = band_frame->height;
  const int close_width = height;
  const int reload_width = scaled(area.orientation == 0 ? 110 : 130, 1);
  const int gap = scaled(5, 1);
  const int top = area.top;
  const int right = area.left + area.width;

  node_style band;
  band.fill = kBand;
  m_notice_nodes[0] = add_node(display, node_kind::rectangle, "notice_band", *band_frame, band);
  node_style words;
  words.text_color = kOnBand;
  words.font_size = toolbar.font;
  words.fit_label = true;
  const int text_x = area.left + gap;
  m_notice_nodes[1] =
      add_node(display, node_kind::text, "notice_text",
               {text_x, top, right - close_width - reload_width - 2 * gap - text_x, height}, words,
               text(message_id::update_ready));
  node_style button = words;
  button.fill = kBandButton;
  button.align = platform::text_align::center;
  button.bold = true;
  button.pressed_opacity = 0.8;
  const int inset = scaled(6, 0);
  m_notice_nodes[2] = add_node(
      display, node_kind::button, "notice_reload",
      {right - close_width - gap - reload_width, top + inset, reload_width, height - 2 * inset},
      button, text(message_id::reload));
  button.fill = kBand;
  m_notice_nodes[3] = add_node(display, node_kind::button, "notice_close",
                               {right - close_width, top, close_width, height}, button, "\u2715");
  // Band, text and reload over the toolbar, in that order.
  for (int place = 0; place < 3; ++place)
    display.set_behaviour(m_notice_nodes[static_cast<std::size_t>(place)],
                          spoken_as({}, reading_order(reading_part::notice, place)));
  display.set_behaviour(m_notice_nodes[3], spoken_as(text(message_id::close_notice),
                                                     reading_order(reading_part::notice, 3)));
}

void update_notice_view::clear(platform::platform& display) {
  for (platform::node_id& node : m_notice_nodes) drop_node(display, node);
}

}  // namespace trivelda
