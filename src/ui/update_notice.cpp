// The notice of a new version: a band over the main screen's toolbar that says a new version
// has arrived, with a Reload button that starts it and a button that closes the notice. Nothing
// is lost by the reload: the work and the settings are kept in storage.
#include "app/document_class.h"
#include "i18n/message_id.h"
#include "ui/display_nodes.h"
#include "ui/main/main_screen_layout.h"

namespace trivelda {
namespace {

using platform::node_kind;
using platform::node_style;

constexpr std::uint32_t kBand = 0x303030;
constexpr std::uint32_t kBandButton = 0x4a4a4a;
constexpr std::uint32_t kOnBand = 0xffffff;

}  // namespace

void document_class::show_update_notice() {
  m_state.screen.update_ready = true;
  if (m_state.screen.shown == screen::main && m_state.screen.built) build_update_notice();
}

void document_class::build_update_notice() {
  remove_update_notice();
  if (!m_state.screen.update_ready || m_state.screen.notice_closed) return;
  // As tall as the toolbar it lies over, with its margins.
  const layout_row& toolbar = scene1(kRowSettings);
  const int height =
      toolbar.y - m_state.geometry.area.top + toolbar.height + recalculate(5, 0, true);
  const int close_width = height;
  const int reload_width = recalculate(m_state.geometry.area.orientation == 0 ? 110 : 130, 1, true);
  const int gap = recalculate(5, 1, true);
  const int top = m_state.geometry.area.top;
  const int right = m_state.geometry.area.left + m_state.geometry.area.width;

  node_style band;
  band.fill = kBand;
  m_notice_nodes[0] = add_node(m_platform, node_kind::rectangle, "notice_band",
                               {0, top, m_state.geometry.area.full_width, height}, band);
  node_style words;
  words.text_color = kOnBand;
  words.font_size = toolbar.font;
  words.fit_label = true;
  const int text_x = m_state.geometry.area.left + gap;
  m_notice_nodes[1] =
      add_node(m_platform, node_kind::text, "notice_text",
               {text_x, top, right - close_width - reload_width - 2 * gap - text_x, height}, words,
               text(message_id::update_ready));
  node_style button = words;
  button.fill = kBandButton;
  button.align = platform::text_align::center;
  button.bold = true;
  button.pressed_opacity = 0.8;
  const int inset = recalculate(6, 0, true);
  m_notice_nodes[2] = add_node(
      m_platform, node_kind::button, "notice_reload",
      {right - close_width - gap - reload_width, top + inset, reload_width, height - 2 * inset},
      button, text(message_id::reload));
  button.fill = kBand;
  m_notice_nodes[3] = add_node(m_platform, node_kind::button, "notice_close",
                               {right - close_width, top, close_width, height}, button, "\u2715");
  m_platform.set_behaviour(m_notice_nodes[3], spoken_as(text(message_id::close_notice)));
}

void document_class::remove_update_notice() {
  for (platform::node_id& node : m_notice_nodes) drop_node(m_platform, node);
}

}  // namespace trivelda
