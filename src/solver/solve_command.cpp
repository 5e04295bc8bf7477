// The Solve command of the app: the entry store handed to the solver library, the result
// shown, and a solved system recorded in the history with its plain text for the mail.
#include <string>
#include <utility>

#include "app/document_class.h"
#include "render/piece_text.h"
#include "render/result_document.h"
#include "render/solution_html.h"
#include "render/solution_text.h"
#include "solver/solve_system.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

// Between two entries of the history text.
constexpr std::string_view kEntrySeparator = "<br><br>";

}  // namespace

void document_class::solve_command() {
  if (mg_is_solved) {
    show_results(mg_result, kShowResult);
    return;
  }
  mg_undo = history{};
  m_last_solve = grid_snapshot();
  m_last_solution = solve_system(solve_input());
  mg_result = result_html(m_last_solution);
  if (m_last_solution.outcome == solve_outcome::solved) {
    compose_and_record();
  } else {
    show_results(mg_result, kShowResult);
  }
  // Also after a message, so that a second press shows the same message again.
  mg_is_solved = true;
}

// The theme's colour in the shade its labels can be read in on the graph's white card.
std::string document_class::graph_colour() const {
  return mg_show_graph ? css_hex(readable("btnovercolor", 0xffffff)) : std::string();
}

std::string document_class::result_html(const solution& solved) const {
  const std::string colour = graph_colour();
  return render_html(solved, {.graph_colour = colour});
}

system_input document_class::solve_input() const {
  system_input input;
  input.equations = mg_sys_num;
  input.method = mg_method;
  for (std::size_t r = 0; r < input.entries.size(); ++r) {
    for (std::size_t c = 0; c < input.entries[r].size(); ++c)
      input.entries[r][c] = ma_mg_Coefficients[r][c];
    for (std::size_t g = 0; g < input.signs[r].size(); ++g)
      input.signs[r][g] = mg_selected_operator[r][g];
  }
  input.language = mg_language;
  input.format = mg_resFormat;
  input.check = mg_show_check;
  return input;
}

void document_class::compose_and_record() {
  history record = grid_snapshot();
  if (field_shown(mg_selected_index1, mg_selected_index2))
    record.mg_selected = ma_mg_Coefficients[mg_selected_index1][mg_selected_index2];
  record_history(m_last_solution, std::move(record));
  mg_h_postion = mg_history_count;
  show_results(mg_result, kShowResult);
}

// The entry of a solution at the front of the history text, its plain text for the mail and
// its record; the oldest go once there are more than mg_history_max.
void document_class::record_history(const solution& solved, history record) {
  const std::string colour = graph_colour();
  std::string entry = render_history_entry_html(solved, mg_delimiter, {.graph_colour = colour});
  if (!mg_history.empty()) {
    entry += kEntrySeparator;
    entry += mg_history;
  }
  mg_history = std::move(entry);
  m_history_texts.push_back(render_history_entry_text(solved, mg_delimiter, mg_show_graph));
  ma_mg_history.push_back(std::move(record));
  ++mg_history_count;

  if (mg_history_count > mg_history_max) {
    // Every entry opens with a grey block, so the oldest one starts at the last separator
    // followed by it, even if a solution line itself holds an empty line.
    std::string oldest_start(kEntrySeparator);
    oldest_start += ml_font2;
    const std::size_t cut = mg_history.rfind(oldest_start);
    if (cut != std::string::npos) mg_history.erase(cut);
    ma_mg_history.erase(ma_mg_history.begin());
    m_history_texts.erase(m_history_texts.begin());
    --mg_history_count;
  }
}

solution document_class::solve_again(const history& system) const {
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
  return solve_system(input);
}

// The history as plain text, newest first, each entry after an empty line.
std::string document_class::history_mail_text() const {
  std::string text(kCrLf);
  for (auto entry = m_history_texts.rbegin(); entry != m_history_texts.rend(); ++entry) {
    text += kCrLf;
    text += *entry;
    text += kCrLf;
  }
  if (!m_history_texts.empty()) text.resize(text.size() - kCrLf.size());
  return text;
}

}  // namespace trivelda
