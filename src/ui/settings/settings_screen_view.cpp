// The settings screen's nodes: built whole in the state's theme, look and language, and shown
// from the state. A change of page, theme, language or size builds it again
// (app/settings_screen.cpp); opening the language list and the switches only show the state
// anew.
#include "ui/settings/settings_screen_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <tuple>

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
  colours.label = colour("textcolor2");
  return colours;
}

// The tab of the page shown is cut out of the tab bar in the page's colour, its label bold in
// the theme's colour, as if it were the top of the page; the other stands on the bar.
node_style tab_style(const app_state& state, int language, const screen_colours& colours,
                     bool shown) {
  node_style tab;
  tab.align = platform::text_align::center;
  tab.font_size = settings_row(state, kRowTabs).font;
  if (language == kGreek && state.geometry.area.orientation == 0)
    tab.font_size -= scaled(state, 2, 2, false);
  if (shown) tab.fill = colours.page;
  tab.text_color = shown ? colours.accent_text : colours.on_accent;
  tab.bold = shown;
  return tab;
}

// `behaviour` for a node that stands in `group`.
platform::node_behaviour in_group(platform::node_behaviour behaviour, platform::node_id group) {
  behaviour.group = group;
  return behaviour;
}

platform::node_behaviour group_of(platform::node_role role, platform::node_id related = 0) {
  platform::node_behaviour behaviour;
  behaviour.role = role;
  behaviour.related = related;
  return behaviour;
}

