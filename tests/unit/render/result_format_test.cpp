// The term formatter: sign, unit coefficients, integers, decimals, fraction blocks, mixed
// numbers, parentheses and powers, in the three output formats.
#include "render/result_format.h"
#include "solution/term_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/markup_blocks.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::WH;

// Rows fill these fields by position, so a new or moved field shifts each value after it in the
// tables below. Neighbouring bools that trade places still compile and would test something else.
struct term_case {
  const char* name;
  // Passed on as written, without reducing: {6, 3} is expected as the block 6/3, but as 2 in
  // decimal form.
  fraction value;
  // With 0 the variable is dropped even if one is given, so {2, 1} with "x" gives "2".
  int power;
  // A leading term shows no plus sign, and its minus is "- ". A following term begins with " + "
  // or " - ".
  bool first;
  // Decides what a zero becomes: "0" when the side would otherwise stay empty, nothing at all in
  // the other zero rows.
  bool empty_side;
  int paren;  // 0 none, 1 around the term, 2 around a negative term
  // Splits off the whole part: 7/3 becomes 2 and 1/3. It has no effect on a value below one or on
  // a decimal.
  bool mixed;
  const char* variable;
  bool as_decimal;
  std::string expected;
};

void check_terms(const std::vector<term_case>& cases, int format) {
  for (const term_case& c : cases) {
    SCOPED_TRACE(c.name);
    const term_options options{c.power, c.first,    c.empty_side, static_cast<parenthesis>(c.paren),
                               c.mixed, c.variable, c.as_decimal};
    EXPECT_EQ(testing::html(term_pieces(c.value, options), format), c.expected);
  }
}

TEST(ResultFormat, TableHoldsTheBlanksOfThePlainFormats) {
  EXPECT_EQ(res_format(kWholeClose, 0), " </div>");
  EXPECT_EQ(res_format(kWholeClose, 2),
            "<span class=\"divider\"> </span></div>");  // read, not drawn
  EXPECT_EQ(res_format(kSubscriptOpen, 1), "<sub>");
  EXPECT_EQ(res_format(kSubscriptClose, 0), "</sub>");
  EXPECT_EQ(res_format(kResultFormatRows, 2), "");
  EXPECT_EQ(res_format(kNumeratorOpen, kResultFormats), "");
  EXPECT_EQ(res_format(-1, 0), "");
}

// The helpers FR and WH build the expected strings of the tables below, so their own output is
// pinned here as literals. Without that, a change in the markup could alter result and expectation
// together and go unnoticed. Called without a format, they give the blocks of format 2.
TEST(ResultFormat, BlocksInEveryFormat) {
  EXPECT_EQ(FR("3", "4"),
            "<div class=\"fraction\"><div class=\"numerator\">3</div><div "
            "class=\"divider\">/</div><div class=\"denominator\">4</div></div>");
  EXPECT_EQ(FR("3", "4", 1), "<sup>3</sup>&frasl;<sub>4</sub>");
  EXPECT_EQ(FR("3", "4", 0), "3/4");
  // The blank after the whole part is read and copied ("2 3/4", not "23/4") but not drawn.
  EXPECT_EQ(WH("2"), "<div class=\"wholenumber\">2<span class=\"divider\"> </span></div>");
  EXPECT_EQ(WH("2", 0), "<div class=\"wholenumber\">2 </div>");
}

TEST(DisplayValue1, WorkedResultsInBlockFormat) {
  check_terms(
      {
          {"3/4 x leading", {3, 4}, 1, true, false, 0, true, "x", false, FR("3", "4") + " x"},
          {"-3/4 y following",
           {-3, 4},
           1,
           false,
           false,
           0,
           true,
           "y",
           false,
           " - " + FR("3", "4") + " y"},
          {"7/3 mixed", {7, 3}, 0, true, true, 0, true, "", false, WH("2") + FR("1", "3")},
          {"7/3 not mixed", {7, 3}, 0, true, true, 0, false, "", false, FR("7", "3")},
          {"-7/3 decimal", {-7, 3}, 0, true, true, 0, true, "", true, "- 2.3333333"},
          // Not WH(2) with an empty fraction: the unreduced value has no proper remainder.
          {"-6/3 y unmixed",
           {-6, 3},
           1,
           false,
           false,
           0,
           true,
           "y",
           false,
           " - " + FR("6", "3") + " y"},
          {"-2 x", {-2, 1}, 1, true, false, 0, true, "x", false, "- 2x"},
          {"-2 paren 2", {-2, 1}, 0, true, true, 2, true, "", true, "(- 2)"},
          {"-3/4 paren 2 decimal", {-3, 4}, 0, true, true, 2, true, "", true, "( - 0.75)"},
          {"1 y following", {1, 1}, 1, false, false, 0, true, "y", false, " + y"},
          {"-1 constant", {-1, 1}, 0, true, true, 0, true, "", false, "- 1"},
          {"0 first", {0, 1}, 1, true, false, 0, true, "x", false, ""},
          {"0 empty side", {0, 1}, 1, false, true, 0, true, "y", false, "0"},
          {"5 x squared", {5, 1}, 2, false, false, 0, true, "x", false, " + 5x&#178;"},
          {"-1 x cubed", {-1, 1}, 3, true, false, 0, true, "x", false, "- x^3"},
      },
      2);
}

