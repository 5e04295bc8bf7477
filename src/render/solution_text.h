// The plain text of a solution, for the mail and `trivelda-solve --format text`: the lines of
// the result each ended by CR LF, fractions as "n/d" with a numerator or denominator of more
// than one term in brackets, "(7 - 3y)/2".
#pragma once

#include <string>
#include <string_view>

#include "solution/solution.h"

namespace trivelda {

// The result as plain text: an empty line, then the result's lines; with `graph_line`, for
// two equations, the line that stands for the graph: "(x, y) = (11/7, 9/7)", or the note of
// parallel lines or of lines that coincide.
std::string render_text(const solution& solved, bool graph_line = false);

// The history entry of a solved system as plain text (without the empty lines that open a
// mail): the system, the answer, the check and, with `graph_line`, the graph's line; then
// `delimiter` (markup, "<br>-----") written with CR LF for its breaks.
std::string render_history_entry_text(const solution& solved, std::string_view delimiter,
                                      bool graph_line = false);

}  // namespace trivelda
