// Device kind and iPhone model from the OS string.
#include "app/device_detection.h"

#include <gtest/gtest.h>

namespace trivelda {
namespace {

TEST(DeviceDetection, KindAndModelFromTheOsString) {
  struct Case {
    const char* os;
    int kind;
    const char* model_text;
    double model_number;
  };
  const Case cases[] = {
      {"iPhone OS 13.3 iPhone11,8", 0, "11.8", 11.8},
      {"iPhone OS 12.1 iPhone10,3", 0, "10.3", 10.3},
      // Only the leading "iPhone" of the OS name: the model stays unknown.
      {"iPhone OS 13.3", 0, "iPhone OS 13.3", 0},
      {"iPhone OS 13.3 iPhoneX", 0, "X", 0},
      {"iPad iPhone11,8", 2, "", 0},  // iPad wins over iPhone
      {"iPod touch", 1, "", 0},
      {"Android 14", 3, "", 0},
      {"", 3, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    const device_facts facts = detect_device(c.os);
    EXPECT_EQ(facts.kind, c.kind);
    EXPECT_EQ(facts.model_text, c.model_text);
    EXPECT_DOUBLE_EQ(facts.model_number, c.model_number);
  }
}

}  // namespace
}  // namespace trivelda