// The same values as in the block tests, so that just the markup differs. Format 0 needs the blank
// inside the whole number, or 2 and 1/3 would read as 21/3; format 1 has none, because the raised
// numerator keeps them apart.
TEST(DisplayValue1, FractionFormsOfThePlainFormats) {
  check_terms(
      {
          {"3/4 x", {3, 4}, 1, true, false, 0, true, "x", false, "3/4 x"},
          {"-3/4 y", {-3, 4}, 1, false, false, 0, true, "y", false, " - 3/4 y"},
          {"7/3 mixed",
           {7, 3},
           0,
           true,
           true,
           0,
           true,
           "",
           false,
           "<div class=\"wholenumber\">2 </div>1/3"},
      },
      0);
  check_terms(
      {
          {"3/4 x",
           {3, 4},
           1,
           true,
           false,
           0,
           true,
           "x",
           false,
           "<sup>3</sup>&frasl;<sub>4</sub> x"},
          {"7/3 mixed",
           {7, 3},
           0,
           true,
           true,
           0,
           true,
           "",
           false,
           "<div class=\"wholenumber\">2</div><sup>1</sup>&frasl;<sub>3</sub>"},
      },
      1);
}

TEST(DisplayValue1, SignsUnitsAndNumbers) {
  // A coefficient of 1 vanishes before a variable but must stay in a constant, where nothing else
  // would be left. The large mixed value splits as 2000000000 * 1000 + 1, which leaves 1/1000.
  check_terms(
      {
          {"1 x leading", {1, 1}, 1, true, false, 0, true, "x", false, "x"},
          {"-1 x following", {-1, 1}, 1, false, false, 0, true, "x", false, " - x"},
          {"1 constant", {1, 1}, 0, true, true, 0, true, "", false, "1"},
          {"-1 following constant", {-1, 1}, 0, false, false, 0, true, "", false, " - 1"},
          {"3 following", {3, 1}, 1, false, false, 0, true, "z", false, " + 3z"},
          {"0 following", {0, 1}, 0, false, false, 0, true, "", false, ""},
          // Digits, not "1e+14" or "999999999999999.0".
          {"large", {999999999999999, 1}, 0, true, true, 0, true, "", false, "999999999999999"},
          {"-1e14",
           {-100000000000000, 1},
           1,
           true,
           false,
           0,
           true,
           "x",
           false,
           "- 100000000000000x"},
          {"decimal x", {3, 4}, 1, true, false, 0, true, "x", true, "0.75x"},
          {"decimal of 6/3", {6, 3}, 1, false, false, 0, true, "y", true, " + 2y"},
          {"mixed large",
           {2000000000001, 1000},
           0,
           true,
           true,
           0,
           true,
           "",
           false,
           WH("2000000000") + FR("1", "1000")},
          {"proper fraction mixed", {2, 3}, 0, true, true, 0, true, "", false, FR("2", "3")},
      },
      2);
}

TEST(DisplayValue1, Parentheses) {
  // Mode 1 encloses the term whatever its sign, mode 2 does so for negative values alone. In a
  // following term the minus serves as the operator and stays outside, as in " - (3x)"; in a
  // leading term under mode 2 it moves inside, as in "(- 3)". There the blank before the minus
  // appears with blocks and decimals, but not with integers or a bare variable.
  check_terms(
      {
          {"paren 1 leading", {3, 1}, 1, true, false, 1, true, "x", false, "(3x)"},
          {"paren 1 following negative", {-3, 1}, 1, false, false, 1, true, "x", false, " - (3x)"},
          {"paren 1 following unit", {1, 1}, 1, false, false, 1, true, "x", false, " + (x)"},
          {"paren 2 positive", {3, 4}, 0, true, true, 2, true, "", true, "0.75"},
          {"paren 2 leading unit", {-1, 1}, 1, true, false, 2, true, "x", false, "(- x)"},
          {"paren 2 leading integer", {-3, 1}, 0, true, true, 2, true, "", true, "(- 3)"},
          // The variable stays outside: not "( - 3/4 x)".
          {"paren 2 leading block",
           {-3, 4},
           1,
           true,
           false,
           2,
           true,
           "x",
           false,
           "( - " + FR("3", "4") + ") x"},
          {"paren 2 leading decimal x", {-3, 4}, 1, true, false, 2, true, "x", true, "( - 0.75)x"},
          {"paren 2 following integer", {-3, 1}, 1, false, false, 2, true, "x", false, " - (3x)"},
          {"paren 2 following unit", {-1, 1}, 1, false, false, 2, true, "x", false, " - (x)"},
          {"paren 2 following block",
           {-3, 4},
           1,
           false,
           false,
           2,
           true,
           "y",
           false,
           " - (" + FR("3", "4") + " y)"},
      },
      2);
}

TEST(DisplayValue1, Powers) {
  // The square is written with the character reference for a raised two; the higher powers here
  // use a caret, including the two-digit 12.
  check_terms(
      {
          {"square of a block",
           {3, 4},
           2,
           true,
           false,
           0,
           true,
           "x",
           false,
           FR("3", "4") + " x&#178;"},
          {"fourth", {2, 1}, 4, false, false, 0, true, "y", false, " + 2y^4"},
          {"twelfth", {1, 1}, 12, true, false, 0, true, "x", false, "x^12"},
          {"power 0 drops the variable", {2, 1}, 0, true, true, 0, true, "x", false, "2"},
      },
      2);
}

}  // namespace
}  // namespace trivelda
