// Reading and writing the settings file, and the document_class members that do it through
// the platform's storage.
#include "app/settings_file.h"

#include <cmath>
#include <limits>
#include <optional>

#include "app/document_class.h"
#include "app/plain_number.h"
#include "i18n/languages.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

// A value text as a 32-bit integer, truncated toward zero; 0 for a text that is no number.
int settings_integer(std::string_view text) {
  const double value = read_plain_number(text).value_or(0);
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  if (!(value >= lowest)) return std::numeric_limits<int>::min();
  if (!(value <= highest)) return std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(value));
}

struct found_entry {
  std::string_view value;  // between the last "_" before the ";" and the ";"
  std::string_view first;  // for "btncolor_": between the "_" before that one and it
};

// The entry of `key`: its first occurrence and the first ";" at or after it.
std::optional<found_entry> find_entry(std::string_view text, std::string_view key) {
  const std::size_t start = text.find(key);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = text.find(';', start);
  if (end == std::string_view::npos) return std::nullopt;
  // The key ends in "_", so the last "_" before the ";" lies at or after the key's end.
  const std::size_t last = text.rfind('_', end);
  found_entry entry;
  entry.value = text.substr(last + 1, end - last - 1);
  if (last > start) {
    const std::size_t previous = text.rfind('_', last - 1);
    if (previous != std::string_view::npos && previous >= start)
      entry.first = text.substr(previous + 1, last - previous - 1);
  }
  return entry;
}

}  // namespace

app_settings read_settings(std::string_view text, app_settings current) {
  app_settings read = current;
  if (auto entry = find_entry(text, "btncolor_")) {
    const int theme = settings_integer(entry->first);
    read.theme = (theme >= 0 && theme < kThemeCount) ? theme : kDefaultTheme;
  }
  if (auto entry = find_entry(text, "mg_language_")) {
    const int language = settings_integer(entry->value);
    if (language >= 0 && language < mg_language_number) read.language = language;
  }
  if (auto entry = find_entry(text, "mg_DP_max_"))
    read.decimal_places = settings_integer(entry->value);
  if (auto entry = find_entry(text, "mg_RF_max_"))
    read.fraction_rounding = settings_integer(entry->value);
  if (auto entry = find_entry(text, "mg_format_")) {
    const int format = settings_integer(entry->value);
    read.format = (format < 0 || format > 1) ? 1 : format;
  }
  if (auto entry = find_entry(text, "mg_check_"))
    read.show_check = settings_integer(entry->value) != 0;
  if (auto entry = find_entry(text, "mg_graph_"))
    read.show_graph = settings_integer(entry->value) != 0;
  // A file written before the switch existed explains the steps, as a first start does.
  const auto reasons = find_entry(text, "mg_reasons_");
  read.explain_steps = !reasons || settings_integer(reasons->value) != 0;
  // An older file has no such entry: the steps show all at once.
  if (auto entry = find_entry(text, "mg_steps_"))
    read.step_by_step = settings_integer(entry->value) != 0;
  return read;
}

std::string write_settings(const app_settings& settings) {
  std::string text = "btncolor_";
  text += std::to_string(settings.theme);
  text += "_";
  text += std::to_string(settings.second_colour);
  text += ";mg_language_";
  text += std::to_string(settings.language);
  text += ";mg_DP_max_";
  text += std::to_string(settings.decimal_places);
  text += ";mg_RF_max_";
  text += std::to_string(settings.fraction_rounding);
  text += ";mg_format_";
  text += std::to_string(settings.format);
  text += ";mg_check_";
  text += settings.show_check ? '1' : '0';
  text += ";mg_graph_";
  text += settings.show_graph ? '1' : '0';
  text += ";mg_reasons_";
  text += settings.explain_steps ? '1' : '0';
  text += ";mg_steps_";
  text += settings.step_by_step ? '1' : '0';
  text += ";";
  return text;
}

void document_class::load_dat() {
  if (!m_platform.file_exists(kSettingsFileName)) return;
  const std::optional<std::string> text = m_platform.read_file(kSettingsFileName);
  if (!text) {
    m_state.settings.theme = 0;  // an unreadable file selects theme 0
    return;
  }
  take_settings(*text);
}

// The settings a settings file holds, over those the app has.
void document_class::take_settings(const std::string& text) {
  m_settings_text = text;
  m_state.settings = read_settings(text, m_state.settings);
}

// Settings the file holds already are not written again: another tab's newer settings are
// not overwritten by this tab's unchanged ones.
void document_class::save_dat() {
  std::string text = write_settings(m_state.settings);
  if (text == m_settings_text) return;
  // A failed write (full or read-only storage) leaves the settings in memory as they are.
  if (m_platform.write_file(kSettingsFileName, text)) m_settings_text = std::move(text);
}

// Another tab's settings, once they differ from this tab's, are read and the screen shown is
// built again in them.
void document_class::adopt_settings() {
  const std::optional<std::string> text = m_platform.read_file(kSettingsFileName);
  if (!text || *text == m_settings_text) return;
  take_settings(*text);
  rebuild_in_look();
}

}  // namespace trivelda
