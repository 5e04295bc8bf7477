// Reading a short text as a plain decimal number ("12", "-3", "11.8", " 4 "), for the values
// the app reads back from the device and from its settings file.
#pragma once

#include <optional>
#include <string_view>

namespace trivelda {

// The value of an optional sign, digits and at most one point with at least one digit,
// white space around it ignored; nothing for any other text.
std::optional<double> read_plain_number(std::string_view text);

}  // namespace trivelda
