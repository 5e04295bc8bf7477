// The JSON form of a solution, one object on one line: the equation count, the method, the
// outcome, the message, the exact values, the plain text and the result text.
#pragma once

#include <string>
#include <string_view>

#include "solution/solution.h"

namespace trivelda {

// {"equations": 2, "method": "substitution", "outcome": "solved", "message": "",
//  "solution": {"x": "37/6", "y": "-44/3"}, "text": "...", "html": "..."}
// `text` and `html` are the plain text and the shown result text written beside it.
// `graph`, where not empty, is the SVG of the graph of two equations.
std::string render_json(const solution& solved, std::string_view text, std::string_view html,
                        std::string_view graph = {});

}  // namespace trivelda
