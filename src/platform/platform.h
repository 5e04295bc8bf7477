// The seam between the app and whatever draws it: a display tree of named nodes, the HTML
// view, device facts, file storage, URL opening, the system's way back, the clipboard and share
// sheet and a clock, plus the listener through which touches and application events come back. The
// headless platform (tests, command line) and the browser platform implement it; nothing here knows
// the app.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trivelda::platform {

// A handle to one node of the display tree; 0 is never a valid node.
using node_id = std::int32_t;

enum class node_kind : std::int32_t {
  rectangle,  // a filled rectangle (plates, frames, lines, swatches)
  triangle,   // a filled triangle pointing up or down (drop-down arrows)
  text,       // a text field with plain text
  html_text,  // a text field that renders its text as HTML (the copyright notice)
  button,     // a push button with normal, pressed and disabled looks
  dropdown,   // a list of label/data entries with one selected, opened and closed by touch
  link,       // a tappable text (the version line)
  html_view,  // the embedded HTML view that shows the result document
};

enum class text_align : std::int32_t { left, center, right };
enum class triangle_point : std::int32_t { up, down };

struct frame {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const frame&) const = default;
};

// Whether two frames share some of their area (frames that only touch do not).
inline bool overlaps(const frame& a, const frame& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Colours are 0xrrggbb values.
struct node_style {
  std::optional<std::uint32_t> fill;  // none: transparent
  std::uint32_t border_color = 0;
  std::int32_t border_width = 0;  // 0: no border
  double opacity = 1.0;
  std::string font = "Helvetica";  // "Helvetica", or a symbol font such as "Webdings"
  std::int32_t font_size = 0;      // device pixels
  std::uint32_t text_color = 0;
  text_align align = text_align::left;
  bool bold = false;
  std::int32_t text_top = 0;  // distance of the label from the top; 0 centres it vertically
  triangle_point point = triangle_point::down;
  // Looks while a finger is on the node (buttons, swatches).
  double pressed_opacity = 1.0;
  std::optional<std::uint32_t> pressed_border_color;
  std::int32_t pressed_border_width = 0;
  // Label colour of a disabled button; none keeps the normal text colour.
  std::optional<std::uint32_t> disabled_text_color;
  // Drop-downs: entries shown at once when open, the colour of open entries, entry height,
  // and the fill of the open list (none: white).
  std::int32_t visible_items = 0;
  std::optional<std::uint32_t> item_text_color;
  std::int32_t item_height = 0;
  std::optional<std::uint32_t> list_fill;
  // Room kept free at the right end of the face (a drop-down's arrow): the label is centred,
  // and drawn smaller to fit, in what is left.
  std::int32_t label_inset = 0;
  // A text's label wider than its box is drawn smaller until it fits (the labels of buttons,
  // lists and links always are).
  bool fit_label = false;
  // A text's label wider than its box stays on one line at its size and scrolls sideways inside
  // the box, its end in view (a typed equation).
  bool scrolls_to_end = false;
  bool operator==(const node_style&) const = default;
};

// What a node is to assistive technology beyond what its kind says. The groups (tab list, tab
// panel, radio group) are rectangles that hold the nodes placed in them (node_behaviour::group)
// and draw nothing themselves.
enum class node_role : std::int32_t {
  plain,        // what its kind says
  tab_list,     // holds the tabs of a screen's pages
  tab,          // a page's tab: `current` while its page is shown; `related` is its page
  tab_panel,    // holds a page; `related` is the tab that names it
  radio_group,  // holds radios, one of them chosen; named by its spoken name
  radio,        // one choice of a radio group: `current` while chosen
  on_off,       // a switch: `current` while on
};

// What a node does beyond what its kind says, for the platforms that draw it: set by the app on
// the nodes that need it, so a platform never tells nodes apart by their names.
struct node_behaviour {
  bool taps_on_touch_down = false;  // the tap goes out as the finger lands, not as it lifts
  bool default_action = false;      // the Enter key of a physical keyboard presses it
  bool keypad_key = false;          // a key of the keypad, which a physical keyboard presses too
  std::string spoken_name;          // what a screen reader says; empty: the label itself
  // A field the keypad types into (a text node): the keyboard reaches it with Tab, the app
  // hears when it takes the focus (on_focus), and the arrow keys go to the app (on_key) while
  // it has it.
  bool entry_field = false;
  // The one of its kind in force now (the selected field, the theme, the page's tab), or a
  // switch that is on, marked so for screen readers (as its role says).
  bool current = false;
  // Where the node stands in the reading order, and so in the order Tab goes: by this number,
  // and by creation among nodes of the same number.
  std::int32_t reading_order = 0;
  // An HTML view whose whole document is what a print of the page gives, not the screen.
  bool printed = false;
  node_role role = node_role::plain;
  // The group node (a tab list, tab panel or radio group) the node stands in, in reading order
  // among the group's members; 0: the screen itself.
  node_id group = 0;
  // The node a tab or a tab panel goes with (see node_role); 0: none.
  node_id related = 0;
  // A heading of this level (1 to 6) for screen readers; 0: none.
  std::int32_t heading_level = 0;
  bool operator==(const node_behaviour&) const = default;
};

struct dropdown_item {
  std::string label;
  std::string data;
  // The language the label is written in, where it is not the page's (a BCP 47 tag such as
  // "de"), so that a screen reader says it in that language; empty: the page's.
  std::string language = {};
  bool operator==(const dropdown_item&) const = default;
};

struct size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const size&) const = default;
};

// How far in from each edge of the display surface the system's own things (a notch, rounded
// corners, the home indicator) may cover it, in device pixels.
struct insets {
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t left = 0;
  bool operator==(const insets&) const = default;
};

