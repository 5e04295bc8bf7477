// Exact scaling of design lengths: every value is the rational product truncated once.
#include "state/screen_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace trivelda {
namespace {

// value * numerator / denominator, truncated toward zero (C++ integer division does that).
int scaled(int value, std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>(static_cast<std::int64_t>(value) * numerator / denominator);
}

// The phone a design font is measured on: 390 x 844 page pixels, three device pixels each.
constexpr double kReadingPhoneRatio = 3;
constexpr screen_area kReadingPhone{
    .width = 1170, .height = 2532, .full_width = 1170, .pixel_ratio = kReadingPhoneRatio};

// A line of text takes its font size times this in height (the shell's line height).
constexpr int kLineHeightPercent = 115;

}  // namespace

int scale_length(int value, int axis, bool portrait_ratios, const screen_area& area) {
  const bool portrait = portrait_ratios && area.orientation == 0;
  const std::int64_t across = portrait ? kDesignShort : kDesignLong;  // divisor of the width
  const std::int64_t down = portrait ? kDesignLong : kDesignShort;    // divisor of the height
  switch (axis) {
    case 0:
      return scaled(value, area.height, down);
    case 1:
      return scaled(value, area.width, across);
    case 2:  // (W / across + H / down) / 2
      return scaled(value, area.width * down + area.height * across, 2 * across * down);
    default:
      return value;
  }
}

int touch_target(const screen_area& area) {
  return device_pixels(kTouchSide, area.pixel_ratio);
}

int smallest_target(const screen_area& area) {
  return device_pixels(kLeastSide, area.pixel_ratio);
}

int scale_font(int size, const screen_area& area) {
  return scale_length(size, 2, false, area);
}

int readable_font(int designed, int design_size, int box, const screen_area& area) {
  const double ratio = area.pixel_ratio > 0 && area.pixel_ratio < 100 ? area.pixel_ratio : 1;
  const double font_scale = area.font_scale > 0 && area.font_scale < 10 ? area.font_scale : 1;
  const double page_pixels = scale_font(design_size, kReadingPhone) / kReadingPhoneRatio;
  // A floor a hair above a whole number from the products' rounding still counts as that number.
  const int floor = static_cast<int>(std::floor(page_pixels * ratio * font_scale + 1e-6));
  const int fitting = box * 100 / kLineHeightPercent;
  return std::max(designed, std::min(floor, fitting));
}

layout_row scale_row(const layout_row& design, const screen_area& area, bool bottom_anchor) {
  layout_row row;
  row.x = area.left + scale_length(design.x, 1, true, area);
  row.y = area.top + scale_length(design.y, 0, true, area);
  row.width =
      design.width == -1 ? area.full_width - 2 * row.x : scale_length(design.width, 1, true, area);
  row.height = scale_length(design.height, 0, true, area);
  if (bottom_anchor && design.y == -1) row.y = area.height - row.height;
  row.font = readable_font(scale_font(design.font, area), design.font, row.height, area);
  return row;
}

int device_pixels(double page_pixels, double pixel_ratio) {
  if (!(pixel_ratio > 0 && pixel_ratio < 100)) pixel_ratio = 1;
  // A product a hair above a whole number (3.0000001 from a zoom) still counts as that number.
  return static_cast<int>(std::ceil(page_pixels * pixel_ratio - 1e-6));
}

int key_gap_for(double pixel_ratio) {
  return std::max(2, device_pixels(1, pixel_ratio));
}

}  // namespace trivelda
