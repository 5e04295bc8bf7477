// The window of a graph of two equations as numbers: what it must show lies inside with
// margins, both axes have round steps, few enough ticks and labels that fit between them.
#include "render/graph_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/system_input_of.h"

namespace trivelda {
namespace {

using testing::solved_system;

struct plane_point {
  double x;
  double y;
};

// The value lies inside the axis, at least 5% of its length from either end.
void expect_inside_with_margin(double value, double min, double max, const char* axis) {
  SCOPED_TRACE(axis);
  const double margin = 0.05 * (max - min);
  EXPECT_GE(value - min, margin) << value << " in [" << min << ", " << max << "]";
  EXPECT_GE(max - value, margin) << value << " in [" << min << ", " << max << "]";
}

// Both ends multiples of a step of 1, 2 or 5 × 10^k; at least three and at most
// kMaxTickSteps steps; every tick label in positional notation, reading back as its value and
// keeping apart from its neighbours (side by side on the x axis, one above the other on y).
void expect_round_axis(double min, double max, double step, double drawn_length,
                       bool labels_side_by_side, const char* axis) {
  SCOPED_TRACE(axis);
  ASSERT_GT(step, 0);
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
              std::fabs(mantissa - 5) < 1e-9)
      << step;
  EXPECT_NEAR(min / step, std::round(min / step), 1e-6);
  EXPECT_NEAR(max / step, std::round(max / step), 1e-6);
  const double steps = std::round((max - min) / step);
  EXPECT_GE(steps, 3);
  EXPECT_LE(steps, kMaxTickSteps);
  const double gap = drawn_length / steps;
  for (double k = std::round(min / step); k <= std::round(max / step); ++k) {
    const std::string label = tick_label(k * step, step);
    SCOPED_TRACE(label);
    EXPECT_EQ(label.find_first_not_of("-0123456789."), std::string::npos);
    EXPECT_NEAR(std::strtod(label.c_str(), nullptr), k * step, step * 1e-6);
    const double extent = labels_side_by_side ? text_width(label, kTickFontSize) : kTickFontSize;
    EXPECT_LT(extent, gap);
  }
}

TEST(ChooseWindow, ShowsThePointTheNearInterceptsAndTheOriginWithRoundSteps) {
  struct window_case {
    const char* name;
    std::array<std::string, 3> first;
    std::array<std::string, 3> second;
    std::vector<plane_point> shown;  // besides the origin and the point, if any
    double x_limit;                  // |x_min| and |x_max| stay below it
    double y_limit;
  };
  const std::vector<window_case> cases = {
      {"near the origin",
       {"2", "3", "7"},
       {"4", "-1", "5"},
       {{3.5, 0}, {0, 7.0 / 3}, {1.25, 0}},
       10,
       10},
      {"far from the origin on x",
       {"1", "1", "2050"},
       {"1", "-1", "1950"},
       {{2050, 0}, {1950, 0}},
       4000,
       200},
      {"an intercept far beyond the point is left out",
       {"1", "1000000", "1000001"},
       {"1", "-1", "0"},
       {{0, 1.000001}},
       10,
       10},
      {"huge coordinates",
       {"1", "1", "2000000"},
       {"1", "-1", "500000"},
       {{2000000, 0}, {0, 2000000}, {500000, 0}, {0, -500000}},
       4e6,
       4e6},
      {"tiny coordinates",
       {"1000000", "0", "1"},
       {"1", "1000000", "3"},
       {{0.000001, 0}},
       0.00001,
       0.00001},
      {"the point at the origin", {"1", "1", "0"}, {"1", "-2", "0"}, {}, 5, 5},
      {"the point on the x axis", {"1", "1", "5"}, {"1", "-1", "5"}, {{0, 5}, {0, -5}}, 20, 20},
      {"vertical and horizontal", {"0", "2", "3"}, {"2", "0", "5"}, {}, 10, 10},
      {"parallel",
       {"1", "2", "3"},
       {"2", "4", "5"},
       {{3, 0}, {0, 1.5}, {2.5, 0}, {0, 1.25}},
       10,
       10},
      {"parallel and far apart",
       {"1", "1", "1"},
       {"1", "1", "1000"},
       {{1000, 0}, {0, 1000}},
       4000,
       4000},
      {"parallel and vertical", {"1", "0", "5"}, {"1", "0", "-2"}, {{5, 0}, {-2, 0}}, 20, 20},
      {"coincident", {"1", "2", "3"}, {"2", "4", "6"}, {{3, 0}, {0, 1.5}}, 10, 10},
      {"a row without a line", {"0", "0", "3"}, {"2", "1", "5"}, {{2.5, 0}, {0, 5}}, 20, 20},
  };
  for (const window_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = solved_system(c.first, c.second);
    const graph_window w = choose_window(solved);
    std::vector<plane_point> shown = c.shown;
    shown.push_back({0, 0});
    if (solved.outcome == solve_outcome::solved) {
      shown.push_back({static_cast<double>(solved.values[0].numerator) /
                           static_cast<double>(solved.values[0].denominator),
                       static_cast<double>(solved.values[1].numerator) /
                           static_cast<double>(solved.values[1].denominator)});
    }
    for (const plane_point& p : shown) {
      expect_inside_with_margin(p.x, w.x_min, w.x_max, "x");
      expect_inside_with_margin(p.y, w.y_min, w.y_max, "y");
    }
    EXPECT_LT(std::max(-w.x_min, w.x_max), c.x_limit);
    EXPECT_LT(std::max(-w.y_min, w.y_max), c.y_limit);
    expect_round_axis(w.x_min, w.x_max, w.x_step, kGraphWidth, true, "x axis");
    expect_round_axis(w.y_min, w.y_max, w.y_step, kGraphHeight, false, "y axis");
  }
}

// Where labels of nine digits fit only two steps of the x axis, one either side of 0, the
// axis still gets a labelled tick besides 0.
TEST(ChooseWindow, EveryAxisHasAScale) {
  const solution solved = solve_system(
      testing::input_of(solve_method::cramer, {{"-3.64334", "3", "-123456789"}, {"-5", "2", "0"}}));
  ASSERT_EQ(solved.outcome, solve_outcome::solved);
  const graph_window w = choose_window(solved);
  expect_inside_with_margin(approximate_value(solved.values[0]), w.x_min, w.x_max, "x");
  expect_inside_with_margin(approximate_value(solved.values[1]), w.y_min, w.y_max, "y");
  expect_round_axis(w.x_min, w.x_max, w.x_step, kGraphWidth, true, "x axis");
  expect_round_axis(w.y_min, w.y_max, w.y_step, kGraphHeight, false, "y axis");
}

TEST(TickLabel, WritesPositionalNotationWithTheDecimalsOfTheStep) {
  struct label_case {
    double value;
    double step;
    const char* expected;
  };
  const label_case cases[] = {
      {-0.0000015, 0.0000005, "-0.0000015"},
      {0.000001, 0.000001, "0.000001"},
      {0.1 * 3, 0.1, "0.3"},
      {1, 0.5, "1.0"},
      {2.5, 0.5, "2.5"},
      {-2, 1, "-2"},
      {3000000, 1000000, "3000000"},
      {1e15, 1e14, "1000000000000000"},
  };
  for (const label_case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(tick_label(c.value, c.step), c.expected);
  }
}

}  // namespace
}  // namespace trivelda