// A page's tab in the tab list, current while its page is shown.
platform::node_behaviour tab_behaviour(platform::node_id tab_list, platform::node_id page,
                                       bool shown) {
  platform::node_behaviour behaviour = in_group(group_of(platform::node_role::tab, page), tab_list);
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

// The swatch of `theme`: a thin grey frame, and while it is the theme in force a thick ring in
// the page's text colour and a check mark (swatch_mark) on it.
node_style swatch_style(int theme, bool chosen, const screen_colours& colours, int size) {
  const int ring = std::max(3, size / 10);
  node_style swatch;
  swatch.fill = colour_value(mga_color()[static_cast<std::size_t>(theme)].bgcolor);
  swatch.border_width = chosen ? ring : 2;
  swatch.border_color = chosen ? colours.label : kSwatchOther;
  swatch.pressed_border_color = colours.label;
  swatch.pressed_border_width = ring;
  swatch.pressed_opacity = 0.95;
  swatch.align = platform::text_align::center;
  swatch.font_size = size / 2;
  swatch.bold = true;
  // Black or white, whichever stands out more on the swatch's colour.
  swatch.text_color = contrast_ratio(*swatch.fill, 0xffffff) >= contrast_ratio(*swatch.fill, 0)
                          ? 0xffffff
                          : 0x000000;
  return swatch;
}

constexpr std::string_view kSwatchMark = "✓";

// The swatches' names: the colours of the themes 0 to 6.
constexpr std::array<message_id, kThemeCount> kThemeNames = {
    message_id::colour_dark_blue, message_id::colour_light_blue, message_id::colour_green,
    message_id::colour_orange,    message_id::colour_red,        message_id::colour_purple,
    message_id::colour_grey};

// A switch drawn as "☑ Show the check" while on and "☐ Show the check" while off, and named
// without its box, which only draws its state: sets its text and gives its behaviour.
platform::node_behaviour show_switch(platform::platform& display, platform::node_id node,
                                     platform::node_id group, int language, message_id name,
                                     bool on) {
  std::string label(on ? "☑ " : "☐ ");
  label += message(language, name);
  display.set_text(node, label);
  platform::node_behaviour behaviour = in_group(spoken_as(message(language, name)), group);
  behaviour.role = platform::node_role::on_off;
  behaviour.current = on;
  return behaviour;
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
                                            const node_style& style, std::string_view label,
                                            platform::node_id group) {
  const platform::node_id node = add_node(display, kind, name, where, style, label);
  m_settings_nodes.push_back(node);
  // The plates stay under everything else; the rest is read as it stands.
  if (kind != node_kind::rectangle) {
    const std::int32_t order = reading_order_at(reading_part::settings, where);
    const bool control = kind == node_kind::button || kind == node_kind::link;
    if (control && (m_first_control == 0 || order < m_reading_orders[m_first_control]))
      m_first_control = node;
    m_reading_orders[node] = order;
  }
  if (group != 0 || kind != node_kind::rectangle) set_behaviour(display, node, in_group({}, group));
  return node;
}

platform::node_id settings_screen_view::add_group(platform::platform& display,
                                                  std::string_view name,
                                                  const platform::node_behaviour& behaviour,
                                                  const frame& first_member) {
  const platform::node_id group = add(display, node_kind::rectangle, name, {}, {});
  m_reading_orders[group] = reading_order_at(reading_part::settings, first_member);
  set_behaviour(display, group, behaviour);
  return group;
}

void settings_screen_view::focus_first_control(platform::platform& display) const {
  if (m_first_control != 0) display.focus(m_first_control);
}

void settings_screen_view::set_behaviour(platform::platform& display, platform::node_id node,
                                         platform::node_behaviour behaviour) const {
  if (const auto found = m_reading_orders.find(node); found != m_reading_orders.end())
    behaviour.reading_order = found->second;
  display.set_behaviour(node, behaviour);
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
  m_tab_list = add_group(display, "settings_tabs", group_of(platform::node_role::tab_list),
                         {area.left, tabs.y, half, tabs.height});
  btn_about = add(display, node_kind::button, "btn_about", {area.left, tabs.y, half, tabs.height},
                  {}, text(message_id::about), m_tab_list);
  btn_settings = add(display, node_kind::button, "btn_settings",
                     {area.left + half, tabs.y, area.width - half, tabs.height}, {},
                     text(message_id::settings), m_tab_list);
  // The pages, each a panel named by its tab and headed by its name, which the tab bar shows.
  const frame under_tabs{0, tabs.y + tabs.height, area.full_width, 0};
  m_about_panel = add_group(display, "about_page",
                            group_of(platform::node_role::tab_panel, btn_about), under_tabs);
  m_settings_panel = add_group(display, "settings_page_panel",
                               group_of(platform::node_role::tab_panel, btn_settings), under_tabs);
  for (const auto& [page, panel, name, id] :
       {std::tuple{&m_about_page, m_about_panel, "about_heading", message_id::about},
        std::tuple{&m_settings_page, m_settings_panel, "settings_heading", message_id::settings}}) {
    page->push_back(add(display, node_kind::text, name, kUnseenFrame, unseen_style(), text(id)));
    set_behaviour(display, page->back(), in_group(heading_of_level(1), panel));
  }

  // Footer band and copyright notice (About).
  const layout_row& footer = row(kRowFooter);
  m_about_page.push_back(
      add(display, node_kind::rectangle, "footer_band",
          {0, area.top + area.height - footer.height, area.full_width, footer.height + 150},
          surface, {}, m_about_panel));
  node_style notice;
  notice.align = platform::text_align::center;
  notice.text_color = colours.on_accent;
  notice.font_size = footer.font;
  const platform::node_id copyright =
      add(display, node_kind::html_text, "m_CopyrightTxt",
          {area.left, footer.y, area.width, footer.height}, notice, text(message_id::copyright));
  set_behaviour(display, copyright, in_group({}, m_about_panel));
  m_about_page.push_back(copyright);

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
  // Its titles are headings under the page's.
  const auto titled = [&](platform::node_id title) {
    set_behaviour(display, title, in_group(heading_of_level(2), m_settings_panel));
    return title;
  };
  m_settings_page.push_back(titled(add(display, node_kind::text, "m_LanguageTxt", heading_frame,
                                       heading, text(message_id::language_heading))));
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
  btn_language =
      add(display, node_kind::dropdown, "btn_language",
          {language.x, language.y + scaled(state, 25, 0, true), language.width, language.height},
          list, {}, m_settings_panel);
  m_settings_page.push_back(btn_language);
  // Each language's name in its own language, marked so for screen readers.
  std::vector<platform::dropdown_item> languages;
  for (int index = 0; index < mg_language_number; ++index) {
    const language_entry& entry = mg_lang_data()[static_cast<std::size_t>(index)];
    languages.push_back(
        {std::string(entry.label), std::string(entry.data), std::string(language_tag(index))});
  }
  display.set_items(btn_language, languages, m_language);
  set_behaviour(display, btn_language,
                in_group(spoken_as(text(message_id::language_heading)), m_settings_panel));
  m_list_open = false;

  const layout_row& arrow = row(kRowLanguageArrow);
  const frame arrow_frame{arrow.x, arrow.y, scaled(state, 8, 1, true), scaled(state, 6, 0, true)};
  node_style triangle;
  triangle.fill = colours.accent_text;
  triangle.point = platform::triangle_point::down;
  m_language_list_arrow = add(display, node_kind::triangle, "language_list_arrow", arrow_frame,
                              triangle, {}, m_settings_panel);
  triangle.point = platform::triangle_point::up;
  m_language_list_open_arrow = add(display, node_kind::triangle, "language_list_open_arrow",
                                   arrow_frame, triangle, {}, m_settings_panel);

  // The parts of a solved result that can be left out: a heading and a switch for each;
  // show() labels the switches.
  m_settings_page.push_back(
      titled(add(display, node_kind::text, "m_SolutionTxt", frame_of(row(kRowDecimalHeading)),
                 heading, text(message_id::solution_settings))));
  btn_show_check = add(display, node_kind::button, "btn_show_check",
                       frame_of(row(kRowDecimalPlaces)), list, {}, m_settings_panel);
  btn_show_graph = add(display, node_kind::button, "btn_show_graph",
                       frame_of(row(kRowFractionRounding)), list, {}, m_settings_panel);
  btn_explain_steps = add(display, node_kind::button, "btn_explain_steps",
                          frame_of(row(kRowExplainSteps)), list, {}, m_settings_panel);
  m_settings_page.push_back(btn_show_check);
  m_settings_page.push_back(btn_show_graph);
  m_settings_page.push_back(btn_explain_steps);

  // Appearance heading, sitting on the swatches as the other headings sit on their controls.
  const layout_row& swatches = row(kRowSwatches);
  node_style appearance = heading;
  appearance.text_color = colours.accent_text;
  m_colors = titled(add(display, node_kind::text, "m_colors",
                        {area.left, swatches.y - heading_height, area.width, heading_height},
                        appearance, text(message_id::appearance_heading)));

  // Version line (About).
  node_style version;
  version.align = platform::text_align::center;
  version.text_color = colours.accent_text;
  version.font_size = row(kRowVersion).font;
  std::string version_text = "Trivelda<br>Version ";
  version_text += display.app_version();
  m_about_page.push_back(add(display, node_kind::link, "mb_app_version", frame_of(row(kRowVersion)),
                             version, version_text, m_about_panel));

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
                               {place.x, place.y, terms.width, terms.height}, button, text(label),
                               m_about_panel));
  };
  link_button("btn_terms", kRowTerms, message_id::terms_of_use);
  link_button("m_HelpBtn", kRowHelp, message_id::help);
  link_button("m_OtherBtn", kRowOurApps, message_id::our_apps);

  // The seven swatches, one choice among them, spread evenly with equal margins; show() marks
  // the chosen one.
  platform::node_behaviour swatch_group =
      in_group(spoken_as(text(message_id::appearance_heading)), m_settings_panel);
  swatch_group.role = platform::node_role::radio_group;
  m_swatch_group = add_group(display, "colour_swatches", swatch_group,
                             {area.left, swatches.y, area.width, swatches.height});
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
    m_reading_orders[ma_btn_colors.back()] = reading_order_at(reading_part::settings, where);
  }

  // OK, after both pages in the reading order.
  button.font_size = row(kRowOk).font;
  btn_ok = add(display, node_kind::button, "btn_ok", ok_frame(state), button, "OK");
  show(state, display);
}

