// Building display nodes in one call, and taking them down, for both screens.
#pragma once

#include <string_view>

#include "app/screen_geometry.h"
#include "platform/platform.h"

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

}  // namespace trivelda
