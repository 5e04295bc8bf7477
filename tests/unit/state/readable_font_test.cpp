// The readable font: a design font grows with the page's zoom and the reader's default font to
// what a 390-page-pixel phone shows of it, as far as a line of it fits its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "state/screen_geometry.h"

namespace trivelda {
namespace {

screen_area area_at(double pixel_ratio, double font_scale) {
  screen_area area;
  area.pixel_ratio = pixel_ratio;
  area.font_scale = font_scale;
  return area;
}

// A design font of 16 on the 390 x 844 phone (1170 x 2532 pixels) is 64 pixels, 21 1/3 page
// pixels; a line of text is 1.15 times its font high.
TEST(ReadableFont, GrowsWithZoomAndFontScaleWhereTheBoxHasRoom) {
  struct row {
    double ratio, scale;
    int designed, design_size, box, font;
  };
  const row rows[] = {
      {3, 1, 64, 16, 200, 64},    // the phone at 100 %: as designed
      {6, 1, 64, 16, 200, 128},   // at 200 %: twice the page pixels
      {3, 2, 64, 16, 200, 128},   // a 32-px default font: the same
      {6, 2, 64, 16, 400, 256},   // both
      {3, 1.5, 64, 16, 200, 96},  // a 24-px default font
      {6, 1, 64, 16, 100, 86},    // grown only as far as 100 pixels hold a line
      {6, 1, 64, 16, 50, 64},     // a box smaller than the designed text keeps it as it is
      {2, 1, 61, 16, 200, 61},    // a tablet's font, larger than the floor already
      {2, 1, 35, 16, 200, 42},    // a smaller phone's font, raised to the floor
      {0, 0, 10, 16, 200, 21},    // a ratio and scale no screen has count as 1
      {6, 2, 0, 0, 200, 0},       // no text
  };
  for (const row& r : rows) {
    EXPECT_EQ(readable_font(r.designed, r.design_size, r.box, area_at(r.ratio, r.scale)), r.font)
        << "ratio " << r.ratio << ", scale " << r.scale << ", designed " << r.designed << ", box "
        << r.box;
  }
}

// Whatever the zoom and font: never below the design, never above what the box holds unless
// the design already is, and never smaller at a larger zoom or font.
TEST(ReadableFont, StaysBetweenTheDesignAndTheBox) {
  std::mt19937 random(20270102);
  std::uniform_real_distribution<double> ratio(0.5, 8), scale(0.5, 4);
  std::uniform_int_distribution<int> size(1, 40), designed(1, 300), box(1, 600);
  for (int i = 0; i < 2000; ++i) {
    const screen_area area = area_at(ratio(random), scale(random));
    const int d = designed(random), s = size(random), b = box(random);
    const int font = readable_font(d, s, b, area);
    EXPECT_GE(font, d);
    // A line 1.15 times the font high fits the box.
    EXPECT_TRUE(font == d || font * 115 <= b * 100) << font << " in " << b;
    screen_area larger = area;
    larger.pixel_ratio *= 1.5;
    larger.font_scale *= 1.25;
    EXPECT_GE(readable_font(d, s, b, larger), font);
  }
}

}  // namespace
}  // namespace trivelda
