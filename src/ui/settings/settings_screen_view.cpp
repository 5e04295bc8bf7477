// The settings screen's nodes: built whole in the state's theme, look and language, and shown
// from the state. A change of page, theme, language or size builds it again
// (app/settings_screen.cpp); opening the language list and the switches only show the state
// anew.
#include "ui/settings/settings_screen_view.h"

#include <charconv>
#include <cmath>
#include <string>

#include "i18n/languages.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "state/settings_screen_layout.h"
#include "ui/display_nodes.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

using platform::frame;
using platform::node_kind;
using platform::node_style;

constexpr std::uint32_t kSwatchCurrent = 0xff6fcd;
constexpr std::uint32_t kSwatchOther = 0xb7b7b7;
constexpr int kGreek = 11;

const layout_row& settings_row(const app_state& state, std::size_t row) {
  return state.geometry
      .settings_rows[static_cast<std::size_t>(state.geometry.area.orientation)][row];
}

int scaled(const app_state& state, int value, int axis, bool portrait) {
  return scale_length(value, axis, portrait, state.geometry.area);
}

// The screen's colours in the state's theme and look.
struct screen_colours {
  std::uint32_t page = 0;
  std::uint32_t on_accent = 0;
  std::uint32_t background = 0;   // the theme colour as a face under white labels
  std::uint32_t accent_text = 0;  // and as a text or frame on the page
  std::uint32_t face = 0;
  std::uint32_t on_face = 0;  // the theme colour as a label on the face
  std::uint32_t label = 0;
};

screen_colours colours_of(const app_state& state) {
  const auto colour = [&](std::string_view key) {
    return look_colour(state.settings.theme, key, state.system_look);
  };
  screen_colours colours;
  colours.page = colour("screencolor");
  colours.on_accent = neutrals(state.system_look).on_accent;
  colours.background = readable_shade(colour("bgcolor"), colours.on_accent);
  colours.accent_text = readable_shade(colour("bgcolor"), colours.page);
  colours.face = colour("btncolor");
  colours.on_face = readable_shade(colour("bgcolor"), colours.face);
  colours.label = colour("textcolor2");
  return colours;
}

// The tab of the page shown in the theme's colour, the other on the face in it.
node_style tab_style(const app_state& state, int language, const screen_colours& colours,
                     bool shown) {
  node_style tab;
  tab.align = platform::text_align::center;
  tab.font_size = settings_row(state, kRowTabs).font;
  if (language == kGreek && state.geometry.area.orientation == 0)
    tab.font_size -= scaled(state, 2, 2, false);
  tab.fill = shown ? colours.background : colours.face;
  tab.text_color = shown ? colours.on_accent : colours.on_face;
  return tab;
}

platform::node_behaviour tab_behaviour(bool shown) {
  platform::node_behaviour behaviour;
  behaviour.current = shown;
  return behaviour;
}

// OK stands centred, above the footer band on the About page and near the foot on Settings.
frame ok_frame(const app_state& state) {
  const screen_area& area = state.geometry.area;
  const layout_row& terms = settings_row(state, kRowTerms);
  const layout_row& ok = settings_row(state, kRowOk);
  const int distance = state.screen.page == settings_page::about
                           ? settings_row(state, kRowFooter).height + ok.height +
                                 scaled(state, area.orientation == 0 ? 35 : 25, 1, true)
                           : scaled(state, 10, 1, true);
  return {area.left + (area.width - terms.width) / 2,
          area.top / 2 + area.height - ok.height - distance, terms.width, terms.height};
}

// The swatch of `theme`, marked while it is the theme in force.
node_style swatch_style(int theme, bool chosen) {
  node_style swatch;
  swatch.fill = colour_value(mga_color()[static_cast<std::size_t>(theme)].bgcolor);
  swatch.border_width = 2;
  swatch.border_color = chosen ? kSwatchCurrent : kSwatchOther;
  swatch.pressed_border_color = kSwatchCurrent;
  swatch.pressed_border_width = 3;
  swatch.pressed_opacity = 0.95;
  return swatch;
}

