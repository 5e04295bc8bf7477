// The result-format table (every markup piece of a result in three output formats) and
// display_value1, the one term formatter for every number written into a result.
#pragma once

#include <string>
#include <string_view>

#include "core/fraction.h"
#include "render/pieces.h"

namespace trivelda {

// Rows of the result-format table by the piece they hold.
inline constexpr int kNumeratorOpen = 0;
inline constexpr int kNumeratorClose = 1;
inline constexpr int kFractionBar = 2;
inline constexpr int kDenominatorOpen = 3;
inline constexpr int kDenominatorClose = 4;
inline constexpr int kWholeOpen = 5;
inline constexpr int kWholeClose = 6;
inline constexpr int kExponentOpen = 7;
inline constexpr int kExponentClose = 8;
inline constexpr int kSubscriptOpen = 9;
inline constexpr int kSubscriptClose = 10;
inline constexpr int kResultFormatRows = 11;
// The output formats, the table's columns: 0 plain text, 1 superscript and subscript,
// 2 stacked block markup.
inline constexpr int kResultFormats = 3;
// The format the app shows its results and history in.
inline constexpr int kShownResultFormat = 2;

// The markup piece `row` of the result-format table (ma_mg_resFormat) in output format
// `format`; empty outside the table.
std::string_view res_format(int row, int format);

// Where a term is put in parentheses.
enum class parenthesis {
  none,
  around_term,      // "(3x)", " + (3x)", " - (3x)"
  around_negative,  // a negative term only: "(- 3)", " - (3x)", "( - 3/4) x"
};

// How display_value1 writes a term.
struct term_options {
  int power = 0;            // of the variable; 0 for a constant
  bool first = false;       // leads its side: no " + ", a minus as "- "
  bool empty_side = false;  // all its side has so far: written in the leading form, 0 as "0"
  parenthesis paren = parenthesis::none;
  bool mixed = false;  // an improper fraction as a mixed number
  std::string_view variable = {};
  bool as_decimal = false;  // a decimal instead of a fraction block
};

// One term of an equation or expression as pieces: sign, magnitude (integer, fraction block,
// mixed number or decimal), variable and power, optionally in parentheses; appended to `out`,
// or as a line of its own.
void display_value1(line& out, const fraction& value, const term_options& options);
line display_value1(const fraction& value, const term_options& options);

// The decimal of a value as a constant term after the sign that tells whether it is the value
// itself or the value rounded: " = 0.75", " ≈ 1.5714286", " ≈ - 0.3333333".
void append_decimal_form(line& out, const fraction& value);

}  // namespace trivelda
