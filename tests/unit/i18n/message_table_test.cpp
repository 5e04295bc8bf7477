// The message table: every cell filled and shaped like its English row, the cells that
// stay English, the web addresses, and the bundled pages those addresses lead to.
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
constexpr int kJapanese = 13;
constexpr int kKorean = 14;
constexpr int kNorwegian = 15;
constexpr int kSwedish = 16;
constexpr int kChinese = 17;
constexpr int kPolish = 18;

std::vector<std::string> tags_of(std::string_view text) {
  std::vector<std::string> tags;
  std::size_t open = text.find('<');
  while (open != std::string_view::npos) {
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) {
      tags.emplace_back(text.substr(open));  // an unclosed tag never matches a closed one
      break;
    }
    tags.emplace_back(text.substr(open, close - open + 1));
    open = text.find('<', close);
  }
  return tags;
}

std::size_t trailing_spaces(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

TEST(MessageTable, EveryCellKeepsTheShapeOfItsEnglishRow) {
  struct spacing_exception {
    int language;
    int row;
    std::size_t spaces;
  };
  const spacing_exception spacing_exceptions[] = {
      {kPolish, 2, 1},   {kPolish, 4, 1},   {kKorean, 15, 1},  {kNorwegian, 15, 1},
      {kSwedish, 15, 1}, {kChinese, 15, 1}, {kRussian, 12, 0}, {kItalian, 29, 0},
  };
  for (int language = 0; language < mg_language_number; ++language) {
    for (int row = 0; row < kMessageRows; ++row) {
      SCOPED_TRACE("language " + std::to_string(language) + ", row " + std::to_string(row));
      const std::string_view text = message(language, row);
      const std::string_view english = message(kEnglish, row);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(tags_of(text), tags_of(english));

      std::size_t spaces = trailing_spaces(english);
      for (const spacing_exception& e : spacing_exceptions) {
        if (e.language == language && e.row == row) spaces = e.spaces;
      }
      EXPECT_EQ(trailing_spaces(text), spaces);
    }
  }
}

// The lines a reader sees in a text: the parts between breaks, without markup and the blanks
// around them.
std::vector<std::string> shown_lines(std::string_view text) {
  std::string plain;
  bool in_tag = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 4) == "<br>" || text[i] == '\n') plain += '\n';
    if (text[i] == '<') in_tag = true;
    if (!in_tag && text[i] != '\n') plain += text[i];
    if (text[i] == '>') in_tag = false;
  }
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= plain.size()) {
    std::size_t end = plain.find('\n', from);
    if (end == std::string::npos) end = plain.size();
    const std::string_view part = std::string_view(plain).substr(from, end - from);
    const std::size_t first = part.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      lines.emplace_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
    }
    from = end + 1;
  }
  return lines;
}

