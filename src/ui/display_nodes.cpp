// Building, naming and taking down display nodes.
#include "ui/display_nodes.h"

namespace trivelda {

platform::node_id add_node(platform::platform& display, platform::node_kind kind,
                           std::string_view name, const platform::frame& where,
                           const platform::node_style& style, std::string_view text, bool visible) {
  const platform::node_id node = display.create(kind, name);
  display.place(node, where);
  display.set_style(node, style);
  if (!text.empty()) display.set_text(node, text);
  display.set_visible(node, visible);
  return node;
}

void drop_node(platform::platform& display, platform::node_id& node) {
  if (node == 0) return;
  display.remove(node);
  node = 0;
}

platform::node_behaviour heading_of_level(int level) {
  platform::node_behaviour behaviour;
  behaviour.heading_level = level;
  return behaviour;
}

platform::node_style unseen_style() {
  platform::node_style unseen;
  unseen.opacity = 0;
  return unseen;
}

platform::node_id add_hidden_heading(platform::platform& display, std::string_view name,
                                     std::string_view text, int level) {
  const platform::node_id id =
      add_node(display, platform::node_kind::text, name, kUnseenFrame, unseen_style(), text);
  display.set_behaviour(id, heading_of_level(level));
  return id;
}

platform::node_behaviour spoken_as(std::string_view name, std::int32_t reading_order) {
  platform::node_behaviour behaviour;
  behaviour.spoken_name = name;
  behaviour.reading_order = reading_order;
  return behaviour;
}

}  // namespace trivelda
