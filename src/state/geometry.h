// The screen the app lays out on: its usable area, and the layout tables, fonts and keys
// scaled to it at the last layout pass.
#pragma once

#include "state/main_screen_layout.h"
#include "state/screen_geometry.h"
#include "state/settings_screen_layout.h"

namespace trivelda {

// Design font sizes of the keypad's keys, the mail button's glyph and the clear-history
// button's glyph.
inline constexpr int kKeyFont = 32;
inline constexpr int kMailFont = 24;
inline constexpr int kClearHistoryFont = 28;

struct screen_geometry {
  screen_area area;  // the usable area, its offsets and orientation
  // The screens' layout tables: the orientation of the last pass scaled to the area, the
  // other one as designed.
  layout_table<kMainScreenRows> main_rows = main_screen_design();
  layout_table<kSettingsScreenRows> settings_rows = settings_screen_design();
  int key_font = kKeyFont;  // the design fonts, scaled
  int mail_font = kMailFont;
  int clear_history_font = kClearHistoryFont;
  // The keypad in the current orientation: its rows and columns and one key's scaled size.
  int key_rows = 5;
  int key_columns = 4;
  int key_width = 101;
  int key_height = 70;
  int key_gap = 2;  // between two keys and around the keypad, in device pixels
};

}  // namespace trivelda
