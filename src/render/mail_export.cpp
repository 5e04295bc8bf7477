// The mail export: the plain text of a result with its closing lines, percent-encoded, and put
// into the mailto: URL that opens a new mail.
#include "render/mail_export.h"

#include <cstddef>

#include "build_settings.h"
#include "i18n/message_table.h"
#include "solution/plain_text.h"

namespace trivelda {

namespace {

bool is_unreserved(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

closing_lines mail_closing_lines(int language) {
  const std::string_view first = build_settings::mail_signature1;
  const std::string_view second = build_settings::mail_signature2;
  return {first.empty() ? message(language, message_id::closing_title) : first,
          second.empty() ? message(language, message_id::closing_motto) : second};
}

std::string mail_body(std::string_view text, const closing_lines& closing) {
  std::string body(text);
  body += kCrLf;
  body += kCrLf;
  body += closing.first;
  body += kCrLf;
  body += closing.second;
  body += kCrLf;
  return body;
}

std::string percent_encode(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (is_unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0f];
    }
  }
  return out;
}

std::string mailto_url(std::string_view text, const closing_lines& closing) {
  std::string url = "mailto: ?subject=Trivelda&body=";
  url += percent_encode(mail_body(text, closing));
  return url;
}

}  // namespace trivelda
