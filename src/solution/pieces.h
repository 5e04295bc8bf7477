// The pieces a line of a result is written in (text, numbers, fraction blocks, mixed numbers,
// variables, messages) and the lines of a result one after another. Every writer of a result
// (render/solution_html.h, solution_text.h) writes these; nothing reads them back from markup.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/languages.h"
#include "i18n/message_id.h"

namespace trivelda {

enum class piece_kind {
  text,       // words, blanks, brackets and signs as written: "- ", "(", "   | * "
  number,     // a number as written: "12", "-5", "0.75"
  op,         // an operator between terms with its blanks: " + ", " - ", " = ", " * "
  fraction,   // a fraction block: numerator over denominator
  mixed,      // a mixed number: the whole part (text), then numerator over denominator
  variable,   // a variable (text) with its power
  exponent,   // a raised text: the exponent of a power
  subscript,  // a lowered text: the index of a determinant
  message,    // a message of the message table, in the solution's language
  separator,  // between listed values: "," or, beside a decimal comma, "; "
};

struct piece {
  piece_kind kind = piece_kind::text;
  std::string text;
  int power = 1;                                      // variable: 1 "x", 2 "x²", 3 and more "x^3"
  message_id message = message_id::solution_heading;  // message: which one
  std::vector<piece> numerator;                       // fraction and mixed
  std::vector<piece> denominator;                     // fraction and mixed
  // The term a step changes (moved, put in, cancelled): the HTML sets it apart. The solver
  // marks a line once its comparisons are done, so that a mark never makes two lines differ.
  bool marked = false;
  // Pieces are the same when they are written the same in every format and language.
  bool operator==(const piece&) const = default;
};

using line = std::vector<piece>;

// Pieces by kind.
piece text_piece(std::string_view text);
piece number_piece(std::string text);
piece op_piece(std::string_view text);
piece fraction_piece(line numerator, line denominator);
piece mixed_piece(std::string_view whole, line numerator, line denominator);
piece variable_piece(std::string_view name, int power = 1);
piece exponent_piece(std::string_view text);
piece subscript_piece(std::string_view text);
piece message_piece(message_id id);
// A message whose places are filled in ("Equation (2) is not linear: x·y"): the filled text,
// in the solution's language, is written in place of the table's.
piece message_piece(message_id id, std::string filled);
piece separator_piece();

// How pieces are written for a reader: the messages in `language`, the numbers with
// `decimal_sign`, the language's own unless the reader is a program (the JSON form keeps the
// point). A language alone writes with its own sign.
struct writing {
  writing(int language)  // NOLINT(google-explicit-constructor): a language is its writing
      : language(language), decimal_sign(decimal_sign_of(language)) {}
  writing(int language, char decimal_sign) : language(language), decimal_sign(decimal_sign) {}

  int language;
  char decimal_sign;
};

// The separator between listed values: "," where the decimal sign is the point, "; " beside a
// decimal comma, as school books of those languages list "(1,5; 2)".
std::string_view list_separator(char decimal_sign);

// The pieces put at the end of `out`: copied, or moved out of a line that is done with.
void append(line& out, const line& pieces);
void append(line& out, line&& pieces);

// The pieces [from, to) of a line marked as the term its step changes.
void mark(line& pieces, std::size_t from, std::size_t to);

// A line of one text piece (none for an empty text).
line text_line(std::string_view text);

// Every run of white space in the line's texts, also across neighbouring texts, one blank.
void single_blanks(line& pieces);

// Lines as written one after another: a break stands between neighbours, so the last line is
// the one being written ("a<br>b<br>" is "a", "b", "").
class step_lines {
 public:
  step_lines() : lines_(1) {}

  void append(piece p) {
    line& last = lines_.back();
    if (last.capacity() == 0) last.reserve(kPiecesALine);  // no regrowth from one piece on
    last.push_back(std::move(p));
  }
  void append(const line& pieces) { trivelda::append(lines_.back(), pieces); }
  void append(line&& pieces) { trivelda::append(lines_.back(), std::move(pieces)); }
  void append(const step_lines& other);  // its first line continues the current one
  void append(step_lines&& other);
  void append_text(std::string_view text);
  void end_line() { lines_.emplace_back(); }  // a break
  // The line being written closed, and one empty line after it (none more where there is).
  void end_paragraph();
  void clear() { lines_.assign(1, line{}); }

  // The break before the line being written taken back, so that it continues the line
  // before it; false when there is only one line.
  bool reopen_last();
  // Everything after the first `count` lines taken back (1 <= count <= lines().size()), so
  // that the lines read as they did when there were `count`: the last is being written.
  void take_back_to(std::size_t count) { lines_.resize(count); }
  // White space dropped at the start of every line and at the end of the last one.
  void trim();

  bool empty() const { return lines_.size() == 1 && lines_.front().empty(); }
  const std::vector<line>& lines() const { return lines_; }
  bool operator==(const step_lines&) const = default;

 private:
  static constexpr std::size_t kPiecesALine = 8;
  std::vector<line> lines_;
};

}  // namespace trivelda
