// The Solve command of the app: the entry grid handed to the solver library, the result
// shown, and a solved system recorded in the history with its plain text for the mail.
#include <string>
#include <utility>

#include "app/document_class.h"
#include "app/snapshots.h"
#include "render/result_document.h"
#include "render/result_format.h"
#include "render/solution_html.h"
#include "render/solution_text.h"
#include "solution/plain_text.h"
#include "solver/solve_system.h"
#include "state/history_entry.h"
#include "state/typed_entry.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

// Between two entries of the history text.
constexpr std::string_view kEntrySeparator = "<br><br>";

}  // namespace

void document_class::solve_command() {
  if (m_state.shown.solved) {
    show_results(kShowResult);
    return;
  }
  drop_undo(m_state.solve_history);
  m_state.last_solve = grid_snapshot(m_state);
  m_state.last_solution = solve_system(solve_input());
  if (m_state.last_solution.outcome == solve_outcome::solved) {
    // The result and its history entry share one drawing of the graph.
    const std::string colour = graph_colour();
    solution_documents documents = render_result_and_history_entry(
        m_state.last_solution, kHistorySeparator, {.graph_colour = colour});
    show_result(m_state.shown, solution_shown{std::move(documents.result)});
    compose_and_record(std::move(documents.history_entry));
  } else {
    // The entry or the equation that could not be read is selected, so that the keys go on
    // with it.
    if (const std::optional<entry_cell> cell = m_state.last_solution.unreadable_entry)
      select_field(m_state.grid, {cell->row, cell->column});
    if (const std::optional<int> row = m_state.last_solution.unreadable_equation)
      select_equation(m_state.grid, *row);
    show_result(m_state.shown, solution_shown{result_html(m_state.last_solution)});
    show_results(kShowResult);
  }
  // Also after a message, so that a second press shows the same message again.
  m_state.shown.solved = true;
}

// The theme's colour in the shade its labels can be read in on the graph's white card.
std::string document_class::graph_colour() const {
  return m_state.settings.show_graph ? css_hex(readable("btnovercolor", 0xffffff)) : std::string();
}

std::string document_class::result_html(const solution& solved) const {
  const std::string colour = graph_colour();
  return render_html(solved, {.graph_colour = colour});
}

system_input document_class::solve_input() const {
  system_input input;
  input.equations = m_state.grid.equations;
  input.method = m_state.method;
  input.entries = m_state.grid.texts;
  input.signs = m_state.grid.signs;
  input.mode = m_state.grid.mode;
  input.typed = m_state.grid.typed;
  input.language = m_state.settings.language;
  input.format = kShownResultFormat;
  input.check = m_state.settings.show_check;
  input.explained = m_state.settings.explain_steps;
  return input;
}

void document_class::compose_and_record(std::string entry_html) {
  history record = grid_snapshot(m_state);
  if (m_state.grid.mode == entry_mode::coefficients && in_grid(m_state.grid, m_state.grid.selected))
    record.mg_selected = selected_text(m_state.grid);
  record_solve(m_state.solve_history, std::move(record),
               solved_entry(m_state.last_solution, std::move(entry_html), kHistorySeparator,
                            m_state.settings.show_graph));
  show_results(kShowResult);
}

// A kept system, to be solved in the language and with the settings in force now.
system_input document_class::kept_system_input(const history& system) const {
  system_input input = solve_input();  // the language and the settings
  input.equations = system.mg_sys_num;
  input.method = system.mg_method;
  input.entries = {};
  input.signs = {};
  for (std::size_t r = 0; r < system.ma_fields.size() && r < input.entries.size(); ++r) {
    for (std::size_t c = 0; c < system.ma_fields[r].size() && c < input.entries[r].size(); ++c)
      input.entries[r][c] = system.ma_fields[r][c];
  }
  for (std::size_t r = 0; r < system.ma_operators.size() && r < input.signs.size(); ++r) {
    for (std::size_t g = 0; g < system.ma_operators[r].size() && g < input.signs[r].size(); ++g)
      input.signs[r][g] = system.ma_operators[r][g];
  }
  input.mode = system.mg_mode;
  input.typed = {};
  for (std::size_t r = 0; r < system.ma_typed.size() && r < input.typed.size(); ++r)
    input.typed[r] = system.ma_typed[r];
  return input;
}

// The records taken up from the work file, each solved when the history is first shown.
void document_class::keep_unsolved_records(const std::vector<history>& records) {
  m_state.solve_history.entries.clear();
  m_state.solve_history.records = records;
  const std::string colour = graph_colour();
  for (const history& record : records) {
    history_entry& entry = m_state.solve_history.entries.emplace_back();
    entry.unsolved = {kept_system_input(record), colour, m_state.settings.show_graph};
  }
  drop_oldest_records(m_state.solve_history);
}

// Every entry solved that is not yet; one that no longer solves leaves the history, and a
// position past it moves with the records.
void document_class::solve_unsolved_entries() {
  for (std::size_t i = m_state.solve_history.entries.size(); i-- > 0;)
    if (!solve_entry(m_state.solve_history.entries[i], kHistorySeparator))
      drop_record(m_state.solve_history, i);
}

// Every recorded solution, newest first, an empty line between two.
std::string document_class::history_html() {
  solve_unsolved_entries();
  std::string text;
  for (auto entry = m_state.solve_history.entries.rbegin();
       entry != m_state.solve_history.entries.rend(); ++entry) {
    if (!text.empty()) text += kEntrySeparator;
    text += entry->html;
  }
  return text;
}

// The history as plain text, newest first, each entry after an empty line.
std::string document_class::history_mail_text() {
  solve_unsolved_entries();
  std::string text(kCrLf);
  for (auto entry = m_state.solve_history.entries.rbegin();
       entry != m_state.solve_history.entries.rend(); ++entry) {
    text += kCrLf;
    text += entry->text;
    text += kCrLf;
  }
  if (!m_state.solve_history.entries.empty()) text.resize(text.size() - kCrLf.size());
  return text;
}

}  // namespace trivelda
