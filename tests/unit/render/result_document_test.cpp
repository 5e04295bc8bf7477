// The result document's frame for each format and orientation, and the cleaning of a
// result text before it is shown.
#include "render/result_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/text_scanning.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

bool holds(const std::string& text, std::string_view piece) {
  return text.find(piece) != std::string::npos;
}

// The colour a rule of the frame's style sheet gives after `selector`: "#5f6368" as 0x5f6368.
std::uint32_t colour_after(const std::string& css, std::string_view selector) {
  const std::size_t rule = css.find(selector);
  EXPECT_NE(rule, std::string::npos) << selector;
  const std::size_t hash = css.find('#', rule);
  return static_cast<std::uint32_t>(std::stoul(css.substr(hash + 1, 6), nullptr, 16));
}

// A step's sentence is muted and still reads at 4.5:1 on the result's background, in the light
// look and in the dark one; the result's page is the same in every colour theme.
TEST(DocumentFrame, AStepsSentenceIsReadableInBothLooks) {
  for (int format = 0; format <= 2; ++format) {
    for (int orientation = 0; orientation <= 1; ++orientation) {
      const document_frame frame = build_document_frame(format, orientation);
      const std::size_t dark = frame.header.find("@media (prefers-color-scheme: dark)");
      ASSERT_NE(dark, std::string::npos);
      const std::string light_css = frame.header.substr(0, dark);
      const std::string dark_css = frame.header.substr(dark);
      const std::uint32_t light_page = colour_after(frame.opening, "background: ");
      const std::uint32_t dark_page = colour_after(dark_css, "background: ");
      EXPECT_GE(contrast_ratio(colour_after(light_css, "span.why{"), light_page), 4.5);
      EXPECT_GE(contrast_ratio(colour_after(dark_css, "span.why{"), dark_page), 4.5);
      // Muted: lighter than the grey of the steps around it.
      EXPECT_LT(contrast_ratio(colour_after(light_css, "span.why{"), light_page),
                contrast_ratio(colour_after(light_css, "div.font2 {"), light_page));
    }
  }
}

TEST(DocumentFrame, HeadOpensAndClosesTheStyleSheet) {
  const document_frame frame = build_document_frame(2, 1);
  EXPECT_TRUE(frame.header.starts_with(
      "<!DOCTYPE HTML><head><style type=\"text/css\">"
      "div.wholenumber{display: inline-block; position: relative; vertical-align: "));
  EXPECT_TRUE(frame.header.ends_with("}</style></head>"));
  EXPECT_TRUE(holds(frame.header,
                    "}div.denominator{display: inline-block; box-sizing: border-box; "
                    "width: calc(100% - 4px); white-space: nowrap; margin-left: 2px; "
                    "margin-right: 2px; border-top: 2px solid "
                    "#111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; "
                    "padding-bottom: 0px; text-align: center; top:-2px; font-family: "
                    "Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; font-weight: normal; "
                    "font-size: 1.0em; font-style: normal; font-variant: normal; "
                    "text-decoration: none;}sup {"));
  EXPECT_EQ(frame.closing, "<br><br><br></div></body>");
  EXPECT_TRUE(frame.opening.starts_with(
      "<body style=\"color: #111111; background: #ffffff; margin: 10px; white-space: "
      "nowrap;\"><div style=\"width: 100%; position: relative;"));
}

// The fraction bar, the blank after a whole part and the brackets around a part of several
// terms are in the text, for screen readers and for a copy ("6 1/6", "(7 - 3y)/2"), but
// hidden, not left out of the drawing (display: none would drop them from both).
TEST(DocumentFrame, FractionBarsAndWholePartsAreReadButNotDrawn) {
  const std::string header = build_document_frame(2, 0).header;
  for (const char* rule : {"div.divider{", "span.divider{"}) {
    SCOPED_TRACE(rule);
    const std::size_t at = header.find(rule);
    ASSERT_NE(at, std::string::npos);
    const std::string body = header.substr(at, header.find('}', at) - at);
    EXPECT_TRUE(holds(body, "clip-path: inset(50%)"));
    EXPECT_TRUE(holds(body, "white-space: pre"));  // a lone blank would collapse away
    EXPECT_FALSE(holds(body, "display: none"));
  }
  // Stacked without a line break between them, so a copy reads "37/6", not "37\n6".
  EXPECT_TRUE(holds(header, "div.numerator{display: inline-block;"));
  EXPECT_TRUE(holds(header, "width: min-content; white-space: normal;}"));
}

// The text grows with the view's width and never falls below the reader's own size (1rem),
// which the browser's zoom enlarges; the dark look follows the system.
TEST(DocumentFrame, TextSizeFollowsTheScreenAndTheLookTheSystem) {
  EXPECT_TRUE(holds(build_document_frame(2, 0).header, "body{font-size: max(1rem, 3vw);}"));
  EXPECT_TRUE(holds(build_document_frame(2, 1).header, "body{font-size: max(1rem, 2vw);}"));
  const std::string header = build_document_frame(1, 1).header;
  const std::size_t dark = header.find("@media (prefers-color-scheme: dark){");
  ASSERT_NE(dark, std::string::npos);
  // The body and its block carry their light colours in place: only !important overrides them.
  EXPECT_TRUE(holds(header.substr(dark),
                    "body, body > div{color: #e6e6e6 !important; background: #1c1c1e "
                    "!important;}"));
  EXPECT_TRUE(holds(header.substr(dark), "font[color='#E51B16']{"));
  EXPECT_TRUE(header.ends_with("}</style></head>"));
}

