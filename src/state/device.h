// What the app learns of the device once, at its start (app/device_detection.h tells it).
#pragma once

#include <string>

namespace trivelda {

// Device kinds of device_facts::kind.
inline constexpr int kDeviceIPhone = 0;
inline constexpr int kDeviceIPod = 1;
inline constexpr int kDeviceIPad = 2;
inline constexpr int kDeviceOther = 3;

struct device_facts {
  int kind = kDeviceOther;
  std::string model_text;   // an iPhone's model as "major.minor", else the OS string or ""
  double model_number = 0;  // the model as a number; 0 when it is none
};

}  // namespace trivelda
