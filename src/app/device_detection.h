// Telling the device kind and an iPhone's model number from the platform's OS string.
#pragma once

#include <string>
#include <string_view>

namespace trivelda {

struct device_facts {
  int kind = 3;            // 0 iPhone, 1 iPod, 2 iPad, 3 any other device
  std::string model_text;  // an iPhone's model as "major.minor", else the OS string or ""
  double model_number = 0;
};

device_facts detect_device(std::string_view os_string);

}  // namespace trivelda
