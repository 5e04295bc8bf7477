// What the keypad may type next into a field, read from the field's text: whether it holds a
// ".", a "/" or a "_" already, and what kind of character ends it. Nothing of it is stored;
// the text says it all.
#pragma once

#include <string_view>

#include "state/command.h"

namespace trivelda {

// Kinds of a field's last character: a digit, ".", "/", "_" or a minus, or kNothingTyped for
// an empty field. The work file keeps these numbers.
inline constexpr int kNothingTyped = 0;
inline constexpr int kKeyDigit = 1;
inline constexpr int kKeyPoint = 4;
inline constexpr int kKeyBar = 5;
inline constexpr int kKeyUnderscore = 6;
inline constexpr int kKeySign = 13;

struct entry_state {
  // The kind of the text's last character (one of the kinds above).
  int last_key = 0;
  bool period = false;
  bool slash = false;
  bool underline = false;
};

[[nodiscard]] entry_state entry_state_of(std::string_view text);

// Whether the keypad's key `what` may be pressed on a field holding `text`: the digits, the
// sign, the clearing keys and Solve always; "←" on a text; ".", "/" and "_" where they can
// continue the entry.
[[nodiscard]] bool may_press(command what, std::string_view text);

}  // namespace trivelda
