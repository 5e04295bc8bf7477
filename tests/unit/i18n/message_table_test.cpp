// The message table: every text of every language filled, plain and shaped like its English
// text, the texts that stay English, the web addresses, and the bundled pages those addresses
// lead to.
#include "i18n/message_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "build_settings.h"

namespace trivelda {
namespace {

constexpr int kCzech = 0;
constexpr int kRussian = 2;
constexpr int kGerman = 3;
constexpr int kFrench = 4;
constexpr int kSpanish = 5;
constexpr int kDanish = 7;
constexpr int kDutch = 8;
constexpr int kItalian = 9;
constexpr int kFinnish = 10;
constexpr int kJapanese = 13;
constexpr int kKorean = 14;
constexpr int kNorwegian = 15;
constexpr int kSwedish = 16;
constexpr int kChinese = 17;
constexpr int kPolish = 18;

std::vector<message_id> every_message() {
  std::vector<message_id> ids;
  for (std::size_t i = 0; i < kMessageCount; ++i) ids.push_back(static_cast<message_id>(i));
  return ids;
}

bool is_address(message_id id) {
  return id == message_id::site_base || id == message_id::terms_address ||
         id == message_id::landing_page;
}

std::size_t trailing_spaces(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
    ++found;
  return found;
}

// Every language has a text for every message, plain (no markup, whose colours the renderers
// add), with the lines, the places "{v}" and "{n}" and the trailing blanks of its English text.
TEST(MessageTable, EveryTextKeepsTheShapeOfItsEnglishText) {
  struct spacing_exception {
    int language;
    message_id id;
    std::size_t spaces;
  };
  const spacing_exception spacing_exceptions[] = {
      {kPolish, message_id::language_heading, 1},
      {kRussian, message_id::about, 0},
      {kItalian, message_id::substitution_name, 0},
  };
  for (int language = 0; language < mg_language_number; ++language) {
    for (const message_id id : every_message()) {
      SCOPED_TRACE("language " + std::to_string(language) + ", message " +
                   std::to_string(static_cast<int>(id)));
      const std::string_view text = message(language, id);
      const std::string_view english = message(kEnglish, id);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find_first_of("<>&"), std::string_view::npos) << text;
      EXPECT_EQ(count_of(text, "\n"), count_of(english, "\n")) << text;
      for (std::string_view place : {"{v}", "{n}"})
        EXPECT_EQ(count_of(text, place), count_of(english, place)) << place;

      std::size_t spaces = trailing_spaces(english);
      for (const spacing_exception& e : spacing_exceptions) {
        if (e.language == language && e.id == id) spaces = e.spaces;
      }
      EXPECT_EQ(trailing_spaces(text), spaces);
    }
  }
}

// The lines a reader sees in a text, without the blanks around them.
std::vector<std::string> shown_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(from, end - from);
    const std::size_t first = part.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      lines.emplace_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
    }
    from = end + 1;
  }
  return lines;
}

// The words that are the same in a language as in English.
bool is_same_word(int language, std::string_view line) {
  struct same_word {
    int language;
    std::string_view line;
  };
  static constexpr same_word same_words[] = {
      {kFrench, "Substitution"},
      {kFrench, "Solution"},
      {kDanish, "Substitution"},
      {kDutch, "Help"},
      {kSpanish, "Error"},
      {kGerman, "Orange"},
      {kFrench, "Orange"},
      {kDanish, "Orange"},
      {kSwedish, "Orange"},
      {kGerman, "Graph"},
      // The signs' names of the equation keypad, and the switch's label.
      {kCzech, "Plus"},
      {kCzech, "Minus"},
      {kGerman, "Plus"},
      {kGerman, "Minus"},
      {kFrench, "Plus"},
      {kFrench, "Coefficients"},
      {kDanish, "Plus"},
      {kDanish, "Minus"},
      {kDutch, "Plus"},
      {kFinnish, "Plus"},
      {kNorwegian, "Minus"},
      {kSwedish, "Plus"},
      {kSwedish, "Minus"},
      {kPolish, "Plus"},
      {kPolish, "Minus"},
  };
  for (const same_word& word : same_words) {
    if (word.language == language && word.line == line) return true;
  }
  return false;
}

// No line of any language is an English line of the table, but for names and for the words
// that are the same in the language as in English.
TEST(MessageTable, NoLanguageShowsEnglishLines) {
  const std::string_view names[] = {"© 2026 Trivelda"};
  std::set<std::string> english_lines;
  for (const message_id id : every_message()) {
    if (is_address(id)) continue;
    for (std::string& shown : shown_lines(message(kEnglish, id))) {
      english_lines.insert(std::move(shown));
    }
  }
  for (std::string_view name : names) english_lines.erase(std::string(name));

  for (int language = 0; language < mg_language_number; ++language) {
    if (language == kEnglish) continue;
    for (const message_id id : every_message()) {
      if (is_address(id)) continue;
      SCOPED_TRACE("language " + std::to_string(language) + ", message " +
                   std::to_string(static_cast<int>(id)));
      for (const std::string& shown : shown_lines(message(language, id))) {
        EXPECT_TRUE(is_same_word(language, shown) || !english_lines.contains(shown)) << shown;
      }
    }
  }
}

