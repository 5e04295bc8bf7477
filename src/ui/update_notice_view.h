// The notice of a new version as a view of the current screen: a band over the main screen's
// toolbar that says a new version has arrived, with a Reload button that starts it and a
// button that closes the notice. It owns the notice's nodes and changes no state.
#pragma once

#include <array>
#include <optional>

#include "platform/platform.h"
#include "state/app_state.h"

namespace trivelda {

// The notice's band while the notice is shown: over the main screen's toolbar, from the left
// edge of the display to its right, as tall as the toolbar with its margins.
std::optional<platform::frame> update_notice_band(const app_state& state);

class update_notice_view {
 public:
  // Builds the notice anew over the main screen while a new version waits and its notice has
  // not been closed; takes it down otherwise.
  void show(const app_state& state, platform::platform& display);

  // Takes the notice down.
  void clear(platform::platform& display);

 private:
  std::array<platform::node_id, 4> m_notice_nodes{};  // band, text, Reload, close
};

}  // namespace trivelda