void settings_screen_view::show(const app_state& state, platform::platform& display) {
  const bool about = state.screen.page == settings_page::about;
  const bool list_open = state.screen.language_list_open;
  const screen_colours colours = colours_of(state);

  display.set_style(btn_about, tab_style(state, m_language, colours, about));
  display.set_style(btn_settings, tab_style(state, m_language, colours, !about));
  set_behaviour(display, btn_about, tab_behaviour(m_tab_list, m_about_panel, about));
  set_behaviour(display, btn_settings, tab_behaviour(m_tab_list, m_settings_panel, !about));
  display.set_visible(m_about_panel, about);
  display.set_visible(m_settings_panel, !about);
  for (platform::node_id node : m_about_page) display.set_visible(node, about);
  for (platform::node_id node : m_settings_page) display.set_visible(node, !about);
  display.place(btn_ok, ok_frame(state));

  set_behaviour(display, btn_show_check,
                show_switch(display, btn_show_check, m_settings_panel, m_language,
                            message_id::show_check, state.settings.show_check));
  set_behaviour(display, btn_show_graph,
                show_switch(display, btn_show_graph, m_settings_panel, m_language,
                            message_id::show_graph, state.settings.show_graph));
  set_behaviour(display, btn_explain_steps,
                show_switch(display, btn_explain_steps, m_settings_panel, m_language,
                            message_id::explain_steps, state.settings.explain_steps));

  // A swatch takes the theme as the finger lands; it is named by its colour, and the theme in
  // force is the chosen one of the group.
  const int size = settings_row(state, kRowSwatches).width;
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const platform::node_id swatch = ma_btn_colors[static_cast<std::size_t>(theme)];
    const bool chosen = theme == state.settings.theme;
    display.set_style(swatch, swatch_style(theme, chosen, colours, size));
    display.set_text(swatch, chosen ? kSwatchMark : std::string_view());
    platform::node_behaviour behaviour =
        in_group(spoken_as(message(m_language, kThemeNames[static_cast<std::size_t>(theme)])),
                 m_swatch_group);
    behaviour.role = platform::node_role::radio;
    behaviour.taps_on_touch_down = true;
    behaviour.current = chosen;
    set_behaviour(display, swatch, behaviour);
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
  m_reading_orders.clear();
  m_first_control = 0;
  while (!ma_btn_colors.empty()) {
    display.remove(ma_btn_colors.back());
    ma_btn_colors.pop_back();
  }
  btn_about = btn_settings = btn_language = btn_ok = btn_show_check = btn_show_graph =
      btn_explain_steps = m_language_list_arrow = m_language_list_open_arrow = m_colors =
          m_tab_list = m_about_panel = m_settings_panel = m_swatch_group = 0;
}

}  // namespace trivelda
