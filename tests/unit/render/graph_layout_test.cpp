// Where a label goes when none of its spots is clear: on seeded drawings, the place chosen is
// the one a look at every place of the grid over the drawing finds.
#include "render/graph_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "render/graph_window.h"

namespace trivelda {
namespace {

struct drawing {
  std::vector<segment> lines;
  std::vector<segment> axes;
  std::vector<box> taken;
};

// The collisions of a text's box as a label counts them: 4 for each text it covers, 2 for each
// line within 1.5 of it, 1 for each axis through it.
int collisions(const drawing& d, const box& b) {
  int count = 0;
  for (const box& other : d.taken) count += 4 * b.overlaps(other);
  const box room{b.left - 1.5, b.top - 1.5, b.right + 1.5, b.bottom + 1.5};
  for (segment s : d.lines) count += 2 * clip(s, room);
  for (segment s : d.axes) count += clip(s, b);
  return count;
}

bool crosses_a_line(const drawing& d, const box& b) {
  const box room{b.left - 1.5, b.top - 1.5, b.right + 1.5, b.bottom + 1.5};
  for (segment s : d.lines) {
    if (clip(s, room)) return true;
  }
  return false;
}

// The spot, or where it collides: of every place 4 apart over the drawing with fewer
// collisions, the fewest, then the nearest, then the first in reading order.
placed_text looked_for(const drawing& d, std::string_view text, double font_size, label_spot spot) {
  const double width = text_width(text, font_size);
  placed_text best{spot.at, spot.anchor, font_size, std::string(text)};
  const box wanted = text_box(spot.at, spot.anchor, width, font_size);
  int fewest = collisions(d, wanted);
  if (fewest == 0) return best;
  double nearest = INFINITY;
  for (double top = 3; top + 1.05 * font_size <= kGraphHeight - 3; top += 4) {
    for (double left = 3; left + width <= kGraphWidth - 3; left += 4) {
      const point at{left, top + 0.8 * font_size};
      const box b = text_box(at, text_anchor::start, width, font_size);
      const int count = collisions(d, b);
      const double distance = std::hypot(b.left - wanted.left, b.top - wanted.top);
      if (count < fewest || (count == fewest && nearest != INFINITY && distance < nearest)) {
        best.at = at;
        best.anchor = text_anchor::start;
        fewest = count;
        nearest = distance;
      }
    }
  }
  return best;
}

TEST(LabelLayout, SeededDrawingsPutALabelWhereALookAtEveryPlaceDoes) {
  std::mt19937 random(20270102u);
  std::uniform_real_distribution<double> across(0, kGraphWidth);
  std::uniform_real_distribution<double> down(0, kGraphHeight);
  const std::string text = "x = 12";
  for (int round = 0; round < 300; ++round) {
    drawing d;
    for (int i = 0; i < 2; ++i) d.lines.push_back({{0, down(random)}, {kGraphWidth, down(random)}});
    d.axes = {{{0, down(random)}, {kGraphWidth, 0}}, {{across(random), 0}, {0, kGraphHeight}}};
    d.axes[0].to.y = d.axes[0].from.y;
    d.axes[1].to.x = d.axes[1].from.x;
    for (int i = static_cast<int>(random() % 7); i > 0; --i) {
      const double left = across(random);
      const double top = down(random);
      d.taken.push_back({left, top, left + 30, top + 12});
    }
    label_layout layout(d.lines, d.axes);
    for (const box& b : d.taken) layout.take(b);

    // A spot inside the drawing, so that it is not moved before it is tried.
    const double font_size = 13;
    const double width = text_width(text, font_size);
    const label_spot spot{
        {3 + std::fmod(across(random), kGraphWidth - 6 - width),
         3 + 0.8 * font_size + std::fmod(down(random), kGraphHeight - 6 - 1.05 * font_size)},
        text_anchor::start};
    placed_text expected;
    for (const double scale : {1.0, 0.85, 0.7}) {
      expected = looked_for(d, text, font_size * scale, spot);
      if (!crosses_a_line(d, expected.bounds())) break;
    }
    const placed_text placed = layout.place(text, font_size, {spot});
    SCOPED_TRACE(round);
    EXPECT_EQ(placed.at.x, expected.at.x);
    EXPECT_EQ(placed.at.y, expected.at.y);
    EXPECT_EQ(placed.anchor, expected.anchor);
    EXPECT_EQ(placed.font_size, expected.font_size);
  }
}

}  // namespace
}  // namespace trivelda
