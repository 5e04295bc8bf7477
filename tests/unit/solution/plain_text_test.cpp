// The plain text of written pieces: fractions on one line with their grouping kept, mixed
// numbers, indices, powers and messages without their markup.
#include "solution/plain_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/languages.h"
#include "i18n/message_id.h"

namespace trivelda {
namespace {

line number(std::string_view digits) {
  return {number_piece(std::string(digits))};
}

TEST(PieceText, WritesEachPieceOnOneLine) {
  struct text_case {
    const char* name;
    line pieces;
    const char* expected;
  };
  const line seven_minus_three_y{number_piece("7"), op_piece(" - "), number_piece("3"),
                                 variable_piece("y")};
  const std::vector<text_case> cases = {
      {"fraction", {text_piece("x = "), fraction_piece(number("3"), number("4"))}, "x = 3/4"},
      // Not "7 - 3y/2", which a reader takes as 7 - (3/2)y.
      {"numerator of two terms", {fraction_piece(seven_minus_three_y, number("2"))}, "(7 - 3y)/2"},
      {"denominator of two terms",
       {fraction_piece(number("1"), seven_minus_three_y)},
       "1/(7 - 3y)"},
      {"a leading sign is one term",
       {fraction_piece({text_piece("- "), number_piece("3"), variable_piece("y")}, number("2"))},
       "- 3y/2"},
      {"determinant over determinant",
       {fraction_piece({text_piece("∆"), subscript_piece("1")}, {text_piece("∆")})},
       "∆1/∆"},
      // Not "21/3": the whole part is set off by a blank.
      {"mixed number", {mixed_piece("2", number("1"), number("3"))}, "2 1/3"},
      {"variable with powers",
       {variable_piece("x", 2), op_piece(" + "), variable_piece("y", 3)},
       "x² + y^3"},
      {"exponent", {number_piece("3"), exponent_piece("2")}, "3^2"},
      {"coloured message", {message_piece(message_id::no_solutions)}, "No solutions"},
  };
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(line_text(c.pieces, kEnglish), c.expected);
  }
}

TEST(PieceText, MessagesLoseTheirMarkupAndBreakLinesWithCrLf) {
  EXPECT_EQ(message_text(kEnglish, message_id::zero_determinant),
            "The determinant of the coefficient matrix is zero.\r\nThe system has no solution or "
            "infinitely many solutions");
}

TEST(PieceText, LinesAreJoinedByCrLf) {
  step_lines lines;
  lines.append_text("a");
  lines.end_line();
  lines.end_line();
  lines.append(number_piece("5"));
  std::string out;
  append_text(out, lines, kEnglish);
  EXPECT_EQ(out, "a\r\n\r\n5");
}

}  // namespace
}  // namespace trivelda
