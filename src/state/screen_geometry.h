// Scaling the layout tables, written for a 410 x 640 portrait and 640 x 410 landscape design,
// to the usable screen area, and the keypad's gaps.
#pragma once

#include <array>
#include <cstddef>

namespace trivelda {

// One row of a layout table: a place, a size and a font size, in design units.
struct layout_row {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int font = 0;
};

// A layout table: N rows for portrait (index 0) and for landscape (index 1).
template <std::size_t N>
using layout_table = std::array<std::array<layout_row, N>, 2>;

inline constexpr int kDesignLong = 640;
inline constexpr int kDesignShort = 410;

// The usable area a table is scaled to.
struct screen_area {
  int width = 640;         // usable width in pixels
  int height = 410;        // usable height in pixels
  int full_width = 640;    // the whole display surface's width, before any safe-area cut
  int left = 0;            // offset of the usable area from the screen's left edge
  int top = 0;             // and from its top edge
  int orientation = 0;     // 0 portrait, 1 landscape
  double pixel_ratio = 1;  // device pixels per CSS pixel
  double font_scale = 1;   // the reader's default font size over the browsers' 16 px
};

// The sides a finger needs, in page pixels: a control this large is easily hit, and none is
// smaller than the least.
inline constexpr double kTouchSide = 44;
inline constexpr double kLeastSide = 24;

// A touch target's side wherever the screen gives room for it, and the least it may shrink to
// where it does not (then standing apart from its neighbours), in the area's pixels.
[[nodiscard]] int touch_target(const screen_area& area);
[[nodiscard]] int smallest_target(const screen_area& area);

// A design length scaled to pixels and truncated toward zero: axis 0 vertically, 1
// horizontally, 2 by the mean of both; any other axis leaves it unchanged. The portrait
// ratios apply only when `portrait_ratios` is set and the screen is in portrait.
int scale_length(int value, int axis, bool portrait_ratios, const screen_area& area);

// A font size scaled by the mean of the landscape ratios, in either orientation.
int scale_font(int size, const screen_area& area);

// A text of `designed` pixels, drawn from a design font of `design_size`, made no smaller than
// that design font on a phone of 390 x 844 page pixels at its own size, in page pixels grown by
// the reader's font scale, so that a zoom and a larger default font enlarge it; as far as a
// single line of it still fits `box` pixels high (a text larger than its box stays as it is).
[[nodiscard]] int readable_font(int designed, int design_size, int box, const screen_area& area);

// One table row scaled to the area, offsets included, its font readable in its height. A design
// width of -1 stretches across the full surface; with `bottom_anchor` a design y of -1 puts the row
// at the bottom.
layout_row scale_row(const layout_row& design, const screen_area& area, bool bottom_anchor);

template <std::size_t N>
void scale_table(const layout_table<N>& design, layout_table<N>& scaled, const screen_area& area,
                 bool bottom_anchor) {
  const auto& rows = design[static_cast<std::size_t>(area.orientation)];
  auto& out = scaled[static_cast<std::size_t>(area.orientation)];
  for (std::size_t i = 0; i < N; ++i) out[i] = scale_row(rows[i], area, bottom_anchor);
}

// Page pixels (CSS pixels in a browser) as whole device pixels, rounded up, for `pixel_ratio`
// device pixels per page pixel; a ratio no screen has counts as 1.
int device_pixels(double page_pixels, double pixel_ratio);

// The gap between two keys of the keypad, in device pixels, for `pixel_ratio` device pixels
// per page pixel: 2, and never less than one whole page pixel, so that a browser that draws
// the keys' edges on whole page pixels still leaves a gap between them.
int key_gap_for(double pixel_ratio);

}  // namespace trivelda
