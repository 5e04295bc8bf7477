// The result document's frame for each format, orientation and theme, and the cleaning of a
// result text before it is shown.
#include "render/result_document.h"

#include <gtest/gtest.h>

#include <string>

namespace trivelda {
namespace {

bool holds(const std::string& text, std::string_view piece) {
  return text.find(piece) != std::string::npos;
}

TEST(DocumentFrame, HeadOpensAndClosesTheStyleSheet) {
  const document_frame frame = build_document_frame(2, 1, "0x007ab7");
  EXPECT_TRUE(frame.header.starts_with(
      "<!DOCTYPE HTML><head><style type=\"text/css\">"
      ".math{font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial;}"
      "div.math{width: 100%; text-align: center; word-spacing: normal;}"));
  EXPECT_TRUE(frame.header.ends_with(
      "div.cell {position: relative; display: table-cell; margin: 0px 0.5em 0px 0.5em; border: "
      "0px; padding: 0px 0.5em 0px 0.5em; vertical-align: middle; text-align: left;}"
      "</style></head>"));
  EXPECT_TRUE(holds(frame.header,
                    "div.divider{position: absolute; top: 0px; display: none;}"
                    "div.denominator{margin-left: 2px; margin-right: 2px; border-top: 2px solid "
                    "#111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; "
                    "padding-bottom: 0px; text-align: center; top:-2px; font-family: "
                    "Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; font-weight: normal; "
                    "font-size: 1.0em; font-style: normal; font-variant: normal; "
                    "text-decoration: none;}div.sqrt{"));
  EXPECT_EQ(frame.closing, "<br><br><br></div></body>");
  EXPECT_TRUE(frame.opening.starts_with(
      "<body style=\"color: #111111; background: #ffffff; margin: 10px; white-space: "
      "nowrap;\"><div style=\"width: 100%; position: relative;"));
}

TEST(DocumentFrame, AnswerBlockIsWideOnlyInPortrait) {
  const std::string portrait = build_document_frame(2, 0, "0x007ab7").header;
  const std::string landscape = build_document_frame(2, 1, "0x007ab7").header;
  EXPECT_TRUE(holds(portrait,
                    "div.font1 {position: relative; display: block; width: 150%; margin: 0px; "
                    "padding-left: 5px; padding-right: 0px; font-size: 1.0em; color: #111111; "
                    "background: #f0f0f0; line-height: 1.2; vertical-align: middle; top: 0px; "
                    "left: 0px;}div.font2 {"));
  EXPECT_TRUE(holds(landscape, "div.font1 {position: relative; display: block; margin: 0px; "));
  EXPECT_FALSE(holds(landscape, "150%"));
}

TEST(DocumentFrame, ThemeColourInGreenStyleAndFont3) {
  struct colour_case {
    const char* theme;
    const char* colour;
  };
  for (const colour_case& c : {colour_case{"0x007ab7", "#007ab7"}, {"0x1921d1", "#1921d1"}}) {
    SCOPED_TRACE(c.theme);
    const std::string header = build_document_frame(2, 1, c.theme).header;
    EXPECT_TRUE(holds(header, std::string("padding-right: 5px; font-size: 1.0em; color: ") +
                                  c.colour + "; background: #f0f0f0; line-height: 1.2;"));
    EXPECT_TRUE(holds(header, std::string("div.font3 {display: inline; font-size: 1.0em; "
                                          "color: ") +
                                  c.colour + "; line-height: 1.2; vertical-align: middle;}"));
    EXPECT_FALSE(holds(header, "0x"));
  }
}

TEST(DocumentFrame, LineHeightsAndWholePartsPerFormat) {
  struct format_case {
    int format;
    const char* answer_line;  // L1
    const char* body_line;    // L2
    const char* whole_part;   // W1
  };
  const format_case cases[] = {
      {0, "1.3", "1.3", "baseline; font-size: 1.3em; font-weight: bold;"},
      {1, "1.5", "1.5", "middle; font-weight: normal; top: -2px;"},
      {2, "1.2", "1.3", "middle; font-weight: normal; top: -2px;"},
  };
  for (const format_case& c : cases) {
    SCOPED_TRACE(c.format);
    const document_frame frame = build_document_frame(c.format, 1, "0x007ab7");
    EXPECT_TRUE(holds(frame.header, std::string("background: #f0f0f0; line-height: ") +
                                        c.answer_line +
                                        "; vertical-align: middle; top: 0px; "
                                        "left: 0px;}div.font2"));
    EXPECT_TRUE(frame.opening.ends_with(std::string("white-space: nowrap; line-height: ") +
                                        c.body_line + ";\">"));
    EXPECT_TRUE(holds(frame.header,
                      std::string("div.wholenumber{display: inline-block; position: relative; "
                                  "vertical-align: ") +
                          c.whole_part +
                          "font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; "
                          "font-size: 1.1em; font-style: normal; font-variant: normal; "
                          "text-decoration: none;}.wholenumber span.divider{"));
  }
}

TEST(CleanResultText, TrimsNormalisesAndEscapes) {
  struct clean_case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const clean_case cases[] = {
      {"empty", "", ""},
      {"white space after a break", "a <br>  b", "a <br>b"},
      {"ends of the text", " \t a<br>b \n ", "a<br>b"},
      {"ends of every line", "a  \n  b", "a\nb"},
      {"break in capitals", "a<BR>b<Br>c", "a<br>b<br>c"},
      {"less-than between blanks", "x < 5", "x &#60; 5"},
      {"greater-than between blanks", "x  >\t5", "x &#62; 5"},
      {"no blanks", "a<5", "a<5"},
      {"blank on one side", "a <5 and b> 3", "a <5 and b> 3"},
      {"tags", "<b>x</b> <font color='#E51B16'>y</font>",
       "<b>x</b> <font color='#E51B16'>y</font>"},
      // The first " < " takes both its blanks, so the second sign has none before it.
      {"two signs", "a < < b", "a &#60; < b"},
      {"both signs", "1 < x > 0", "1 &#60; x &#62; 0"},
      // A break is no white space: the sign after it keeps its place on the new line.
      {"sign after a break", "a<br> < b", "a<br>< b"},
  };
  for (const clean_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clean_result_text(c.text), c.expected);
  }
}

}  // namespace
}  // namespace trivelda
