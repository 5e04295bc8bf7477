// The graph of a system of two equations as an inline SVG for the result document: a light
// grid, both axes, the lines labelled with their entered equations, and the point where they
// meet labelled with its exact coordinates.
#pragma once

#include <string>
#include <string_view>

#include "core/fraction.h"
#include "solution/solution.h"

namespace trivelda {

inline constexpr std::string_view kParallelLinesNote = "The lines are parallel: they never meet.";
inline constexpr std::string_view kCoincidentLinesNote =
    "The lines coincide: every point of the line is a solution.";

// What the graph writes under two parallel lines and under two equations that are one line;
// an empty note is not written.
struct graph_notes {
  std::string_view parallel = kParallelLinesNote;
  std::string_view coincident = kCoincidentLinesNote;
};

// The SVG of the graph of `solved`: as wide as its container, without scripts, styles or
// references to anything outside it, an image named by graph_name whose texts are hidden from
// screen readers. The first line and the point are drawn in `theme_colour` ("#rrggbb"), the
// second line in a fixed dark grey; its parts carry classes ("graph-paper", "graph-grid", ...)
// by which the result's dark look recolours them. The labels are the entered equations in the
// solution's language, clear of the lines. Empty when there is nothing to draw: three
// equations, a solve that ended with an error, or no row that is a line.
std::string render_graph_svg(const solution& solved, std::string_view theme_colour,
                             const graph_notes& notes = {});

// What the graph shows, in the solution's language: "The lines 2x + 3y = 7 and 4x - y = 5
// meet at (11/7, 9/7).", or that they are parallel or the same line. Empty without a graph.
std::string graph_name(const solution& solved);

}  // namespace trivelda
