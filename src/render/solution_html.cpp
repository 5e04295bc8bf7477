// The result text of a solution: the entered system in grey, the answer block, then the title
// and the steps, in the shape the solve ended with.
#include "render/solution_html.h"

#include "i18n/message_table.h"
#include "render/graph_lines.h"
#include "render/piece_html.h"
#include "render/result_document.h"
#include "render/solution_graph.h"
#include "solution/solve_messages.h"

namespace trivelda {

namespace {

// The graph of two equations after a line break, where asked for and where there is one.
void append_graph(std::string& out, const solution& solved, const html_options& options,
                  bool steps_shown) {
  if (options.graph_colour.empty()) return;
  // The note of parallel lines only where the steps shown do not say it.
  const std::string graph =
      render_graph_svg(solved, options.graph_colour,
                       graph_notes_parallel_lines(solved, steps_shown)
                           ? std::string_view(message(solved.language, kParallelLinesNoteRow))
                           : std::string_view());
  if (graph.empty()) return;
  out += "<br>";
  out += graph;
}

}  // namespace

std::string render_html(const solution& solved, const html_options& options) {
  const int format = solved.format;
  const int language = solved.language;
  std::string out;
  out.reserve(8192);  // a whole result with its graph: one allocation rather than a dozen
  auto lines = [&](const step_lines& part) { append_html(out, part, format, written_in(solved)); };
  auto titled_steps = [&]() {
    out += ml_font2;
    out += message(language, solved.title_row);
    out += "<br>";
    lines(solved.steps);
    if (!solved.check.empty()) {
      out += "<br>";
      lines(solved.check);
    }
    out += ml_font2e;
  };
  switch (solved.shape) {
    case document_shape::answer_then_steps:
      out += ml_font2;
      lines(solved.entered);
      out += ml_font1e;
      out += ml_font1;
      lines(solved.answer);
      out += ml_font1e;
      out += "<br>";
      titled_steps();
      break;
    case document_shape::steps_under_title:
      lines(solved.entered);
      lines(solved.answer);
      out += "<br><br>";
      titled_steps();
      break;
    case document_shape::steps_only:
      lines(solved.steps);
      return out;
  }
  append_graph(out, solved, options, true);
  return out;
}

std::string render_history_entry_html(const solution& solved, std::string_view delimiter,
                                      const html_options& options) {
  std::string out;
  out += ml_font2;
  append_html(out, solved.entered, solved.format, written_in(solved));
  out += ml_font2e;
  out += ml_font1;
  append_html(out, solved.answer, solved.format, written_in(solved));
  out += ml_font1e;
  if (!solved.check.empty()) {
    out += "<br>";
    out += ml_font2;
    append_html(out, solved.check, solved.format, written_in(solved));
    out += ml_font2e;
  }
  append_graph(out, solved, options, false);
  if (solved.delimiter) out += delimiter;
  return out;
}

}  // namespace trivelda
