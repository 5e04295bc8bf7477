// Where things go on the drawing of a graph: lines clipped to boxes, and texts put one after
// another where they collide least with the texts before them and with the lines.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "render/graph_window.h"

namespace trivelda {

struct point {
  double x = 0;
  double y = 0;
};

struct segment {
  point from;
  point to;
};

struct box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool overlaps(const box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

inline constexpr box kDrawing{0, 0, kGraphWidth, kGraphHeight};
inline constexpr double kDrawingEdge = 3;  // texts keep this far inside the drawing

// The part of the segment inside the box; false when none of it is.
bool clip(segment& s, const box& b);

enum class text_anchor { start, middle, end };

// The room a text `width` wide takes from its ascent to its descent, anchored at `at` on its
// baseline.
box text_box(point at, text_anchor anchor, double width, double font_size);

struct placed_text {
  point at;  // the anchor on the baseline
  text_anchor anchor = text_anchor::start;
  double font_size = 0;
  std::string text;

  // The room the text takes by text_width.
  box bounds() const;
};

// A place a label may go: its anchor on the baseline, and which end of the text is there.
struct label_spot {
  point at;
  text_anchor anchor = text_anchor::start;
};

class label_layout {
 public:
  label_layout(std::vector<segment> lines, std::vector<segment> axes)
      : lines_(std::move(lines)), axes_(std::move(axes)) {}

  void take(const box& b) { taken_.push_back(b); }

  // Whether one of the lines runs through the box.
  bool crosses_a_line(const box& b) const;

  // The text at the first of the spots, each moved inside the drawing, that collide least;
  // its room is taken. Covering a text counts most, then crossing a line (a halo keeps a text
  // readable on it, but it may seem to label the wrong line), then crossing an axis. Where no
  // spot is clear, a label goes to the nearest clear place of the drawing, and where the lines
  // leave it none, it is written smaller, down to 0.7 of its size; a note across the drawing
  // `stays` at its spots.
  enum class crossing { shrinks, stays };
  placed_text place(std::string_view text, double font_size, const std::vector<label_spot>& spots,
                    crossing when_crossed = crossing::shrinks);

 private:
  placed_text best_place(std::string_view text, double font_size,
                         const std::vector<label_spot>& spots, crossing when_crossed) const;

  // What a text may collide with.
  struct obstacles {
    std::span<const box> taken;
    std::span<const segment> lines;
    std::span<const segment> axes;
  };
  // Of those, what may reach into one row of places: all the places of a row of the grid are
  // as high, and most of the drawing lies above or below them.
  struct row_obstacles {
    std::vector<box> taken;
    std::vector<segment> lines;
    std::vector<segment> axes;
  };

  // The collisions of the box, counted until there are `enough`.
  int collisions(const box& b, int enough) const;
  static int collisions(const box& b, int enough, const obstacles& near);
  // What can collide with a place as high as `place`.
  void keep_within_row(row_obstacles& row, const box& place) const;

  std::vector<segment> lines_;
  std::vector<segment> axes_;
  std::vector<box> taken_;
};

// Where the label of a line may go: near either end where the line leaves the drawing (the
// end `from` first unless `to_end_first`), nearer the edge or farther in, on either side,
// always running away from the line so that the two do not cross.
std::vector<label_spot> line_label_spots(const segment& line, double font_size, bool to_end_first);

// Where a label `width` wide of a point may go: above, below and beside it, nearest first.
std::vector<label_spot> point_label_spots(point p, double width, double font_size);

}  // namespace trivelda
