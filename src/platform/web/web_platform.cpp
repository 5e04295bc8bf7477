// The browser platform's calls into the shell: one EM_JS function per operation, passing
// strings as pointer and length and taking strings back as malloc'd UTF-8 that is freed here;
// a style goes as one record whose field names are declared once, in kStyleFields below.
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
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
// A style crosses as one array of numbers, a slot per entry of kStyleFields in its order; the
// names and kinds of the fields are given once at start-up by js_declare_style_field.
EM_JS(void, js_declare_style_field, (int index, const char* name, int name_size, int is_text), {
  if (index === 0) Module.styleFields = [];
  Module.styleFields[index] = { name: UTF8ToString(name, name_size), isText: is_text !== 0 };
});
EM_JS(int, js_shell_reads_style_fields, (), {
  return Module.shell.readsStyleFields(Module.styleFields.map((field) => field.name)) ? 1 : 0;
});
EM_JS(void, js_set_style, (int id, const double* slots), {
  const style = {};
  const first = slots >> 3;  // doubles are 8-byte aligned
  Module.styleFields.forEach((field, index) => {
    const value = HEAPF64[first + index];
    style[field.name] = field.isText ? UTF8ToString(value) : value;
  });
  Module.shell.setStyle(id, style);
});
EM_JS(void, js_set_behaviour, (int id, int taps_on_touch_down, int default_action,
                               int keypad_key, const char* spoken_name, int spoken_name_size,
                               int entry_field, int current, int reading_order, int printed,
                               int role, int group, int related, int heading_level), {
  Module.shell.setBehaviour(id, {
    tapsOnTouchDown: taps_on_touch_down !== 0, defaultAction: default_action !== 0,
    keypadKey: keypad_key !== 0, spokenName: UTF8ToString(spoken_name, spoken_name_size),
    entryField: entry_field !== 0, current: current !== 0, readingOrder: reading_order,
    printed: printed !== 0, role, group, related,
    headingLevel: heading_level
  });
});
EM_JS(void, js_set_text, (int id, const char* text, int size), {
  Module.shell.setText(id, UTF8ToString(text, size));
});
EM_JS(void, js_set_visible, (int id, int visible), { Module.shell.setVisible(id, visible !== 0); });
EM_JS(void, js_set_enabled, (int id, int enabled), { Module.shell.setEnabled(id, enabled !== 0); });
EM_JS(void, js_clear_items, (int id), { Module.shell.clearItems(id); });
EM_JS(void, js_add_item, (int id, const char* label, int size, const char* language,
                          int language_size), {
  Module.shell.addItem(id, UTF8ToString(label, size), UTF8ToString(language, language_size));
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
// side: 0 top, 1 right, 2 bottom, 3 left.
EM_JS(int, js_safe_inset, (int side), { return Module.shell.safeInsets()[side]; });
EM_JS(double, js_pixel_ratio, (), { return Module.shell.pixelRatio(); });
EM_JS(double, js_font_scale, (), { return Module.shell.fontScale(); });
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
EM_JS(void, js_set_back_steps, (int steps), { Module.shell.setBackSteps(steps); });
EM_JS(void, js_copy_text, (const char* text, int size), {
  Module.shell.copyText(UTF8ToString(text, size));
});
EM_JS(int, js_can_share, (), { return Module.shell.canShare() ? 1 : 0; });
EM_JS(void, js_share_text, (const char* title, int title_size, const char* text, int size), {
  Module.shell.shareText(UTF8ToString(title, title_size), UTF8ToString(text, size));
});
EM_JS(void, js_reload, (), { Module.shell.reload(); });
EM_JS(int, js_dark_look, (), { return Module.shell.darkLook() ? 1 : 0; });
EM_JS(void, js_set_language, (const char* tag, int size), {
  Module.shell.setLanguage(UTF8ToString(tag, size));
});
EM_JS(void, js_announce, (const char* text, int size), {
  Module.shell.announce(UTF8ToString(text, size));
});
// clang-format on

int size_of(std::string_view text) {
  // Bytes, not characters, which is what UTF8ToString expects as its limit. The cast is there
  // because the shell calls take int, so a text must stay below 2 GiB.
  return static_cast<int>(text.size());
}

// -1 for none. (Written as `colour ? *colour : -1` the -1 would become the unsigned
// 0xffffffff, a colour the shell would draw: opaque white.)
double colour_or_none(const std::optional<std::uint32_t>& colour) {
  // A double holds every 32-bit value exactly: opaque white goes over as 4294967295 and stays
  // distinct from -1.
  return colour ? static_cast<double>(*colour) : -1.0;
}

// The fields of the style record, named as the shell's setStyle reads them. A text field's
// slot holds the address of the text's NUL-terminated UTF-8 (valid for the call only).
enum class slot_kind { number, text };

// One row of the table: what the shell calls the field, how its slot is to be read, and how the
// slot's number is got from a style.
struct style_field {
  std::string_view name;
  slot_kind kind;
  // A plain function pointer, which a lambda without captures converts to, so the whole table can
  // be a compile-time constant. The lambda has to return exactly double for that.
  double (*value)(const node_style& style);
};

// Takes a reference to the style's own string: the address of a copy would dangle before the shell
// reads it. An address of the 32-bit module fits a double without loss.
double address_of(const std::string& text) {
  return static_cast<double>(reinterpret_cast<std::uintptr_t>(text.c_str()));
}

constexpr auto number = slot_kind::number;
constexpr std::array kStyleFields{
    style_field{"fill", number, [](const node_style& s) { return colour_or_none(s.fill); }},
    style_field{"borderColor", number,
                [](const node_style& s) -> double { return s.border_color; }},
    style_field{"borderWidth", number,
                [](const node_style& s) -> double { return s.border_width; }},
    style_field{"opacity", number, [](const node_style& s) { return s.opacity; }},
    style_field{"font", slot_kind::text, [](const node_style& s) { return address_of(s.font); }},
    style_field{"fontSize", number, [](const node_style& s) -> double { return s.font_size; }},
    style_field{"textColor", number, [](const node_style& s) -> double { return s.text_color; }},
    style_field{"align", number,
                [](const node_style& s) -> double { return static_cast<int>(s.align); }},
    style_field{"bold", number, [](const node_style& s) { return s.bold ? 1.0 : 0.0; }},
    style_field{"textTop", number, [](const node_style& s) -> double { return s.text_top; }},
    style_field{"point", number,
                [](const node_style& s) -> double { return static_cast<int>(s.point); }},
    style_field{"pressedOpacity", number, [](const node_style& s) { return s.pressed_opacity; }},
    style_field{"pressedBorderColor", number,
                [](const node_style& s) { return colour_or_none(s.pressed_border_color); }},
    style_field{"pressedBorderWidth", number,
                [](const node_style& s) -> double { return s.pressed_border_width; }},
    style_field{"disabledTextColor", number,
                [](const node_style& s) { return colour_or_none(s.disabled_text_color); }},
    style_field{"visibleItems", number,
                [](const node_style& s) -> double { return s.visible_items; }},
    style_field{"itemTextColor", number,
                [](const node_style& s) { return colour_or_none(s.item_text_color); }},
    style_field{"itemHeight", number, [](const node_style& s) -> double { return s.item_height; }},
    style_field{"labelInset", number, [](const node_style& s) -> double { return s.label_inset; }},
    style_field{"fitLabel", number, [](const node_style& s) { return s.fit_label ? 1.0 : 0.0; }},
    style_field{"scrollsToEnd", number,
                [](const node_style& s) { return s.scrolls_to_end ? 1.0 : 0.0; }},
    style_field{"listFill", number,
                [](const node_style& s) { return colour_or_none(s.list_fill); }},
};

// The text a shell call handed over, freed once copied.
std::string take(char* text) {
  // Building a std::string from a null pointer is undefined, so null is turned into an empty text
  // here. Callers for whom null has a meaning must test for it first.
  std::string copy = text != nullptr ? text : "";
  // Pairs with the _malloc in the JavaScript functions. The copy is made before this, and freeing
  // null does nothing.
  std::free(text);
  return copy;
}

// An EM_JS function returns a single number, so width and height take one call each.
size device_size(int which) {
  return {js_device_size(which, 0), js_device_size(which, 1)};
}

}  // namespace

// Ids are chosen on this side, starting at 1 and rising by one, and the shell is told which one to
// use. Removing a node does not give its id back, so a stale id cannot come to mean a newer node.
node_id web_platform::create(node_kind kind, std::string_view name) {
  const node_id id = next_id_++;
  // The kind crosses as its numeric value, so the order of node_kind's enumerators is part of the
  // agreement with the shell.
  js_create(id, static_cast<int>(kind), name.data(), size_of(name));
  return id;
}

void web_platform::place(node_id node, const frame& where) {
  wanted_[node].where = where;
}

// Has to run before the first set_style, because js_set_style walks the list of fields that is
// built here. A second run starts the list again from empty.
bool web_platform::style_fields_agree() {
  // Must begin at index 0, since that declaration creates the list the others are stored in.
  for (std::size_t index = 0; index < kStyleFields.size(); ++index) {
    const style_field& field = kStyleFields[index];
    js_declare_style_field(static_cast<int>(index), field.name.data(), size_of(field.name),
                           field.kind == slot_kind::text ? 1 : 0);
  }
  return js_shell_reads_style_fields() != 0;
}

void web_platform::set_style(node_id node, const node_style& style) {
  wanted_[node].style = style;
}

void web_platform::set_behaviour(node_id node, const node_behaviour& behaviour) {
  wanted_[node].behaviour = behaviour;
}

void web_platform::set_text(node_id node, std::string_view text) {
  wanted_[node].text = std::string(text);
}

void web_platform::set_visible(node_id node, bool visible) {
  wanted_[node].visible = visible;
}

void web_platform::set_enabled(node_id node, bool enabled) {
  wanted_[node].enabled = enabled;
}

void web_platform::set_items(node_id node, std::span<const dropdown_item> items,
                             std::int32_t selected) {
  drawn_node& wanted = wanted_[node];
  wanted.items.emplace(items.begin(), items.end());
  wanted.selected = selected;
}

void web_platform::set_selected(node_id node, std::int32_t index) {
  wanted_[node].selected = index;
}

void web_platform::set_open(node_id node, bool open) {
  flush();
  js_set_open(node, open ? 1 : 0);
}

void web_platform::focus(node_id node) {
  flush();
  js_focus(node);
}

void web_platform::remove(node_id node) {
  wanted_.erase(node);
  held_.erase(node);
  js_remove(node);
}

void web_platform::attach_html_view(node_id view, bool attached) {
  wanted_[view].attached = attached;
}

void web_platform::load_html(node_id view, std::string_view document) {
  wanted_[view].document = std::string(document);
}

namespace {

// The wanted value of a field when the shell holds another (or none yet): it is then held.
template <typename T>
const T* changed(const std::optional<T>& wanted, std::optional<T>& held) {
  if (!wanted || wanted == held) return nullptr;
  held = wanted;
  return &*held;
}

}  // namespace

void web_platform::flush() {
  for (const auto& [id, wanted] : wanted_) {
    drawn_node& held = held_[id];
    if (const frame* where = changed(wanted.where, held.where))
      js_place(id, where->x, where->y, where->width, where->height);
    if (const node_style* style = changed(wanted.style, held.style)) {
      std::array<double, kStyleFields.size()> slots{};
      for (std::size_t index = 0; index < kStyleFields.size(); ++index)
        slots[index] = kStyleFields[index].value(*style);
      js_set_style(id, slots.data());
    }
    if (const node_behaviour* behaviour = changed(wanted.behaviour, held.behaviour)) {
      js_set_behaviour(id, behaviour->taps_on_touch_down ? 1 : 0, behaviour->default_action ? 1 : 0,
                       behaviour->keypad_key ? 1 : 0, behaviour->spoken_name.data(),
                       size_of(behaviour->spoken_name), behaviour->entry_field ? 1 : 0,
                       behaviour->current ? 1 : 0, behaviour->reading_order,
                       behaviour->printed ? 1 : 0, static_cast<int>(behaviour->role),
                       behaviour->group, behaviour->related, behaviour->heading_level);
    }
    if (const std::string* text = changed(wanted.text, held.text))
      js_set_text(id, text->data(), size_of(*text));
    if (const auto* items = changed(wanted.items, held.items)) {
      js_clear_items(id);
      for (const dropdown_item& item : *items)
        js_add_item(id, item.label.data(), size_of(item.label), item.language.data(),
                    size_of(item.language));
    }
    if (wanted.selected) js_set_selected(id, *wanted.selected);
    if (const bool* enabled = changed(wanted.enabled, held.enabled))
      js_set_enabled(id, *enabled ? 1 : 0);
    if (const bool* visible = changed(wanted.visible, held.visible))
      js_set_visible(id, *visible ? 1 : 0);
    if (const std::string* document = changed(wanted.document, held.document))
      js_load_html(id, document->data(), size_of(*document));
    if (const bool* attached = changed(wanted.attached, held.attached))
      js_attach(id, *attached ? 1 : 0);
  }
  wanted_.clear();
  if (const std::int32_t* steps = changed(wanted_back_steps_, held_back_steps_))
    js_set_back_steps(*steps);
  wanted_back_steps_.reset();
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

insets web_platform::safe_insets() {
  return {js_safe_inset(0), js_safe_inset(1), js_safe_inset(2), js_safe_inset(3)};
}

double web_platform::pixel_ratio() {
  return js_pixel_ratio();
}

double web_platform::font_scale() {
  return js_font_scale();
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

// The same build-time constant that trivelda_version gives the page, so no call into the shell is
// needed.
std::string web_platform::app_version() {
  return TRIVELDA_VERSION;
}

// Asked of the shell at each call and not remembered, so the answer follows a change made while
// the app runs.
bool web_platform::dark_look() {
  return js_dark_look() != 0;
}

void web_platform::set_language(std::string_view tag) {
  js_set_language(tag.data(), size_of(tag));
}

void web_platform::announce(std::string_view text) {
  js_announce(text.data(), size_of(text));
}

// Reads and copies the whole content just to see whether there is any result, so a caller that
// wants the content too does better with read_file alone. An empty file counts as existing.
bool web_platform::file_exists(std::string_view name) {
  return read_file(name).has_value();
}

std::optional<std::string> web_platform::read_file(std::string_view name) {
  char* content = js_read_file(name.data(), size_of(name));
  // Tested before take, which would turn null into an empty string and make a missing file look
  // like an empty one.
  if (content == nullptr) return std::nullopt;
  return take(content);
}

// Both texts are turned into JavaScript strings during the call, so the caller's buffers need not
// live longer. The result is the shell's own answer on whether the write succeeded.
bool web_platform::write_file(std::string_view name, std::string_view content) {
  return js_write_file(name.data(), size_of(name), content.data(), size_of(content)) != 0;
}

void web_platform::open_url(std::string_view url, std::string_view target) {
  js_open_url(url.data(), size_of(url), target.data(), size_of(target));
}

void web_platform::set_back_steps(std::int32_t steps) {
  wanted_back_steps_ = steps;
}

void web_platform::copy_text(std::string_view text) {
  js_copy_text(text.data(), size_of(text));
}

bool web_platform::can_share() {
  return js_can_share() != 0;
}

// Nothing comes back about whether the text was in fact shared.
void web_platform::share_text(std::string_view title, std::string_view text) {
  js_share_text(title.data(), size_of(title), text.data(), size_of(text));
}

void web_platform::reload() {
  js_reload();
}

}  // namespace trivelda::platform
