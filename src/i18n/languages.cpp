// The language list, the choice of a language from the device language, and the folder
// names of the app's own web pages.
#include "i18n/languages.h"

namespace trivelda {

namespace {

// The folder of each language's web pages, in index order. Apart from Czech, whose device
// code is also "cs", these are the device-language codes that select the language.
constexpr std::array<std::string_view, mg_language_number> kSiteCodes = {
    "cz", "en", "ru", "de", "fr", "es", "pt", "da", "nl", "it",
    "fi", "el", "tr", "ja", "ko", "no", "sv", "zh", "pl",
};

// The BCP 47 tag of each language, in index order: Czech is "cs" (not its site folder "cz"),
// Norwegian the written Bokmål "nb" and Chinese the simplified script.
constexpr std::array<std::string_view, mg_language_number> kLanguageTags = {
    "cs", "en", "ru", "de", "fr", "es", "pt", "da",      "nl", "it",
    "fi", "el", "tr", "ja", "ko", "nb", "sv", "zh-Hans", "pl",
};

// The decimal sign of each language, in index order.
constexpr std::array<char, mg_language_number> kDecimalSigns = {
    ',', '.', ',', ',', ',', ',', ',', ',', ',', ',', ',', ',', ',', '.', '.', ',', ',', '.', ',',
};

constexpr int kCzech = 0;
constexpr int kNorwegian = 15;

}  // namespace

const std::array<language_entry, mg_language_number>& mg_lang_data() {
  static constexpr std::array<language_entry, mg_language_number> languages = {{
      {"Čeština", "0"},    {"English", "1"},   {"Русский", "2"},   {"Deutsch", "3"},
      {"Français", "4"},   {"Español", "5"},   {"Português", "6"}, {"Dansk", "7"},
      {"Nederlands", "8"}, {"Italiano", "9"},  {"Suomi", "10"},    {"Ελληνικά", "11"},
      {"Türkçe", "12"},    {"日本語 ", "13"},  {"한국어 ", "14"},  {"Norsk (bokmål)", "15"},
      {"Svenska", "16"},   {"简体中文", "17"}, {"Polski", "18"},
  }};
  return languages;
}

int detect_language(std::string_view device_language) {
  const std::string_view code = device_language.substr(0, 2);
  if (code == "cs") return kCzech;
  // Norwegian is also reported by its two written forms, Bokmål "nb" and Nynorsk "nn".
  if (code == "nb" || code == "nn") return kNorwegian;
  for (int language = 0; language < mg_language_number; ++language) {
    if (code == kSiteCodes[static_cast<std::size_t>(language)]) return language;
  }
  return kEnglish;
}

std::string_view site_code(int language) {
  if (language < 0 || language >= mg_language_number) return kSiteCodes[kEnglish];
  return kSiteCodes[static_cast<std::size_t>(language)];
}

std::string_view language_tag(int language) {
  if (language < 0 || language >= mg_language_number) return kLanguageTags[kEnglish];
  return kLanguageTags[static_cast<std::size_t>(language)];
}

char decimal_sign_of(int language) {
  if (language < 0 || language >= mg_language_number) return '.';
  return kDecimalSigns[static_cast<std::size_t>(language)];
}

}  // namespace trivelda
