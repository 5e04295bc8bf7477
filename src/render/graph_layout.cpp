// Clipping on the drawing of a graph, the room texts take, and the choice among the places a
// label may go.
#include "render/graph_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace trivelda {
namespace {

// A line whose direction goes across by less than this share is steep: its label stands
// beside it rather than above or below.
constexpr double kSteepAcross = 0.25;
// How far from the edge a line label is put along the line (before a third of the line's
// length), and how far from a point its label: close first, then farther off.
constexpr double kLabelInsets[] = {16, 70};
constexpr double kPointGaps[] = {8, 24, 44};
// The places above and below a point its label is slid through, from right of it to left of
// it, and how far beyond the point on either side.
constexpr int kPointSlides = 12;
constexpr double kPointSlideBeyond = 24;
// How far a line keeps from a text's box: more than half its stroke, so that the stroke does
// not touch the glyphs however the coordinates are rounded.
constexpr double kLineClearance = 1.5;
// The sizes a label is tried at, as shares of its own, until one has a place clear of the lines.
constexpr double kShrinkings[] = {1, 0.85, 0.7};
// The steps of the grid of places tried over the whole drawing when none of a label's own
// spots is clear.
constexpr double kScanStep = 4;
// More than rounding can move a coordinate or a distance by: a gap this small may be none.
constexpr double kRounding = 1e-6;

// The top or left of the grid's places in the row or column `index`.
double grid_line(int index) {
  return kDrawingEdge + index * kScanStep;
}

// How many rows or columns the grid has for a text reaching `reach` beyond its top or left
// and ending by `limit`.
int grid_size(double reach, double limit) {
  int size = 0;
  while (grid_line(size) + reach <= limit) ++size;
  return size;
}

// The rows or columns 0 to size - 1, nearest the one at `from` first.
std::vector<int> outward_order(int size, double from) {
  std::vector<int> order;
  order.reserve(size);
  int before = 0;
  while (before < size && grid_line(before) <= from) ++before;
  int after = before--;
  while (before >= 0 || after < size) {
    const bool take_before =
        after == size || (before >= 0 && from - grid_line(before) <= grid_line(after) - from);
    order.push_back(take_before ? before-- : after++);
  }
  return order;
}

box widened(const box& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

point along(point p, point direction, double distance) {
  return {p.x + direction.x * distance, p.y + direction.y * distance};
}

// Moved as little as needed for the box to lie inside the drawing, kDrawingEdge from its edges.
point moved_inside(point at, const box& b) {
  if (b.left < kDrawingEdge) at.x += kDrawingEdge - b.left;
  if (b.right > kGraphWidth - kDrawingEdge) at.x -= b.right - (kGraphWidth - kDrawingEdge);
  if (b.top < kDrawingEdge) at.y += kDrawingEdge - b.top;
  if (b.bottom > kGraphHeight - kDrawingEdge) at.y -= b.bottom - (kGraphHeight - kDrawingEdge);
  return at;
}

// The segments that may reach into the height from `top` to `bottom`; the others lie wholly
// above or below it and cannot meet a box there.
void keep_within_height(std::vector<segment>& kept, const std::vector<segment>& all, double top,
                        double bottom) {
  kept.clear();
  for (const segment& s : all) {
    if (std::max(s.from.y, s.to.y) >= top - kRounding &&
        std::min(s.from.y, s.to.y) <= bottom + kRounding)
      kept.push_back(s);
  }
}

}  // namespace

bool clip(segment& s, const box& b) {
  // Liang-Barsky: the share of the segment inside each of the four half-planes.
  const double dx = s.to.x - s.from.x;
  const double dy = s.to.y - s.from.y;
  const double directions[4] = {-dx, dx, -dy, dy};
  const double room[4] = {s.from.x - b.left, b.right - s.from.x, s.from.y - b.top,
                          b.bottom - s.from.y};
  double enter = 0;
  double leave = 1;
  for (int side = 0; side < 4; ++side) {
    if (directions[side] == 0) {
      if (room[side] < 0) return false;
      continue;
    }
    const double t = room[side] / directions[side];
    if (directions[side] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return false;
  s = {along(s.from, {dx, dy}, enter), along(s.from, {dx, dy}, leave)};
  return true;
}

box text_box(point at, text_anchor anchor, double width, double font_size) {
  const double left = anchor == text_anchor::start    ? at.x
                      : anchor == text_anchor::middle ? at.x - width / 2
                                                      : at.x - width;
  return {left, at.y - 0.8 * font_size, left + width, at.y + 0.25 * font_size};
}

box placed_text::bounds() const {
  return text_box(at, anchor, text_width(text, font_size), font_size);
}

placed_text label_layout::place(std::string_view text, double font_size,
                                const std::vector<label_spot>& spots, crossing when_crossed) {
  // A text too wide for any place clear of the lines is written smaller.
  placed_text t;
  for (const double scale : kShrinkings) {
    t = best_place(text, font_size * scale, spots, when_crossed);
    if (when_crossed == crossing::stays || !crosses_a_line(t.bounds())) break;
  }
  take(t.bounds());
  return t;
}

placed_text label_layout::best_place(std::string_view text, double font_size,
                                     const std::vector<label_spot>& spots,
                                     crossing when_crossed) const {
  const double width = text_width(text, font_size);
  placed_text best;
  best.text = text;
  best.font_size = font_size;
  int fewest = 0;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const point at =
        moved_inside(spots[i].at, text_box(spots[i].at, spots[i].anchor, width, font_size));
    const box b = text_box(at, spots[i].anchor, width, font_size);
    // A later spot is taken only with fewer collisions: counting stops once it has as many,
    // and no spot can beat one without any.
    const int count = collisions(b, i == 0 ? INT_MAX : fewest);
    if (i == 0 || count < fewest) {
      best.at = at;
      best.anchor = spots[i].anchor;
      fewest = count;
      if (fewest == 0) break;
    }
  }
  if (fewest > 0 && when_crossed == crossing::shrinks) {
    // Of the places on a grid over the drawing with fewer collisions, the fewest, nearest the
    // best spot, and of two as near the one higher up, then the one further left. The rows and
    // the places in a row are visited outwards from the best spot, so that once a clear place
    // is found, the rest of the grid farther off is passed over without a look.
    const box wanted = text_box(best.at, best.anchor, width, font_size);
    const std::vector<int> rows =
        outward_order(grid_size(1.05 * font_size, kGraphHeight - kDrawingEdge), wanted.top);
    const std::vector<int> columns =
        outward_order(grid_size(width, kGraphWidth - kDrawingEdge), wanted.left);
    bool moved = false;
    double nearest = 0;
    int nearest_row = 0;
    int nearest_column = 0;
    const auto passed_over = [&](int row, int column, double distance) {
      return distance > nearest ||
             (distance == nearest &&
              std::pair(row, column) > std::pair(nearest_row, nearest_column));
    };
    row_obstacles near;  // what the places of the row can collide with
    for (const int row : rows) {
      const double top = grid_line(row);
      if (moved && fewest == 0 && std::fabs(top - wanted.top) - kRounding >= nearest) break;
      keep_within_row(near,
                      text_box({0, top + 0.8 * font_size}, text_anchor::start, width, font_size));
      for (const int column : columns) {
        const double left = grid_line(column);
        if (moved && fewest == 0 && std::fabs(left - wanted.left) - kRounding >= nearest) break;
        const point at{left, top + 0.8 * font_size};
        const box b = text_box(at, text_anchor::start, width, font_size);
        const auto distance = [&] { return std::hypot(b.left - wanted.left, b.top - wanted.top); };
        if (moved && fewest == 0 && passed_over(row, column, distance())) continue;
        const int count = collisions(b, fewest + 1, {near.taken, near.lines, near.axes});
        if (count > fewest || (count == fewest && (!moved || passed_over(row, column, distance()))))
          continue;
        best.at = at;
        best.anchor = text_anchor::start;
        fewest = count;
        nearest = distance();
        nearest_row = row;
        nearest_column = column;
        moved = true;
      }
    }
  }
  return best;
}

bool label_layout::crosses_a_line(const box& b) const {
  const box room = widened(b, kLineClearance);
  return std::any_of(lines_.begin(), lines_.end(), [&room](segment s) { return clip(s, room); });
}

int label_layout::collisions(const box& b, int enough) const {
  return collisions(b, enough, {taken_, lines_, axes_});
}

int label_layout::collisions(const box& b, int enough, const obstacles& near) {
  int count = 0;
  for (const box& other : near.taken) {
    count += 4 * b.overlaps(other);
    if (count >= enough) return count;
  }
  const box room = widened(b, kLineClearance);
  for (segment s : near.lines) {
    count += 2 * clip(s, room);
    if (count >= enough) return count;
  }
  for (segment s : near.axes) {
    count += clip(s, b);
    if (count >= enough) return count;
  }
  return count;
}

void label_layout::keep_within_row(row_obstacles& row, const box& place) const {
  row.taken.clear();
  for (const box& other : taken_) {
    if (place.top < other.bottom && other.top < place.bottom) row.taken.push_back(other);
  }
  keep_within_height(row.lines, lines_, place.top - kLineClearance, place.bottom + kLineClearance);
  keep_within_height(row.axes, axes_, place.top, place.bottom);
}

std::vector<label_spot> line_label_spots(const segment& line, double font_size, bool to_end_first) {
  const double length = std::max(std::hypot(line.to.x - line.from.x, line.to.y - line.from.y), 1.0);
  std::vector<label_spot> spots;
  for (const bool from_end : {!to_end_first, to_end_first}) {
    const point end = from_end ? line.from : line.to;
    const point other = from_end ? line.to : line.from;
    const point inward{(other.x - end.x) / length, (other.y - end.y) / length};
    for (const double inset : {kLabelInsets[0], kLabelInsets[1], length / 3}) {
      const point q = along(end, inward, std::min(inset, length / 2));
      if (std::fabs(inward.x) < kSteepAcross) {
        // Beside the line, towards the middle of the drawing first.
        const label_spot left{{q.x - 8, q.y + 4}, text_anchor::end};
        const label_spot right{{q.x + 8, q.y + 4}, text_anchor::start};
        const bool right_first = q.x < kGraphWidth / 2;
        spots.push_back(right_first ? right : left);
        spots.push_back(right_first ? left : right);
        continue;
      }
      // Right and left of q, above and below the line: first the two places the line runs away
      // from (right of q the side the line leaves to the right, left of q the other side), the
      // one running inwards first; then the other two, which a flat line leaves free too.
      const bool rises_to_the_right = (inward.x > 0 ? inward.y : -inward.y) < 0;
      const double above = q.y - 0.55 * font_size;
      const double below = q.y + 1.15 * font_size;
      const double free_right = rises_to_the_right ? below : above;
      const double free_left = rises_to_the_right ? above : below;
      const int inwards = inward.x > 0 ? 1 : -1;
      for (int order = 0; order < 4; ++order) {
        const int side = order % 2 == 0 ? inwards : -inwards;
        const bool away = order < 2;
        spots.push_back({{q.x + 6 * side, (side > 0) == away ? free_right : free_left},
                         side > 0 ? text_anchor::start : text_anchor::end});
      }
    }
  }
  return spots;
}

std::vector<label_spot> point_label_spots(point p, double width, double font_size) {
  // Above and below the point, slid from its right to its left, and beside it; nearest first,
  // and of two as near the one added first.
  struct option {
    double distance;
    std::size_t order;
    label_spot spot;
  };
  std::vector<option> options;
  options.reserve(std::size(kPointGaps) * (2 * (kPointSlides + 1) + 2));
  const auto add = [&](double left, double baseline) {
    const label_spot spot{{left, baseline}, text_anchor::start};
    const box b = text_box(spot.at, spot.anchor, width, font_size);
    const double dx = std::max({b.left - p.x, p.x - b.right, 0.0});
    const double dy = std::max({b.top - p.y, p.y - b.bottom, 0.0});
    options.push_back({std::hypot(dx, dy), options.size(), spot});
  };
  for (const double gap : kPointGaps) {
    for (const double baseline : {p.y - gap - 0.25 * font_size, p.y + gap + 0.8 * font_size}) {
      const double rightmost = p.x + gap + kPointSlideBeyond;
      const double span = width + 2 * (gap + kPointSlideBeyond);
      for (int slide = 0; slide <= kPointSlides; ++slide)
        add(rightmost - slide * span / kPointSlides, baseline);
    }
    add(p.x + gap, p.y + 0.3 * font_size);
    add(p.x - gap - width, p.y + 0.3 * font_size);
  }
  std::sort(options.begin(), options.end(), [](const option& a, const option& b) {
    return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
  });
  std::vector<label_spot> spots;
  spots.reserve(options.size());
  for (const option& o : options) spots.push_back(o.spot);
  return spots;
}

}  // namespace trivelda
