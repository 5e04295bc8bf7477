// The frame of the result document (head with its style sheet, body opening, closing) and the
// cleaning a result text gets before it is put between them.
#include "render/result_document.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/text_scanning.h"

namespace trivelda {

namespace {

constexpr std::string_view kFontFamily = "Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial";

constexpr std::string_view kBreak = "<br>";

// A text that screen readers read and a copy takes, but that is not drawn.
constexpr std::string_view kSpokenOnly =
    "position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); "
    "white-space: pre;";

// The dark look, when the system asks for it: the same layout in light text on dark grey, the
// messages' red and blue-green lightened to be read there. The body and its block are styled
// in place, so these take precedence.
constexpr std::string_view kDarkLook =
    ":root{color-scheme: light dark;}"
    "@media (prefers-color-scheme: dark){"
    "body, body > div{color: #e6e6e6 !important; background: #1c1c1e !important;}"
    "div.font1{color: #f2f2f2; background: #2c2c2e;}"
    "div.font2{color: #c7c7cc;}"
    "span.why{color: #aeaeb2;}"
    "div.denominator{border-top-color: #e6e6e6;}"
    "font[color='#E51B16']{color: #ff7b72;}"
    "font[color='#00688B']{color: #64d2ff;}"
    "b.changed, b.changed *{color: #d2a8ff;}"
    "svg .graph-paper{fill: #1c1c1e; stroke: #5a5a5e;}"
    "svg .graph-grid{stroke: #3a3a3c;}"
    "svg .graph-axes{stroke: #a0a0a5;}"
    "svg .graph-ticks{fill: #c7c7cc;}"
    "svg .graph-labels{fill: #f2f2f2;}"
    "svg .graph-ticks, svg .graph-labels, svg .graph-point{stroke: #1c1c1e;}"
    "svg line.graph-second{stroke: #c7c7cc;}"
    "svg text.graph-second{fill: #c7c7cc;}"
    "svg text.graph-first{fill: var(--graph-line-light);}"
    "}";

// The characters at which the cleaning looks closer: white space and the "<" of a break.
constexpr std::array<bool, 256> kCleaningStops = [] {
  std::array<bool, 256> stops{};
  for (int c = 0; c < 256; ++c) stops[c] = c == '<' || is_white_space(static_cast<char>(c));
  return stops;
}();

// The position of the first stop of the cleaning at or after `pos`, or the text's size.
// Eight characters at a time while none is a stop, a byte below 0x21 or a "<": subtracting
// 0x21 from every byte of a word sets the top bit of each byte below 0x21, and subtracting
// 0x01 after an exclusive or with "<<<<<<<<" that of each "<". A borrow can mark the bytes
// above a marked one too, never one below it, so the lowest marked byte is the first stop;
// it comes first in memory on little-endian machines, the only ones that take this path.
std::size_t next_cleaning_stop(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  constexpr std::uint64_t kTopBits = 0x8080808080808080u;
  if constexpr (std::endian::native == std::endian::little) {
    while (pos + 8 <= text.size()) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + pos, sizeof word);
      const std::uint64_t less = word ^ (kEveryByte * '<');
      const std::uint64_t marked =
          (((word - kEveryByte * 0x21) & ~word) | ((less - kEveryByte) & ~less)) & kTopBits;
      if (marked == 0) {
        pos += 8;
        continue;
      }
      pos += static_cast<std::size_t>(std::countr_zero(marked)) / 8;
      if (kCleaningStops[static_cast<unsigned char>(text[pos])]) return pos;
      ++pos;  // below 0x21 but no white space: a control character
    }
  }
  while (pos < text.size() && !kCleaningStops[static_cast<unsigned char>(text[pos])]) ++pos;
  return pos;
}

// Whether a break in any case starts at `pos`; its "<" is followed by a "b" or "B".
bool break_at(std::string_view text, std::size_t pos) {
  return pos + 1 < text.size() && (text[pos + 1] | 0x20) == 'b' &&
         matches_at(text, pos, kBreak, letter_case::any);
}

// A comparison sign at `pos` with white space after it: escaped when white space stands
// before it too.
bool free_sign_at(std::string_view text, std::size_t pos) {
  return pos + 1 < text.size() && (text[pos] == '<' || text[pos] == '>') &&
         is_white_space(text[pos + 1]);
}

// The white space run at `start` of a trimmed text and the comparison signs that follow it:
// a run, `<` or `>`, white space becomes " &#60; " or " &#62; ". A sign may follow an escaped
// sign and its run ("1 < > 2" escapes both), but not an escaped sign of its own kind
// ("a < < b" escapes only the first). Otherwise the run stays, without the blanks at the end
// and start of its lines: only its line feeds stay where it holds any. Returns the position
// after what was written.
std::size_t append_run_and_signs(std::string& out, std::string_view text, std::size_t start) {
  std::size_t end = start;
  bool has_line_feed = false;
  while (end < text.size() && is_white_space(text[end])) has_line_feed |= text[end++] == '\n';
  char escaped = 0;  // the sign escaped last
  while (free_sign_at(text, end) && text[end] != escaped) {
    escaped = text[end];
    out += escaped == '<' ? " &#60;" : " &#62;";
    end += 2;
    while (end < text.size() && is_white_space(text[end])) ++end;
  }
  if (escaped != 0) {
    out += ' ';
  } else if (!has_line_feed) {
    out += text.substr(start, end - start);
  } else {
    for (std::size_t i = start; i < end; ++i)
      if (text[i] == '\n') out += '\n';
  }
  return end;
}

}  // namespace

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

