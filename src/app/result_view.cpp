// The document_class members that hand the result document to the HTML view, say what it
// shows to a screen reader, and hand a finished solution to the mail program, the clipboard
// and the share sheet.
#include "app/document_class.h"
#include "render/mail_export.h"
#include "render/result_document.h"
#include "render/result_format.h"
#include "render/revealed_solution.h"
#include "render/solution_html.h"
#include "render/solution_text.h"
#include "solution/plain_text.h"
#include "state/step_view.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {

void document_class::update_header_font() {
  // The frame depends on the format and the orientation alone.
  const std::array<int, 2> made_for{kShownResultFormat, m_state.geometry.area.orientation};
  if (made_for == m_result_frame_made_for && !m_result_frame.header.empty()) return;
  m_result_frame_made_for = made_for;
  m_result_frame = build_document_frame(kShownResultFormat, m_state.geometry.area.orientation);
}

// A new result (kShowResult) is the result, beneath the history if it is open; the history
// (kShowHistory) is its text; a rebuild (kShowAgain) shows what is on show.
void document_class::show_results(int reason) {
  const bool history =
      reason == kShowHistory || (reason == kShowAgain && history_open(m_state.shown));
  // Hiding the keypad places the view and gives it the shown text itself; the view gets the
  // document once.
  const bool shows_the_same = reason == kShowHistory
                                  ? history_open(m_state.shown)
                                  : reason == kShowResult && !history_open(m_state.shown);
  const bool hiding_loads = m_state.screen.shown == screen::main && m_state.screen.keypad_shown &&
                            m_state.screen.built && shows_the_same;
  if (m_state.screen.shown == screen::main && (reason == kShowResult || reason == kShowHistory))
    button_hide();
  // A new result or message is said at once, wherever the focus is; step by step, its first
  // stage.
  if (reason == kShowResult)
    m_platform.announce(shows_step_by_step(m_state) ? spoken_stage() : spoken_result());
  if (hiding_loads) return;
  const std::string shown = clean_result_text(history ? history_html() : result_view_text());
  update_header_font();
  if (!m_main_view.has_result_view()) return;
  std::string document;
  document.reserve(m_result_frame.header.size() + m_result_frame.opening.size() + shown.size() +
                   m_result_frame.closing.size() + 128);
  document += m_result_frame.header;
  if (!history && shows_step_by_step(m_state)) {
    // The stages revealed stand on the screen, the whole solution on paper.
    constexpr std::string_view kStyleEnd = "</style>";
    const std::size_t at = document.rfind(kStyleEnd);
    if (at != std::string::npos)
      document.insert(at,
                      "@media screen{div.on_paper{display: none;}}"
                      "@media print{div.on_screen{display: none;}}");
  }
  document += m_result_frame.opening;
  document += shown;
  document += m_result_frame.closing;
  m_main_view.load_result(document);
}

std::string document_class::result_view_text() const {
  const result_shown result = result_of(m_state.shown);
  std::string whole = shown_html(result);
  if (!shows_step_by_step(m_state)) return whole;
  // The view keeps a later stage's new lines, at the foot, in sight (web/shell/result_view.js).
  std::string text = "<div class=\"on_screen\" data-stage=\"";
  text += std::to_string(m_state.shown.revealed);
  text += "\">";
  text += render_revealed_html(m_state.last_solution, m_state.shown.revealed,
                               {.graph_colour = graph_colour()});
  text += "</div><div class=\"on_paper\">";
  text += whole;
  text += "</div>";
  return text;
}

void document_class::step_command(command what) {
  const int stages = reveal_stage_count(m_state.last_solution);
  const int before = m_state.shown.revealed;
  switch (what) {
    case command::switch_step_by_step:
      // On, the solution starts again from its first step; off, it shows whole.
      m_state.settings.step_by_step = !m_state.settings.step_by_step;
      m_state.shown.revealed = 1;
      save_dat();
      break;
    case command::next_step:
    case command::previous_step:
    case command::show_all_steps:
      if (!step_controls_shown(m_state) || !m_state.settings.step_by_step) return;
      if (what == command::next_step) reveal_next_stage(m_state.shown, stages);
      if (what == command::previous_step) reveal_stage_before(m_state.shown);
      if (what == command::show_all_steps) reveal_every_stage(m_state.shown, stages);
      if (m_state.shown.revealed == before) return;
      break;
    default:
      return;
  }
  m_main_view.show(m_state);
  show_results(kShowAgain);
  if (shows_step_by_step(m_state) && what != command::previous_step)
    m_platform.announce(spoken_stage());
}

// The stage revealed last: a block of the steps under its sentence, the check, or the answer.
std::string document_class::spoken_stage() const {
  std::string spoken = spoken_stage_text(m_state.last_solution, m_state.shown.revealed);
  if (spoken.empty()) return spoken_result();
  return spoken;
}

std::string document_class::shown_text() {
  if (history_open(m_state.shown)) return history_mail_text();
  const result_shown result = result_of(m_state.shown);
  if (std::holds_alternative<solution_shown>(result))
    return render_text(m_state.last_solution, m_state.settings.show_graph);
  // A notice of the keypad, or nothing.
  std::string text(kCrLf);
  text += shown_html(result);
  return text;
}

void document_class::btn_emailClick() {
  m_platform.open_url(mailto_url(shown_text(), mail_closing_lines(m_state.settings.language)), "");
}

// The clipboard and the share sheet take the mail's body, signature and all.
void document_class::btn_copyClick() {
  m_platform.copy_text(mail_body(shown_text(), mail_closing_lines(m_state.settings.language)));
}

void document_class::btn_shareClick() {
  constexpr std::string_view kTitle = "Trivelda";  // the mail's subject
  m_platform.share_text(kTitle,
                        mail_body(shown_text(), mail_closing_lines(m_state.settings.language)));
}

// A result is shown for a solve, whose solution is the last one, or for the keypad's notice:
// the notice as it is; the solution as the message that ended it, if any, and its answer, in
// plain text ("x = 37/6 = 6 1/6"), a line each.
std::string document_class::spoken_result() const {
  const result_shown result = result_of(m_state.shown);
  if (const auto* notice = std::get_if<notice_shown>(&result))
    return std::string(notice_text(notice->notice));
  std::string spoken = m_state.last_solution.message;
  for (const line& pieces : m_state.last_solution.answer.lines()) {
    const std::string answer_line = line_text(pieces, written_in(m_state.last_solution));
    if (answer_line.empty()) continue;
    if (!spoken.empty()) spoken += '\n';
    spoken += answer_line;
  }
  return spoken;
}

}  // namespace trivelda
