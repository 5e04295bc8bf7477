// Telling the device kind and an iPhone's model number from the platform's OS string.
#pragma once

#include <string_view>

#include "state/device.h"

namespace trivelda {

device_facts detect_device(std::string_view os_string);

}  // namespace trivelda
