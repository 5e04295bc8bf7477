#include "state/entry_state.h"

namespace trivelda {
namespace {

// Only a digit can follow a separator.
bool is_separator(int last_key) {
  return last_key == kKeyPoint || last_key == kKeyBar || last_key == kKeyUnderscore;
}

}  // namespace

entry_state entry_state_of(std::string_view text) {
  entry_state state;
  state.period = text.find('.') != std::string_view::npos;
  state.slash = text.find('/') != std::string_view::npos;
  state.underline = text.find('_') != std::string_view::npos;
  state.last_key = kNothingTyped;
  if (text.empty()) return state;
  const char last = text.back();
  if (last >= '0' && last <= '9') state.last_key = kKeyDigit;
  if (last == '.') state.last_key = kKeyPoint;
  if (last == '_') state.last_key = kKeyUnderscore;
  if (last == '/') state.last_key = kKeyBar;
  if (last == '-') state.last_key = kKeySign;
  return state;
}

bool may_press(command what, std::string_view text) {
  const entry_state state = entry_state_of(text);
  const int last = state.last_key;
  const bool marked = state.period || state.underline || state.slash;
  switch (what) {
    case command::none:
      return false;
    case command::backspace:
      return last != kNothingTyped;
    case command::decimal_point:
      return last == kNothingTyped || (!is_separator(last) && !marked);
    case command::fraction_bar:
      if (last == kKeyDigit) return !(state.period || state.slash);
      return last != kNothingTyped && !is_separator(last) && !marked;
    case command::mixed_number:
      if (last == kKeyDigit) return !marked;
      return last != kNothingTyped && !is_separator(last) && !(state.period || state.slash);
    default:
      return true;
  }
}

}  // namespace trivelda
