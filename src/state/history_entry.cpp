// An entry of the history's document, written from its solution when that is known and
// solved from its kept system when it is first needed.
#include "state/history_entry.h"

#include <utility>

#include "render/solution_html.h"
#include "render/solution_text.h"
#include "solver/solve_system.h"

namespace trivelda {

history_entry solved_entry(const solution& solved, std::string html, std::string_view delimiter,
                           bool graph_line) {
  history_entry entry;
  entry.html = std::move(html);
  entry.text = render_history_entry_text(solved, delimiter, graph_line);
  return entry;
}

bool solve_entry(history_entry& entry, std::string_view delimiter) {
  if (!entry.unsolved) return true;
  const solution solved = solve_system(entry.unsolved->system);
  if (solved.outcome != solve_outcome::solved) return false;
  std::string html =
      render_history_entry_html(solved, delimiter, {.graph_colour = entry.unsolved->graph_colour});
  entry = solved_entry(solved, std::move(html), delimiter, entry.unsolved->graph_line);
  return true;
}

}  // namespace trivelda
