// The SVG graph of two equations: well-formed and self-contained, its lines across the whole
// drawing and through the point, its labels inside the drawing and apart, and nothing drawn
// where there is no line.
#include "render/solution_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "i18n/languages.h"
#include "render/graph_layout.h"
#include "render/graph_window.h"
#include "support/random_entries.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

// Passed in as the theme colour and expected back on the first line drawn and on the point; a
// second line has a fixed grey.
constexpr std::string_view kTheme = "#007ab7";

using testing::solved_system;

// One opening or self-closing tag. Nesting is not kept: parse_svg checks it while reading and
// returns a flat list.
struct element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the text inside a text element, entities read back

  // A missing attribute gives NAN, not 0, because 0 is a valid coordinate on the border.
  // Comparisons with NAN are false, so checks such as EXPECT_NEAR or on_border fail.
  double number(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? NAN : std::strtod(found->second.c_str(), nullptr);
  }
};

// The elements of an SVG in document order; a failure for anything that is not well-formed:
// a tag that is not closed in order, an attribute without double quotes, a "<" or a bare "&"
// in a text.
std::vector<element> parse_svg(const std::string& svg) {
  std::vector<element> elements;
  // The names of the tags still open, innermost last; a closing tag must match the last one.
  std::vector<std::string> open;
  std::size_t pos = 0;
  // Reads from the current pos up to end, so it has to be called before pos moves past the tag.
  const auto read_text = [&](std::size_t end) {
    std::string text;
    for (std::size_t i = pos; i < end; ++i) {
      if (svg[i] != '&') {
        text += svg[i];
        continue;
      }
      const std::size_t stop = svg.find(';', i);
      // Without a semicolon this is just "&", which is not in the table and so is reported. The
      // same happens to entities outside the four known ones, numeric references included.
      const std::string entity = svg.substr(i, stop == std::string::npos ? 1 : stop - i + 1);
      const std::map<std::string, char> known = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
      const auto found = known.find(entity);
      if (found == known.end()) {
        ADD_FAILURE() << "bare & at " << i;
        return text;
      }
      text += found->second;
      // The loop's own step covers the last character: for "&lt;" i moves by 3 here and by 1
      // there.
      i += entity.size() - 1;
    }
    return text;
  };
  while (pos < svg.size()) {
    const std::size_t tag = svg.find('<', pos);
    if (tag == std::string::npos) {
      ADD_FAILURE() << "text after the last tag";
      break;
    }
    // Text is kept when the latest element is a text element, and dropped otherwise. That element
    // stays the latest until another tag opens, so stray characters after its closing tag join its
    // text and show up in the label comparison.
    const std::string text = read_text(tag);
    if (!text.empty() && !elements.empty() && elements.back().name == "text")
      elements.back().text += text;
    std::size_t i = tag + 1;
    if (svg[i] == '/') {
      const std::size_t end = svg.find('>', i);
      const std::string name = svg.substr(i + 1, end - i - 1);
      // Tags must close in reverse order of opening. Parsing stops here, since the nesting can't
      // be followed after a mismatch.
      if (open.empty() || open.back() != name) {
        ADD_FAILURE() << "</" << name << "> closes nothing open at " << tag;
        return elements;
      }
      open.pop_back();
      pos = end + 1;
      continue;
    }
    element e;
    while (i < svg.size() && svg[i] != ' ' && svg[i] != '>' && svg[i] != '/') e.name += svg[i++];
    while (true) {
      while (i < svg.size() && svg[i] == ' ') ++i;
      if (i >= svg.size()) {
        ADD_FAILURE() << "tag at " << tag << " not closed";
        return elements;
      }
      // Both endings leave i on their first character, which is how the code after the loop tells
      // them apart.
      if (svg[i] == '>' || svg.compare(i, 2, "/>") == 0) break;
      const std::size_t equals = svg.find('=', i);
      const std::string name = svg.substr(i, equals - i);
      // The test for npos must come first: npos + 1 wraps to 0, and the second half would then
      // look at the start of the SVG.
      if (equals == std::string::npos || svg[equals + 1] != '"') {
        ADD_FAILURE() << "attribute " << name << " without quotes at " << i;
        return elements;
      }
      const std::size_t close = svg.find('"', equals + 2);
      const std::string value = svg.substr(equals + 2, close - equals - 2);
      // A raw "<" is not allowed in an attribute value either. Entities in values are left as they
      // are, unlike those in texts.
      EXPECT_EQ(value.find('<'), std::string::npos) << name;
      e.attributes[name] = value;
      i = close + 1;
    }
    // A self-closing tag has nothing to close later, so it is not put on the stack, and two
    // characters are skipped instead of one.
    const bool self_closing = svg[i] == '/';
    pos = i + (self_closing ? 2 : 1);
    if (!self_closing) open.push_back(e.name);
    // Added when the tag opens, so a group stands before the elements inside it. The label check
    // depends on that to find the group's font size.
    elements.push_back(e);
  }
  EXPECT_TRUE(open.empty()) << "unclosed <" << (open.empty() ? "" : open.back()) << ">";
  return elements;
}

