// A freshly constructed app: its defaults, the grid at first start, and the device and
// language it detects.
#include <gtest/gtest.h>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"
#include "support/document_test_access.h"
#include "support/temporary_directory.h"

namespace trivelda {
namespace {

using inside = testing::document_test_access;

TEST(Construction, StartsWithTheDefaultGridAndSettings) {
  testing::temporary_directory storage;
  platform::headless_platform device(storage.path());
  const document_class app(device);

  EXPECT_EQ(inside::state(app).grid.texts[0][0], "2.8");
  EXPECT_EQ(inside::state(app).grid.texts[0][1], "");
  EXPECT_EQ(inside::state(app).grid.texts[0][2], "2_3/5");
  EXPECT_EQ(inside::state(app).grid.texts[0][3], "1/5");
  EXPECT_EQ(inside::state(app).grid.texts[1][1], "1/2");
  EXPECT_EQ(inside::state(app).grid.texts[2][0], "-");
  EXPECT_EQ(inside::state(app).grid.texts[2][2], "");
  EXPECT_EQ(inside::state(app).grid.signs[0][0], 0);
  EXPECT_EQ(inside::state(app).grid.signs[1][0], 1);
  EXPECT_EQ(inside::state(app).grid.signs[1][1], 0);
  EXPECT_EQ(inside::state(app).grid.signs[2][0], 0);

  EXPECT_EQ(inside::state(app).settings.theme, 1);
  EXPECT_EQ(inside::state(app).settings.format, 1);
  EXPECT_EQ(inside::state(app).grid.equations, 3);
  EXPECT_EQ(inside::state(app).solve_history.max, 25);
  EXPECT_TRUE(inside::state(app).screen.keypad_shown);
  EXPECT_EQ(inside::state(app).screen.shown, screen::main);
}

TEST(Construction, DetectsDeviceAndLanguage) {
  struct Case {
    const char* os;
    const char* language;
    int device_kind;
    int language_index;
  };
  const Case cases[] = {
      {"iPhone OS 13.3 iPhone11,8", "de-DE", 0, 3},
      {"Android 14", "pt-BR", 3, 6},
      {"iPad OS 17", "nb-NO", 2, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    testing::temporary_directory storage;
    platform::headless_platform device(storage.path());
    device.set_os_string(c.os);
    device.set_device_language(c.language);
    const document_class app(device);
    EXPECT_EQ(inside::state(app).device.kind, c.device_kind);
    EXPECT_EQ(inside::state(app).settings.language, c.language_index);
  }
}

}  // namespace
}  // namespace trivelda