// "☑ Show the check" while on, "☐ Show the check" while off.
std::string switch_label(int language, message_id name, bool on) {
  std::string label(on ? "☑ " : "☐ ");
  label += message(language, name);
  return label;
}

}  // namespace

std::optional<int> theme_of_swatch(std::string_view name) {
  // "btncolor_<theme>_<row>": the theme stands between the last two "_".
  const std::size_t last = name.rfind('_');
  if (last == std::string_view::npos || last == 0) return std::nullopt;
  const std::size_t previous = name.rfind('_', last - 1);
  if (previous == std::string_view::npos) return std::nullopt;
  int theme = -1;
  const auto [end, error] = std::from_chars(name.data() + previous + 1, name.data() + last, theme);
  if (error != std::errc() || end != name.data() + last) return std::nullopt;
  return theme;
}

platform::node_id settings_screen_view::add(platform::platform& display, node_kind kind,
                                            std::string_view name, const frame& where,
                                            const node_style& style, std::string_view label) {
  const platform::node_id node = add_node(display, kind, name, where, style, label);
  m_settings_nodes.push_back(node);
  return node;
}

void settings_screen_view::build(const app_state& state, platform::platform& display) {
  m_language = state.settings.language;
  const screen_area& area = state.geometry.area;
  const auto row = [&](std::size_t index) -> const layout_row& {
    return settings_row(state, index);
  };
  const auto text = [&](message_id id) { return message(m_language, id); };
  const int full_height = display.full_size().height;
  const screen_colours colours = colours_of(state);

  node_style surface;
  surface.fill = colours.background;
  add(display, node_kind::rectangle, "settings_bg", {0, 0, area.full_width, full_height}, surface);
  node_style page;
  page.fill = colours.page;
  add(display, node_kind::rectangle, "settings_page", {0, 0, area.full_width, full_height}, page);

  // Tab bar; show() gives the tabs their look.
  const layout_row& tabs = row(kRowTabs);
  add(display, node_kind::rectangle, "tab_bar",
      {0, 0, area.full_width, area.top + tabs.height + scaled(state, 2, 0, true)}, surface);
  const int half = area.width / 2;
  btn_about = add(display, node_kind::button, "btn_about", {area.left, tabs.y, half, tabs.height},
                  {}, text(message_id::about));
  btn_settings = add(display, node_kind::button, "btn_settings",
                     {area.left + half, tabs.y, area.width - half, tabs.height}, {},
                     text(message_id::settings));

  // Footer band and copyright notice (About).
  const layout_row& footer = row(kRowFooter);
  m_about_page.push_back(add(
      display, node_kind::rectangle, "footer_band",
      {0, area.top + area.height - footer.height, area.full_width, footer.height + 150}, surface));
  node_style notice;
  notice.align = platform::text_align::center;
  notice.text_color = colours.on_accent;
  notice.font_size = footer.font;
  m_about_page.push_back(add(display, node_kind::html_text, "m_CopyrightTxt",
                             {area.left, footer.y, area.width, footer.height}, notice,
                             text(message_id::copyright)));

  // Language heading, list and its arrows (Settings).
  const layout_row& language = row(kRowLanguage);
  const int heading_height = scaled(state, 25, 0, true);
  node_style heading;
  heading.align = platform::text_align::center;
  heading.text_color = colours.label;
  heading.font_size = language.font;
  const frame heading_frame = area.orientation == 0
                                  ? frame{area.left, language.y, area.width, heading_height}
                                  : frame{language.x, language.y, language.width, heading_height};
  m_settings_page.push_back(add(display, node_kind::text, "m_LanguageTxt", heading_frame, heading,
                                text(message_id::language_heading)));
  node_style list;
  list.fill = colours.face;
  list.border_color = colours.accent_text;
  list.border_width = 2;
  list.text_color = colours.label;
  list.item_text_color = colours.label;
  list.list_fill = colours.face;
  list.align = platform::text_align::center;
  list.font_size = language.font;
  list.visible_items = area.orientation == 0 ? 16 : 7;
  list.item_height = language.height;
  btn_language = add(
      display, node_kind::dropdown, "btn_language",
      {language.x, language.y + scaled(state, 25, 0, true), language.width, language.height}, list);
  m_settings_page.push_back(btn_language);
  // Each language's name in its own language, marked so for screen readers.
  std::vector<platform::dropdown_item> languages;
  for (int index = 0; index < mg_language_number; ++index) {
    const language_entry& entry = mg_lang_data()[static_cast<std::size_t>(index)];
    languages.push_back(
        {std::string(entry.label), std::string(entry.data), std::string(language_tag(index))});
  }
  display.set_items(btn_language, languages, m_language);
  display.set_behaviour(btn_language, spoken_as(text(message_id::language_heading)));
  m_list_open = false;

  const layout_row& arrow = row(kRowLanguageArrow);
  const frame arrow_frame{arrow.x, arrow.y, scaled(state, 8, 1, true), scaled(state, 6, 0, true)};
  node_style triangle;
  triangle.fill = colours.accent_text;
  triangle.point = platform::triangle_point::down;
  m_language_list_arrow =
      add(display, node_kind::triangle, "language_list_arrow", arrow_frame, triangle);
  triangle.point = platform::triangle_point::up;
  m_language_list_open_arrow =
      add(display, node_kind::triangle, "language_list_open_arrow", arrow_frame, triangle);

  // The parts of a solved result that can be left out: a heading and a switch for each;
  // show() labels the switches.
  m_settings_page.push_back(add(display, node_kind::text, "m_SolutionTxt",
                                frame_of(row(kRowDecimalHeading)), heading,
                                text(message_id::solution_settings)));
  btn_show_check =
      add(display, node_kind::button, "btn_show_check", frame_of(row(kRowDecimalPlaces)), list);
  btn_show_graph =
      add(display, node_kind::button, "btn_show_graph", frame_of(row(kRowFractionRounding)), list);
  m_settings_page.push_back(btn_show_check);
  m_settings_page.push_back(btn_show_graph);

  // Appearance heading, sitting on the swatches.
  const layout_row& swatches = row(kRowSwatches);
  node_style appearance = heading;
  appearance.text_color = colours.accent_text;
  m_colors = add(display, node_kind::text, "m_colors",
                 {area.left, swatches.y - language.height, area.width, language.height}, appearance,
                 text(message_id::appearance_heading));

  // Version line (About).
  node_style version;
  version.align = platform::text_align::center;
  version.text_color = colours.accent_text;
  version.font_size = row(kRowVersion).font;
  std::string version_text = "Trivelda<br>Version ";
  version_text += display.app_version();
  m_about_page.push_back(add(display, node_kind::link, "mb_app_version", frame_of(row(kRowVersion)),
                             version, version_text));

  // Terms of Use, Help, Our Apps (About) and OK: one face size for all four; show() places OK.
  const layout_row& terms = row(kRowTerms);
  node_style button;
  button.fill = colours.face;
  button.border_color = colours.accent_text;
  button.border_width = 2;
  button.pressed_border_color =
      look_colour(state.settings.theme, "btnovercolor", state.system_look);
  button.pressed_border_width = 2;
  button.text_color = colours.label;
  button.align = platform::text_align::center;
  const auto link_button = [&](std::string_view name, std::size_t place_row, message_id label) {
    const layout_row& place = row(place_row);
    button.font_size = place.font;
    m_about_page.push_back(add(display, node_kind::button, name,
                               {place.x, place.y, terms.width, terms.height}, button, text(label)));
  };
  link_button("btn_terms", kRowTerms, message_id::terms_of_use);
  link_button("m_HelpBtn", kRowHelp, message_id::help);
  link_button("m_OtherBtn", kRowOurApps, message_id::our_apps);
  button.font_size = row(kRowOk).font;
  btn_ok = add(display, node_kind::button, "btn_ok", ok_frame(state), button, "OK");

  // The seven swatches, spread evenly with equal margins; show() marks the chosen one.
  const int size = swatches.width;
  const int gap = static_cast<int>(std::trunc((area.width - 7.0 * size) / 8.0 - 4.0));
  ma_btn_colors.clear();
  for (int theme = 0; theme < kThemeCount; ++theme) {
    std::string name = "btncolor_";
    name += std::to_string(theme);
    name += "_0";
    const frame where{area.left + gap + 4 + (size + 4 + gap) * theme, swatches.y, size,
                      swatches.height};
    ma_btn_colors.push_back(add_node(display, node_kind::button, name, where, {}));
  }
  show(state, display);
}

