// One entry of the history's document: its markup and its plain text for the mail, or, for a
// system taken up from the work file and not shown yet, what solving it needs to give them.
// A start with a full history thus solves none of its systems until the history is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solution/solution.h"

namespace trivelda {

struct history_entry {
  // A kept system with the language and the settings in force when it was taken up, so that
  // solving it later gives what solving it then would have given.
  struct unsolved_system {
    system_input system;
    std::string graph_colour;  // of the theme; empty while the graph is switched off
    bool graph_line = false;   // the plain text names the graph
  };
  std::optional<unsolved_system> unsolved;  // none once solved
  std::string html;
  std::string text;
};

// The line between two entries of the history's document.
inline constexpr std::string_view kHistorySeparator = "<br>--------------------------";

// The entry of a system just solved, `html` its markup (render_history_entry_html).
history_entry solved_entry(const solution& solved, std::string html, std::string_view delimiter,
                           bool graph_line);

// Solves an unsolved entry into its markup and text, once. False when its system no longer
// has one solution: such an entry has no place in the history.
bool solve_entry(history_entry& entry, std::string_view delimiter);

}  // namespace trivelda
