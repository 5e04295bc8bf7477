// The error text of the expression engine for a value beyond the range of the arithmetic; the
// reader sees message_id::value_out_of_range for it.
#pragma once

#include <string_view>

namespace trivelda {

// An entry, a product or a determinant beyond the range of the arithmetic.
inline constexpr std::string_view kValueOutOfRange = "ERROR: VALUE OUT OF RANGE";

}  // namespace trivelda
