// Telling the device kind from the platform's OS string. The safe area is the platform's to
// report (platform::safe_insets), never guessed from the device.
#pragma once

#include <string_view>

#include "state/device.h"

namespace trivelda {

device_facts detect_device(std::string_view os_string);

}  // namespace trivelda
