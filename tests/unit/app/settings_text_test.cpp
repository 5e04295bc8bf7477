// The settings as the settings file's text and back, without a platform.
#include <gtest/gtest.h>

#include <random>

#include "app/settings_file.h"
#include "i18n/languages.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

// Any settings a user can choose, written and read back over other settings, are the same
// settings, but for the second colour index, which is written and never read.
TEST(SettingsText, WrittenSettingsReadBackOverAnyOthers) {
  std::mt19937 random(23);
  auto any = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto any_settings = [&any] {
    return app_settings{any(0, kThemeCount - 1),
                        any(0, 9),
                        any(0, mg_language_number - 1),
                        any(0, 9),
                        any(0, 9),
                        any(0, 1),
                        any(0, 1) == 1,
                        any(0, 1) == 1};
  };
  for (int run = 0; run < 200; ++run) {
    const app_settings written = any_settings();
    const app_settings current = any_settings();
    app_settings expected = written;
    expected.second_colour = current.second_colour;
    EXPECT_EQ(read_settings(write_settings(written), current), expected) << write_settings(written);
  }
}

}  // namespace
}  // namespace trivelda
