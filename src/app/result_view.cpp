// The document_class members that hand the result document to the HTML view, say what it
// shows to a screen reader, and hand a finished solution to the mail program, the clipboard
// and the share sheet.
#include "app/document_class.h"
#include "render/mail_export.h"
#include "render/result_document.h"
#include "render/solution_html.h"
#include "render/solution_text.h"
#include "solution/plain_text.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {

void document_class::update_header_font() {
  // The frame depends on the format, the orientation and the theme alone.
  const std::array<int, 3> made_for{mg_resFormat, mg_orientation, mg_bgcolor};
  if (made_for == m_header_made_for && !m_header.empty()) return;
  m_header_made_for = made_for;
  document_frame frame =
      build_document_frame(mg_resFormat, mg_orientation, theme_colour(mg_bgcolor, "btnovercolor"));
  m_header = std::move(frame.header);
  m_header1 = std::move(frame.opening);
  m_footter1 = std::move(frame.closing);
}

void document_class::show_results(std::string_view text, int reason) {
  // Hiding the keypad places the view and gives it the shown text itself; the view gets the
  // document once.
  const bool shows_the_same = reason == kShowHistory
                                  ? mg_ishistory
                                  : reason == kShowResult && !mg_ishistory && text == mg_result;
  const bool hiding_loads =
      m_current_screen == screen::main && mg_keyboard && mg_done && shows_the_same;
  if (m_current_screen == screen::main && (reason == kShowResult || reason == kShowHistory))
    button_hide();
  // A new result or message is said at once, wherever the focus is.
  if (reason == kShowResult) m_platform.announce(spoken_result(text));
  if (hiding_loads) return;
  const std::string shown = clean_result_text(text);
  update_header_font();
  if (m_result_view == 0) return;
  std::string document;
  document.reserve(m_header.size() + m_header1.size() + shown.size() + m_footter1.size());
  document += m_header;
  document += m_header1;
  document += shown;
  document += m_footter1;
  m_platform.load_html(m_result_view, document);
}

std::string document_class::shown_text() {
  if (mg_ishistory) return history_mail_text();
  if (mg_result == result_html(m_last_solution)) return render_text(m_last_solution, mg_show_graph);
  // A notice of the keypad (kFieldLengthExceeded), or nothing.
  std::string text(kCrLf);
  text += mg_result;
  return text;
}

void document_class::btn_emailClick() {
  m_platform.open_url(mailto_url(shown_text(), mail_closing_lines(mg_language)), "");
}

// The clipboard and the share sheet take the mail's body, signature and all.
void document_class::btn_copyClick() {
  m_platform.copy_text(mail_body(shown_text(), mail_closing_lines(mg_language)));
}

void document_class::btn_shareClick() {
  constexpr std::string_view kTitle = "Trivelda";  // the mail's subject
  m_platform.share_text(kTitle, mail_body(shown_text(), mail_closing_lines(mg_language)));
}

// A result is shown for a solve, whose solution is the last one, or for the keypad's notice:
// the notice as it is; the solution as the message that ended it, if any, and its answer, in
// plain text ("x = 37/6 = 6 1/6"), a line each.
std::string document_class::spoken_result(std::string_view shown) const {
  if (shown == kFieldLengthExceeded) return std::string(shown);
  std::string spoken = m_last_solution.message;
  for (const line& pieces : m_last_solution.answer.lines()) {
    const std::string answer_line = line_text(pieces, written_in(m_last_solution));
    if (answer_line.empty()) continue;
    if (!spoken.empty()) spoken += '\n';
    spoken += answer_line;
  }
  return spoken;
}

}  // namespace trivelda
