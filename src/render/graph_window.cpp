// The window of a graph: the points it must show, their margins, and round tick steps whose
// labels fit between neighbouring ticks.
#include "render/graph_window.h"

#include <algorithm>
#include <cmath>

#include "core/decimal_text.h"
#include "render/graph_lines.h"

namespace trivelda {
namespace {

// Intercepts are shown when they lie at most this many times as far from the origin as the
// point where the lines meet; farther ones would squeeze the point into a corner.
constexpr double kNearFactor = 3;
// The room on either side of what the window shows, as a share of its length.
constexpr double kMargin = 0.15;
// The width of a character as a share of the font size, above the average of sans-serif
// digits and letters.
constexpr double kCharacterWidth = 0.6;

// The values an axis must show, always with 0.
struct axis_extent {
  double low = 0;
  double high = 0;

  void include(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  double length() const { return high - low; }
  double reach() const { return std::max(-low, high); }
};

void include_if_near(axis_extent& extent, double value, double near) {
  if (std::isfinite(value) && std::fabs(value) <= near) extent.include(value);
}

// The largest of 1, 2, 5 × 10^k that is at most `value` (positive).
double round_step_at_most(double value) {
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  if (5 * power <= value) return 5 * power;
  if (2 * power <= value) return 2 * power;
  return power;
}

// The round step after `step`: 1 → 2 → 5 → 10.
double next_round_step(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double mantissa = std::round(step / power);
  return mantissa < 2 ? 2 * power : mantissa < 5 ? 5 * power : 10 * power;
}

// The widest label of the ticks from `min` to `max`.
double widest_tick_label(double min, double max, double step) {
  double widest = 0;
  const long long first = std::llround(min / step);
  const long long last = std::llround(max / step);
  for (long long k = first; k <= last; ++k)
    widest = std::max(widest,
                      text_width(tick_label(static_cast<double>(k) * step, step), kTickFontSize));
  return widest;
}

struct fitted_axis {
  double min;
  double max;
  double step;
};

// The extent widened to whole steps of the smallest round step that keeps at most
// kMaxTickSteps steps, each long enough on a drawing `drawn_length` long for its label plus
// a gap: labels side by side (the x axis) need their widths, labels one above the other (the
// y axis) their height. The extent holds 0 inside; where two steps, one either side of 0,
// would be the first to fit, the only tick inside would be 0 and the axis would have no
// scale: a third step on the side that reaches farther puts a labelled tick inside.
fitted_axis fit_axis(double low, double high, double drawn_length, bool labels_side_by_side) {
  double step = round_step_at_most((high - low) / kMaxTickSteps);
  while (true) {
    const double min = std::floor(low / step) * step;
    const double max = std::ceil(high / step) * step;
    const double steps = std::round((max - min) / step);
    if (steps == 2 && min < 0 && max > 0) {
      if (high >= -low) return {min, max + step, step};
      return {min - step, max, step};
    }
    if (!(steps > 2)) return {min, max, step};  // also ends the search for a NaN extent
    if (steps <= kMaxTickSteps) {
      const double label = labels_side_by_side ? widest_tick_label(min, max, step) : kTickFontSize;
      if (drawn_length / steps >= label + kTickFontSize) return {min, max, step};
    }
    step = next_round_step(step);
  }
}

// The extent with its margins; an empty one (everything at 0) gets `fallback_length`.
void widen(axis_extent& extent, double fallback_length) {
  if (extent.length() == 0) {
    extent = {-fallback_length / 2, fallback_length / 2};
    return;
  }
  const double margin = kMargin * extent.length();
  extent = {extent.low - margin, extent.high + margin};
}

}  // namespace

graph_window choose_window(const solution& solved) {
  const graph_lines content = graph_lines_of(solved);
  axis_extent x;
  axis_extent y;
  if (content.has_point) {
    x.include(content.x);
    y.include(content.y);
  }
  // Without a point every intercept is shown, so that every line crosses the window. With
  // one, an axis on which the point lies at 0 measures nearness by the other axis.
  double x_near = INFINITY;
  double y_near = INFINITY;
  if (content.has_point) {
    x_near = kNearFactor * (x.reach() > 0 ? x.reach() : y.reach());
    y_near = kNearFactor * (y.reach() > 0 ? y.reach() : x.reach());
  }
  for (int i = 0; i < content.count; ++i) {
    const graph_line& l = content.lines[static_cast<std::size_t>(i)];
    if (l.a != 0) include_if_near(x, l.c / l.a, x_near);
    if (l.b != 0) include_if_near(y, l.c / l.b, y_near);
  }
  if (x.length() == 0 && y.length() == 0) x = y = {-1, 1};
  const double x_length = x.length();
  widen(x, y.length());
  widen(y, x_length);

  const fitted_axis x_axis = fit_axis(x.low, x.high, kGraphWidth, true);
  const fitted_axis y_axis = fit_axis(y.low, y.high, kGraphHeight, false);
  return {x_axis.min, x_axis.max, y_axis.min, y_axis.max, x_axis.step, y_axis.step};
}

std::string tick_label(double value, double step) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  std::string text;
  append_fixed(text, value, decimals);
  return text;
}

double text_width(std::string_view text, double font_size) {
  int characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters * kCharacterWidth * font_size;
}

}  // namespace trivelda
