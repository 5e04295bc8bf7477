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

}  // namespace trivelda