std::vector<element> named(const std::vector<element>& elements, const std::string& name) {
  std::vector<element> result;
  for (const element& e : elements)
    if (e.name == name) result.push_back(e);
  return result;
}

// The room a text element takes, as the layout reckons it.
box bounds_of(const element& text, double group_font_size) {
  placed_text t;
  t.at = {text.number("x"), text.number("y")};
  const auto anchor = text.attributes.find("text-anchor");
  if (anchor != text.attributes.end())
    t.anchor = anchor->second == "middle" ? text_anchor::middle : text_anchor::end;
  // A size on the text itself wins over the one inherited from its group.
  t.font_size = text.attributes.count("font-size") ? text.number("font-size") : group_font_size;
  t.text = text.text;
  return t.bounds();
}

// The distance of a point from the line through two others.
double distance_from_line(double px, double py, const element& l) {
  const double x1 = l.number("x1"), y1 = l.number("y1"), x2 = l.number("x2"), y2 = l.number("y2");
  return std::fabs((x2 - x1) * (y1 - py) - (x1 - px) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
}

// Whether the line through the ends of `l` passes through the box: its corners do not all lie
// on one side of it.
bool crosses(const element& l, const box& b) {
  const double x1 = l.number("x1"), y1 = l.number("y1"), x2 = l.number("x2"), y2 = l.number("y2");
  // Counts the corners strictly on one side. 0 or 4 means the line misses the box; a corner
  // exactly on the line is counted with the other side.
  int above = 0;
  for (const double x : {b.left, b.right})
    for (const double y : {b.top, b.bottom})
      above += (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1) > 0;
  return above != 0 && above != 4;
}

// Coordinates are written with one decimal, so rounding can move them by up to 0.05; the tolerance
// lies just above that.
bool on_border(double x, double y) {
  return std::fabs(x) < 0.06 || std::fabs(x - kGraphWidth) < 0.06 || std::fabs(y) < 0.06 ||
         std::fabs(y - kGraphHeight) < 0.06;
}

TEST(RenderGraphSvg, DrawsTheLinesThePointAndTheLabels) {
  struct graph_case {
    const char* name;
    std::array<std::string, 3> first;
    std::array<std::string, 3> second;
    std::vector<std::string> labels;  // the texts over the drawing, in any order
    std::size_t lines;                // one for two that coincide
  };
  const std::string note(kParallelLinesNote);
  const std::string one_line_note(kCoincidentLinesNote);
  const std::vector<graph_case> cases = {
      {"near the origin",
       {"2", "3", "7"},
       {"4", "-1", "5"},
       {"(11/7, 9/7)", "2x + 3y = 7", "4x - y = 5"},
       2},
      {"far from the origin",
       {"3", "-1", "33"},
       {"1", "1", "-8.5"},
       {"(49/8, -117/8)", "3x - y = 33", "x + y = - 8.5"},
       2},
      {"huge coordinates",
       {"1", "1", "2000000"},
       {"1", "-1", "500000"},
       {"(1250000, 750000)", "x + y = 2000000", "x - y = 500000"},
       2},
      {"tiny coordinates",
       {"1000000", "0", "1"},
       {"1", "1000000", "3"},
       {"(1/1000000, 2999999/1000000000000)", "1000000x = 1", "x + 1000000y = 3"},
       2},
      {"vertical and horizontal",
       {"0", "2", "3"},
       {"2", "0", "5"},
       {"(5/2, 3/2)", "2y = 3", "2x = 5"},
       2},
      {"the point at the origin",
       {"1", "1", "0"},
       {"1", "-2", "0"},
       {"(0, 0)", "x + y = 0", "x - 2y = 0"},
       2},
      {"parallel", {"1", "2", "3"}, {"2", "4", "5"}, {note, "x + 2y = 3", "2x + 4y = 5"}, 2},
      {"parallel and vertical", {"1", "0", "5"}, {"1", "0", "-2"}, {note, "x = 5", "x = - 2"}, 2},
      {"coincident: one line and its note",
       {"1", "2", "3"},
       {"2", "4", "6"},
       {one_line_note, "x + 2y = 3"},
       1},
      {"a row without a line: no note", {"0", "0", "3"}, {"2", "1", "5"}, {"2x + y = 5"}, 1},
  };
  for (const graph_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = solved_system(c.first, c.second);
    const std::string svg = render_graph_svg(solved, kTheme);
    ASSERT_EQ(svg.rfind("<svg ", 0), 0u);
    ASSERT_GE(svg.size(), 6u);
    EXPECT_EQ(svg.substr(svg.size() - 6), "</svg>");
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("<style"), std::string::npos);
    EXPECT_EQ(svg.find("href"), std::string::npos);
    EXPECT_EQ(svg.find("id="), std::string::npos);  // ids would clash between history entries
    const std::vector<element> elements = parse_svg(svg);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements.front().attributes.at("width"), "100%");
    EXPECT_EQ(elements.front().attributes.at("viewBox"), "0 0 400 300");

    // Every number written short, without an exponent, at most one decimal.
    for (const element& e : elements) {
      for (const char* attribute : {"x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "font-size"}) {
        if (!e.attributes.count(attribute)) continue;
        const std::string& value = e.attributes.at(attribute);
        SCOPED_TRACE(e.name + " " + attribute + "=" + value);
        EXPECT_EQ(value.find_first_not_of("-0123456789."), std::string::npos);
        const std::size_t point = value.find('.');
        EXPECT_TRUE(point == std::string::npos || point + 2 == value.size());
      }
    }

    // The lines cross the whole drawing: both ends on its border.
    const std::vector<element> lines = named(elements, "line");
    ASSERT_EQ(lines.size(), c.lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lines[i].attributes.at("stroke"), i == 0 ? kTheme : "#444444");
      EXPECT_GE(lines[i].number("stroke-width"), 2);
      EXPECT_TRUE(on_border(lines[i].number("x1"), lines[i].number("y1")));
      EXPECT_TRUE(on_border(lines[i].number("x2"), lines[i].number("y2")));
      EXPECT_GT(std::hypot(lines[i].number("x2") - lines[i].number("x1"),
                           lines[i].number("y2") - lines[i].number("y1")),
                kGraphHeight / 2);
    }

    // The point where the window puts it, on both lines.
    const std::vector<element> circles = named(elements, "circle");
    if (solved.outcome == solve_outcome::solved) {
      ASSERT_EQ(circles.size(), 1u);
      const graph_window w = choose_window(solved);
      const double x = static_cast<double>(solved.values[0].numerator) /
                       static_cast<double>(solved.values[0].denominator);
      const double y = static_cast<double>(solved.values[1].numerator) /
                       static_cast<double>(solved.values[1].denominator);
      EXPECT_NEAR(circles[0].number("cx"), (x - w.x_min) * kGraphWidth / (w.x_max - w.x_min), 0.06);
      EXPECT_NEAR(circles[0].number("cy"), (w.y_max - y) * kGraphHeight / (w.y_max - w.y_min),
                  0.06);
      EXPECT_EQ(circles[0].attributes.at("fill"), kTheme);
      for (const element& l : lines)
        EXPECT_LT(distance_from_line(circles[0].number("cx"), circles[0].number("cy"), l), 0.5);
    } else {
      EXPECT_TRUE(circles.empty());
    }

    // The labels: the last group's texts, inside the drawing, apart from one another and, but
    // for the note that spans the drawing, off the lines.
    std::size_t labels_start = elements.size();
    while (labels_start > 0 && elements[labels_start - 1].name == "text") --labels_start;
    ASSERT_GT(labels_start, 0u);
    const double font_size = elements[labels_start - 1].number("font-size");
    std::vector<std::string> labels;
    std::vector<box> boxes;
    for (std::size_t i = labels_start; i < elements.size(); ++i) {
      labels.push_back(elements[i].text);
      boxes.push_back(bounds_of(elements[i], font_size));
    }
    std::vector<std::string> expected = c.labels;
    std::sort(labels.begin(), labels.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(labels, expected);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      SCOPED_TRACE(elements[labels_start + i].text);
      EXPECT_GE(boxes[i].left, 0);
      EXPECT_LE(boxes[i].right, kGraphWidth);
      EXPECT_GE(boxes[i].top, 0);
      EXPECT_LE(boxes[i].bottom, kGraphHeight);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << "overlaps " << elements[labels_start + j].text;
      }
      if (elements[labels_start + i].text == note ||
          elements[labels_start + i].text == one_line_note)
        continue;
      for (const element& l : lines)
        EXPECT_FALSE(crosses(l, boxes[i])) << l.attributes.at("stroke");
    }
  }
}