// The answer block is as wide as the view in both orientations: a row of working wider than
// the view scrolls in its own box, on its baseline, and is whole on paper; a sentence wraps.
TEST(DocumentFrame, RowsScrollInTheirBoxesAndSentencesWrap) {
  for (const int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    const std::string header = build_document_frame(2, orientation).header;
    EXPECT_TRUE(holds(header, "div.font1 {position: relative; display: block; margin: 0px; "));
    EXPECT_FALSE(holds(header, "max-content"));
    EXPECT_TRUE(holds(header,
                      "span.row{display: inline-block; max-width: 100%; overflow-x: auto; "
                      "overflow-y: hidden; vertical-align: baseline; baseline-source: first; "
                      "white-space: nowrap;}@media print{span.row{max-width: none; "
                      "overflow: visible;}}"));
    EXPECT_TRUE(holds(header, "span.sentence{white-space: normal; overflow-wrap: anywhere;}"));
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
    const document_frame frame = build_document_frame(c.format, 1);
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
                          "text-decoration: none;}span.divider{"));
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
      {"sign after a break in capitals", "a<BR> < b", "a<br> &#60; b"},
      {"white space after a break in capitals", "a<Br>  b<BR>\n c", "a<br>  b<br>\nc"},
      {"lines of white space", "a \t\n \r\n  b", "a\n\nb"},
      {"break before a line feed", "a<br> \n\n b", "a<br>b"},
      {"sign before a line feed", "a <\n  b", "a &#60; b"},
      {"sign at the end", "a <", "a <"},
      {"greater-than after an escaped less-than", "a < > b", "a &#60; &#62; b"},
      {"less-than after an escaped greater-than", "a > < b", "a &#62; &#60; b"},
      {"three signs", "a < > < b", "a &#60; &#62; &#60; b"},
      {"a sign after its own kind", "a > > b", "a &#62; > b"},
      {"same kind after another", "a > < < b", "a &#62; &#60; < b"},
      {"sign in a tag", "<b >  x", "<b &#62; x"},
  };
  for (const clean_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clean_result_text(c.text), c.expected);
  }
}

// The cleaning as it was first written, one step after the other over the whole text; the
// one-pass cleaning must give the same text for every input.
std::string escape_free_sign_step(std::string_view text, char sign, std::string_view escaped) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_white_space(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t run_end = i;
    while (run_end < text.size() && is_white_space(text[run_end])) ++run_end;
    if (run_end + 1 < text.size() && text[run_end] == sign && is_white_space(text[run_end + 1])) {
      out += escaped;
      i = run_end + 1;
      while (i < text.size() && is_white_space(text[i])) ++i;
    } else {
      out += text.substr(i, run_end - i);
      i = run_end;
    }
  }
  return out;
}

// The text trimmed, and every line of it; the line feeds stay.
std::string trim_lines_step(std::string_view text) {
  auto line_space = [](char c) { return c != '\n' && is_white_space(c); };
  text = trimmed(text);
  std::string out;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::size_t first = start;
    std::size_t stop = end;
    while (first < stop && line_space(text[first])) ++first;
    while (stop > first && line_space(text[stop - 1])) --stop;
    out += text.substr(first, stop - first);
    if (last) return out;
    out += '\n';
    start = end + 1;
  }
}

// The white space after every "<br>" in lower case dropped.
std::string drop_space_after_breaks_step(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i, 4) == "<br>") {
      out += "<br>";
      i += 4;
      while (i < text.size() && is_white_space(text[i])) ++i;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string clean_step_by_step(std::string_view text) {
  const std::string broken = replace_all(drop_space_after_breaks_step(trim_lines_step(text)),
                                         {{"<br>", "<br>"}}, letter_case::any);
  return escape_free_sign_step(escape_free_sign_step(broken, '<', " &#60; "), '>', " &#62; ");
}

TEST(CleanResultText, SameAsTheStepByStepCleaning) {
  // Short texts of the pieces the steps react to, so that breaks, signs and runs of white
  // space meet in every order, with letters, a control character and a character of several
  // bytes between them ("∆", as the determinants are written).
  constexpr std::string_view kPieces[] = {" ",    " ",    "\t",   "\n",  "\r", "\f", "<",    ">",
                                          "<br>", "<BR>", "<bR>", "<br", "b",  "x",  "\x01", "∆"};
  std::mt19937 random(20261224u);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
    ASSERT_EQ(clean_result_text(text), clean_step_by_step(text)) << "text: " << text;
  }
}

// The term a step changes is bold, so that it shows without colour, and its colour reads at
// AA on the result's background in the light look and in the dark one.
TEST(DocumentFrame, ChangedTermsAreBoldAndReadableInBothLooks) {
  const std::string header = build_document_frame(2, 0).header;
  const std::size_t dark = header.find("@media (prefers-color-scheme: dark){");
  ASSERT_NE(dark, std::string::npos);
  const auto colour_after = [&](std::size_t from) {
    const std::size_t rule = header.find("b.changed, b.changed *{", from);
    EXPECT_NE(rule, std::string::npos);
    const std::size_t hash = header.find("color: #", rule) + 8;
    return static_cast<std::uint32_t>(std::stoul(header.substr(hash, 6), nullptr, 16));
  };
  const std::size_t light_rule = header.find("b.changed, b.changed *{font-weight: bold;");
  ASSERT_NE(light_rule, std::string::npos);
  EXPECT_LT(light_rule, dark);
  EXPECT_GE(contrast_ratio(colour_after(light_rule), 0xffffff), kTextContrast);
  EXPECT_GE(contrast_ratio(colour_after(dark), 0x1c1c1e), kTextContrast);
}

}  // namespace
}  // namespace trivelda