void settings_screen_view::show(const app_state& state, platform::platform& display) {
  const bool about = state.screen.page == settings_page::about;
  const bool list_open = state.screen.language_list_open;
  const screen_colours colours = colours_of(state);

  display.set_style(btn_about, tab_style(state, m_language, colours, about));
  display.set_style(btn_settings, tab_style(state, m_language, colours, !about));
  display.set_behaviour(btn_about, tab_behaviour(about));
  display.set_behaviour(btn_settings, tab_behaviour(!about));
  for (platform::node_id node : m_about_page) display.set_visible(node, about);
  for (platform::node_id node : m_settings_page) display.set_visible(node, !about);
  display.place(btn_ok, ok_frame(state));

  display.set_text(btn_show_check,
                   switch_label(m_language, message_id::show_check, state.settings.show_check));
  display.set_text(btn_show_graph,
                   switch_label(m_language, message_id::show_graph, state.settings.show_graph));

  // A swatch takes the theme as the finger lands; it has no label to be read aloud, so it is
  // named by its number, counted from 1, and the theme in force is marked.
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const platform::node_id swatch = ma_btn_colors[static_cast<std::size_t>(theme)];
    const bool chosen = theme == state.settings.theme;
    display.set_style(swatch, swatch_style(theme, chosen));
    platform::node_behaviour behaviour =
        spoken_as(filled_message(m_language, message_id::colour_theme, {}, theme + 1));
    behaviour.taps_on_touch_down = true;
    behaviour.current = chosen;
    display.set_behaviour(swatch, behaviour);
  }

  // While the language list is open, the controls below it are put away.
  const bool below_list = !list_open;
  display.set_visible(m_colors, !about && below_list);
  for (platform::node_id swatch : ma_btn_colors) {
    display.set_visible(swatch, !about && below_list);
    display.set_enabled(swatch, below_list);
  }
  display.set_visible(btn_ok, below_list);
  display.set_enabled(btn_ok, below_list);
  display.set_visible(m_language_list_open_arrow, !about && list_open);
  display.set_visible(m_language_list_arrow, !about && below_list);
  display.set_enabled(m_language_list_arrow, below_list);
  m_list_open = list_open;
}

void settings_screen_view::set_language_list_open(platform::platform& display, bool open) {
  display.set_open(btn_language, open);
  m_list_open = open;
}

void settings_screen_view::clear(platform::platform& display) {
  if (m_list_open) set_language_list_open(display, false);
  // The focus is left where it is: the browser's shell hands it on to the new control of the
  // same name (the tab just pressed).
  for (platform::node_id node : m_settings_nodes) display.remove(node);
  m_settings_nodes.clear();
  m_about_page.clear();
  m_settings_page.clear();
  while (!ma_btn_colors.empty()) {
    display.remove(ma_btn_colors.back());
    ma_btn_colors.pop_back();
  }
  btn_about = btn_settings = btn_language = btn_ok = btn_show_check = btn_show_graph =
      m_language_list_arrow = m_language_list_open_arrow = m_colors = 0;
}

}  // namespace trivelda
