// Device kind from the OS string.
#include "app/device_detection.h"

#include <gtest/gtest.h>

namespace trivelda {
namespace {

TEST(DeviceDetection, KindFromTheOsString) {
  struct Case {
    const char* os;
    int kind;
  };
  const Case cases[] = {
      {"iPhone OS 13.3 iPhone11,8", kDeviceIPhone},
      {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X)", kDeviceIPhone},
      {"iPad iPhone11,8", kDeviceIPad},  // iPad wins over iPhone
      {"iPod touch", kDeviceIPod},
      {"Android 14", kDeviceOther},
      {"", kDeviceOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    EXPECT_EQ(detect_device(c.os).kind, c.kind);
  }
}

}  // namespace
}  // namespace trivelda
