// The SVG of the graph of two equations: the window mapped onto a drawing of fixed viewBox
// size, the grid, axes and lines on it, and the labels over them.
#include "render/solution_graph.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/decimal_text.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "render/graph_layout.h"
#include "render/graph_lines.h"
#include "render/graph_window.h"
#include "solution/plain_text.h"

namespace trivelda {
namespace {

// A dark grey: apart from every theme colour, readable on white.
constexpr std::string_view kSecondLineColour = "#444444";
constexpr std::string_view kBorderColour = "#c8c8c8";
constexpr std::string_view kGridColour = "#e4e4e4";
constexpr std::string_view kAxisColour = "#6e6e6e";
constexpr std::string_view kTickColour = "#555555";
constexpr std::string_view kTextColour = "#222222";
// In viewBox units; the drawing is shown at least about as wide as it is in units, so a
// line keeps more than two device pixels.
constexpr double kLineWidth = 2.5;
constexpr double kPointRadius = 4.5;
constexpr double kLabelFontSize = 13;
constexpr double kNoteFontSize = 12;
// A white outline under the glyphs, so that texts stay readable on lines and the grid.
constexpr std::string_view kHalo =
    " stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\" paint-order=\"stroke\"";

// The window's plane on the drawing: x to the right, y upwards.
class plane_map {
 public:
  explicit plane_map(const graph_window& window)
      : window_(window),
        x_scale_(kGraphWidth / (window.x_max - window.x_min)),
        y_scale_(kGraphHeight / (window.y_max - window.y_min)) {}

  point at(double x, double y) const {
    return {(x - window_.x_min) * x_scale_, (window_.y_max - y) * y_scale_};
  }

  // The line a·x + b·y = c across the drawing; false when it misses it. The line is written
  // on the drawing as A·X + B·Y = C and followed along the axis it is closer to, so that the
  // other coordinate never runs far out.
  bool drawn(const graph_line& l, segment& out) const {
    const double a = l.a / x_scale_;
    const double b = -l.b / y_scale_;
    const double c = l.c - l.a * window_.x_min - l.b * window_.y_max;
    if (std::fabs(b) >= std::fabs(a)) {
      out = {{0, c / b}, {kGraphWidth, (c - a * kGraphWidth) / b}};
    } else {
      out = {{c / a, 0}, {(c - b * kGraphHeight) / a, kGraphHeight}};
    }
    return clip(out, kDrawing);
  }

 private:
  graph_window window_;
  double x_scale_;
  double y_scale_;
};

// The colour "#rrggbb" halfway to white, readable on the dark look's grey; a light grey for a
// text that is no such colour.
std::string lightened(std::string_view colour) {
  const auto digit = [](char c) {
    return c >= '0' && c <= '9'                     ? c - '0'
           : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                    : -1;
  };
  if (colour.size() != 7 || colour[0] != '#') return "#f2f2f2";
  std::string out = "#";
  constexpr char kDigits[] = "0123456789abcdef";
  for (std::size_t i = 1; i < 7; i += 2) {
    const int high = digit(colour[i]);
    const int low = digit(colour[i + 1]);
    if (high < 0 || low < 0) return "#f2f2f2";
    const int mixed = (high * 16 + low + 255 + 1) / 2;
    out += kDigits[mixed / 16];
    out += kDigits[mixed % 16];
  }
  return out;
}

// A coordinate on the drawing with at most one decimal: "12.5", "300".
void append_coordinate(std::string& out, double value) {
  const std::size_t start = out.size();
  append_fixed(out, value, 1);
  if (out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
  if (out.compare(start, std::string::npos, "-0") == 0) out.erase(start, 1);  // "-0" is "0"
}

// The text with the characters that mark up XML written as entities.
void append_escaped(std::string& out, std::string_view text) {
  std::size_t copied = 0;  // the text before this is written
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const std::string_view entity = c == '&'   ? "&amp;"
                                    : c == '<' ? "&lt;"
                                    : c == '>' ? "&gt;"
                                    : c == '"' ? "&quot;"
                                               : "";
    if (entity.empty()) continue;
    out.append(text.substr(copied, at - copied));
    out += entity;
    copied = at + 1;
  }
  out.append(text.substr(copied));
}

void append_attribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  append_escaped(out, value);
  out += '"';
}

void append_attribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  append_coordinate(out, value);
  out += '"';
}

