// What the keypad may type next into a field, read from the field's text: whether it holds a
// ".", a "/" or a "_" already, and what kind of character ends it. Nothing of it is stored;
// the text says it all.
#pragma once

#include <string_view>

#include "app/command.h"

namespace trivelda {

struct entry_state {
  // The kind of the text's last character (ui/main/keypad_tables.h: kKeyDigit, kKeyPoint,
  // kKeyBar, kKeyUnderscore, kKeySign for a minus), kNothingTyped for an empty text.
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
