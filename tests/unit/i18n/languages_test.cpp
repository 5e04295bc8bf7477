// The language list, the choice of a language from the device language, and the folder
// names of the language pages.
#include "i18n/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace trivelda {
namespace {

TEST(Languages, DetectsTheLanguageFromTheFirstTwoLetters) {
  struct detection_case {
    std::string_view device_language;
    int expected;
    std::string_view note;
  };
  const detection_case cases[] = {
      {"pt-BR", 6, "language and region: the first two letters decide"},
      {"zh-Hant", 17, "language and script"},
      {"en-GB", kEnglish, "English by its own code"},
      {"ja_JP", 13, "an underscore instead of a hyphen"},
      {"ko-KR", 14, "Korean"},
      {"pl", 18, "the last language of the list"},
      {"no", 15, "Norwegian by its language code"},
      {"nb", 15, "Norwegian by its written form Bokmal"},
      {"nb-NO", 15, "Bokmal with its region"},
      {"nn", 15, "Norwegian by its written form Nynorsk"},
      {"nn-NO", 15, "Nynorsk with its region"},
      {"NB", kEnglish, "case-sensitive for Norwegian too (not 15)"},
      {"n", kEnglish, "one letter is not the start of nb, nn or no"},
      {"DE", kEnglish, "case-sensitive (not 3)"},
      {"", kEnglish, "no device language"},
      {"cs", 0, "Czech by its standard code"},
      {"cz", 0, "Czech by its country code"},
      {"cs-CZ", 0, "Czech with its region"},
      {"c", kEnglish, "one letter matches no code, not even cs or cz"},
      {"d", kEnglish, "one letter is not the start of de"},
      {"xx", kEnglish, "an unknown code"},
  };
  for (const detection_case& c : cases) {
    SCOPED_TRACE(std::string("\"") + std::string(c.device_language) + "\": " + std::string(c.note));
    EXPECT_EQ(detect_language(c.device_language), c.expected);
  }
}

TEST(Languages, EverySiteCodeSelectsItsOwnLanguage) {
  std::set<std::string_view> codes;
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    codes.insert(site_code(language));
    EXPECT_EQ(detect_language(site_code(language)), language);
  }
  EXPECT_EQ(codes.size(), static_cast<std::size_t>(mg_language_number));
  EXPECT_EQ(site_code(0), "cz");  // the folder of the Czech pages, not the device code "cs"
  EXPECT_EQ(site_code(kEnglish), "en");
  EXPECT_EQ(site_code(-1), "en");
  EXPECT_EQ(site_code(mg_language_number), "en");
}

TEST(Languages, ListsEachLanguageByItsOwnNameWithItsIndex) {
  const auto& list = mg_lang_data();
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    EXPECT_FALSE(list[static_cast<std::size_t>(language)].label.empty());
    EXPECT_EQ(list[static_cast<std::size_t>(language)].data, std::to_string(language));
  }
  EXPECT_EQ(list[0].label, "Čeština");
  EXPECT_EQ(list[1].label, "English");
  EXPECT_EQ(list[13].label, "日本語 ");  // the trailing blank belongs to the label
  EXPECT_EQ(list[14].label, "한국어 ");
  EXPECT_EQ(list[15].label, "Norsk (bokmål)");
  EXPECT_EQ(list[17].label, "简体中文");
  EXPECT_EQ(list[18].label, "Polski");
}

// The page's language for screen readers: the standard tag, which the detection reads back to
// the same language (Norwegian's "nb" among them).
TEST(Languages, TagsEachLanguageAsWebPagesDo) {
  constexpr int kNorwegian = 15;
  std::set<std::string_view> tags;
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    tags.insert(language_tag(language));
    EXPECT_EQ(detect_language(language_tag(language)), language);
  }
  EXPECT_EQ(tags.size(), static_cast<std::size_t>(mg_language_number));
  EXPECT_EQ(language_tag(0), "cs");  // not the site folder "cz"
  EXPECT_EQ(language_tag(kNorwegian), "nb");
  EXPECT_EQ(language_tag(17), "zh-Hans");
  EXPECT_EQ(language_tag(-1), "en");
}

}  // namespace
}  // namespace trivelda
