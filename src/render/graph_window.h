// The part of the plane the graph of two equations shows and its tick steps: the point where
// the lines meet, the axis intercepts near it and the origin inside with margins, round steps
// and tick labels that keep apart.
#pragma once

#include <string>
#include <string_view>

#include "solution/solution.h"

namespace trivelda {

// The drawing a window is mapped onto, in viewBox units, and the size of the tick labels.
inline constexpr double kGraphWidth = 400;
inline constexpr double kGraphHeight = 300;
inline constexpr double kTickFontSize = 11;
// The most steps an axis is divided into: at most nine ticks inside the window.
inline constexpr int kMaxTickSteps = 10;

// Both ends of either axis are multiples of its step, a round step of 1, 2 or 5 × 10^k.
struct graph_window {
  double x_min = -1;
  double x_max = 1;
  double y_min = -1;
  double y_max = 1;
  double x_step = 0.5;
  double y_step = 0.5;
};

// The window for the graph of `solved` (two equations). The axes are scaled each on its
// own, so a point far out on one axis does not squeeze the other; an axis along which
// everything lies at 0 gets the length of the other, centred on 0.
graph_window choose_window(const solution& solved);

// The text of a tick at `value` (a multiple of `step`) in positional notation with as many
// decimals as the step has: "-0.0000015", "2.5", "3000000".
std::string tick_label(double value, double step);

// The width a text of `font_size` is given on the drawing: generous, so that texts placed by
// it keep apart whatever the sans-serif font.
double text_width(std::string_view text, double font_size);

}  // namespace trivelda
