// The markup of pieces and lines in an output format of the result-format table: what the
// result view shows and the history keeps.
#pragma once

#include <string>

#include "solution/pieces.h"

namespace trivelda {

// The markup of a line of pieces, written for `in`: its messages and decimal sign.
void append_html(std::string& out, const line& pieces, int format, writing in);
std::string line_html(const line& pieces, int format, writing in);
// The lines joined by "<br>".
void append_html(std::string& out, const step_lines& lines, int format, writing in);
std::string lines_html(const step_lines& lines, int format, writing in);

}  // namespace trivelda