// For seeded random systems of every kind of entry, the drawing holds together: every line
// crosses the whole drawing, and the point of a solved system lies where the window puts it,
// on every line drawn, with its exact values as its label.
TEST(RenderGraphSvg, RandomSystemsPutThePointOnTheLines) {
  testing::exact_field field;
  testing::random_entries entries(20261224u, {.kinds = testing::kEveryKind, .integer_limit = 20});
  int points = 0;
  for (int i = 0; i < 1500; ++i) {
    const solution solved =
        solve_system(testing::input_of(solve_method::cramer, {entries.equation(2, field).texts,
                                                              entries.equation(2, field).texts}));
    const std::vector<element> elements = parse_svg(render_graph_svg(solved, kTheme));
    if (elements.empty()) continue;
    const std::vector<element> lines = named(elements, "line");
    for (const element& l : lines) {
      EXPECT_TRUE(on_border(l.number("x1"), l.number("y1")));
      EXPECT_TRUE(on_border(l.number("x2"), l.number("y2")));
    }
    const std::vector<element> circles = named(elements, "circle");
    if (solved.outcome != solve_outcome::solved) {
      EXPECT_TRUE(circles.empty());
      continue;
    }
    ASSERT_EQ(circles.size(), 1u);
    const graph_window w = choose_window(solved);
    const double x = static_cast<double>(solved.values[0].numerator) /
                     static_cast<double>(solved.values[0].denominator);
    const double y = static_cast<double>(solved.values[1].numerator) /
                     static_cast<double>(solved.values[1].denominator);
    EXPECT_NEAR(circles[0].number("cx"), (x - w.x_min) * kGraphWidth / (w.x_max - w.x_min), 0.06);
    EXPECT_NEAR(circles[0].number("cy"), (w.y_max - y) * kGraphHeight / (w.y_max - w.y_min), 0.06);
    for (const element& l : lines)
      EXPECT_LT(distance_from_line(circles[0].number("cx"), circles[0].number("cy"), l), 0.5);
    const std::string label =
        "(" + exact_text(solved.values[0]) + ", " + exact_text(solved.values[1]) + ")";
    EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const element& e) {
      return e.name == "text" && e.text == label;
    })) << label;
    ++points;
  }
  EXPECT_GT(points, 1000);
}

