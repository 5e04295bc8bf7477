// What the app learns of the device once, at its start (app/device_detection.h tells it).
#pragma once

namespace trivelda {

// Device kinds of device_facts::kind.
inline constexpr int kDeviceIPhone = 0;
inline constexpr int kDeviceIPod = 1;
inline constexpr int kDeviceIPad = 2;
inline constexpr int kDeviceOther = 3;

struct device_facts {
  int kind = kDeviceOther;
};

}  // namespace trivelda