// No line of any language is an English line of the table, but for names and for the words
// that are the same in the language as in English.
TEST(MessageTable, NoLanguageShowsEnglishLines) {
  struct same_word {
    int language;
    std::string_view line;
  };
  const same_word same_words[] = {
      {kFrench, "Substitution"}, {kFrench, "Solution"}, {kDanish, "Substitution"},
      {kDutch, "Help"},          {kSpanish, "Error"},
  };
  const auto is_same_word = [&](int language, std::string_view line) {
    for (const same_word& word : same_words) {
      if (word.language == language && word.line == line) return true;
    }
    return false;
  };
  const std::string_view names[] = {"&#169; 2026 Trivelda"};
  std::set<std::string> english_lines;
  for (int row = 0; row < kMessageRows; ++row) {
    if (row == 0 || row == 7 || row == 8) continue;  // web addresses
    for (std::string& shown : shown_lines(message(kEnglish, row))) {
      english_lines.insert(std::move(shown));
    }
  }
  for (std::string_view name : names) english_lines.erase(std::string(name));

  for (int language = 0; language < mg_language_number; ++language) {
    if (language == kEnglish) continue;
    for (int row = 0; row < kMessageRows; ++row) {
      if (row == 0 || row == 7 || row == 8) continue;
      SCOPED_TRACE("language " + std::to_string(language) + ", row " + std::to_string(row));
      for (const std::string& shown : shown_lines(message(language, row))) {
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
  for (int row = 0; row < kMessageRows; ++row) {
    if (row == 0 || row == 7 || row == 8) continue;  // web addresses
    SCOPED_TRACE("row " + std::to_string(row));
    const std::string_view text = message(kFrench, row);
    for (std::size_t at = text.find_first_of(":;!?"); at != std::string_view::npos;
         at = text.find_first_of(":;!?", at + 1)) {
      const std::string_view before = text.substr(0, at);
      const std::size_t reference = before.rfind('&');
      if (reference != std::string_view::npos &&
          before.find(' ', reference) == std::string_view::npos)
        continue;  // the ";" that ends a character reference, "&#169;"
      ++signs;
      const std::string_view space = text[at] == ':' ? kNoBreakSpace : kNarrowNoBreakSpace;
      EXPECT_TRUE(before.ends_with(space)) << text;
    }
  }
  EXPECT_GT(signs, 5u);  // the rows of headings and errors have them
}

// The names a screen reader says (rows 45 to 65): in every language, translated, and with the
// places "{v}" and "{n}" its English row has, each once, so that filling them in leaves none.
TEST(MessageTable, SpokenNamesKeepTheirPlacesInEveryLanguage) {
  const auto count = [](std::string_view text, std::string_view place) {
    std::size_t found = 0;
    for (std::size_t at = text.find(place); at != std::string_view::npos;
         at = text.find(place, at + 1))
      ++found;
    return found;
  };
  for (int language = 0; language < mg_language_number; ++language) {
    for (int row = 45; row <= 65; ++row) {
      SCOPED_TRACE("language " + std::to_string(language) + ", row " + std::to_string(row));
      const std::string_view text = message(language, row);
      for (std::string_view place : {"{v}", "{n}"})
        EXPECT_EQ(count(text, place), count(message(kEnglish, row), place)) << place;
      if (language != kEnglish) {
        EXPECT_NE(text, message(kEnglish, row));
      }
      const std::string filled = filled_message(language, row, "y", 2);
      EXPECT_EQ(filled.find('{'), std::string::npos);
    }
  }
  EXPECT_EQ(filled_message(kEnglish, 61, "y", 2), "y coefficient, equation 2");
  EXPECT_EQ(filled_message(kGerman, 61, "z", 3), "Koeffizient von z, Gleichung 3");
  EXPECT_EQ(filled_message(kJapanese, 62, {}, 1), "方程式1の右辺");
  EXPECT_EQ(filled_message(kEnglish, 46, "x", 1), "Clear all");  // a row without places
}

TEST(MessageTable, CopyrightNoticeHasTwoLines) {
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    const std::string_view notice = message(language, 6);
    ASSERT_TRUE(notice.starts_with("&#169; 2026 Trivelda\n"));
    const std::string_view second_line = notice.substr(notice.find('\n') + 1);
    EXPECT_FALSE(second_line.empty());
    EXPECT_EQ(second_line.find('\n'), std::string_view::npos);
  }
  EXPECT_EQ(message(kEnglish, 6), "&#169; 2026 Trivelda\nAll rights reserved.");
}

TEST(MessageTable, EnglishRowsOthersQuote) {
  EXPECT_EQ(message(kEnglish, 1), "<font color='#E51B16'>Incorrect coefficients!</font>");
  EXPECT_EQ(message(kEnglish, 18),
            "<font color='#E51B16'>Error<br>The coefficients of the variable <b>X</b> are zero in "
            "all equations.<br>There must be at least one non-zero coefficient for "
            "<b>X</b>.</font>");
  EXPECT_EQ(message(kEnglish, 20), "<font color='#00688B'>Solution:</font>");
  EXPECT_EQ(message(kEnglish, 30), "Cramer's rule ");
  EXPECT_EQ(message(kEnglish, 43), "Elimination ");
  EXPECT_EQ(message(kEnglish, 44), "Gaussian elimination ");
}

TEST(MessageTable, AddressesLieBelowTheSiteBase) {
  const std::string base = build_settings::site_base;
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    EXPECT_EQ(message(language, 0), base);
    EXPECT_EQ(message(language, 7),
              base + (language == kCzech ? "/cz/eula.html" : "/en/eula.html"));
    const std::string own_site =
        language == kEnglish ? base : base + "/" + std::string(site_code(language)) + "/";
    EXPECT_EQ(message(language, 8), own_site);
  }
  EXPECT_EQ(message(kCzech, 8), base + "/cz/");  // not "/cs/", the device code
  EXPECT_EQ(message(kEnglish, 8), base);         // not base + "/en/"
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
  EXPECT_TRUE(std::filesystem::exists(page(std::string(message(kEnglish, 0)) + "/en/support/")));
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    EXPECT_TRUE(std::filesystem::exists(page(message(language, 7))));
    EXPECT_TRUE(std::filesystem::exists(page(message(language, 8))));
  }
}

TEST(MessageTable, OutsideTheTableGivesNoText) {
  EXPECT_EQ(message(-1, 1), "");
  EXPECT_EQ(message(mg_language_number, 1), "");
  EXPECT_EQ(message(kEnglish, -1), "");
  EXPECT_EQ(message(kEnglish, kMessageRows), "");
}

}  // namespace
}  // namespace trivelda
