// The main screen's design table: toolbar along the top, the grid below it, the method list
// under a two-equation grid, the bottom bar at the foot.
#include "state/main_screen_layout.h"

#include <algorithm>

namespace trivelda {

const layout_table<kMainScreenRows>& main_screen_design() {
  static constexpr layout_table<kMainScreenRows> table = {{
      {{
          {250, 5, 65, 35, 16},  // count switch: one button, between forward and undo
          {0, 0, 0, 0, 0},
          {5, 5, 120, 35, 16},   // settings
          {365, 5, 45, 35, 20},  // history
          {140, 5, 35, 35, 22},  // back; forward two widths further right
          {320, 5, 45, 35, 0},   // undo
          {0, -1, 89, 30, 0},    // bottom bar
          {0, 0, 0, 0, 0},
          {5, 75, 40, 40, 24},     // sign drop-down
          {5, 75, 80, 40, 26},     // coefficient field: the grid's origin
          {5, 75, 35, 40, 30},     // variable label
          {330, 230, 8, 6, 0},     // method list triangles
          {65, 200, 280, 32, 16},  // method list
      }},
      {{
          {275, 5, 110, 35, 16},
          {0, 0, 0, 0, 0},
          {5, 5, 130, 35, 16},
          {595, 5, 45, 35, 20},
          {130, 5, 35, 35, 22},
          {550, 5, 45, 35, 0},
          {0, -1, 89, 30, 0},
          {0, 0, 0, 0, 0},
          {5, 50, 45, 40, 28},
          {5, 50, 90, 40, 26},
          {5, 50, 40, 40, 36},
          {445, 180, 8, 6, 0},
          {180, 150, 280, 30, 16},
      }},
  }};
  return table;
}

touch_sizes touch_sizes_for(double pixel_ratio) {
  return {device_pixels(kTouchSide, pixel_ratio), device_pixels(kLeastSide, pixel_ratio),
          device_pixels(2, pixel_ratio)};
}

void fit_fingers(std::array<layout_row, kMainScreenRows>& rows, int orientation,
                 const touch_sizes& sizes) {
  const int grid_top = rows[kRowField].y - 1;  // the field's frame stands a pixel out
  for (const std::size_t index :
       {kRowCountButtons, kRowSettings, kRowHistory, kRowBackForward, kRowUndo}) {
    layout_row& row = rows[index];
    const int room = grid_top - sizes.spacing - row.y;
    row.height = std::max(row.height, std::min(sizes.touch, room));
  }
  layout_row& bar = rows[kRowBottomBar];
  const int foot = bar.y + bar.height;
  bar.height = std::max(bar.height, orientation == 0 ? sizes.touch : sizes.least);
  bar.y = foot - bar.height;
}

}  // namespace trivelda