// Events into the app. Names are the names the app gave its nodes.
class listener {
 public:
  virtual ~listener() = default;
  // A tap on a button, a key, a link, a text field or a swatch (on touch-down for the nodes
  // whose behaviour says so).
  virtual void on_tap(std::string_view name, std::string_view label) = 0;
  // A touch on a node ended (buttons return to their normal look).
  virtual void on_touch_end(std::string_view name) = 0;
  virtual void on_dropdown_opened(std::string_view name) = 0;
  virtual void on_dropdown_closed(std::string_view name) = 0;
  // The user chose entry `index` of a drop-down (also when it is the one already selected).
  virtual void on_dropdown_chosen(std::string_view name, std::int32_t index) = 0;
  // The display surface changed size or orientation.
  virtual void on_resize() = 0;
  // The app came back to the foreground.
  virtual void on_activate() = 0;
  // The app is going away; the last chance to save.
  virtual void on_exit() = 0;
  // The keyboard's focus moved onto the entry field `name` (Tab, a screen reader's cursor),
  // not by the app's own focus call.
  virtual void on_focus(std::string_view name) = 0;
  // A key of a physical keyboard that the platform does not handle itself (KeyboardEvent.key:
  // "ArrowLeft", "7", "Backspace", ...), pressed while the node `name` has the focus (empty
  // for none). True when the app took it, so that the key does nothing else.
  virtual bool on_key(std::string_view name, std::string_view key) = 0;
  // A text pasted while the node `name` had the focus (the clipboard's plain text).
  virtual void on_paste(std::string_view name, std::string_view text) = 0;
  // Escape or the system's Back: one step back, if there is one to take. False when there is
  // none, so that the key or the Back button can do what it does otherwise.
  virtual bool on_back() = 0;
  // The system switched between its light and dark mode (dark_look).
  virtual void on_look_changed() = 0;
  // Another copy of the app open at the same time (another tab) wrote the file `name`.
  virtual void on_file_changed(std::string_view name) = 0;
  // A new version of the app has arrived; it starts with a reload.
  virtual void on_update_ready() = 0;
};

class platform {
 public:
  virtual ~platform() = default;

  // Display tree. Nodes are created hidden at frame 0; the app places, styles and shows them.
  virtual node_id create(node_kind kind, std::string_view name) = 0;
  virtual void place(node_id node, const frame& where) = 0;
  virtual void set_style(node_id node, const node_style& style) = 0;
  virtual void set_behaviour(node_id node, const node_behaviour& behaviour) = 0;
  virtual void set_text(node_id node, std::string_view text) = 0;
  virtual void set_visible(node_id node, bool visible) = 0;
  virtual void set_enabled(node_id node, bool enabled) = 0;
  virtual void set_items(node_id node, std::span<const dropdown_item> items,
                         std::int32_t selected) = 0;
  virtual void set_selected(node_id node, std::int32_t index) = 0;
  virtual void set_open(node_id node, bool open) = 0;
  virtual void focus(node_id node) = 0;
  virtual void remove(node_id node) = 0;

  // The HTML view (a node of kind html_view): attached views are on screen.
  virtual void attach_html_view(node_id view, bool attached) = 0;
  virtual void load_html(node_id view, std::string_view document) = 0;

  // Device facts.
  virtual bool surface_ready() = 0;
  virtual size full_size() = 0;      // the whole display surface, in device pixels
  virtual size visible_area() = 0;   // the part not covered by system bars (Android)
  virtual size resolution() = 0;     // the screen resolution the platform reports
  virtual insets safe_insets() = 0;  // of the full surface, as the system reports them
  // Device pixels per pixel of the page the platform draws on (1 where it draws in device
  // pixels itself): an edge is drawn on a whole page pixel at the least.
  virtual double pixel_ratio() = 0;
  // The reader's default font size over the usual 16 page pixels (1 where the reader set none).
  virtual double font_scale() = 0;
  virtual std::string os_string() = 0;
  virtual std::string manufacturer() = 0;
  virtual std::string device_language() = 0;
  virtual std::string app_version() = 0;
  // The system asks for a dark look (its dark mode).
  virtual bool dark_look() = 0;

  // Assistive technology: the language the app's texts are in now (a BCP 47 tag such as "de"
  // or "zh-Hans"), and a text a screen reader says as soon as it can, without moving the focus;
  // an empty text takes back what was said, so that nothing of it is left to be read.
  virtual void set_language(std::string_view tag) = 0;
  virtual void announce(std::string_view text) = 0;

  // Storage: small UTF-8 files in the app's own directory, by plain file name.
  virtual bool file_exists(std::string_view name) = 0;
  virtual std::optional<std::string> read_file(std::string_view name) = 0;
  virtual bool write_file(std::string_view name, std::string_view content) = 0;

  // Opens a web page in a new window (target "_blank") or a mailto: URL in the mail program.
  virtual void open_url(std::string_view url, std::string_view target) = 0;

  // The system's way back (Android's Back button, the browser's): the steps back the app can
  // take now. Each Back takes one of them as an on_back, after closing an open drop-down list
  // (a step of its own, not counted here); with none left it leaves the app.
  virtual void set_back_steps(std::int32_t steps) = 0;

  // A text onto the clipboard; to the system's share sheet, where there is one (can_share).
  virtual void copy_text(std::string_view text) = 0;
  virtual bool can_share() = 0;
  virtual void share_text(std::string_view title, std::string_view text) = 0;

  // Starts the app anew, in its newest version.
  virtual void reload() = 0;

  // Where events go; set once by the app.
  virtual void set_listener(listener* events) = 0;
};

}  // namespace trivelda::platform
