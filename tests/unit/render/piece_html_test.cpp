// The markup of fraction blocks: a numerator or denominator of several terms keeps its grouping
// in brackets. Where the format writes a fraction on one line (the plain format) they are
// drawn; the raised and stacked formats show the grouping by their layout, and their brackets
// are only read aloud and copied. The markup of messages: errors and notices in their colours,
// line breaks as "<br>".
#include "render/piece_html.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/languages.h"

namespace trivelda {
namespace {

line number(const char* text) {
  return {number_piece(text)};
}

TEST(PieceHtml, FractionPartsOfSeveralTermsKeepTheirGrouping) {
  const line seven_minus_three_y = {number_piece("7"), op_piece(" - "), number_piece("3"),
                                    variable_piece("y")};
  const line minus_three_y = {text_piece("- "), number_piece("3"), variable_piece("y")};
  struct fraction_case {
    const char* name;
    line pieces;
    std::string plain;        // format 0
    std::string superscript;  // format 1
    std::string stacked;      // format 2
  };
  const std::string open = "<span class=\"divider\">(</span>";
  const std::string close = "<span class=\"divider\">)</span>";
  // A stacked fraction block as the style sheet lays it out.
  auto stacked = [](const std::string& numerator, const std::string& denominator) {
    return "<div class=\"fraction\"><div class=\"numerator\">" + numerator +
           "</div><div class=\"divider\">/</div><div class=\"denominator\">" + denominator +
           "</div></div>";
  };
  const std::vector<fraction_case> cases = {
      {"one term each",
       {fraction_piece(number("3"), number("4"))},
       "3/4",
       "<sup>3</sup>&frasl;<sub>4</sub>",
       stacked("3", "4")},
      {"a numerator of two terms",
       {text_piece("x = "), fraction_piece(seven_minus_three_y, number("2"))},
       "x = (7 - 3y)/2",
       "x = <sup>" + open + "7 - 3y" + close + "</sup>&frasl;<sub>2</sub>",
       "x = " + stacked(open + "7 - 3y" + close, "2")},
      {"a denominator of two terms",
       {fraction_piece(number("1"), seven_minus_three_y)},
       "1/(7 - 3y)",
       "<sup>1</sup>&frasl;<sub>" + open + "7 - 3y" + close + "</sub>",
       stacked("1", open + "7 - 3y" + close)},
      {"a leading sign is one term",
       {fraction_piece(minus_three_y, number("2"))},
       "- 3y/2",
       "<sup>- 3y</sup>&frasl;<sub>2</sub>",
       stacked("- 3y", "2")},
  };
  const int language = detect_language("en");
  for (const fraction_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(line_html(c.pieces, 0, language), c.plain);
    EXPECT_EQ(line_html(c.pieces, 1, language), c.superscript);
    EXPECT_EQ(line_html(c.pieces, 2, language), c.stacked);
  }
}

// The results carry these bytes (the recorded documents hold them): an error in red, a notice in
// blue, a line break as "<br>", a plain text as it is, its trailing blank kept.
TEST(PieceHtml, MessagesAreSetInTheColourOfTheirKind) {
  struct message_case {
    message_id id;
    int language;
    std::string_view markup;
  };
  constexpr int kGerman = 3;
  const message_case cases[] = {
      {message_id::no_solutions, kEnglish, "<font color='#E51B16'>No solutions</font>"},
      {message_id::zero_determinant, kEnglish,
       "<font color='#E51B16'>The determinant of the coefficient matrix is zero.<br>The system "
       "has no solution or infinitely many solutions</font>"},
      {message_id::solution_heading, kEnglish, "<font color='#00688B'>Solution:</font>"},
      {message_id::solution_heading, kGerman, "<font color='#00688B'>Lösung:</font>"},
      {message_id::cramer_name, kEnglish, "Cramer's rule "},
      {message_id::greatest_common_divisor, kGerman, "ggT"},
  };
  for (const message_case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(message_html(c.language, c.id), c.markup);
    const line pieces = {text_piece("("), message_piece(c.id), text_piece(")")};
    EXPECT_EQ(line_html(pieces, 2, c.language), "(" + std::string(c.markup) + ")");
  }
}

}  // namespace
}  // namespace trivelda
