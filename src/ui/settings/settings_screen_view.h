// The settings screen as a view of the app's state: a tab list over two pages, each a tab
// panel: About (version, our apps, help, terms of use, copyright notice) and Settings (language
// list, the switches of a solved result's parts, the colour swatches as one choice), with OK
// beneath, read after both. It owns the screen's
// nodes and changes no state.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "state/app_state.h"

namespace trivelda {

// The theme number a swatch's node name carries: the name is "btncolor_<theme>_<row>"; none
// for a name of another form.
std::optional<int> theme_of_swatch(std::string_view name);

class settings_screen_view {
 public:
  // Creates the screen's nodes in the state's geometry, theme, look and language, and shows
  // the state on them. The screen keeps that language and theme until it is built again.
  void build(const app_state& state, platform::platform& display);

  // Sets on the built screen what the state decides: the page shown and its tab, the chosen
  // theme's swatch, the switches' states and, while the language list stands open, the
  // controls below it put away.
  void show(const app_state& state, platform::platform& display);

  // Opens or closes the language list for a command; the platform opens and closes it itself
  // when the pupil does.
  void set_language_list_open(platform::platform& display, bool open);

  // Gives the keyboard's focus to the control read first.
  void focus_first_control(platform::platform& display) const;

  // Takes every node down, closing the language list first if it stands open.
  void clear(platform::platform& display);

 private:
  platform::node_id add(platform::platform& display, platform::node_kind kind,
                        std::string_view name, const platform::frame& where,
                        const platform::node_style& style, std::string_view label = {},
                        platform::node_id group = 0);
  // A group of nodes (a tab list, a page, the swatches) that draws nothing itself, read where
  // its first member stands.
  platform::node_id add_group(platform::platform& display, std::string_view name,
                              const platform::node_behaviour& behaviour,
                              const platform::frame& first_member);

  // Sets a node's behaviour, at the place in the reading order its frame gave it.
  void set_behaviour(platform::platform& display, platform::node_id node,
                     platform::node_behaviour behaviour) const;

  std::map<platform::node_id, std::int32_t> m_reading_orders;  // by where each node stands
  platform::node_id m_first_control = 0;                       // the control read first
  std::vector<platform::node_id> m_settings_nodes;             // every node but the swatches
  std::vector<platform::node_id> m_about_page;     // the nodes shown on the About page only
  std::vector<platform::node_id> m_settings_page;  // and those on the Settings page only
  std::vector<platform::node_id> ma_btn_colors;    // the swatches, one per theme
  platform::node_id btn_about = 0, btn_settings = 0, btn_language = 0, btn_ok = 0;
  platform::node_id btn_show_check = 0, btn_show_graph = 0, btn_explain_steps = 0;
  platform::node_id m_language_list_arrow = 0, m_language_list_open_arrow = 0, m_colors = 0;
  platform::node_id m_tab_list = 0, m_about_panel = 0, m_settings_panel = 0, m_swatch_group = 0;
  int m_language = 0;        // the language the screen was built in
  bool m_list_open = false;  // the language list is shown open
};

}  // namespace trivelda
