// A row of the grid fitted to the room a screen gives it.
#include "state/grid_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace trivelda {
namespace {

// A touch target's side and the least, in CSS pixels.
constexpr target_sides kTargets{44, 24};

// The left edges and widths of a row's touch targets (fields and sign lists), in order,
// placed as the grid's view places them.
struct target {
  int x = 0;
  int width = 0;
};

std::vector<target> targets_of(const grid_columns& c, int n) {
  std::vector<target> placed;
  for (int col = 0; col <= n; ++col) {
    const int x = col < n ? col * (c.field + c.label + c.column_gap + c.sign)
                          : n * (c.field + c.label + c.column_gap) + (n - 1) * c.sign + c.rhs_gap;
    placed.push_back({x, c.field});
    if (col < n - 1) placed.push_back({x + c.field + c.sign_offset + c.label, c.sign});
  }
  return placed;
}

// A design row scaled by `scale` percent, as the screen's width scales it.
grid_columns designed_at(int scale) {
  const auto s = [scale](int length) { return length * scale / 100; };
  return {.field = s(80),
          .label = s(35),
          .column_gap = s(15),
          .sign = s(40),
          .rhs_gap = s(35),
          .label_offset = s(10),
          .sign_offset = s(1)};
}

TEST(GridColumns, ARowThatFitsIsTheDesignedOne) {
  const grid_columns designed = designed_at(100);
  const grid_columns fitted = fit_grid_columns(designed, 2, row_width(designed, 2), kTargets);
  EXPECT_EQ(fitted.field, designed.field);
  EXPECT_EQ(fitted.sign, designed.sign);
  EXPECT_EQ(fitted.label, designed.label);
}

// Phones from 320 px wide to tablets, held upright, with three equations: the row fits its
// room, its targets stand apart in order, every field keeps a finger's width and every sign
// list at least the smallest target's, a finger's on screens from 420 px.
TEST(GridColumns, NarrowedRowsKeepTheirTargets) {
  std::mt19937 random(20270102);
  std::uniform_int_distribution<int> widths(320, 1024);
  for (int i = 0; i < 500; ++i) {
    const int screen = widths(random);
    const int room = screen - screen * 10 / 410;  // the grid's margins
    const grid_columns designed = designed_at(screen * 100 / 410);
    for (const int n : {2, 3}) {
      SCOPED_TRACE(testing::Message() << screen << " px, " << n << " equations");
      const grid_columns fitted = fit_grid_columns(designed, n, room, kTargets);
      EXPECT_LE(row_width(fitted, n), room);
      const std::vector<target> placed = targets_of(fitted, n);
      for (std::size_t t = 1; t < placed.size(); ++t)
        EXPECT_GT(placed[t].x, placed[t - 1].x + placed[t - 1].width) << "target " << t;
      EXPECT_GE(fitted.field, std::min(designed.field, kTargets.touch));
      EXPECT_GE(fitted.sign, std::min(designed.sign, kTargets.least));
      if (screen >= 420) {
        EXPECT_GE(fitted.sign, std::min(designed.sign, kTargets.touch));
      }
      EXPECT_GT(fitted.label, 0);
    }
  }
}

}  // namespace
}  // namespace trivelda
