// The browser platform: its calls go into the page's shell (web/shell.js), which keeps the
// display tree as DOM elements, stores files in localStorage and reports the window's size.
// Events come back through the web app's entry points (src/web_main/) to the listener set here.
// What the app sets on its nodes during an event is kept and drawn once, when the event is over
// (flush): the shell gets only what differs from what it holds, however often the app set it.
#pragma once

#include <map>
#include <optional>

#include "platform/platform.h"
#include "platform/web/drawn_node.h"

namespace trivelda::platform {

class web_platform final : public platform {
 public:
  // The app's listener, or nullptr before the app has set one.
  listener* events() const { return listener_; }
  // Tells the shell the fields of the style record. False when the shell reads other fields:
  // it has then said so on the console, and the app must not start.
  bool style_fields_agree();
  // Sends the shell what the app changed on its nodes since the last flush: called by the
  // entry points at the end of each event, and before a focus or a list's opening, which
  // need the nodes as drawn.
  void flush();

  node_id create(node_kind kind, std::string_view name) override;
  void place(node_id node, const frame& where) override;
  void set_style(node_id node, const node_style& style) override;
  void set_behaviour(node_id node, const node_behaviour& behaviour) override;
  void set_text(node_id node, std::string_view text) override;
  void set_visible(node_id node, bool visible) override;
  void set_enabled(node_id node, bool enabled) override;
  void set_items(node_id node, std::span<const dropdown_item> items,
                 std::int32_t selected) override;
  void set_selected(node_id node, std::int32_t index) override;
  void set_open(node_id node, bool open) override;
  void focus(node_id node) override;
  void remove(node_id node) override;
  void attach_html_view(node_id view, bool attached) override;
  void load_html(node_id view, std::string_view document) override;
  bool surface_ready() override;
  size full_size() override;
  size visible_area() override;
  size resolution() override;
  insets safe_insets() override;
  double pixel_ratio() override;
  double font_scale() override;
  std::string os_string() override;
  std::string manufacturer() override;
  std::string device_language() override;
  std::string app_version() override;
  bool dark_look() override;
  void set_language(std::string_view tag) override;
  void announce(std::string_view text) override;
  bool file_exists(std::string_view name) override;
  std::optional<std::string> read_file(std::string_view name) override;
  bool write_file(std::string_view name, std::string_view content) override;
  void open_url(std::string_view url, std::string_view target) override;
  void set_back_steps(std::int32_t steps) override;
  void copy_text(std::string_view text) override;
  bool can_share() override;
  void share_text(std::string_view title, std::string_view text) override;
  void reload() override;
  void set_listener(listener* events) override { listener_ = events; }

 private:
  // What the app asked for since the last flush, and what the shell holds, by node.
  std::map<node_id, drawn_node> wanted_;
  std::map<node_id, drawn_node> held_;
  // The steps back the app counts since the last flush, and those the shell was told: the
  // shell's session history changes only when the count at the end of an event differs.
  std::optional<std::int32_t> wanted_back_steps_;
  std::optional<std::int32_t> held_back_steps_;
  listener* listener_ = nullptr;
  node_id next_id_ = 1;
};

}  // namespace trivelda::platform
