// The plain text of a solution: the same parts as its result text, line by line, with the
// empty lines that set the entered system and the title off.
#include "render/solution_text.h"

#include "core/text_scanning.h"
#include "i18n/message_id.h"
#include "render/graph_lines.h"
#include "render/solution_graph.h"
#include "render/step_sentence.h"
#include "solution/plain_text.h"

namespace trivelda {

namespace {

// The line that stands for the graph of two equations: its point, the note of parallel lines
// where the steps shown do not say it, or the note of one line always, as under the graph.
void append_graph_line(std::string& out, const solution& solved, bool graph_line,
                       bool steps_shown) {
  if (!graph_line || solved.equations != 2) return;
  std::string text;
  if (solved.outcome == solve_outcome::solved) {
    text = "(x, y) = (" + exact_text(solved.values[0]) + ", " + exact_text(solved.values[1]) + ")";
  } else if (graph_notes_parallel_lines(solved, steps_shown)) {
    text = message_text(solved.language, message_id::parallel_lines_note);
  } else if (graph_lines_of(solved).coincident) {
    text = message_text(solved.language, message_id::coincident_lines_note);
  } else {
    return;
  }
  out += kCrLf;
  out += text;
  out += kCrLf;
}

// The lines of a section joined by CR LF, each block under its sentence.
void append_explained_text(std::string& out, const solution& solved, step_section section) {
  const std::vector<std::string> sentences = sentences_above_lines(solved, section);
  const std::vector<line>& lines =
      (section == step_section::steps ? solved.steps : solved.check).lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += kCrLf;
    if (!sentences[i].empty()) {
      out += sentences[i];
      out += kCrLf;
    }
    append_text(out, lines[i], written_in(solved));
  }
}

}  // namespace

std::string render_text(const solution& solved, bool graph_line) {
  const int language = solved.language;
  std::string out(kCrLf);
  auto lines = [&](const step_lines& part) { append_text(out, part, written_in(solved)); };
  auto titled_steps = [&]() {
    out += message_text(language, solved.title);
    out += kCrLf;
    append_explained_text(out, solved, step_section::steps);
    if (!solved.check.empty()) {
      out += kCrLf;
      append_explained_text(out, solved, step_section::check);
    }
  };
  switch (solved.shape) {
    case document_shape::answer_then_steps:
      out += kCrLf;  // the grey block of the entered system starts on a line of its own
      lines(solved.entered);
      lines(solved.answer);
      out += kCrLf;
      titled_steps();
      break;
    case document_shape::steps_under_title:
      lines(solved.entered);
      lines(solved.answer);
      out += kCrLf;
      out += kCrLf;
      out += kCrLf;  // the title's block starts on a line of its own
      titled_steps();
      break;
    case document_shape::steps_only:
      append_explained_text(out, solved, step_section::steps);
      return out;
  }
  append_graph_line(out, solved, graph_line, true);
  return out;
}

std::string render_history_entry_text(const solution& solved, std::string_view delimiter,
                                      bool graph_line) {
  std::string out;
  append_text(out, solved.entered, written_in(solved));
  append_text(out, solved.answer, written_in(solved));
  if (!solved.check.empty()) {
    out += kCrLf;
    append_text(out, solved.check, written_in(solved));
  }
  append_graph_line(out, solved, graph_line, false);
  if (solved.delimiter) out += replace_all(delimiter, {{"<br>", kCrLf}}, letter_case::exact);
  return out;
}

}  // namespace trivelda
