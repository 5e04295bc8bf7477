// The pieces of a result line by kind, and the lines of a result one after another: appending,
// reopening the last line and trimming the white space a pupil never sees.
#include "solution/pieces.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "core/text_scanning.h"

namespace trivelda {
namespace {

bool is_plain(const piece& p) {
  return p.kind == piece_kind::text || p.kind == piece_kind::op;
}

// White space dropped from the front of a line, through as many plain pieces as it spans.
void trim_front(line& pieces) {
  while (!pieces.empty() && is_plain(pieces.front())) {
    std::string& text = pieces.front().text;
    std::size_t first = 0;
    while (first < text.size() && is_white_space(text[first])) ++first;
    text.erase(0, first);
    if (!text.empty()) return;
    pieces.erase(pieces.begin());
  }
}

void trim_back(line& pieces) {
  while (!pieces.empty() && is_plain(pieces.back())) {
    std::string& text = pieces.back().text;
    while (!text.empty() && is_white_space(text.back())) text.pop_back();
    if (!text.empty()) return;
    pieces.pop_back();
  }
}

}  // namespace

namespace {

piece of_kind(piece_kind kind, std::string_view text) {
  piece p;
  p.kind = kind;
  p.text = text;
  return p;
}

}  // namespace

void append(line& out, const line& pieces) {
  out.insert(out.end(), pieces.begin(), pieces.end());
}

void append(line& out, line&& pieces) {
  if (out.empty()) {
    out = std::move(pieces);
    return;
  }
  out.insert(out.end(), std::make_move_iterator(pieces.begin()),
             std::make_move_iterator(pieces.end()));
}

std::string_view list_separator(char decimal_sign) {
  return decimal_sign == ',' ? "; " : ",";
}

piece separator_piece() {
  return of_kind(piece_kind::separator, {});
}

piece text_piece(std::string_view text) {
  return of_kind(piece_kind::text, text);
}

piece number_piece(std::string text) {
  piece p;
  p.kind = piece_kind::number;
  p.text = std::move(text);
  return p;
}

piece op_piece(std::string_view text) {
  return of_kind(piece_kind::op, text);
}

piece fraction_piece(line numerator, line denominator) {
  piece p = of_kind(piece_kind::fraction, {});
  p.numerator = std::move(numerator);
  p.denominator = std::move(denominator);
  return p;
}

piece mixed_piece(std::string_view whole, line numerator, line denominator) {
  piece p = fraction_piece(std::move(numerator), std::move(denominator));
  p.kind = piece_kind::mixed;
  p.text = whole;
  return p;
}

piece variable_piece(std::string_view name, int power) {
  piece p = of_kind(piece_kind::variable, name);
  p.power = power;
  return p;
}

piece exponent_piece(std::string_view text) {
  return of_kind(piece_kind::exponent, text);
}

piece subscript_piece(std::string_view text) {
  return of_kind(piece_kind::subscript, text);
}

piece message_piece(message_id id) {
  piece p = of_kind(piece_kind::message, {});
  p.message = id;
  return p;
}

piece message_piece(message_id id, std::string filled) {
  piece p = message_piece(id);
  p.text = std::move(filled);
  return p;
}

void mark(line& pieces, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < pieces.size(); ++i) pieces[i].marked = true;
}

line text_line(std::string_view text) {
  line pieces;
  if (!text.empty()) pieces.push_back(text_piece(text));
  return pieces;
}

void single_blanks(line& pieces) {
  // In place: each text is written over itself, and the pieces kept are moved up over those
  // left empty.
  bool in_run = false;  // the text written so far ends with white space
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    piece& p = pieces[i];
    if (!is_plain(p)) {
      single_blanks(p.numerator);
      single_blanks(p.denominator);
      in_run = false;
    } else {
      std::string& text = p.text;
      std::size_t written = 0;
      for (std::size_t read = 0; read < text.size(); ++read) {
        const char c = text[read];
        if (!is_white_space(c)) {
          text[written++] = c;
          in_run = false;
        } else if (!in_run) {
          text[written++] = ' ';
          in_run = true;
        }
      }
      text.resize(written);
      if (text.empty()) continue;
    }
    if (kept != i) pieces[kept] = std::move(p);
    ++kept;
  }
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(kept), pieces.end());
}

void step_lines::append(const step_lines& other) {
  const std::vector<line>& more = other.lines_;
  append(more.front());
  lines_.insert(lines_.end(), more.begin() + 1, more.end());
}

void step_lines::append_text(std::string_view text) {
  if (!text.empty()) append(text_piece(text));
}

void step_lines::end_paragraph() {
  if (!lines_.back().empty()) end_line();
  if (lines_.size() >= 2 && !lines_[lines_.size() - 2].empty()) end_line();
}

void step_lines::append(step_lines&& other) {
  std::vector<line>& more = other.lines_;
  append(std::move(more.front()));
  lines_.insert(lines_.end(), std::make_move_iterator(more.begin() + 1),
                std::make_move_iterator(more.end()));
}

bool step_lines::reopen_last() {
  if (lines_.size() < 2 || !lines_.back().empty()) return false;
  lines_.pop_back();
  return true;
}

void step_lines::trim() {
  for (line& pieces : lines_) trim_front(pieces);
  trim_back(lines_.back());
}

}  // namespace trivelda
