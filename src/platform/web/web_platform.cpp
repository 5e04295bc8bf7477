// The browser platform's calls into the shell: one EM_JS function per operation, passing
// strings as pointer and length and taking strings back as malloc'd UTF-8 that is freed here.
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace trivelda::platform {
namespace {

// clang-format off
EM_JS(void, js_create, (int id, int kind, const char* name, int name_size), {
  Module.shell.create(id, kind, UTF8ToString(name, name_size));
});
EM_JS(void, js_place, (int id, int x, int y, int width, int height), {
  Module.shell.place(id, x, y, width, height);
});
EM_JS(void, js_set_style, (int id, int fill, int border_color, int border_width, double opacity,
                           const char* font, int font_bytes, int font_size, int text_color,
                           int align, int bold, int text_top, int point, double pressed_opacity,
                           int pressed_border_color, int pressed_border_width,
                           int disabled_text_color, int visible_items, int item_text_color,
                           int item_height), {
  Module.shell.setStyle(id, {
    fill: fill, borderColor: border_color, borderWidth: border_width, opacity: opacity,
    font: UTF8ToString(font, font_bytes), fontSize: font_size, textColor: text_color,
    align: align, bold: bold !== 0, textTop: text_top, point: point,
    pressedOpacity: pressed_opacity, pressedBorderColor: pressed_border_color,
    pressedBorderWidth: pressed_border_width, disabledTextColor: disabled_text_color,
    visibleItems: visible_items, itemTextColor: item_text_color, itemHeight: item_height
  });
});
EM_JS(void, js_set_text, (int id, const char* text, int size), {
  Module.shell.setText(id, UTF8ToString(text, size));
});
EM_JS(void, js_set_visible, (int id, int visible), { Module.shell.setVisible(id, visible !== 0); });
EM_JS(void, js_set_enabled, (int id, int enabled), { Module.shell.setEnabled(id, enabled !== 0); });
EM_JS(void, js_clear_items, (int id), { Module.shell.clearItems(id); });
EM_JS(void, js_add_item, (int id, const char* label, int size), {
  Module.shell.addItem(id, UTF8ToString(label, size));
});
EM_JS(void, js_set_selected, (int id, int index), { Module.shell.setSelected(id, index); });
EM_JS(void, js_set_open, (int id, int open), { Module.shell.setOpen(id, open !== 0); });
EM_JS(void, js_focus, (int id), { Module.shell.focus(id); });
EM_JS(void, js_remove, (int id), { Module.shell.remove(id); });
EM_JS(void, js_attach, (int id, int attached), { Module.shell.attach(id, attached !== 0); });
EM_JS(void, js_load_html, (int id, const char* document, int size), {
  Module.shell.loadHtml(id, UTF8ToString(document, size));
});
EM_JS(int, js_surface_ready, (), { return Module.shell.surfaceReady() ? 1 : 0; });
// which: 0 the full surface, 1 the visible area, 2 the screen; axis: 0 width, 1 height.
EM_JS(int, js_device_size, (int which, int axis), {
  return Module.shell.deviceSize(which)[axis];
});
// which: 0 the OS string, 1 the manufacturer, 2 the language.
EM_JS(char*, js_device_text, (int which), {
  const text = Module.shell.deviceText(which);
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(char*, js_read_file, (const char* name, int size), {
  const text = Module.shell.readFile(UTF8ToString(name, size));
  if (text === null) return 0;
  const bytes = lengthBytesUTF8(text) + 1;
  const copy = _malloc(bytes);
  stringToUTF8(text, copy, bytes);
  return copy;
});
EM_JS(int, js_write_file, (const char* name, int name_size, const char* content, int size), {
  return Module.shell.writeFile(UTF8ToString(name, name_size), UTF8ToString(content, size)) ? 1 : 0;
});
EM_JS(void, js_open_url, (const char* url, int url_size, const char* target, int target_size), {
  Module.shell.openUrl(UTF8ToString(url, url_size), UTF8ToString(target, target_size));
});
EM_JS(double, js_now, (), { return performance.now(); });
// clang-format on

int size_of(std::string_view text) {
  return static_cast<int>(text.size());
}

int colour_or_none(const std::optional<std::uint32_t>& colour) {
  return colour ? static_cast<int>(*colour) : -1;
}

// The text a shell call handed over, freed once copied.
std::string take(char* text) {
  std::string copy = text != nullptr ? text : "";
  std::free(text);
  return copy;
}

size device_size(int which) {
  return {js_device_size(which, 0), js_device_size(which, 1)};
}

}  // namespace

node_id web_platform::create(node_kind kind, std::string_view name) {
  const node_id id = next_id_++;
  js_create(id, static_cast<int>(kind), name.data(), size_of(name));
  return id;
}

void web_platform::place(node_id node, const frame& where) {
  js_place(node, where.x, where.y, where.width, where.height);
}

void web_platform::set_style(node_id node, const node_style& style) {
  js_set_style(node, colour_or_none(style.fill), static_cast<int>(style.border_color),
               style.border_width, style.opacity, style.font.data(), size_of(style.font),
               style.font_size, static_cast<int>(style.text_color), static_cast<int>(style.align),
               style.bold ? 1 : 0, style.text_top, static_cast<int>(style.point),
               style.pressed_opacity, colour_or_none(style.pressed_border_color),
               style.pressed_border_width, colour_or_none(style.disabled_text_color),
               style.visible_items, colour_or_none(style.item_text_color), style.item_height);
}

void web_platform::set_text(node_id node, std::string_view text) {
  js_set_text(node, text.data(), size_of(text));
}

void web_platform::set_visible(node_id node, bool visible) {
  js_set_visible(node, visible ? 1 : 0);
}

void web_platform::set_enabled(node_id node, bool enabled) {
  js_set_enabled(node, enabled ? 1 : 0);
}

void web_platform::set_items(node_id node, std::span<const dropdown_item> items,
                             std::int32_t selected) {
  js_clear_items(node);
  for (const dropdown_item& item : items) js_add_item(node, item.label.data(), size_of(item.label));
  js_set_selected(node, selected);
}

void web_platform::set_selected(node_id node, std::int32_t index) {
  js_set_selected(node, index);
}

void web_platform::set_open(node_id node, bool open) {
  js_set_open(node, open ? 1 : 0);
}

void web_platform::focus(node_id node) {
  js_focus(node);
}

void web_platform::remove(node_id node) {
  js_remove(node);
}

void web_platform::attach_html_view(node_id view, bool attached) {
  js_attach(view, attached ? 1 : 0);
}

void web_platform::load_html(node_id view, std::string_view document) {
  js_load_html(view, document.data(), size_of(document));
}

bool web_platform::surface_ready() {
  return js_surface_ready() != 0;
}

size web_platform::full_size() {
  return device_size(0);
}

size web_platform::visible_area() {
  return device_size(1);
}

size web_platform::resolution() {
  return device_size(2);
}

std::string web_platform::os_string() {
  return take(js_device_text(0));
}

std::string web_platform::manufacturer() {
  return take(js_device_text(1));
}

std::string web_platform::device_language() {
  return take(js_device_text(2));
}

std::string web_platform::app_version() {
  return TRIVELDA_VERSION;
}

bool web_platform::file_exists(std::string_view name) {
  return read_file(name).has_value();
}

std::optional<std::string> web_platform::read_file(std::string_view name) {
  char* content = js_read_file(name.data(), size_of(name));
  if (content == nullptr) return std::nullopt;
  return take(content);
}

bool web_platform::write_file(std::string_view name, std::string_view content) {
  return js_write_file(name.data(), size_of(name), content.data(), size_of(content)) != 0;
}

void web_platform::open_url(std::string_view url, std::string_view target) {
  js_open_url(url.data(), size_of(url), target.data(), size_of(target));
}

double web_platform::now_ms() {
  return js_now();
}

}  // namespace trivelda::platform
