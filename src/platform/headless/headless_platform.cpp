// The in-memory display tree, real-file storage and settable device of the headless platform.
#include "platform/headless/headless_platform.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace trivelda::platform {

headless_platform::headless_platform(std::filesystem::path storage_dir)
    : dir_(std::move(storage_dir)) {}

headless_node* headless_platform::live(node_id id) {
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : &it->second;
}

const headless_node* headless_platform::node(node_id id) const {
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : &it->second;
}

const headless_node* headless_platform::find(std::string_view name) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (it->second.name == name) return &it->second;
  }
  return nullptr;
}

headless_node* headless_platform::live_by_name(std::string_view name) {
  return const_cast<headless_node*>(find(name));
}

std::vector<const headless_node*> headless_platform::nodes() const {
  std::vector<const headless_node*> all;
  all.reserve(nodes_.size());
  for (const auto& [id, n] : nodes_) all.push_back(&n);
  return all;
}

bool headless_platform::tap(std::string_view name) {
  const headless_node* n = find(name);
  if (n == nullptr || !n->visible || !n->enabled || listener_ == nullptr) return false;
  const std::string tapped_name = n->name;
  const std::string label = n->text;
  deliver([&](listener& events) { events.on_tap(tapped_name, label); });
  deliver([&](listener& events) { events.on_touch_end(tapped_name); });
  return true;
}

bool headless_platform::open_dropdown(std::string_view dropdown_name) {
  headless_node* n = live_by_name(dropdown_name);
  if (n == nullptr || n->kind != node_kind::dropdown || !n->visible || !n->enabled) return false;
  if (n->open || listener_ == nullptr) return false;
  n->open = true;
  const std::string opened_name = n->name;
  deliver([&](listener& events) { events.on_dropdown_opened(opened_name); });
  return true;
}

bool headless_platform::close_dropdown(std::string_view dropdown_name) {
  headless_node* n = live_by_name(dropdown_name);
  if (n == nullptr || !n->open || listener_ == nullptr) return false;
  n->open = false;
  const std::string closed_name = n->name;
  deliver([&](listener& events) { events.on_dropdown_closed(closed_name); });
  return true;
}

bool headless_platform::choose(std::string_view dropdown_name, std::int32_t index) {
  headless_node* n = live_by_name(dropdown_name);
  if (n == nullptr || n->kind != node_kind::dropdown || !n->visible || !n->enabled) return false;
  if (index < 0 || index >= static_cast<std::int32_t>(n->items.size()) || listener_ == nullptr)
    return false;
  n->selected = index;
  const std::string chosen_name = n->name;
  deliver([&](listener& events) { events.on_dropdown_chosen(chosen_name, index); });
  return true;
}

void headless_platform::resize(size full) {
  full_ = full;
  visible_ = full;
  resolution_ = full;
  deliver([](listener& events) { events.on_resize(); });
}

void headless_platform::activate() {
  deliver([](listener& events) { events.on_activate(); });
}

void headless_platform::exit() {
  deliver([](listener& events) { events.on_exit(); });
}

// Only shown entry fields take the keyboard's focus and its arrow keys.
void headless_platform::focus_field(std::string_view name) {
  const headless_node* n = find(name);
  if (n == nullptr || !n->visible || !n->behaviour.entry_field || listener_ == nullptr) return;
  focused_ = n->id;
  const std::string focused_name = n->name;
  deliver([&](listener& events) { events.on_focus(focused_name); });
}

bool headless_platform::press_key(std::string_view name, std::string_view key) {
  const headless_node* n = name.empty() ? nullptr : find(name);
  if ((!name.empty() && (n == nullptr || !n->visible)) || listener_ == nullptr) return false;
  const std::string pressed_on = n != nullptr ? n->name : std::string();
  bool taken = false;
  deliver([&](listener& events) { taken = events.on_key(pressed_on, key); });
  return taken;
}

bool headless_platform::back() {
  bool stepped_back = false;
  deliver([&](listener& events) { stepped_back = events.on_back(); });
  return stepped_back;
}

void headless_platform::change_look(bool dark) {
  dark_ = dark;
  deliver([](listener& events) { events.on_look_changed(); });
}

void headless_platform::file_changed_elsewhere(std::string_view name) {
  deliver([&](listener& events) { events.on_file_changed(name); });
}

void headless_platform::update_ready() {
  deliver([](listener& events) { events.on_update_ready(); });
}

node_id headless_platform::create(node_kind kind, std::string_view name) {
  const node_id id = next_id_++;
  headless_node& n = nodes_[id];
  n.id = id;
  n.kind = kind;
  n.name = std::string(name);
  return id;
}

void headless_platform::place(node_id node, const frame& where) {
  if (headless_node* n = live(node)) n->where = where;
}

void headless_platform::set_style(node_id node, const node_style& style) {
  if (headless_node* n = live(node)) n->style = style;
}

void headless_platform::set_behaviour(node_id node, const node_behaviour& behaviour) {
  if (headless_node* n = live(node)) n->behaviour = behaviour;
}

void headless_platform::set_text(node_id node, std::string_view text) {
  if (headless_node* n = live(node)) n->text = std::string(text);
}

void headless_platform::set_visible(node_id node, bool visible) {
  if (headless_node* n = live(node)) n->visible = visible;
}

void headless_platform::set_enabled(node_id node, bool enabled) {
  if (headless_node* n = live(node)) n->enabled = enabled;
}

void headless_platform::set_items(node_id node, std::span<const dropdown_item> items,
                                  std::int32_t selected) {
  if (headless_node* n = live(node)) {
    n->items.assign(items.begin(), items.end());
    n->selected = selected;
  }
}

void headless_platform::set_selected(node_id node, std::int32_t index) {
  if (headless_node* n = live(node)) n->selected = index;
}

void headless_platform::set_open(node_id node, bool open) {
  if (headless_node* n = live(node)) n->open = open;
}

void headless_platform::remove(node_id node) {
  nodes_.erase(node);
  drawn_.erase(node);
}

void headless_platform::attach_html_view(node_id view, bool attached) {
  if (headless_node* n = live(view)) {
    n->attached = attached;
    n->visible = attached;
  }
}

void headless_platform::load_html(node_id view, std::string_view document) {
  if (headless_node* n = live(view)) {
    n->document = std::string(document);
  }
}

void headless_platform::flush() {
  for (auto& [id, n] : nodes_) {
    drawn_state& drawn = drawn_[id];
    if (n.visible != drawn.visible) ++n.visible_changes;
    if (n.enabled != drawn.enabled) ++n.enabled_changes;
    if (n.document != drawn.document) ++n.loads;
    drawn = {n.visible, n.enabled, n.document};
  }
}

std::filesystem::path headless_platform::file_path(std::string_view name) const {
  return dir_ / std::filesystem::path(std::string(name)).filename();
}

bool headless_platform::file_exists(std::string_view name) {
  std::error_code error;
  return std::filesystem::exists(file_path(name), error);
}

std::optional<std::string> headless_platform::read_file(std::string_view name) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_path(name), error)) return std::nullopt;
  std::ifstream in(file_path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

bool headless_platform::write_file(std::string_view name, std::string_view content) {
  std::ofstream out(file_path(name), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  return !out.fail();
}

void headless_platform::open_url(std::string_view url, std::string_view target) {
  opened_.push_back({std::string(url), std::string(target)});
}

}  // namespace trivelda::platform
