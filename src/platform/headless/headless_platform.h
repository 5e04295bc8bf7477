// The platform in memory: the display tree kept as plain records that a test or the command
// line can find by name, tap and read back; files in a real directory; device facts, screen
// size and clock set by the caller. What the app sets is in the records at once; at the end of
// each event (flush) the platform counts, per node, the changes a platform that draws once per
// event would then apply.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace trivelda::platform {

struct headless_node {
  node_id id = 0;
  node_kind kind = node_kind::rectangle;
  std::string name;
  frame where;
  node_style style;
  node_behaviour behaviour;
  std::string text;
  bool visible = false;
  bool enabled = true;
  std::vector<dropdown_item> items;
  std::int32_t selected = -1;
  bool open = false;
  bool attached = false;  // html_view only
  std::string document;   // html_view only: the last loaded document
  // The changes drawn at the ends of events: how often the node was shown or hidden, enabled
  // or disabled, and (html_view only) given a document other than the one it showed.
  int visible_changes = 0;
  int enabled_changes = 0;
  int loads = 0;
};

struct opened_url {
  std::string url;
  std::string target;
};

class headless_platform final : public platform {
 public:
  // Files live in `storage_dir`, which must exist.
  explicit headless_platform(std::filesystem::path storage_dir);

  // --- what a test sets ---
  void set_full_size(size s) { full_ = s; }
  void set_visible_area(size s) { visible_ = s; }
  void set_resolution(size s) { resolution_ = s; }
  void set_safe_insets(insets s) { insets_ = s; }
  void set_pixel_ratio(double ratio) { ratio_ = ratio; }
  void set_font_scale(double scale) { font_scale_ = scale; }
  void set_os_string(std::string s) { os_ = std::move(s); }
  void set_manufacturer(std::string s) { manufacturer_ = std::move(s); }
  void set_device_language(std::string s) { language_ = std::move(s); }
  void set_app_version(std::string s) { version_ = std::move(s); }
  void set_surface_ready(bool ready) { surface_ready_ = ready; }
  void set_dark_look(bool dark) { dark_ = dark; }
  void set_can_share(bool can) { can_share_ = can; }

  // --- what a test reads and does ---
  // The live node with this name (the newest if several share it), or nullptr.
  const headless_node* find(std::string_view name) const;
  const headless_node* node(node_id id) const;
  std::vector<const headless_node*> nodes() const;
  // Taps a visible, enabled node by name as a finger would; false when there is none.
  bool tap(std::string_view name);
  bool choose(std::string_view dropdown_name, std::int32_t index);
  bool open_dropdown(std::string_view dropdown_name);
  bool close_dropdown(std::string_view dropdown_name);
  void resize(size full);  // sets the full size, visible area and resolution, then reports it
  void activate();
  void exit();
  // Moves the keyboard's focus onto the named entry field, as Tab does.
  void focus_field(std::string_view name);
  // Presses a key of a physical keyboard while the named node has the focus (an empty name:
  // none has it); what the app answers.
  bool press_key(std::string_view name, std::string_view key);
  // Escape or the Back button; what the app answers.
  bool back();
  // The system turns to its dark mode or back, and says so.
  void change_look(bool dark);
  // Another tab of the app, on the same storage, wrote the file `name`: the platform says so.
  void file_changed_elsewhere(std::string_view name);
  // A new version of the app has arrived.
  void update_ready();
  // The node the app gave the focus last (0 for none), the page language it set, and every
  // text it had a screen reader say, oldest first.
  node_id focused() const { return focused_; }
  const std::string& page_language() const { return page_language_; }
  const std::vector<std::string>& announcements() const { return announcements_; }
  const std::vector<opened_url>& opened_urls() const { return opened_; }
  // The steps back the app said it can take, what it copied and shared last, and how often it
  // asked to be started anew.
  std::int32_t back_steps() const { return back_steps_; }
  const std::string& clipboard() const { return clipboard_; }
  const std::string& shared_text() const { return shared_; }
  int reloads() const { return reloads_; }
  const std::filesystem::path& storage_dir() const { return dir_; }
  // The end of an event: counts what changed on each node since the last one. Each event
  // above ends so; a caller that calls the app itself (its start) ends its call so too.
  void flush();

  // --- platform ---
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
  void focus(node_id node) override { focused_ = node; }
  void remove(node_id node) override;
  void attach_html_view(node_id view, bool attached) override;
  void load_html(node_id view, std::string_view document) override;
  bool surface_ready() override { return surface_ready_; }
  size full_size() override { return full_; }
  size visible_area() override { return visible_; }
  size resolution() override { return resolution_; }
  insets safe_insets() override { return insets_; }
  double pixel_ratio() override { return ratio_; }
  double font_scale() override { return font_scale_; }
  std::string os_string() override { return os_; }
  std::string manufacturer() override { return manufacturer_; }
  std::string device_language() override { return language_; }
  std::string app_version() override { return version_; }
  bool dark_look() override { return dark_; }
  void set_language(std::string_view tag) override { page_language_ = std::string(tag); }
  void announce(std::string_view text) override { announcements_.emplace_back(text); }
  bool file_exists(std::string_view name) override;
  std::optional<std::string> read_file(std::string_view name) override;
  bool write_file(std::string_view name, std::string_view content) override;
  void open_url(std::string_view url, std::string_view target) override;
  void set_back_steps(std::int32_t steps) override { back_steps_ = steps; }
  void copy_text(std::string_view text) override { clipboard_ = std::string(text); }
  bool can_share() override { return can_share_; }
  void share_text(std::string_view, std::string_view text) override { shared_ = std::string(text); }
  void reload() override { ++reloads_; }
  void set_listener(listener* events) override { listener_ = events; }

 private:
  headless_node* live(node_id id);
  headless_node* live_by_name(std::string_view name);
  std::filesystem::path file_path(std::string_view name) const;

  std::filesystem::path dir_;
  // Runs one event's call into the app, if it has set its listener, and ends the event.
  template <typename Event>
  void deliver(const Event& event) {
    if (listener_ == nullptr) return;
    event(*listener_);
    flush();
  }

  // What each node looked like at the last flush.
  struct drawn_state {
    bool visible = false;
    bool enabled = true;
    std::string document;
  };

  std::map<node_id, headless_node> nodes_;
  std::map<node_id, drawn_state> drawn_;
  node_id next_id_ = 1;
  node_id focused_ = 0;
  listener* listener_ = nullptr;
  std::vector<opened_url> opened_;
  size full_{640, 1136};
  size visible_{640, 1136};
  size resolution_{640, 1136};
  insets insets_;
  double ratio_ = 2;  // the phones the tests lay out on are drawn at twice CSS pixels
  double font_scale_ = 1;
  std::string os_ = "Headless";
  std::string manufacturer_ = "Trivelda";
  std::string language_ = "en";
  std::string version_ = "0.0.0";
  bool surface_ready_ = true;
  bool dark_ = false;
  bool can_share_ = false;
  std::int32_t back_steps_ = 0;
  std::string clipboard_;
  std::string shared_;
  int reloads_ = 0;
  std::string page_language_;
  std::vector<std::string> announcements_;
};

}  // namespace trivelda::platform
