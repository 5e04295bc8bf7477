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
  using enum key_style;
  static constexpr std::array<keypad_table, 2> tables = {{
      {{
          {"C", "0", kKeyClearAll, 1, 101, 70, function},
          {"Solve", "1", kKeySolve, 1, 204, 70, solve},
          {"", "2", kKeyPlaceholder, 0, 0, 0, digit},
          {"←", "3", kKeyBackspace, 0, 101, 70, function},
          {"7", "4", kKeyDigit, 1, 101, 70, digit},
          {"8", "5", kKeyDigit, 1, 101, 70, digit},
          {"9", "6", kKeyDigit, 1, 101, 70, digit},
          {"CE", "7", kKeyClearEntry, 1, 101, 70, function},
          {"4", "8", kKeyDigit, 1, 101, 70, digit},
          {"5", "9", kKeyDigit, 1, 101, 70, digit},
          {"6", "10", kKeyDigit, 1, 101, 70, digit},
          {"+/-", "11", kKeySign, 0, 101, 70, function},
          {"1", "12", kKeyDigit, 1, 101, 70, digit},
          {"2", "13", kKeyDigit, 1, 101, 70, digit},
          {"3", "14", kKeyDigit, 1, 101, 70, digit},
          {"_", "15", kKeyUnderscore, 0, 101, 70, function},
          {"0", "16", kKeyDigit, 1, 204, 70, digit},
          {"", "17", kKeyPlaceholder, 0, 0, 0, digit},
          {".", "18", kKeyPoint, 1, 101, 70, digit},
          {"/", "19", kKeyBar, 0, 101, 70, function},
      }},
      {{
          {"7", "0", kKeyDigit, 1, 126, 47, digit},
          {"8", "1", kKeyDigit, 1, 126, 47, digit},
          {"9", "2", kKeyDigit, 1, 126, 47, digit},
          {"_", "3", kKeyUnderscore, 0, 126, 47, function},
          {"←", "4", kKeyBackspace, 0, 128, 47, function},
          {"4", "5", kKeyDigit, 1, 126, 47, digit},
          {"5", "6", kKeyDigit, 1, 126, 47, digit},
          {"6", "7", kKeyDigit, 1, 126, 47, digit},
          {"/", "8", kKeyBar, 0, 126, 47, function},
          {"C", "9", kKeyClearAll, 1, 128, 47, function},
          {"1", "10", kKeyDigit, 1, 126, 47, digit},
          {"2", "11", kKeyDigit, 1, 126, 47, digit},
          {"3", "12", kKeyDigit, 1, 126, 47, digit},
          {".", "13", kKeyPoint, 1, 126, 47, function},
          {"CE", "14", kKeyClearEntry, 1, 128, 47, function},
          {"0", "15", kKeyDigit, 1, 126, 47, digit},
          {"Solve", "16", kKeySolve, 1, 382, 47, solve},
          {"", "17", kKeyPlaceholder, 0, 0, 0, digit},
          {"", "18", kKeyPlaceholder, 0, 0, 0, digit},
          {"+/-", "19", kKeySign, 0, 128, 47, function},
      }},
  }};
  return tables;
}

}  // namespace trivelda
