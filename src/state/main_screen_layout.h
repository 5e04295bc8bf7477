// The main screen's layout table, in design units (410 x 640 portrait, 640 x 410 landscape).
#pragma once

#include "state/screen_geometry.h"

namespace trivelda {

inline constexpr std::size_t kMainScreenRows = 13;

// Rows of the main screen's table.
inline constexpr std::size_t kRowCountButtons = 0;  // "2 x 2" and "3 x 3" (upright one of them)
inline constexpr std::size_t kRowSettings = 2;
inline constexpr std::size_t kRowHistory = 3;
inline constexpr std::size_t kRowBackForward = 4;
inline constexpr std::size_t kRowUndo = 5;
inline constexpr std::size_t kRowBottomBar = 6;
inline constexpr std::size_t kRowSign = 8;
inline constexpr std::size_t kRowField = 9;
inline constexpr std::size_t kRowLabel = 10;
inline constexpr std::size_t kRowMethodTriangles = 11;
inline constexpr std::size_t kRowMethod = 12;

// mga_scene1.
const layout_table<kMainScreenRows>& main_screen_design();

// Those sides and the room kept between two controls, in device pixels.
struct touch_sizes {
  int touch = 0;
  int least = 0;
  int spacing = 0;
};

touch_sizes touch_sizes_for(double pixel_ratio);

// The scaled rows of the toolbar and the bottom bar grown to the touch side where they are
// smaller: the toolbar as far as a spacing above the grid leaves room, the bottom bar in
// portrait (in landscape, where the rows share a short screen, to the least side).
void fit_fingers(std::array<layout_row, kMainScreenRows>& rows, int orientation,
                 const touch_sizes& sizes);

}  // namespace trivelda
