// The frame of the result document (head with its style sheet, body opening, closing) and the
// cleaning a result text gets before it is put between them.
#include "render/result_document.h"

#include <cstddef>

#include "render/markup_text.h"

namespace trivelda {

namespace {

constexpr std::string_view kFontFamily = "Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial";

// The theme colour text "0xrrggbb" as the style sheet writes it, "#rrggbb".
std::string css_colour(std::string_view theme_colour) {
  std::string out;
  for (std::size_t i = 0; i < theme_colour.size(); ++i) {
    if (theme_colour.substr(i, 2) == "0x") {
      out += '#';
      ++i;
    } else {
      out += theme_colour[i];
    }
  }
  return out;
}

// Every run of white space, `sign`, white space becomes `escaped`, so that a comparison
// sign between blanks shows as a sign; the "<" of a tag is never followed by white space.
std::string escape_free_sign(std::string_view text, char sign, std::string_view escaped) {
  std::string out;
  out.reserve(text.size());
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

}  // namespace

document_frame build_document_frame(int format, int orientation, std::string_view theme_colour) {
  const std::string theme = css_colour(theme_colour);
  const std::string_view whole_number_align = format == 0
                                                  ? "baseline; font-size: 1.3em; font-weight: bold;"
                                                  : "middle; font-weight: normal; top: -2px;";
  const std::string_view answer_line_height = format == 0 ? "1.3" : format == 1 ? "1.5" : "1.2";
  const std::string_view body_line_height = format == 1 ? "1.5" : "1.3";
  const std::string font_family(kFontFamily);

  document_frame frame;
  std::string& h = frame.header;
  h.reserve(4096);
  h += "<!DOCTYPE HTML><head><style type=\"text/css\">";
  h += ".math{font-family: " + font_family + ";}";
  h += "div.math{width: 100%; text-align: center; word-spacing: normal;}";
  h += "span.baseline{font-weight: normal; vertical-align: middle;}";
  h += "div.operator{display: inline-block; position: relative; vertical-align: baseline; "
       "font-weight: normal; font-size: 1.3em; color: #000000;}";
  h += "div.wholenumber{display: inline-block; position: relative; vertical-align: ";
  h += whole_number_align;
  h += "font-family: " + font_family +
       "; font-size: 1.1em; font-style: normal; font-variant: normal; text-decoration: none;}";
  h += ".wholenumber span.divider{position: absolute; top: 0px; display: none;}";
  h += "div.fraction{display: inline-block; position: relative; vertical-align: middle;}";
  h += "div.numerator{padding-top: 0px; padding-left: 5px; padding-right: 5px; "
       "padding-bottom: 0px; text-align: center; font-family: " +
       font_family +
       "; font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
       "text-decoration: none;}";
  h += "div.divider{position: absolute; top: 0px; display: none;}";
  h += "div.denominator{margin-left: 2px; margin-right: 2px; border-top: 2px solid #111111; "
       "padding-top: 0px; padding-left: 3px; padding-right: 3px; padding-bottom: 0px; "
       "text-align: center; top:-2px; font-family: " +
       font_family +
       "; font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
       "text-decoration: none;}";
  h += "div.sqrt{display: inline-block; position: relative; margin-left: 0px; margin-right: 2px; "
       "border-top: 3px solid #111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; "
       "padding-bottom: 0px; text-align: center; top: 0px;}";
  h += "sup {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; "
       "text-align: left;}";
  h += "sub {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; "
       "text-align: left;}";
  h += "div.style_green{display: block; position: relative; margin: 0px; padding-left: 5px; "
       "padding-right: 5px; font-size: 1.0em; color: " +
       theme +
       "; background: #f0f0f0; line-height: 1.2; vertical-align: middle; top: 0px; left: 0px}";
  h += "div.style_grey{display: block; position: relative; margin: 0px; padding-left: 5px; "
       "padding-right: 5px; font-size: 0.8em; color: #111111; background: #f0f0f0; "
       "line-height: 1.0; text-align: left; vertical-align: middle; top: 0px; left: 0px}";
  h += "div.style_black{display: block; position: relative; margin: 0px; padding-left: 5px; "
       "padding-right: 5px; font-size: 1.0em; color: #111111; background: #f0f0f0; "
       "line-height: 1.2; text-align: left; vertical-align: middle; top: 0px; left: 0px}";
  // In portrait the answer block is wider than the view, so it scrolls with long lines.
  h += "div.font1 {position: relative; display: block; ";
  if (orientation == 0) h += "width: 150%; ";
  h += "margin: 0px; padding-left: 5px; padding-right: 0px; font-size: 1.0em; color: #111111; "
       "background: #f0f0f0; line-height: ";
  h += answer_line_height;
  h += "; vertical-align: middle; top: 0px; left: 0px;}";
  h += "div.font2 {display: inline; font-size: 1.0em; color: #555555; line-height: 1.2; "
       "vertical-align: middle;}";
  h += "div.font3 {display: inline; font-size: 1.0em; color: " + theme +
       "; line-height: 1.2; vertical-align: middle;}";
  h += "div.matrix {position: relative; display: inline-table; border-left: 2px solid #000000; "
       "border-top: 0px; border-right: 2px solid #000000; border-bottom: 0px; "
       "background: #ffffff; color: #313131; vertical-align: middle; text-align: center;}";
  h += "div.row {position: relative; display: table-row; margin: 0 auto; vertical-align: middle; "
       "text-align: left;}";
  h += "div.cell {position: relative; display: table-cell; margin: 0px 0.5em 0px 0.5em; "
       "border: 0px; padding: 0px 0.5em 0px 0.5em; vertical-align: middle; text-align: left;}";
  h += "</style></head>";

  frame.opening =
      "<body style=\"color: #111111; background: #ffffff; margin: 10px; white-space: nowrap;\">"
      "<div style=\"width: 100%; position: relative; display: block; margin: 0px; border: 0px; "
      "padding: 0px; color: #434343; background: #ffffff; font-family: " +
      font_family +
      "; font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
      "text-decoration: none; text-align: left; vertical-align: baseline; top: 0px; left: 0px; "
      "white-space: nowrap; line-height: ";
  frame.opening += body_line_height;
  frame.opening += ";\">";

  frame.closing = "<br><br><br></div></body>";
  return frame;
}

std::string clean_result_text(std::string_view text) {
  // White space goes after a break written in lower case; then breaks in any case are "<br>".
  const std::string broken =
      replace_all(drop_space_after_breaks(trim_lines(text)), {{"<br>", "<br>"}}, letter_case::any);
  return escape_free_sign(escape_free_sign(broken, '<', " &#60; "), '>', " &#62; ");
}

}  // namespace trivelda
