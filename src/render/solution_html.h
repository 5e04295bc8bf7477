// The result text of a solution in markup: the whole result as the result view is handed it,
// and the entry the history keeps.
#pragma once

#include <string>
#include <string_view>

#include "solution/solution.h"

namespace trivelda {

// What the result text holds besides the solution itself.
struct html_options {
  std::string_view graph_colour;  // "#rrggbb": the graph of two equations in it; empty: none
};

// The result text of a solution, before the view's cleaning; the graph of two equations, where
// asked for, at its end.
std::string render_html(const solution& solved, const html_options& options = {});

// The history entry of a solved system: the entered system, the answer block, the check and
// the graph where asked for, followed by `delimiter` where the solution asks for it.
std::string render_history_entry_html(const solution& solved, std::string_view delimiter,
                                      const html_options& options = {});

// The result text and the history entry of one solution, as render_html and
// render_history_entry_html write them, its graph drawn once for both.
struct solution_documents {
  std::string result;
  std::string history_entry;
};
solution_documents render_result_and_history_entry(const solution& solved,
                                                   std::string_view delimiter,
                                                   const html_options& options = {});

}  // namespace trivelda