// French sets a no-break space before ":" (U+00A0) and a narrow one before ";", "!" and "?"
// (U+202F), so that the sign never starts a line; no other text has a blank before them.
TEST(MessageTable, FrenchPutsANoBreakSpaceBeforeTwoPartSigns) {
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
  std::size_t signs = 0;
  for (const message_id id : every_message()) {
    if (is_address(id)) continue;
    SCOPED_TRACE("message " + std::to_string(static_cast<int>(id)));
    const std::string_view text = message(kFrench, id);
    for (std::size_t at = text.find_first_of(":;!?"); at != std::string_view::npos;
         at = text.find_first_of(":;!?", at + 1)) {
      const std::string_view before = text.substr(0, at);
      ++signs;
      const std::string_view space = text[at] == ':' ? kNoBreakSpace : kNarrowNoBreakSpace;
      EXPECT_TRUE(before.ends_with(space)) << text;
    }
  }
  EXPECT_GT(signs, 5u);  // the headings and errors have them
}

// The names a screen reader says: translated in every language, and filled in without a place
// left over.
TEST(MessageTable, SpokenNamesAreTranslatedAndFilledIn) {
  for (int language = 0; language < mg_language_number; ++language) {
    for (auto i = static_cast<std::size_t>(message_id::backspace_key);
         i <= static_cast<std::size_t>(message_id::method_list); ++i) {
      const auto id = static_cast<message_id>(i);
      SCOPED_TRACE("language " + std::to_string(language) + ", message " + std::to_string(i));
      const std::string_view text = message(language, id);
      if (language != kEnglish && !is_same_word(language, text)) {
        EXPECT_NE(text, message(kEnglish, id));
      }
      const std::string filled = filled_message(language, id, "y", 2);
      EXPECT_EQ(filled.find('{'), std::string::npos);
    }
  }
  EXPECT_EQ(filled_message(kEnglish, message_id::coefficient_field, "y", 2),
            "y coefficient, equation 2");
  EXPECT_EQ(filled_message(kGerman, message_id::coefficient_field, "z", 3),
            "Koeffizient von z, Gleichung 3");
  EXPECT_EQ(filled_message(kJapanese, message_id::right_hand_side, {}, 1), "方程式1の右辺");
  EXPECT_EQ(filled_message(kEnglish, message_id::clear_all_key, "x", 1), "Clear all");  // no places
}

TEST(MessageTable, CopyrightNoticeHasTwoLines) {
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    const std::string_view notice = message(language, message_id::copyright);
    ASSERT_TRUE(notice.starts_with("© 2026 Trivelda\n"));
    EXPECT_FALSE(notice.ends_with('\n'));
  }
  EXPECT_EQ(message(kEnglish, message_id::copyright), "© 2026 Trivelda\nAll rights reserved.");
}

TEST(MessageTable, EnglishTextsOthersQuote) {
  EXPECT_EQ(message(kEnglish, message_id::incorrect_coefficients), "Incorrect coefficients!");
  EXPECT_EQ(message(kEnglish, message_id::solution_heading), "Solution:");
  EXPECT_EQ(message(kEnglish, message_id::cramer_name), "Cramer's rule ");
  EXPECT_EQ(message(kEnglish, message_id::elimination_name), "Elimination ");
  EXPECT_EQ(message(kEnglish, message_id::gaussian_elimination_name), "Gaussian elimination ");
}

TEST(MessageTable, AddressesLieBelowTheSiteBase) {
  const std::string base = build_settings::site_base;
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    EXPECT_EQ(message(language, message_id::site_base), base);
    EXPECT_EQ(message(language, message_id::terms_address),
              base + (language == kCzech ? "/cz/eula.html" : "/en/eula.html"));
    const std::string own_site =
        language == kEnglish ? base : base + "/" + std::string(site_code(language)) + "/";
    EXPECT_EQ(message(language, message_id::landing_page), own_site);
  }
  EXPECT_EQ(message(kCzech, message_id::landing_page),
            base + "/cz/");                                      // not "/cs/", the device code
  EXPECT_EQ(message(kEnglish, message_id::landing_page), base);  // not base + "/en/"
}

// The default addresses lead to the pages bundled with the app; every one must exist.
TEST(MessageTable, BundledSiteHoldsEveryPageTheAddressesName) {
  const std::filesystem::path site = std::filesystem::path(TRIVELDA_TEST_DATA) / "../../web/site";
  const std::string base = build_settings::site_base;
  auto page = [&](std::string_view address) {
    std::string path(address.substr(base.size()));
    if (path.empty()) path = "/";
    if (path.ends_with('/')) path += "index.html";
    return site / path.substr(1);
  };
  EXPECT_TRUE(std::filesystem::exists(
      page(std::string(message(kEnglish, message_id::site_base)) + "/en/support/")));
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    EXPECT_TRUE(std::filesystem::exists(page(message(language, message_id::terms_address))));
    EXPECT_TRUE(std::filesystem::exists(page(message(language, message_id::landing_page))));
  }
}

TEST(MessageTable, ALanguageOutsideTheListGivesNoText) {
  EXPECT_EQ(message(-1, message_id::copy), "");
  EXPECT_EQ(message(mg_language_number, message_id::copy), "");
}

}  // namespace
}  // namespace trivelda
