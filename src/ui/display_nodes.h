// Building display nodes in one call, naming them for screen readers, and taking them down,
// for both screens.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "state/screen_geometry.h"
#include "ui/reading_order.h"

namespace trivelda {

// Creates a node, places and styles it, sets its text and shows or hides it.
platform::node_id add_node(platform::platform& display, platform::node_kind kind,
                           std::string_view name, const platform::frame& where,
                           const platform::node_style& style, std::string_view text = {},
                           bool visible = true);

// The place and size of a scaled layout row.
inline platform::frame frame_of(const layout_row& row) {
  return {row.x, row.y, row.width, row.height};
}

// Removes the node, if there is one, and forgets it.
void drop_node(platform::platform& display, platform::node_id& node);

// The behaviour of a node that does nothing special but is named for screen readers (empty: by
// its label) and stands at `reading_order` (ui/reading_order.h).
platform::node_behaviour spoken_as(std::string_view name, std::int32_t reading_order = 0);

// The behaviour of a title that screen readers list as a heading of `level`.
platform::node_behaviour heading_of_level(int level);

// Where and how a text stands that screen readers read but the screen does not show: a
// heading of a screen or page without a visible title.
inline constexpr platform::frame kUnseenFrame{0, 0, 1, 1};
platform::node_style unseen_style();

// A heading of `level` that screen readers list but the screen does not show.
platform::node_id add_hidden_heading(platform::platform& display, std::string_view name,
                                     std::string_view text, int level);

}  // namespace trivelda