// For seeded random systems, small and large, parallel and coincident ones among them: every
// text of the graph but the note under it lies inside the drawing, and no line runs through
// its box.
TEST(RenderGraphSvg, RandomSystemsKeepEveryLabelClearOfTheLines) {
  testing::exact_field field;
  const std::string notes[] = {std::string(kParallelLinesNote), std::string(kCoincidentLinesNote)};
  for (const int limit : {3, 20, 1000}) {
    testing::random_entries entries(20270102u + static_cast<unsigned>(limit),
                                    {.kinds = testing::kEveryKind, .integer_limit = limit});
    for (int i = 0; i < 800; ++i) {
      std::vector<std::string> first = entries.equation(2, field).texts;
      std::vector<std::string> second = entries.equation(2, field).texts;
      // Every fourth system repeats the first left side: parallel lines, or one line.
      if (i % 4 == 0) second = {first[0], first[1], i % 8 == 0 ? first[2] : "1"};
      const solution solved =
          solve_system(testing::input_of(solve_method::cramer, {first, second}));
      const std::vector<element> elements = parse_svg(render_graph_svg(solved, kTheme));
      const std::vector<element> lines = named(elements, "line");
      double group_font_size = 0;
      for (const element& e : elements) {
        if (e.name == "g") group_font_size = e.number("font-size");
        if (e.name != "text" ||
            std::find(std::begin(notes), std::end(notes), e.text) != std::end(notes))
          continue;
        SCOPED_TRACE(graph_name(solved) + ": " + e.text);
        const box b = bounds_of(e, group_font_size);
        EXPECT_GE(b.left, 0);
        EXPECT_LE(b.right, kGraphWidth);
        EXPECT_GE(b.top, 0);
        EXPECT_LE(b.bottom, kGraphHeight);
        for (const element& l : lines) EXPECT_FALSE(crosses(l, b)) << l.attributes.at("stroke");
      }
    }
  }
}

