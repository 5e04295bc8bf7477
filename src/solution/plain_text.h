// The plain text of pieces and lines, as a mail carries it: fractions as "n/d" with a
// numerator or denominator of more than one term in brackets, "(7 - 3y)/2", and a mixed number
// as "2 1/3".
#pragma once

#include <string>

#include "i18n/message_id.h"
#include "solution/pieces.h"

namespace trivelda {

inline constexpr std::string_view kCrLf = "\r\n";

// The plain text of a message: its line breaks as CR LF.
std::string message_text(int language, message_id id);

// A number with its decimal point written as `decimal_sign`: "2.5" as "2,5".
void append_number(std::string& out, std::string_view number, char decimal_sign);

void append_text(std::string& out, const line& pieces, writing in);
std::string line_text(const line& pieces, writing in);
// Whether the pieces read as more than one term, "7 - 3y"; a leading sign ("- 3y") is one.
bool holds_several_terms(const line& pieces, writing in);
// The lines joined by CR LF.
void append_text(std::string& out, const step_lines& lines, writing in);

}  // namespace trivelda
