// The keypad's keys for portrait (5 rows x 4 columns) and landscape (4 rows x 5 columns), and
// the equation keypad's, in as many rows on more columns (5 x 5 and 4 x 7), so that the screen
// above the keys stands where it does with either.
#pragma once

#include <array>
#include <string_view>

#include "state/command.h"

namespace trivelda {

// Looks of a key.
enum class key_style { digit, function, solve };  // btn_style1, btn_style2, btn_style100

// A key of the keypad; its name and label are its command's (state/command.h). A cell covered
// by the wider key before it holds command::none.
struct keypad_key {
  command what = command::none;
  int width = 0;  // design units; decides how many cells the key spans
  int height = 0;
  key_style style = key_style::digit;
};

inline constexpr int kKeyCount = 20;
using keypad_table = std::array<keypad_key, kKeyCount>;

struct keypad_shape {
  int rows;
  int columns;
  int unit_width;  // design units of one key
  int unit_height;
};

// The equation keypad: every cell holds a key or is covered by the wider key before it.
inline constexpr int kEquationKeyCells = 28;
using equation_keypad_table = std::array<keypad_key, kEquationKeyCells>;

// The most cells either keypad has.
inline constexpr int kMostKeyCells = kEquationKeyCells;

// The label of the decimal key (command::decimal_point) in a language: its decimal sign, "," in
// German. The key types the entry's "." whatever it shows.
std::string_view decimal_key_label(int language);

// mga_buttons_number and mg_buttons_standard for an orientation (0 portrait, 1 landscape).
keypad_shape keypad_shape_for(int orientation);

// mg_buttons_data for both orientations, as they stand at start-up.
const std::array<keypad_table, 2>& keypad_design();

// The equation keypad's rows and columns for an orientation (0 portrait, 1 landscape); its
// keys are as high as the coefficient keypad's, and as wide as its columns share the width.
keypad_shape equation_keypad_shape_for(int orientation);

// The equation keypad of both orientations: digits, ".", "/", x, y, z, +, −, ·, "(", ")", "=",
// ←, CE, C and Solve.
const std::array<equation_keypad_table, 2>& equation_keypad_design();

}  // namespace trivelda
