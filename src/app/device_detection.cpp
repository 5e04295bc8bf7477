// Device kind and iPhone model from the OS string ("iPhone OS 13.3 iPhone11,8" is model 11.8).
#include "app/device_detection.h"

#include "app/plain_number.h"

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
  if (facts.kind != kDeviceIPhone) return facts;

  facts.model_text = std::string(os_string);
  const std::size_t last = os_string.rfind("iPhone");
  if (last == 0) return facts;  // only the leading "iPhone" of the OS name: no model known
  std::string model(os_string.substr(last + std::string_view("iPhone").size()));
  if (const std::size_t comma = model.find(','); comma != std::string::npos) model[comma] = '.';
  facts.model_text = model;
  facts.model_number = read_plain_number(model).value_or(0);
  return facts;
}

}  // namespace trivelda
