// The body of a mail of a result and the mailto: URL that starts it.
#pragma once

#include <string>
#include <string_view>

namespace trivelda {

// The two lines a mailed, copied or shared result closes with.
struct closing_lines {
  std::string_view first;
  std::string_view second;
};

// The closing lines in `language`: each the build's signature line where the build was given
// one, else the language's own line of the message table.
closing_lines mail_closing_lines(int language);

// The body of a mail: the plain text of a result (render/solution_text.h), an empty line and
// the two closing lines, every line ended by CR LF.
std::string mail_body(std::string_view text, const closing_lines& closing);

// Percent-encoding of a URI component: UTF-8 bytes, with letters, digits and - _ . ! ~ * ' ( )
// left as they are.
std::string percent_encode(std::string_view text);

// "mailto: ?subject=Trivelda&body=" and the encoded body.
std::string mailto_url(std::string_view text, const closing_lines& closing);

}  // namespace trivelda