document_frame build_document_frame(int format, int orientation) {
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
  h += "div.wholenumber{display: inline-block; position: relative; vertical-align: ";
  h += whole_number_align;
  h += "font-family: " + font_family +
       "; font-size: 1.1em; font-style: normal; font-variant: normal; text-decoration: none;}";
  // The fraction bar "/", the blank after a whole part and the brackets around a part of
  // several terms are not drawn but read and copied: "37/6", "6 1/6", "(7 - 3y)/2". So
  // numerator and denominator stack as inline blocks in a box as wide as the wider of them,
  // with no line break between them in the text.
  h += "span.divider{";
  h += kSpokenOnly;
  h += "}";
  h += "div.fraction{display: inline-block; position: relative; vertical-align: middle; "
       "width: min-content; white-space: normal;}";
  h += "div.numerator{display: inline-block; box-sizing: border-box; width: 100%; "
       "white-space: nowrap; padding-top: 0px; padding-left: 5px; padding-right: 5px; "
       "padding-bottom: 0px; text-align: center; font-family: " +
       font_family +
       "; font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
       "text-decoration: none;}";
  h += "div.divider{";
  h += kSpokenOnly;
  h += "}";
  h += "div.denominator{display: inline-block; box-sizing: border-box; width: calc(100% - 4px); "
       "white-space: nowrap; margin-left: 2px; margin-right: 2px; border-top: 2px solid #111111; "
       "padding-top: 0px; padding-left: 3px; padding-right: 3px; padding-bottom: 0px; "
       "text-align: center; top:-2px; font-family: " +
       font_family +
       "; font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
       "text-decoration: none;}";
  h += "sup {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; "
       "text-align: left;}";
  h += "sub {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; "
       "text-align: left;}";
  // The answer block is as wide as the view: a line wider than it scrolls in its own box.
  h += "div.font1 {position: relative; display: block; "
       "margin: 0px; padding-left: 5px; padding-right: 0px; font-size: 1.0em; color: #111111; "
       "background: #f0f0f0; line-height: ";
  h += answer_line_height;
  h += "; vertical-align: middle; top: 0px; left: 0px;}";
  h += "div.font2 {display: inline; font-size: 1.0em; color: #555555; line-height: 1.2; "
       "vertical-align: middle;}";
  // Errors and notices are sentences: they wrap at the view's edge, a word too long for it
  // too, where rows of working keep to one line.
  h += "font[color]{white-space: normal; overflow-wrap: anywhere;}";
  // Every line of a result stands in a box. A sentence wraps like the messages; a row of
  // working (an equation, a row of fractions, a determinant) keeps to one line and, where it
  // is wider than the view, scrolls sideways in its box alone, the rest of the result still.
  h += "span.sentence{white-space: normal; overflow-wrap: anywhere;}";
  // Why a block was written: a sentence above its lines, set off from the working in a muted
  // grey that still reads at 4.5:1 on the result's background.
  h += "span.why{white-space: normal; overflow-wrap: anywhere; font-style: italic; "
       "color: #5f6368;}";
  // The box keeps the baseline of its line, so that rows stand as they would without it; on
  // paper a row is as wide as it is.
  h += "span.row{display: inline-block; max-width: 100%; overflow-x: auto; overflow-y: hidden; "
       "vertical-align: baseline; baseline-source: first; white-space: nowrap;}";
  h += "@media print{span.row{max-width: none; overflow: visible;}}";
  // The term a step changes stands out by its weight, and by its colour where colour shows.
  h += "b.changed, b.changed *{font-weight: bold; color: #6a1b9a;}";
  // The titles of the parts are headings that look like the text around them; a part the
  // layout sets off without a title has a heading that is only read.
  h += "h2, h3{display: inline; margin: 0; font: inherit;}";
  h += "h2.spoken{";
  h += kSpokenOnly;
  h += " user-select: none; -webkit-user-select: none;}";  // a copy takes the part, not its name
  // The text grows with the view (as wide as the screen), never below the reader's own size,
  // so that a zoom of the page enlarges it too.
  h += orientation == 0 ? "body{font-size: max(1rem, 3vw);}" : "body{font-size: max(1rem, 2vw);}";
  h += kDarkLook;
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
  // One pass over the trimmed text does what, one after the other, trimming every line,
  // dropping the white space after each "<br>" in lower case, writing breaks in any case as
  // "<br>" and escaping the signs between blanks would do. Most of a result text stays as it
  // is: it is copied in stretches, up to each place that changes.
  const std::string_view source = trimmed(text);
  std::string out;
  out.reserve(source.size() + 64);
  std::size_t copied = 0;  // the source before it is written or dropped
  auto copy_up_to = [&out, &copied, source](std::size_t pos) {
    out.append(source.data() + copied, pos - copied);
    copied = pos;
  };
  std::size_t i = 0;
  while (true) {
    i = next_cleaning_stop(source, i);
    if (i == source.size()) break;
    const char c = source[i];
    if (c == '<') {
      if (!break_at(source, i)) {
        ++i;
      } else if (matches_at(source, i, kBreak, letter_case::exact)) {
        i += kBreak.size();
        if (i < source.size() && is_white_space(source[i])) {
          copy_up_to(i);
          while (i < source.size() && is_white_space(source[i])) ++i;
          copied = i;
        }
      } else {
        copy_up_to(i);
        out += kBreak;
        i += kBreak.size();
        copied = i;
      }
    } else if (c == ' ' && !is_white_space(source[i + 1]) && !free_sign_at(source, i + 1)) {
      ++i;  // a single blank between words, the most common run; a trimmed text goes on after it
    } else {
      copy_up_to(i);
      i = append_run_and_signs(out, source, i);
      copied = i;
    }
  }
  copy_up_to(source.size());
  return out;
}

}  // namespace trivelda
