// The settings screen's design table. Portrait stacks the About page's version line and
// buttons in one column above the footer band, and the Settings page's three parts (language,
// appearance, the result's switches) with even gaps between them and OK; landscape centres the
// About column, and puts the language controls at the left with the result's switches beside
// them at the right.
#include "state/settings_screen_layout.h"

namespace trivelda {

const layout_table<kSettingsScreenRows>& settings_screen_design() {
  static constexpr layout_table<kSettingsScreenRows> table = {{
      {{
          {0, 580, 410, 60, 13},    // footer band and copyright notice
          {105, 330, 200, 44, 18},  // Terms of Use
          {105, 270, 200, 44, 18},  // Help
          {0, 0, 200, 44, 18},      // OK
          {55, 75, 300, 40, 18},    // language heading and list
          {0, 240, 50, 50, 0},      // colour swatches
          {0, 0, 0, 40, 18},        // tab bar
          {105, 210, 200, 44, 18},  // Our Apps
          {55, 390, 300, 40, 18},   // the check's switch
          {55, 450, 300, 40, 18},   // the graph's switch
          {55, 365, 300, 25, 18},   // the heading of the result's switches
          {55, 80, 300, 90, 22},    // version line
          {335, 117, 0, 0, 0},      // language list arrow
          {55, 510, 300, 40, 18},   // the switch of the steps' sentences
      }},
      {{
          {0, 360, 640, 50, 12},
          {220, 200, 200, 40, 16},
          {220, 155, 200, 40, 16},
          {0, 0, 200, 40, 16},
          {20, 55, 260, 36, 16},
          {0, 250, 50, 50, 0},
          {0, 0, 0, 36, 16},
          {220, 110, 200, 40, 16},
          {360, 80, 260, 36, 16},
          {360, 126, 260, 36, 16},
          {360, 55, 260, 25, 16},
          {170, 45, 300, 60, 20},
          {268, 96, 0, 0, 0},
          {360, 172, 260, 36, 16},
      }},
  }};
  return table;
}

}  // namespace trivelda
