// The settings screen: a tab bar over the About page (version, our apps, help, terms of use,
// copyright notice) and the Settings page (language list, colour swatches). It is built whole
// and taken down whole on every change of page, theme or size; OK saves and returns to the
// main screen.
//
// Sections: start-up, building (build_settings_screen), taking down (clear_settings_screen),
// reactions.
#include <charconv>
#include <cmath>

#include "app/document_class.h"
#include "i18n/languages.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "ui/display_nodes.h"
#include "ui/settings/colour_themes.h"
#include "ui/settings/settings_screen_layout.h"

namespace trivelda {
namespace {

using platform::frame;
using platform::node_kind;
using platform::node_style;

constexpr std::uint32_t kSwatchCurrent = 0xff6fcd;
constexpr std::uint32_t kSwatchOther = 0xb7b7b7;
constexpr int kGreek = 11;

}  // namespace

const layout_row& document_class::scene2(std::size_t row) const {
  return m_state.geometry
      .settings_rows[static_cast<std::size_t>(m_state.geometry.area.orientation)][row];
}

// ---------------------------------------------------------------------------------------------
// Start-up

void document_class::start_settings_screen() {
  m_state.screen.shown = screen::settings;
  m_state.screen.built = false;
  layout_request();
}

void document_class::scale_settings_screen() {
  scale_table(settings_screen_design(), m_state.geometry.settings_rows, m_state.geometry.area,
              false);
}

// ---------------------------------------------------------------------------------------------
// Building

platform::node_id document_class::add_settings_node(node_kind kind, std::string_view name,
                                                    const frame& where, const node_style& style,
                                                    std::string_view label, bool visible) {
  const platform::node_id node = add_node(m_platform, kind, name, where, style, label, visible);
  m_settings_nodes.push_back(node);
  return node;
}

void document_class::build_settings_screen() {
  m_state.system_look = m_platform.dark_look() ? look::dark : look::light;
  m_platform.set_language(language_tag(m_state.settings.language));
  const int full_height = m_platform.full_size().height;
  const bool about = m_state.screen.page == settings_page::about;
  const std::uint32_t page_colour = colour("screencolor");
  const std::uint32_t on_accent = neutral().on_accent;
  // The theme colour as a face under white labels, and as a text or frame on the page.
  const std::uint32_t background = readable("bgcolor", on_accent);
  const std::uint32_t accent_text = readable("bgcolor", page_colour);
  const std::uint32_t face = colour("btncolor");
  const std::uint32_t label_colour = colour("textcolor2");

  node_style surface;
  surface.fill = background;
  add_settings_node(node_kind::rectangle, "settings_bg",
                    {0, 0, m_state.geometry.area.full_width, full_height}, surface);
  node_style page;
  page.fill = page_colour;
  add_settings_node(node_kind::rectangle, "settings_page",
                    {0, 0, m_state.geometry.area.full_width, full_height}, page);

  // Tab bar.
  const layout_row& tabs = scene2(kRowTabs);
  add_settings_node(node_kind::rectangle, "tab_bar",
                    {0, 0, m_state.geometry.area.full_width,
                     m_state.geometry.area.top + tabs.height + recalculate(2, 0, true)},
                    surface);
  node_style tab;
  tab.align = platform::text_align::center;
  tab.font_size = tabs.font;
  if (m_state.settings.language == kGreek && m_state.geometry.area.orientation == 0)
    tab.font_size -= recalculate(2, 2, false);
  const int half = m_state.geometry.area.width / 2;
  // The tab of the page shown in the theme's colour, the other on the face in it.
  const auto tab_style = [&](bool shown) {
    tab.fill = shown ? background : face;
    tab.text_color = shown ? on_accent : readable("bgcolor", face);
    return tab;
  };
  platform::node_behaviour shown_tab;
  shown_tab.current = true;
  btn_about = add_settings_node(node_kind::button, "btn_about",
                                {m_state.geometry.area.left, tabs.y, half, tabs.height},
                                tab_style(about), text(message_id::about));
  btn_settings = add_settings_node(
      node_kind::button, "btn_settings",
      {m_state.geometry.area.left + half, tabs.y, m_state.geometry.area.width - half, tabs.height},
      tab_style(!about), text(message_id::settings));
  m_platform.set_behaviour(about ? btn_about : btn_settings, shown_tab);

  // Footer band and copyright notice (About).
  const layout_row& footer = scene2(kRowFooter);
  add_settings_node(node_kind::rectangle, "footer_band",
                    {0, m_state.geometry.area.top + m_state.geometry.area.height - footer.height,
                     m_state.geometry.area.full_width, footer.height + 150},
                    surface, {}, about);
  node_style notice;
  notice.align = platform::text_align::center;
  notice.text_color = on_accent;
  notice.font_size = footer.font;
  add_settings_node(
      node_kind::html_text, "m_CopyrightTxt",
      {m_state.geometry.area.left, footer.y, m_state.geometry.area.width, footer.height}, notice,
      text(message_id::copyright), about);

  // Language heading, list and its arrows (Settings).
  const layout_row& language = scene2(kRowLanguage);
  const int heading_height = recalculate(25, 0, true);
  node_style heading;
  heading.align = platform::text_align::center;
  heading.text_color = label_colour;
  heading.font_size = language.font;
  const frame heading_frame = m_state.geometry.area.orientation == 0
                                  ? frame{m_state.geometry.area.left, language.y,
                                          m_state.geometry.area.width, heading_height}
                                  : frame{language.x, language.y, language.width, heading_height};
  add_settings_node(node_kind::text, "m_LanguageTxt", heading_frame, heading,
                    text(message_id::language_heading), !about);
  node_style list;
  list.fill = face;
  list.border_color = accent_text;
  list.border_width = 2;
  list.text_color = label_colour;
  list.item_text_color = label_colour;
  list.list_fill = face;
  list.align = platform::text_align::center;
  list.font_size = language.font;
  list.visible_items = m_state.geometry.area.orientation == 0 ? 16 : 7;
  list.item_height = language.height;
  btn_language = add_settings_node(
      node_kind::dropdown, "btn_language",
      {language.x, language.y + recalculate(25, 0, true), language.width, language.height}, list,
      {}, !about);
  std::vector<platform::dropdown_item> languages;
  for (const language_entry& entry : mg_lang_data())
    languages.push_back({std::string(entry.label), std::string(entry.data)});
  m_platform.set_items(btn_language, languages, m_state.settings.language);
  m_platform.set_behaviour(btn_language, spoken_as(text(message_id::language_heading)));
  m_state.screen.language_list_open = false;

  const layout_row& arrow = scene2(kRowLanguageArrow);
  const frame arrow_frame{arrow.x, arrow.y, recalculate(8, 1, true), recalculate(6, 0, true)};
  node_style triangle;
  triangle.fill = accent_text;
  triangle.point = platform::triangle_point::down;
  m_language_list_arrow = add_settings_node(node_kind::triangle, "language_list_arrow", arrow_frame,
                                            triangle, {}, !about);
  triangle.point = platform::triangle_point::up;
  m_language_list_open_arrow = add_settings_node(node_kind::triangle, "language_list_open_arrow",
                                                 arrow_frame, triangle, {}, false);

  // The parts of a solved result that can be left out: a heading and a switch for each.
  add_settings_node(node_kind::text, "m_SolutionTxt", frame_of(scene2(kRowDecimalHeading)), heading,
                    text(message_id::solution_settings), !about);
  btn_show_check = add_settings_node(
      node_kind::button, "btn_show_check", frame_of(scene2(kRowDecimalPlaces)), list,
      switch_label(message_id::show_check, m_state.settings.show_check), !about);
  btn_show_graph = add_settings_node(
      node_kind::button, "btn_show_graph", frame_of(scene2(kRowFractionRounding)), list,
      switch_label(message_id::show_graph, m_state.settings.show_graph), !about);

  // Appearance heading, sitting on the swatches.
  const layout_row& swatches = scene2(kRowSwatches);
  node_style appearance = heading;
  appearance.text_color = accent_text;
  m_colors = add_settings_node(node_kind::text, "m_colors",
                               {m_state.geometry.area.left, swatches.y - language.height,
                                m_state.geometry.area.width, language.height},
                               appearance, text(message_id::appearance_heading), !about);

  // Version line (About).
  node_style version;
  version.align = platform::text_align::center;
  version.text_color = accent_text;
  version.font_size = scene2(kRowVersion).font;
  std::string version_text = "Trivelda<br>Version ";
  version_text += m_platform.app_version();
  add_settings_node(node_kind::link, "mb_app_version", frame_of(scene2(kRowVersion)), version,
                    version_text, about);

  // Terms of Use, Help, Our Apps (About) and OK: one face size for all four.
  const layout_row& terms = scene2(kRowTerms);
  node_style button;
  button.fill = face;
  button.border_color = accent_text;
  button.border_width = 2;
  button.pressed_border_color = colour("btnovercolor");
  button.pressed_border_width = 2;
  button.text_color = label_colour;
  button.align = platform::text_align::center;
  const auto link_button = [&](std::string_view name, std::size_t row, message_id label) {
    const layout_row& place = scene2(row);
    button.font_size = place.font;
    add_settings_node(node_kind::button, name, {place.x, place.y, terms.width, terms.height},
                      button, text(label), about);
  };
  link_button("btn_terms", kRowTerms, message_id::terms_of_use);
  link_button("m_HelpBtn", kRowHelp, message_id::help);
  link_button("m_OtherBtn", kRowOurApps, message_id::our_apps);

  const layout_row& ok = scene2(kRowOk);
  const int distance =
      about ? footer.height + ok.height +
                  recalculate(m_state.geometry.area.orientation == 0 ? 35 : 25, 1, true)
            : recalculate(10, 1, true);
  button.font_size = ok.font;
  btn_ok = add_settings_node(
      node_kind::button, "btn_ok",
      {m_state.geometry.area.left + (m_state.geometry.area.width - terms.width) / 2,
       m_state.geometry.area.top / 2 + m_state.geometry.area.height - ok.height - distance,
       terms.width, terms.height},
      button, "OK");

  // The seven swatches, spread evenly with equal margins.
  const int size = swatches.width;
  const int gap =
      static_cast<int>(std::trunc((m_state.geometry.area.width - 7.0 * size) / 8.0 - 4.0));
  ma_btn_colors.clear();
  for (int theme = 0; theme < kThemeCount; ++theme) {
    node_style swatch;
    swatch.fill = colour_value(mga_color()[static_cast<std::size_t>(theme)].bgcolor);
    swatch.border_width = 2;
    swatch.border_color = theme == m_state.settings.theme ? kSwatchCurrent : kSwatchOther;
    swatch.pressed_border_color = kSwatchCurrent;
    swatch.pressed_border_width = 3;
    swatch.pressed_opacity = 0.95;
    std::string name = "btncolor_";
    name += std::to_string(theme);
    name += "_0";
    const frame where{m_state.geometry.area.left + gap + 4 + (size + 4 + gap) * theme, swatches.y,
                      size, swatches.height};
    ma_btn_colors.push_back(
        add_node(m_platform, node_kind::button, name, where, swatch, {}, !about));
    // A swatch takes the theme as the finger lands; it has no label to be read aloud, so it
    // is named by its number, counted from 1, and the theme in force is marked.
    platform::node_behaviour behaviour = spoken_as(
        filled_message(m_state.settings.language, message_id::colour_theme, {}, theme + 1));
    behaviour.taps_on_touch_down = true;
    behaviour.current = theme == m_state.settings.theme;
    m_platform.set_behaviour(ma_btn_colors.back(), behaviour);
  }
  m_state.screen.built = true;
}

// ---------------------------------------------------------------------------------------------
// Taking down

void document_class::clear_settings_screen() {
  if (m_state.screen.language_list_open) {
    m_platform.set_open(btn_language, false);
    m_state.screen.language_list_open = false;
  }
  // The focus is left where it is: the browser's shell hands it on to the new control of the
  // same name (the tab just pressed).
  for (platform::node_id node : m_settings_nodes) m_platform.remove(node);
  m_settings_nodes.clear();
  while (!ma_btn_colors.empty()) {
    m_platform.remove(ma_btn_colors.back());
    ma_btn_colors.pop_back();
  }
  btn_about = btn_settings = btn_language = btn_ok = m_language_list_arrow =
      m_language_list_open_arrow = m_colors = 0;
}

// ---------------------------------------------------------------------------------------------
// Reactions

// "☑ Show the check" while on, "☐ Show the check" while off.
std::string document_class::switch_label(message_id name, bool on) const {
  std::string label(on ? "☑ " : "☐ ");
  label += text(name);
  return label;
}

void document_class::switch_part(bool check) {
  bool& on = check ? m_state.settings.show_check : m_state.settings.show_graph;
  on = !on;
  m_state.shown.solved = false;  // the next Solve writes the result with or without the part
  m_platform.set_text(check ? btn_show_check : btn_show_graph,
                      switch_label(check ? message_id::show_check : message_id::show_graph, on));
}

void document_class::btn_aboutClick() {
  m_state.screen.page = settings_page::about;
  save_dat();
  clear_settings_screen();
  build_settings_screen();
}

void document_class::btn_settingsClick() {
  m_state.screen.page = settings_page::settings;
  save_dat();
  clear_settings_screen();
  build_settings_screen();
}

void document_class::btn_okClick() {
  save_dat();
  clear_settings_screen();
  start_main_screen();
}

// While the language list is open, the controls below it are put away.
void document_class::show_below_language_list(bool shown) {
  m_platform.set_visible(m_colors, shown);
  for (platform::node_id swatch : ma_btn_colors) {
    m_platform.set_visible(swatch, shown);
    m_platform.set_enabled(swatch, shown);
  }
  m_platform.set_visible(btn_ok, shown);
  m_platform.set_enabled(btn_ok, shown);
  m_platform.set_visible(m_language_list_open_arrow, !shown);
  m_platform.set_visible(m_language_list_arrow, shown);
  m_platform.set_enabled(m_language_list_arrow, shown);
}

void document_class::btn_languageActivate() {
  m_state.screen.language_list_open = true;
  show_below_language_list(false);
}

// A choice on the list has already been taken by btn_languageClick when it was made, so the
// language is the list's selected entry here.
void document_class::btn_languageDeactivate() {
  m_state.screen.language_list_open = false;
  show_below_language_list(true);
}

void document_class::btn_languageClick(int index) {
  if (index < 0 || index >= mg_language_number) return;
  m_state.settings.language = index;
}

void document_class::open_language_list() {
  m_platform.set_open(btn_language, true);
  btn_languageActivate();
}

void document_class::btn_colorClick(std::string_view name) {
  process_color(name, {});
}

void document_class::process_color(std::string_view name, std::string_view) {
  // "btncolor_<theme>_<row>": the theme stands between the last two "_".
  const std::size_t last = name.rfind('_');
  if (last == std::string_view::npos || last == 0) return;
  const std::size_t previous = name.rfind('_', last - 1);
  if (previous == std::string_view::npos) return;
  int theme = -1;
  const auto [end, error] = std::from_chars(name.data() + previous + 1, name.data() + last, theme);
  if (error != std::errc() || end != name.data() + last || theme < 0 || theme >= kThemeCount)
    return;
  m_state.settings.theme = theme;
  clear_settings_screen();
  build_settings_screen();
}

}  // namespace trivelda
