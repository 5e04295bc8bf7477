// The settings file on real files: what is read back, what is written, and every kind of bad
// or missing file.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"
#include "support/document_test_access.h"
#include "support/temporary_directory.h"

namespace trivelda {
namespace {

using inside = testing::document_test_access;

class SettingsFile : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return storage.path() / kSettingsFileName; }
  void put(const std::string& content) const { std::ofstream(file(), std::ios::binary) << content; }
  std::string stored() const { return testing::file_text(file()); }
  // A fresh app started on this storage with the given device language.
  document_class& start(const char* device_language = "en") {
    device.set_device_language(device_language);
    app.emplace(device);
    return *app;
  }

  testing::temporary_directory storage;
  platform::headless_platform device{storage.path()};
  std::optional<document_class> app;
};

TEST_F(SettingsFile, DefaultsAreWrittenAsOneHundredAndNineCharacters) {
  document_class& a = start();
  inside::save_dat(a);
  EXPECT_EQ(stored(),
            "btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
  EXPECT_EQ(stored().size(), 109u);
}

// A file written before the switches of the check and the graph reads as both on; each is
// kept as it was set.
TEST_F(SettingsFile, TheCheckAndTheGraphAreOnUnlessTheFileSaysOff) {
  put("btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;");
  document_class& old_file = start();
  EXPECT_TRUE(inside::state(old_file).settings.show_check);
  EXPECT_TRUE(inside::state(old_file).settings.show_graph);
  put("btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_0;mg_graph_1;mg_"
      "reasons_1;");
  document_class& no_check = start();
  EXPECT_FALSE(inside::state(no_check).settings.show_check);
  EXPECT_TRUE(inside::state(no_check).settings.show_graph);
  inside::state(no_check).settings.show_graph = false;
  inside::save_dat(no_check);
  EXPECT_TRUE(stored().ends_with("mg_check_0;mg_graph_0;mg_reasons_1;mg_steps_0;"));
}

// A file written before the switch of the sentences explains the steps; one that says off
// keeps it off, and the app's solve then writes no sentence above the steps.
TEST_F(SettingsFile, TheStepsAreExplainedUnlessTheFileSaysOff) {
  const auto solved_html = [](document_class& a) {
    inside::state(a).grid.equations = 2;
    inside::state(a).grid.texts[0] = {"2", "3", "7"};
    inside::state(a).grid.texts[1] = {"4", "-1", "5"};
    inside::solve_command(a);
    return inside::shown_result_html(a);
  };
  put("btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;");
  document_class& old_file = start();
  EXPECT_TRUE(inside::state(old_file).settings.explain_steps);
  EXPECT_NE(solved_html(old_file).find("<span class=\"why\">"), std::string::npos);

  put("btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
      "mg_reasons_0;");
  document_class& off = start();
  EXPECT_FALSE(inside::state(off).settings.explain_steps);
  const std::string html = solved_html(off);
  EXPECT_NE(html.find("Solution"), std::string::npos);
  EXPECT_EQ(html.find("<span class=\"why\">"), std::string::npos);
  inside::save_dat(off);
  EXPECT_TRUE(stored().ends_with("mg_graph_1;mg_reasons_0;mg_steps_0;"));
}

// A file written before the step-by-step switch reads it as off; it is kept as it was set.
TEST_F(SettingsFile, StepByStepIsOffUnlessTheFileSaysOn) {
  put("btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;");
  document_class& old_file = start();
  EXPECT_FALSE(inside::state(old_file).settings.step_by_step);
  inside::state(old_file).settings.step_by_step = true;
  inside::save_dat(old_file);
  EXPECT_TRUE(stored().ends_with("mg_reasons_1;mg_steps_1;"));
  EXPECT_TRUE(inside::state(start()).settings.step_by_step);  // the same storage
}

TEST_F(SettingsFile, ReadsEntriesInAnyOrderOverTheDetectedLanguage) {
  struct Case {
    const char* content;
    int theme, language, decimal_places, fraction_rounding, format;
  };
  const Case cases[] = {
      {"btncolor_4_1;mg_language_3;mg_DP_max_3;mg_RF_max_3;mg_format_1;", 4, 3, 3, 3, 1},
      {"mg_format_0;mg_RF_max_5;mg_DP_max_2;mg_language_3;btncolor_4_1;", 4, 3, 2, 5, 0},
      {"mg_language_13;", 1, 13, 3, 3, 1},  // missing keys keep their values
      {"", 1, 4, 3, 3, 1},                  // empty file: defaults and the detected French
      {"mg_format_7;", 1, 4, 3, 3, 1},
      {"mg_format_-1;", 1, 4, 3, 3, 1},
      {"mg_format_0;", 1, 4, 3, 3, 0},
      {"mg_DP_max_x;mg_RF_max_;", 1, 4, 0, 0, 1},  // not a number, empty: 0
      {"mg_language_3", 1, 4, 3, 3, 1},            // no closing ";": unchanged
      {"mg_language_ 2 ;", 1, 2, 3, 3, 1},         // white space around a value is ignored
      {"mg_language_2.9;", 1, 2, 3, 3, 1},         // truncated toward zero
      // Out of the tables' range: the detected language stays and the default theme is used.
      {"btncolor_9_1;mg_language_19;", 1, 4, 3, 3, 1},
      {"btncolor_-1_1;mg_language_-1;", 1, 4, 3, 3, 1},
      {"mg_language_99999999999999999999;", 1, 4, 3, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    put(c.content);
    const document_class& a = start("fr-FR");
    EXPECT_EQ(inside::state(a).settings.theme, c.theme);
    EXPECT_EQ(inside::state(a).settings.language, c.language);
    EXPECT_EQ(inside::state(a).settings.decimal_places, c.decimal_places);
    EXPECT_EQ(inside::state(a).settings.fraction_rounding, c.fraction_rounding);
    EXPECT_EQ(inside::state(a).settings.format, c.format);
    EXPECT_EQ(inside::state(a).settings.second_colour, 1);
  }
}

TEST_F(SettingsFile, SecondColourIsDroppedAndOtherValuesSurviveARoundTrip) {
  put("btncolor_5_2;mg_language_0;mg_DP_max_7;mg_RF_max_0;mg_format_0;");
  document_class& a = start();
  EXPECT_EQ(inside::state(a).settings.theme, 5);
  EXPECT_EQ(inside::state(a).settings.second_colour, 1);
  inside::save_dat(a);
  EXPECT_EQ(stored(),
            "btncolor_5_1;mg_language_0;mg_DP_max_7;mg_RF_max_0;mg_format_0;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
}

TEST_F(SettingsFile, NoFileKeepsDefaultsAndTheDetectedLanguage) {
  const document_class& a = start("de-AT");
  EXPECT_EQ(inside::state(a).settings.language, 3);
  EXPECT_EQ(inside::state(a).settings.theme, 1);
  EXPECT_FALSE(std::filesystem::exists(file()));  // nothing is written at start-up
}

TEST_F(SettingsFile, UnreadableFileSelectsThemeZeroOnly) {
  std::filesystem::create_directory(file());  // exists, but cannot be read as a file
  const document_class& a = start("ja");
  EXPECT_EQ(inside::state(a).settings.theme, 0);
  EXPECT_EQ(inside::state(a).settings.language, 13);
  EXPECT_EQ(inside::state(a).settings.format, 1);
}

TEST_F(SettingsFile, FailedWriteKeepsTheSettingsInMemory) {
  std::filesystem::create_directory(file());
  document_class& a = start();
  inside::state(a).settings.theme = 3;
  inside::save_dat(a);
  EXPECT_EQ(inside::state(a).settings.theme, 3);
  EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(SettingsFile, ExitSavesTheSettings) {
  document_class& a = start();
  inside::state(a).settings.theme = 6;
  device.exit();
  EXPECT_EQ(stored(),
            "btncolor_6_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;"
            "mg_reasons_1;mg_steps_0;");
}

}  // namespace
}  // namespace trivelda