// A text element; its fill and font size only when they differ from its group's.
void append_text(std::string& out, const placed_text& t, std::string_view fill,
                 double group_font_size, std::string_view css_class = {}) {
  out += "<text";
  if (!css_class.empty()) append_attribute(out, "class", css_class);
  append_attribute(out, "x", t.at.x);
  append_attribute(out, "y", t.at.y);
  if (t.anchor != text_anchor::start)
    append_attribute(out, "text-anchor", t.anchor == text_anchor::middle ? "middle" : "end");
  if (!fill.empty()) append_attribute(out, "fill", fill);
  if (t.font_size != group_font_size) append_attribute(out, "font-size", t.font_size);
  out += '>';
  append_escaped(out, t.text);
  out += "</text>";
}

// A path piece from `from` straight across ('H', to x `to`) or down ('V', to y `to`).
void append_straight(std::string& path, point from, char direction, double to) {
  path += 'M';
  append_coordinate(path, from.x);
  path += ' ';
  append_coordinate(path, from.y);
  path += direction;
  append_coordinate(path, to);
}

// The ticks of an axis inside the window, without 0 where the other axis lies.
std::vector<double> inner_ticks(double min, double max, double step) {
  std::vector<double> ticks;
  const long long first = std::llround(min / step) + 1;
  const long long last = std::llround(max / step) - 1;
  for (long long k = first; k <= last; ++k)
    if (k != 0) ticks.push_back(static_cast<double>(k) * step);
  return ticks;
}

// The grid, the axes and their tick labels, whose boxes the layout takes.
void append_axes(std::string& out, const graph_window& window, const plane_map& map,
                 char decimal_sign, label_layout& layout) {
  // A tick's label with the decimal sign of the result.
  const auto label = [decimal_sign](double value, double step) {
    std::string text;
    append_number(text, tick_label(value, step), decimal_sign);
    return text;
  };
  const point origin = map.at(0, 0);
  const std::vector<double> x_ticks = inner_ticks(window.x_min, window.x_max, window.x_step);
  const std::vector<double> y_ticks = inner_ticks(window.y_min, window.y_max, window.y_step);

  // Path data holds only numbers and the letters M, H and V: it is written in place.
  if (!x_ticks.empty() || !y_ticks.empty()) {
    out += "<path d=\"";
    for (const double x : x_ticks) append_straight(out, {map.at(x, 0).x, 0}, 'V', kGraphHeight);
    for (const double y : y_ticks) append_straight(out, {0, map.at(0, y).y}, 'H', kGraphWidth);
    out += '"';
    append_attribute(out, "stroke", kGridColour);
    out += " fill=\"none\" class=\"graph-grid\"/>";
  }
  out += "<path d=\"";
  append_straight(out, {0, origin.y}, 'H', kGraphWidth);
  append_straight(out, {origin.x, 0}, 'V', kGraphHeight);
  out += '"';
  append_attribute(out, "stroke", kAxisColour);
  out += " stroke-width=\"1.5\" fill=\"none\" class=\"graph-axes\"/>";

  // Labels under the x axis and left of the y axis, or on the other side near the edge; a
  // label a line would cross goes to the other side, or is left out where a line crosses
  // there too.
  const double x_label_below = origin.y + 3 + kTickFontSize;
  const double x_label_above = origin.y - 4;
  const bool x_labels_above = x_label_below > kGraphHeight - kDrawingEdge;
  double widest = text_width("0", kTickFontSize);
  for (const double y : y_ticks)
    widest = std::max(widest, text_width(tick_label(y, window.y_step), kTickFontSize));
  const bool y_labels_right = origin.x - 4 - widest < kDrawingEdge;
  // The two places of a label: first on the side chosen for its axis, then on the other.
  struct tick_places {
    placed_text chosen;
    placed_text other;
  };
  std::vector<tick_places> places;
  for (const double x : x_ticks) {
    const std::string text = label(x, window.x_step);
    const double chosen = x_labels_above ? x_label_above : x_label_below;
    const double other = x_labels_above ? x_label_below : x_label_above;
    const double at = map.at(x, 0).x;
    places.push_back({{{at, chosen}, text_anchor::middle, kTickFontSize, text},
                      {{at, other}, text_anchor::middle, kTickFontSize, text}});
  }
  const auto beside_y_axis = [&](double baseline, std::string text) {
    const placed_text right{{origin.x + 4, baseline}, text_anchor::start, kTickFontSize, text};
    const placed_text left{{origin.x - 4, baseline}, text_anchor::end, kTickFontSize, text};
    places.push_back(y_labels_right ? tick_places{right, left} : tick_places{left, right});
  };
  for (const double y : y_ticks)
    beside_y_axis(map.at(0, y).y + 0.35 * kTickFontSize, label(y, window.y_step));
  beside_y_axis(x_labels_above ? x_label_above : x_label_below, "0");

  // The numbers mean something only beside the lines, which the graph's name says in words:
  // screen readers skip them, as they skip the labels the name repeats.
  out += "<g";
  append_attribute(out, "font-size", kTickFontSize);
  append_attribute(out, "fill", kTickColour);
  out += kHalo;
  out += " class=\"graph-ticks\" aria-hidden=\"true\">";
  const auto free = [&layout](const placed_text& t) {
    const box b = t.bounds();
    return b.left >= kDrawingEdge && b.right <= kGraphWidth - kDrawingEdge &&
           b.top >= kDrawingEdge && b.bottom <= kGraphHeight - kDrawingEdge &&
           !layout.crosses_a_line(b);
  };
  for (const tick_places& p : places) {
    const placed_text* t = !layout.crosses_a_line(p.chosen.bounds()) ? &p.chosen
                           : free(p.other)                           ? &p.other
                                                                     : nullptr;
    if (t == nullptr) continue;
    append_text(out, *t, "", kTickFontSize);
    layout.take(t->bounds());
  }
  out += "</g>";
}

