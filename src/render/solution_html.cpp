// The result text of a solution: the entered system in grey, the answer block, then the title
// and the steps, in the shape the solve ended with.
#include "render/solution_html.h"

#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "render/graph_lines.h"
#include "render/piece_html.h"
#include "render/result_document.h"
#include "render/solution_graph.h"
#include "render/step_sentence.h"

namespace trivelda {

namespace {

// The graph of two equations in `colour` under its heading after a line break, where there
// is one, with the note of parallel lines where `noted` and that of one line always.
std::string graph_block(const solution& solved, std::string_view colour, bool noted) {
  const int language = solved.language;
  std::string graph =
      render_graph_svg(solved, colour,
                       {noted ? std::string_view(message(language, message_id::parallel_lines_note))
                              : std::string_view(),
                        message(language, message_id::coincident_lines_note)});
  if (graph.empty()) return graph;
  std::string block = "<br>";
  append_hidden_heading(block, language, message_id::graph_heading);
  return block + graph;
}

// The graph where asked for; the note of parallel lines only where the steps shown do not
// say it.
std::string graph_block(const solution& solved, const html_options& options, bool steps_shown) {
  if (options.graph_colour.empty()) return {};
  return graph_block(solved, options.graph_colour, graph_notes_parallel_lines(solved, steps_shown));
}

// A block's sentence on a line of its own above the block's lines.
void append_sentence_html(std::string& out, std::string_view sentence) {
  if (sentence.empty()) return;
  out += "<span class=\"why\">";
  append_message_html(out, message_id::why_check, sentence);
  out += "</span><br>";
}

// The steps, each block under its sentence.
void append_steps_html(std::string& out, const solution& solved) {
  const std::vector<std::string> sentences = sentences_above_lines(solved, step_section::steps);
  const std::vector<line>& lines = solved.steps.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "<br>";
    append_sentence_html(out, sentences[i]);
    append_line_box_html(out, lines[i], solved.format, written_in(solved));
  }
}

// The check under its sentence, its first line (its title) a heading within the steps.
void append_check_html(std::string& out, const solution& solved) {
  const std::vector<std::string> sentences = sentences_above_lines(solved, step_section::check);
  const std::vector<line>& lines = solved.check.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "<br>";
    append_sentence_html(out, sentences[i]);
    if (i == 0) out += "<h3>";
    append_line_box_html(out, lines[i], solved.format, written_in(solved));
    if (i == 0) out += "</h3>";
  }
}

// The result text without its graph; false when its shape has no place for a graph.
bool append_result_text(std::string& out, const solution& solved) {
  const int format = solved.format;
  const int language = solved.language;
  auto lines = [&](const step_lines& part) { append_html(out, part, format, written_in(solved)); };
  auto titled_steps = [&]() {
    out += ml_font2;
    out += "<h2>";
    append_message_html(out, language, solved.title);
    out += "</h2><br>";
    append_steps_html(out, solved);
    if (!solved.check.empty()) {
      out += "<br>";
      append_check_html(out, solved);
    }
    out += ml_font2e;
  };
  switch (solved.shape) {
    case document_shape::answer_then_steps:
      out += ml_font2;
      append_hidden_heading(out, language, message_id::system_heading);
      lines(solved.entered);
      out += ml_font1e;
      out += ml_font1;
      append_hidden_heading(out, language, message_id::answer_heading);
      lines(solved.answer);
      out += ml_font1e;
      out += "<br>";
      titled_steps();
      return true;
    case document_shape::steps_under_title:
      append_hidden_heading(out, language, message_id::system_heading);
      lines(solved.entered);
      if (!solved.answer.empty()) append_hidden_heading(out, language, message_id::answer_heading);
      lines(solved.answer);
      out += "<br><br>";
      titled_steps();
      return true;
    case document_shape::steps_only:
      append_steps_html(out, solved);
      return false;
  }
  return false;
}

// The history entry without its graph and delimiter.
void append_entry_text(std::string& out, const solution& solved) {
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
}

}  // namespace

std::string render_html(const solution& solved, const html_options& options) {
  std::string out;
  out.reserve(8192);  // a whole result with its graph: one allocation rather than a dozen
  if (append_result_text(out, solved)) out += graph_block(solved, options, true);
  return out;
}

std::string render_history_entry_html(const solution& solved, std::string_view delimiter,
                                      const html_options& options) {
  std::string out;
  append_entry_text(out, solved);
  out += graph_block(solved, options, false);
  if (solved.delimiter) out += delimiter;
  return out;
}

solution_documents render_result_and_history_entry(const solution& solved,
                                                   std::string_view delimiter,
                                                   const html_options& options) {
  solution_documents documents;
  documents.result.reserve(8192);
  const bool graph_in_result = append_result_text(documents.result, solved);
  append_entry_text(documents.history_entry, solved);
  if (!options.graph_colour.empty()) {
    // The entry notes parallel lines always, the result where its steps do not say it: the
    // two graphs differ only for parallel lines whose steps say so.
    const bool entry_note = graph_notes_parallel_lines(solved, false);
    const bool result_note = entry_note && graph_notes_parallel_lines(solved, true);
    const std::string entry_graph = graph_block(solved, options.graph_colour, entry_note);
    if (graph_in_result)
      documents.result += result_note == entry_note
                              ? entry_graph
                              : graph_block(solved, options.graph_colour, result_note);
    documents.history_entry += entry_graph;
  }
  if (solved.delimiter) documents.history_entry += delimiter;
  return documents;
}

}  // namespace trivelda
