// What the shell draws of one node, field by field; a field not set yet is the shell's own
// default. The browser platform keeps one record of what the shell holds and one of what the
// app asked for during the event, and at its end sends the fields in which the two differ.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace trivelda::platform {

struct drawn_node {
  std::optional<frame> where;
  std::optional<node_style> style;
  std::optional<node_behaviour> behaviour;
  std::optional<std::string> text;
  std::optional<std::vector<dropdown_item>> items;
  // The entry the app selected during the event: sent even when it is the one the shell held
  // last, since a choice in the open list moves the shell's selection on its own.
  std::optional<std::int32_t> selected;
  std::optional<bool> enabled;
  std::optional<bool> visible;
  std::optional<std::string> document;  // html_view only
  std::optional<bool> attached;         // html_view only
};

}  // namespace trivelda::platform