// The graph is an image named by what it shows; its tick labels are hidden from screen readers,
// its line labels stand in the name.
TEST(RenderGraphSvg, IsAnImageNamedByWhatItShows) {
  struct name_case {
    const char* name;
    std::array<std::string, 3> first;
    std::array<std::string, 3> second;
    std::string english;
    std::string equation;  // one that every language names
  };
  const name_case cases[] = {
      {"meeting",
       {"2", "3", "7"},
       {"4", "-1", "5"},
       "The lines 2x + 3y = 7 and 4x - y = 5 meet at (11/7, 9/7).",
       "4x - y = 5"},
      {"parallel",
       {"1", "2", "3"},
       {"2", "4", "5"},
       "The lines x + 2y = 3 and 2x + 4y = 5 are parallel: no common point.",
       "2x + 4y = 5"},
      {"coincident",
       {"1", "2", "3"},
       {"2", "4", "6"},
       "The lines x + 2y = 3 and 2x + 4y = 6 are the same line.",
       "2x + 4y = 6"},
      {"a row without a line",
       {"0", "0", "0"},
       {"2", "1", "5"},
       "The line 2x + y = 5.",
       "2x + y = 5"},
  };
  for (const name_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = solved_system(c.first, c.second);
    EXPECT_EQ(graph_name(solved), c.english);
    const std::vector<element> elements = parse_svg(render_graph_svg(solved, kTheme));
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements.front().attributes.at("role"), "img");
    EXPECT_EQ(elements.front().attributes.at("aria-label"), c.english);
    // The texts, the tick labels (numbers alone) and the labels the name repeats, stand in
    // groups hidden from screen readers.
    std::string group;
    for (const element& e : elements) {
      if (e.name == "g") {
        group = e.attributes.at("class");
        EXPECT_EQ(e.attributes.at("aria-hidden"), "true") << group;
      }
      if (e.name == "text" && group == "graph-ticks") {
        EXPECT_EQ(e.text.find_first_not_of("-0123456789."), std::string::npos) << e.text;
      }
    }

    // In every language the equations and the point are filled in, and nothing is left to fill.
    for (int language = 0; language < mg_language_number; ++language) {
      solution in = solved;
      in.language = language;
      const std::string name = graph_name(in);
      SCOPED_TRACE(name);
      EXPECT_EQ(name.find('{'), std::string::npos);
      EXPECT_NE(name.find(c.equation), std::string::npos);
      if (solved.outcome == solve_outcome::solved) {
        EXPECT_NE(name.find("(11/7, 9/7)"), std::string::npos);
      }
    }
  }
  EXPECT_EQ(graph_name(solved_system({"0", "0", "0"}, {"0", "0", "0"})), "");
}