void append_line(std::string& out, const segment& s, std::string_view colour, bool second) {
  out += "<line";
  if (second) out += " class=\"graph-second\"";
  append_attribute(out, "x1", s.from.x);
  append_attribute(out, "y1", s.from.y);
  append_attribute(out, "x2", s.to.x);
  append_attribute(out, "y2", s.to.y);
  append_attribute(out, "stroke", colour);
  append_attribute(out, "stroke-width", kLineWidth);
  out += " stroke-linecap=\"round\"/>";
}

void append_point(std::string& out, point p, std::string_view colour) {
  out += "<circle";
  append_attribute(out, "cx", p.x);
  append_attribute(out, "cy", p.y);
  append_attribute(out, "r", kPointRadius);
  append_attribute(out, "fill", colour);
  out += " stroke=\"#ffffff\" stroke-width=\"1.5\" class=\"graph-point\"/>";
}

// The note under the drawing or over it; a long translation is written smaller rather than
// cut at the edges.
placed_text place_note(std::string_view note, label_layout& layout) {
  const double room = kGraphWidth - 4 * kDrawingEdge;
  const double font_size =
      std::min(kNoteFontSize, kNoteFontSize * room / text_width(note, kNoteFontSize));
  return layout.place(note, font_size,
                      {{{kGraphWidth / 2, kGraphHeight - 10}, text_anchor::middle},
                       {{kGraphWidth / 2, 20}, text_anchor::middle}},
                      label_layout::crossing::stays);
}

// The point's coordinates as its label writes them: "(11/7, 9/7)".
std::string point_text(const graph_lines& content) {
  std::string text = "(";
  text += exact_text(content.exact_x);
  text += ", ";
  text += exact_text(content.exact_y);
  text += ')';
  return text;
}

// The text of `id` with "{1}" and "{2}" filled in with the equations and "{p}" with the point.
std::string filled_name(int language, message_id id, std::string_view first,
                        std::string_view second, std::string_view point) {
  const std::string_view text = message(language, id);
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view place = text.substr(at, 3);
    if (place != "{1}" && place != "{2}" && place != "{p}") {
      out += text[at];
      continue;
    }
    out += place[1] == '1' ? first : place[1] == '2' ? second : point;
    at += 2;
  }
  return out;
}

}  // namespace

std::string graph_name(const solution& solved) {
  const graph_lines content = graph_lines_of(solved);
  if (content.count == 0) return {};
  const std::vector<line>& entered = solved.entered.lines();
  const auto equation = [&](int i) {
    const std::size_t row =
        static_cast<std::size_t>(content.lines[static_cast<std::size_t>(i)].row);
    return row < entered.size() ? line_text(entered[row], written_in(solved)) : std::string();
  };
  const std::string first = equation(0);
  const std::string second = content.count == 2 || content.coincident ? equation(1) : "";
  const message_id id = content.parallel     ? message_id::graph_lines_parallel
                        : content.coincident ? message_id::graph_lines_same
                        : content.count == 2 ? message_id::graph_lines_meet
                                             : message_id::graph_one_line;
  return filled_name(solved.language, id, first, second,
                     id == message_id::graph_lines_meet ? point_text(content) : "");
}

