// The two keypad tables; entry k stands at row k / columns, column k % columns.
#include "ui/main/keypad_tables.h"

#include "i18n/languages.h"

namespace trivelda {

std::string_view decimal_key_label(int language) {
  return decimal_sign_of(language) == ',' ? "," : ".";
}

keypad_shape keypad_shape_for(int orientation) {
  return orientation == 0 ? keypad_shape{5, 4, 101, 70} : keypad_shape{4, 5, 126, 47};
}

const std::array<keypad_table, 2>& keypad_design() {
  using enum command;
  constexpr key_style digit_look = key_style::digit;
  constexpr key_style function_look = key_style::function;
  constexpr key_style solve_look = key_style::solve;
  static constexpr std::array<keypad_table, 2> tables = {{
      {{
          {clear_all, 101, 70, function_look},
          {solve, 204, 70, solve_look},
          {none, 0, 0, digit_look},
          {backspace, 101, 70, function_look},
          {digit_7, 101, 70, digit_look},
          {digit_8, 101, 70, digit_look},
          {digit_9, 101, 70, digit_look},
          {clear_entry, 101, 70, function_look},
          {digit_4, 101, 70, digit_look},
          {digit_5, 101, 70, digit_look},
          {digit_6, 101, 70, digit_look},
          {change_sign, 101, 70, function_look},
          {digit_1, 101, 70, digit_look},
          {digit_2, 101, 70, digit_look},
          {digit_3, 101, 70, digit_look},
          {mixed_number, 101, 70, function_look},
          {digit_0, 204, 70, digit_look},
          {none, 0, 0, digit_look},
          {decimal_point, 101, 70, digit_look},
          {fraction_bar, 101, 70, function_look},
      }},
      {{
          {digit_7, 126, 47, digit_look},
          {digit_8, 126, 47, digit_look},
          {digit_9, 126, 47, digit_look},
          {mixed_number, 126, 47, function_look},
          {backspace, 128, 47, function_look},
          {digit_4, 126, 47, digit_look},
          {digit_5, 126, 47, digit_look},
          {digit_6, 126, 47, digit_look},
          {fraction_bar, 126, 47, function_look},
          {clear_all, 128, 47, function_look},
          {digit_1, 126, 47, digit_look},
          {digit_2, 126, 47, digit_look},
          {digit_3, 126, 47, digit_look},
          {decimal_point, 126, 47, function_look},
          {clear_entry, 128, 47, function_look},
          {digit_0, 126, 47, digit_look},
          {solve, 382, 47, solve_look},
          {none, 0, 0, digit_look},
          {none, 0, 0, digit_look},
          {change_sign, 128, 47, function_look},
      }},
  }};
  return tables;
}

keypad_shape equation_keypad_shape_for(int orientation) {
  return orientation == 0 ? keypad_shape{5, 5, 82, 70} : keypad_shape{4, 7, 91, 47};
}

// Upright the digits stand as on the coefficient keypad, the unknowns and the operators in the
// columns right of them, the clearing keys above, "=" and Solve at the foot; turned, the
// digits at the left, the clearing keys at the right edge and Solve along the foot.
const std::array<equation_keypad_table, 2>& equation_keypad_design() {
  using enum command;
  constexpr key_style digit_look = key_style::digit;
  constexpr key_style function_look = key_style::function;
  constexpr key_style solve_look = key_style::solve;
  constexpr keypad_key kCovered{none, 0, 0, digit_look};
  static constexpr std::array<equation_keypad_table, 2> tables = {{
      {{
          {clear_all, 82, 70, function_look},
          {clear_entry, 82, 70, function_look},
          {backspace, 82, 70, function_look},
          {open_bracket, 82, 70, function_look},
          {close_bracket, 82, 70, function_look},

          {digit_7, 82, 70, digit_look},
          {digit_8, 82, 70, digit_look},
          {digit_9, 82, 70, digit_look},
          {type_x, 82, 70, digit_look},
          {plus_key, 82, 70, function_look},

          {digit_4, 82, 70, digit_look},
          {digit_5, 82, 70, digit_look},
          {digit_6, 82, 70, digit_look},
          {type_y, 82, 70, digit_look},
          {minus_key, 82, 70, function_look},

          {digit_1, 82, 70, digit_look},
          {digit_2, 82, 70, digit_look},
          {digit_3, 82, 70, digit_look},
          {type_z, 82, 70, digit_look},
          {times_key, 82, 70, function_look},

          {digit_0, 82, 70, digit_look},
          {decimal_point, 82, 70, digit_look},
          {fraction_bar, 82, 70, function_look},
          {equals_key, 82, 70, function_look},
          {solve, 82, 70, solve_look},

          kCovered,
          kCovered,
          kCovered,
      }},
      {{
          {digit_7, 91, 47, digit_look},
          {digit_8, 91, 47, digit_look},
          {digit_9, 91, 47, digit_look},
          {type_x, 91, 47, digit_look},
          {plus_key, 91, 47, function_look},
          {open_bracket, 91, 47, function_look},
          {backspace, 91, 47, function_look},

          {digit_4, 91, 47, digit_look},
          {digit_5, 91, 47, digit_look},
          {digit_6, 91, 47, digit_look},
          {type_y, 91, 47, digit_look},
          {minus_key, 91, 47, function_look},
          {close_bracket, 91, 47, function_look},
          {clear_entry, 91, 47, function_look},

          {digit_1, 91, 47, digit_look},
          {digit_2, 91, 47, digit_look},
          {digit_3, 91, 47, digit_look},
          {type_z, 91, 47, digit_look},
          {times_key, 91, 47, function_look},
          {equals_key, 91, 47, function_look},
          {clear_all, 91, 47, function_look},

          {digit_0, 91, 47, digit_look},
          {decimal_point, 91, 47, digit_look},
          {fraction_bar, 91, 47, function_look},
          {solve, 364, 47, solve_look},
          kCovered,
          kCovered,
          kCovered,
      }},
  }};
  return tables;
}

}  // namespace trivelda
