// The markup of pieces: fraction blocks, whole parts, powers and indices from the
// result-format table, messages from the message table, everything else as written.
#include "render/piece_html.h"

#include <algorithm>
#include <string_view>

#include "i18n/message_table.h"
#include "render/result_format.h"
#include "solution/plain_text.h"

namespace trivelda {
namespace {

// Brackets that are read aloud and copied but not drawn.
constexpr std::string_view kSpokenOpening = "<span class=\"divider\">(</span>";
constexpr std::string_view kSpokenClosing = "<span class=\"divider\">)</span>";

// A part of a fraction. A part of more than one term keeps its grouping in brackets, as in the
// plain text: "(7 - 3y)/2", which "7 - 3y/2" would not say. Where the format writes the
// fraction on one line they are drawn; where it stacks or raises the parts, which shows the
// grouping, they are only read and copied.
void append_part(std::string& out, const line& part, int format, writing in) {
  if (!holds_several_terms(part, in)) {
    append_html(out, part, format, in);
    return;
  }
  const bool on_one_line = res_format(kNumeratorOpen, format).empty();
  out += on_one_line ? "(" : kSpokenOpening;
  append_html(out, part, format, in);
  out += on_one_line ? ")" : kSpokenClosing;
}

void append_fraction(std::string& out, const piece& p, int format, writing in) {
  out += res_format(kNumeratorOpen, format);
  append_part(out, p.numerator, format, in);
  out += res_format(kNumeratorClose, format);
  out += res_format(kFractionBar, format);
  out += res_format(kDenominatorOpen, format);
  append_part(out, p.denominator, format, in);
  out += res_format(kDenominatorClose, format);
}

// The colours the result documents set errors and notices in (result_document.cpp gives them
// their shades in the dark theme).
constexpr std::string_view kErrorOpening = "<font color='#E51B16'>";
constexpr std::string_view kNoticeOpening = "<font color='#00688B'>";
constexpr std::string_view kColourClosing = "</font>";

// The boxes of the lines of a result (result_document.cpp styles them).
constexpr std::string_view kRowOpening = "<span class=\"row\">";
constexpr std::string_view kSentenceOpening = "<span class=\"sentence\">";
constexpr std::string_view kBoxClosing = "</span>";

// A run of pieces a step changes: bold and in the colour result_document.cpp gives it.
constexpr std::string_view kChangedOpening = "<b class=\"changed\">";
constexpr std::string_view kChangedClosing = "</b>";

void append_piece(std::string& out, const piece& p, int format, writing in) {
  switch (p.kind) {
    case piece_kind::text:
    case piece_kind::op:
      out += p.text;
      return;
    case piece_kind::number:
      append_number(out, p.text, in.decimal_sign);
      return;
    case piece_kind::separator:
      out += list_separator(in.decimal_sign);
      return;
    case piece_kind::fraction:
      append_fraction(out, p, format, in);
      return;
    case piece_kind::mixed:
      out += res_format(kWholeOpen, format);
      out += p.text;
      out += res_format(kWholeClose, format);
      // A whole part may stand alone where a working text ends with it ("2_").
      if (!p.numerator.empty() || !p.denominator.empty()) append_fraction(out, p, format, in);
      return;
    case piece_kind::variable:
      out += p.text;
      if (p.power == 2) {
        out += "&#178;";
      } else if (p.power >= 3) {
        out += '^';
        out += std::to_string(p.power);
      }
      return;
    case piece_kind::exponent:
      out += res_format(kExponentOpen, format);
      out += p.text;
      out += res_format(kExponentClose, format);
      return;
    case piece_kind::subscript:
      out += res_format(kSubscriptOpen, format);
      out += p.text;
      out += res_format(kSubscriptClose, format);
      return;
    case piece_kind::message:
      if (p.text.empty()) {
        append_message_html(out, in.language, p.message);
      } else {
        append_message_html(out, p.message, p.text);
      }
      return;
  }
}

}  // namespace

void append_message_html(std::string& out, int language, message_id id) {
  append_message_html(out, id, message(language, id));
}

void append_message_html(std::string& out, message_id id, std::string_view text) {
  const message_kind kind = kind_of(id);
  if (kind == message_kind::error) out += kErrorOpening;
  if (kind == message_kind::notice) out += kNoticeOpening;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\n':
        out += "<br>";
        break;
      default:
        out += c;
    }
  }
  if (kind != message_kind::plain) out += kColourClosing;
}

std::string message_html(int language, message_id id) {
  std::string out;
  append_message_html(out, language, id);
  return out;
}

void append_hidden_heading(std::string& out, int language, message_id id) {
  out += "<h2 class=\"spoken\">";
  append_message_html(out, language, id);
  out += "</h2>";
}

void append_html(std::string& out, const line& pieces, int format, writing in) {
  bool in_changed = false;
  for (const piece& p : pieces) {
    if (p.marked != in_changed) out += in_changed ? kChangedClosing : kChangedOpening;
    in_changed = p.marked;
    append_piece(out, p, format, in);
  }
  if (in_changed) out += kChangedClosing;
}

std::string line_html(const line& pieces, int format, writing in) {
  std::string out;
  append_html(out, pieces, format, in);
  return out;
}

void append_line_box_html(std::string& out, const line& pieces, int format, writing in) {
  if (pieces.empty()) return;
  const bool sentence = std::any_of(pieces.begin(), pieces.end(),
                                    [](const piece& p) { return p.kind == piece_kind::message; });
  out += sentence ? kSentenceOpening : kRowOpening;
  append_html(out, pieces, format, in);
  out += kBoxClosing;
}

void append_html(std::string& out, const step_lines& lines, int format, writing in) {
  bool first = true;
  for (const line& pieces : lines.lines()) {
    if (!first) out += "<br>";
    first = false;
    append_line_box_html(out, pieces, format, in);
  }
}

std::string lines_html(const step_lines& lines, int format, writing in) {
  std::string out;
  append_html(out, lines, format, in);
  return out;
}

}  // namespace trivelda