std::string render_graph_svg(const solution& solved, std::string_view theme_colour,
                             const graph_notes& notes) {
  const graph_lines content = graph_lines_of(solved);
  if (content.count == 0) return {};
  const graph_window window = choose_window(solved);
  const plane_map map(window);

  std::vector<segment> segments;
  std::vector<const graph_line*> drawn;  // the lines that cross the drawing
  for (int i = 0; i < content.count; ++i) {
    const graph_line& l = content.lines[static_cast<std::size_t>(i)];
    segment s;
    if (map.drawn(l, s)) {
      segments.push_back(s);
      drawn.push_back(&l);
    }
  }
  // The first line in the theme colour, the second in the fixed one.
  const auto colour_of = [&](std::size_t i) {
    return drawn[i] == &content.lines[0] ? theme_colour : kSecondLineColour;
  };
  const point origin = map.at(0, 0);
  label_layout layout(segments, {{{0, origin.y}, {kGraphWidth, origin.y}},
                                 {{origin.x, 0}, {origin.x, kGraphHeight}}});

  std::string out;
  out.reserve(2048);
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" role=\"img\"";
  append_attribute(out, "aria-label", graph_name(solved));
  std::string view_box = "0 0 ";
  append_coordinate(view_box, kGraphWidth);
  view_box += ' ';
  append_coordinate(view_box, kGraphHeight);
  append_attribute(out, "viewBox", view_box);
  // Not much taller than a turned phone shows: at most 28 em wide. The dark look writes the
  // first line's label in its colour lightened.
  std::string style = "display:block;max-width:28em;--graph-line-light:";
  style += lightened(theme_colour);
  append_attribute(out, "style", style);
  out += " font-family=\"sans-serif\"><rect x=\"0.5\" y=\"0.5\"";
  append_attribute(out, "width", kGraphWidth - 1);
  append_attribute(out, "height", kGraphHeight - 1);
  append_attribute(out, "fill", "#ffffff");
  append_attribute(out, "stroke", kBorderColour);
  out += " class=\"graph-paper\"/>";
  append_axes(out, window, map, solved.decimal_sign, layout);
  const auto second = [&](std::size_t i) { return drawn[i] != &content.lines[0]; };
  for (std::size_t i = 0; i < segments.size(); ++i)
    append_line(out, segments[i], colour_of(i), second(i));

  const point p = content.has_point ? map.at(content.x, content.y) : point{};
  if (content.has_point) {
    append_point(out, p, theme_colour);
    const double reach = kPointRadius + 2;
    layout.take({p.x - reach, p.y - reach, p.x + reach, p.y + reach});
  }

  // The labels go over everything, in a group with a white halo: the point's and the note
  // first, as they have the fewest places to go, then the lines'.
  out += "<g";
  append_attribute(out, "font-size", kLabelFontSize);
  append_attribute(out, "fill", kTextColour);
  out += kHalo;
  out += " class=\"graph-labels\" aria-hidden=\"true\">";
  if (content.has_point) {
    const std::string text = point_text(content);
    append_text(
        out,
        layout.place(text, kLabelFontSize,
                     point_label_spots(p, text_width(text, kLabelFontSize), kLabelFontSize)),
        "", kLabelFontSize);
  }
  const std::string_view note = content.parallel     ? notes.parallel
                                : content.coincident ? notes.coincident
                                                     : std::string_view();
  if (!note.empty()) append_text(out, place_note(note, layout), "", kLabelFontSize);

  const std::vector<line>& entered = solved.entered.lines();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::size_t row = static_cast<std::size_t>(drawn[i]->row);
    if (row >= entered.size() || entered[row].empty()) continue;
    // A label away from the point first; without one, the first line's at its right end and
    // the second's at its left, so that the labels of parallel lines part.
    const segment& s = segments[i];
    const bool to_end_first = content.has_point ? std::hypot(s.to.x - p.x, s.to.y - p.y) >
                                                      std::hypot(s.from.x - p.x, s.from.y - p.y)
                                                : (s.to.x > s.from.x) == (i == 0);
    const std::string label = line_text(entered[row], written_in(solved));
    append_text(
        out, layout.place(label, kLabelFontSize, line_label_spots(s, kLabelFontSize, to_end_first)),
        colour_of(i), kLabelFontSize, second(i) ? "graph-second" : "graph-first");
  }

  out += "</g></svg>";
  return out;
}

}  // namespace trivelda
