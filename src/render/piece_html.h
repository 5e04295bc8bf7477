// The markup of pieces and lines in an output format of the result-format table: what the
// result view shows and the history keeps.
#pragma once

#include <string>
#include <string_view>

#include "i18n/message_id.h"
#include "solution/pieces.h"

namespace trivelda {

// The markup of a message in `language`: its text with "&", "<" and ">" written as character
// references and its line breaks as "<br>", an error in red and a notice in blue.
void append_message_html(std::string& out, int language, message_id id);
// A message with its places filled in: `filled`, which may hold typed text, escaped.
void append_message_html(std::string& out, message_id id, std::string_view filled);
std::string message_html(int language, message_id id);
// A heading of a part of the result that its layout sets off without a title: a screen reader
// lists it, the page does not show it.
void append_hidden_heading(std::string& out, int language, message_id id);

// The markup of a line of pieces, written for `in`: its messages and decimal sign.
void append_html(std::string& out, const line& pieces, int format, writing in);
std::string line_html(const line& pieces, int format, writing in);
// A line of the result in its box: a sentence (a line that holds a message) wraps at the
// view's edge; a row of working keeps to one line and scrolls alone where it is wider than
// the view. An empty line has no box.
void append_line_box_html(std::string& out, const line& pieces, int format, writing in);
// The lines in their boxes, joined by "<br>".
void append_html(std::string& out, const step_lines& lines, int format, writing in);
std::string lines_html(const step_lines& lines, int format, writing in);

}  // namespace trivelda