TEST(RenderGraphSvg, DrawsVerticalAndHorizontalLinesStraight) {
  const std::vector<element> lines = named(
      parse_svg(render_graph_svg(solved_system({"0", "2", "3"}, {"2", "0", "5"}), kTheme)), "line");
  ASSERT_EQ(lines.size(), 2u);
  // Compared as written, without a tolerance: a slant of even one tenth would show.
  EXPECT_EQ(lines[0].attributes.at("y1"), lines[0].attributes.at("y2"));  // 2y = 3
  EXPECT_EQ(lines[0].number("x2") - lines[0].number("x1"), kGraphWidth);
  EXPECT_EQ(lines[1].attributes.at("x1"), lines[1].attributes.at("x2"));  // 2x = 5
  // The absolute value leaves open whether the line runs up or down; its length must be the full
  // height.
  EXPECT_EQ(std::fabs(lines[1].number("y2") - lines[1].number("y1")), kGraphHeight);
}

TEST(RenderGraphSvg, EscapesTheTextsItIsGiven) {
  solution parallel = solved_system({"1", "2", "3"}, {"2", "4", "5"});
  step_lines entered;
  entered.append(text_piece("x < 3 & y"));
  entered.end_line();
  entered.append(text_piece("2x + 4y = 5"));
  parallel.entered = entered;
  const std::string svg =
      render_graph_svg(parallel, "#a\"b", {.parallel = "Never <together> & apart"});
  std::vector<std::string> texts;
  for (const element& e : named(parse_svg(svg), "text")) texts.push_back(e.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "x < 3 & y"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Never <together> & apart"), texts.end());
  EXPECT_NE(svg.find("stroke=\"#a&quot;b\""), std::string::npos);
}

TEST(RenderGraphSvg, WritesALongNoteSmallerToFitTheDrawing) {
  const std::string note(120, 'n');
  const std::vector<element> elements = parse_svg(render_graph_svg(
      solved_system({"1", "2", "3"}, {"2", "4", "5"}), kTheme, {.parallel = note}));
  for (const element& e : named(elements, "text")) {
    if (e.text != note) continue;
    const box b = bounds_of(e, 0);
    EXPECT_GE(b.left, 0);
    EXPECT_LE(b.right, kGraphWidth);
    return;
  }
  ADD_FAILURE() << "no note";
}

TEST(RenderGraphSvg, DrawsNothingWithoutALine) {
  struct empty_case {
    const char* name;
    solution solved;
  };
  // This system has the single solution 1, 2, 3, so the empty result comes from its three
  // equations and not from a failure to solve it.
  system_input three;
  three.equations = 3;
  three.entries = {{{"1", "0", "0", "1"}, {"0", "1", "0", "2"}, {"0", "0", "1", "3"}}};
  const empty_case cases[] = {
      {"three equations", solve_system(three)},
      {"an entry that is no number", solved_system({"1", "x", "2"}, {"1", "1", "1"})},
      {"no row is a line", solved_system({"0", "0", "0"}, {"0", "0", "0"})},
  };
  for (const empty_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(render_graph_svg(c.solved, kTheme), "");
  }
}

// For 74/-12 the common factor 2 leaves 37/-6, and the sign then moves to the numerator: -37/6. A
// denominator of 1 is not written, so 6/3 gives "2" and 0/5 gives "0".
TEST(ExactText, WritesLowestTermsWithTheSignInFront) {
  struct text_case {
    fraction value;
    const char* expected;
  };
  const text_case cases[] = {
      {{37, 6}, "37/6"},
      {{-44, 3}, "-44/3"},
      {{74, -12}, "-37/6"},
      {{6, 3}, "2"},
      {{0, 5}, "0"},
      {{-7, 1}, "-7"},
      {{999999999999999, 1}, "999999999999999"},
      {{1, 1000000}, "1/1000000"},
  };
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(exact_text(c.value), c.expected);
  }
}

}  // namespace
}  // namespace trivelda
