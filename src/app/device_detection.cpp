// Device kind from the OS string: an iPad, an iPod, an iPhone or another device.
#include "app/device_detection.h"

namespace trivelda {

device_facts detect_device(std::string_view os_string) {
  device_facts facts;
  if (os_string.find("iPad") != std::string_view::npos) {
    facts.kind = kDeviceIPad;
  } else if (os_string.find("iPod") != std::string_view::npos) {
    facts.kind = kDeviceIPod;
  } else if (os_string.find("iPhone") != std::string_view::npos) {
    facts.kind = kDeviceIPhone;
  }
  return facts;
}

}  // namespace trivelda
