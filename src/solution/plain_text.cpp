// The plain text of pieces: what the markup says, with the grouping that a stacked fraction
// shows by its bar written as brackets.
#include "solution/plain_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/text_scanning.h"
#include "i18n/message_table.h"

namespace trivelda {
namespace {

bool is_coefficient_block(const piece& p) {
  return p.kind == piece_kind::fraction || p.kind == piece_kind::mixed;
}

// A numerator or denominator of more than one term, or one that is a fraction itself, keeps
// its grouping on one line: "7 - 3y" over 2 is "(7 - 3y)/2", not "7 - 3y/2", and 22/7 over 2
// is "(22/7)/2".
void append_grouped(std::string& out, const line& pieces, writing in) {
  const bool grouped = std::any_of(pieces.begin(), pieces.end(), is_coefficient_block) ||
                       holds_several_terms(pieces, in);
  if (grouped) out += '(';
  append_text(out, pieces, in);
  if (grouped) out += ')';
}

void append_fraction(std::string& out, const piece& p, writing in) {
  append_grouped(out, p.numerator, in);
  out += '/';
  append_grouped(out, p.denominator, in);
}

void append_piece(std::string& out, const piece& p, writing in) {
  switch (p.kind) {
    case piece_kind::text:
    case piece_kind::op:
    case piece_kind::subscript:
      out += p.text;
      return;
    case piece_kind::number:
      append_number(out, p.text, in.decimal_sign);
      return;
    case piece_kind::separator:
      out += list_separator(in.decimal_sign);
      return;
    case piece_kind::fraction:
      append_fraction(out, p, in);
      return;
    case piece_kind::mixed:
      out += p.text;
      out += ' ';
      if (!p.numerator.empty() || !p.denominator.empty()) append_fraction(out, p, in);
      return;
    case piece_kind::variable:
      out += p.text;
      if (p.power == 2) {
        out += "²";
      } else if (p.power >= 3) {
        out += '^';
        out += std::to_string(p.power);
      }
      return;
    case piece_kind::exponent:
      out += '^';
      out += p.text;
      return;
    case piece_kind::message:
      out += p.text.empty() ? message_text(in.language, p.message) : p.text;
      return;
  }
}

// Whether the pieces from `next` on begin with an unknown, right away or after one blank:
// a fraction or mixed number before it is its coefficient.
bool unknown_follows(const line& pieces, std::size_t next) {
  if (next >= pieces.size()) return false;
  const piece& p = pieces[next];
  if (p.kind == piece_kind::variable) return true;
  if (p.kind != piece_kind::text) return false;
  std::string_view text = p.text;
  if (text.starts_with(' ')) text.remove_prefix(1);
  if (text.empty())
    return next + 1 < pieces.size() && pieces[next + 1].kind == piece_kind::variable;
  return text.front() >= 'a' && text.front() <= 'z';  // the unknowns and parameters
}

}  // namespace

void append_number(std::string& out, std::string_view number, char decimal_sign) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) {
    out += number;
    return;
  }
  out.append(number.substr(0, point)).append(1, decimal_sign).append(number.substr(point + 1));
}

std::string message_text(int language, message_id id) {
  return replace_all(message(language, id), {{"\n", kCrLf}}, letter_case::exact);
}

void append_text(std::string& out, const line& pieces, writing in) {
  // A fraction before an unknown is bracketed, "(3/2)y", so that it does not read as a
  // fraction of the unknown, "3/2y"; the blank between them goes.
  bool drop_blank = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const piece& p = pieces[i];
    if (drop_blank && p.kind == piece_kind::text) {
      out += std::string_view(p.text).substr(p.text.starts_with(' ') ? 1 : 0);
      drop_blank = false;
      continue;
    }
    drop_blank = false;
    if (is_coefficient_block(p) && unknown_follows(pieces, i + 1)) {
      out += '(';
      append_piece(out, p, in);
      out += ')';
      drop_blank = true;
      continue;
    }
    append_piece(out, p, in);
  }
}

std::string line_text(const line& pieces, writing in) {
  std::string out;
  append_text(out, pieces, in);
  return out;
}

bool holds_several_terms(const line& pieces, writing in) {
  // Most parts are a lone number, which is one term; only others are read out.
  if (pieces.size() == 1 && pieces.front().kind == piece_kind::number) return false;
  const std::string text = line_text(pieces, in);
  const std::string_view terms = trimmed(text);
  return terms.find(" + ") != std::string_view::npos || terms.find(" - ") != std::string_view::npos;
}

void append_text(std::string& out, const step_lines& lines, writing in) {
  bool first = true;
  for (const line& pieces : lines.lines()) {
    if (!first) out += kCrLf;
    first = false;
    append_text(out, pieces, in);
  }
}

}  // namespace trivelda
