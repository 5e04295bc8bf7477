// The mail export: a shown result flattened to plain text, percent-encoded, and put into the
// mailto: URL that opens a new mail.
#include "render/mail_export.h"

#include <cstddef>

#include "render/markup_text.h"

namespace trivelda {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Every block from `open` to the nearest following `close` replaced by its content and a
// blank (`keep_content`), or removed whole.
std::string flatten_blocks(std::string_view text, std::string_view open, std::string_view close,
                           bool keep_content) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t start = text.find(open, pos);
    if (start == std::string_view::npos) break;
    const std::size_t content = start + open.size();
    const std::size_t end = text.find(close, content);
    if (end == std::string_view::npos) break;
    out += text.substr(pos, start - pos);
    if (keep_content) {
      out += text.substr(content, end - content);
      out += ' ';
    }
    pos = end + close.size();
  }
  out += text.substr(pos);
  return out;
}

bool is_unreserved(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string mail_body(std::string_view result, std::string_view signature1,
                      std::string_view signature2) {
  std::string text(result);
  text += "<br><br>";
  text += signature1;
  text += "<br>";
  text += signature2;
  text += "<br>";

  text = replace_all(text,
                     {{"&#8209;", "-"},
                      {"&#8734;", "∞"},
                      {"&#177;", "±"},
                      {"&#8746;", "∪"},
                      {"&nbsp;", " "},
                      {"&#62;", ">"},
                      {"&#60;", "<"}},
                     letter_case::any);
  text.insert(0, "<br>");

  // The grey block of the equations as entered starts on a line of its own.
  constexpr std::string_view kFirstBlock = "<div class=\"font2\">";
  const std::size_t first_block = text.find(kFirstBlock);
  if (first_block != std::string::npos) text.replace(first_block, kFirstBlock.size(), kCrLf);

  // A mixed number's whole part is set off from its fraction by a blank: "2 1/3".
  text = flatten_blocks(text, "<div class=\"wholenumber\">", "</div>", true);
  text =
      flatten_blocks(text, "<div class=\"calculation\">", "</div><div class=\"end\"></end>", false);
  text = replace_all(text, {{"<br>", kCrLf}}, letter_case::exact);
  text = remove_tags(text);
  return replace_all(text, {{"&#8209;", "-"}, {"&nbsp;", " "}, {"↑", "^"}}, letter_case::exact);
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

std::string mailto_url(std::string_view result, std::string_view signature1,
                       std::string_view signature2) {
  std::string url = "mailto: ?subject=Trivelda&body=";
  url += percent_encode(mail_body(result, signature1, signature2));
  return url;
}

}  // namespace trivelda
