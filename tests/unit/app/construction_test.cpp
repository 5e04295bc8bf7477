// A freshly constructed app: its defaults, the grid at first start, and the device and
// language it detects.
#include <gtest/gtest.h>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"
#include "support/temporary_directory.h"

namespace trivelda {
namespace {

TEST(Construction, StartsWithTheDefaultGridAndSettings) {
  testing::temporary_directory storage;
  platform::headless_platform device(storage.path());
  const document_class app(device);

  EXPECT_EQ(app.ma_mg_Coefficients[0][0], "2.8");
  EXPECT_EQ(app.ma_mg_Coefficients[0][1], "");
  EXPECT_EQ(app.ma_mg_Coefficients[0][2], "2_3/5");
  EXPECT_EQ(app.ma_mg_Coefficients[0][3], "1/5");
  EXPECT_EQ(app.ma_mg_Coefficients[1][1], "1/2");
  EXPECT_EQ(app.ma_mg_Coefficients[2][0], "-");
  EXPECT_EQ(app.ma_mg_Coefficients[2][2], "");
  EXPECT_EQ(app.mg_selected_operator[0][0], 0);
  EXPECT_EQ(app.mg_selected_operator[1][0], 1);
  EXPECT_EQ(app.mg_selected_operator[1][1], 0);
  EXPECT_EQ(app.mg_selected_operator[2][0], 0);

  EXPECT_EQ(app.mg_bgcolor, 1);
  EXPECT_EQ(app.mg_format, 1);
  EXPECT_EQ(app.mg_resFormat, 2);
  EXPECT_EQ(app.mg_sys_num, 3);
  EXPECT_EQ(app.mg_sys_l_num, 3);
  EXPECT_EQ(app.mg_history_max, 25);
  EXPECT_EQ(app.mg_delimiter, "<br>--------------------------");
  EXPECT_TRUE(app.mg_keyboard);
  EXPECT_EQ(app.m_current_screen, screen::main);
}

TEST(Construction, DetectsDeviceAndLanguage) {
  struct Case {
    const char* os;
    const char* language;
    int device_kind;
    double model;
    int language_index;
  };
  const Case cases[] = {
      {"iPhone OS 13.3 iPhone11,8", "de-DE", 0, 11.8, 3},
      {"Android 14", "pt-BR", 3, 0, 6},
      {"iPad OS 17", "nb-NO", 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    testing::temporary_directory storage;
    platform::headless_platform device(storage.path());
    device.set_os_string(c.os);
    device.set_device_language(c.language);
    const document_class app(device);
    EXPECT_EQ(app.mg_device, c.device_kind);
    EXPECT_DOUBLE_EQ(app.mg_number, c.model);
    EXPECT_EQ(app.mg_language, c.language_index);
  }
}

}  // namespace
}  // namespace trivelda
