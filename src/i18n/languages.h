// The 19 languages of the app and the choice of one from the device language.
#pragma once

#include <array>
#include <string_view>

namespace trivelda {

inline constexpr int mg_language_number = 19;
inline constexpr int kEnglish = 1;

struct language_entry {
  std::string_view label;  // the language's own name, as the language list shows it
  std::string_view data;   // the index as decimal text, "0" to "18"
};

// mg_lang_data: the language list in index order.
const std::array<language_entry, mg_language_number>& mg_lang_data();

// The language index for a device language text such as "pt-BR": its first two letters,
// compared case-sensitively ("nb" and "nn" as well as "no" give Norwegian); English when
// nothing matches.
int detect_language(std::string_view device_language);

// The two-letter code the app's own web pages use for a language ("cz", "en", "de", ...);
// "en" for an index outside the list.
std::string_view site_code(int language);

// The language's tag as web pages and screen readers name it (BCP 47: "cs", "de", "nb",
// "zh-Hans", ...); "en" for an index outside the list.
std::string_view language_tag(int language);

// The sign a pupil of the language writes decimals with at school: the comma in most of the
// European languages, the point in English, Japanese, Korean and Chinese; the point for an
// index outside the list.
char decimal_sign_of(int language);

}  // namespace trivelda
