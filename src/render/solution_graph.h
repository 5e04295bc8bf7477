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

// The SVG of the graph of `solved`: as wide as its container, without scripts, styles or
// references to anything outside it. The first line and the point are drawn in
// `theme_colour` ("#rrggbb"), the second line in a fixed dark orange; under two parallel lines
// `parallel_note` is written. The labels are the entered equations in the solution's
// language. Empty when there is nothing to draw: three equations, a solve that ended with an
// error, or no row that is a line.
std::string render_graph_svg(const solution& solved, std::string_view theme_colour,
                             std::string_view parallel_note = kParallelLinesNote);

// An exact value as "p/q" in lowest terms with the sign in front, or "p" when whole:
// "-44/3", "7".
std::string exact_text(const fraction& value);

}  // namespace trivelda
