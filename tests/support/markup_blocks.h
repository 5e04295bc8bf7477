// The result markup as the tests write their expected texts: FR(N, D) for a fraction block and
// WH(W) for the whole part of a mixed number, in the app's output format unless given, and
// the markup of written pieces and lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "render/piece_html.h"
#include "solution/pieces.h"

namespace trivelda::testing {

inline constexpr int kBlockFormat = 2;
inline constexpr int kEnglishLanguage = 1;

inline std::string FR(std::string_view numerator, std::string_view denominator,
                      int format = kBlockFormat) {
  return line_html({fraction_piece(text_line(numerator), text_line(denominator))}, format,
                   kEnglishLanguage);
}

inline std::string WH(std::string_view whole, int format = kBlockFormat) {
  return line_html({mixed_piece(whole, {}, {})}, format, kEnglishLanguage);
}

// The markup of pieces and lines as the result view would be handed them.
inline std::string html(const line& pieces, int format = kBlockFormat) {
  return line_html(pieces, format, kEnglishLanguage);
}

inline std::string html(const step_lines& lines) {
  return lines_html(lines, kBlockFormat, kEnglishLanguage);
}

// A line of a result in its box: a row of working, which keeps to one line, or a sentence,
// which wraps.
inline std::string ROW(std::string_view markup) {
  return "<span class=\"row\">" + std::string(markup) + "</span>";
}
inline std::string SENTENCE(std::string_view markup) {
  return "<span class=\"sentence\">" + std::string(markup) + "</span>";
}

// The pieces of a text between its "<br>"s: "a<br>b<br>" gives "a", "b", "".
inline std::vector<std::string> split_at_breaks(std::string_view text) {
  std::vector<std::string> pieces;
  constexpr std::string_view kBreak = "<br>";
  std::size_t start = 0;
  for (std::size_t at = text.find(kBreak); at != std::string_view::npos;
       at = text.find(kBreak, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + kBreak.size();
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

// The lines of a result text between its "<br>"s, each read out of its box: "<span
// class=\"row\">a</span><br><br>" gives "a", "", "". A line that is not one box, a row or a
// sentence, fails the test that reads it; which lines are sentences piece_html_test.cpp shows.
inline std::vector<std::string> break_lines(std::string_view text) {
  constexpr std::string_view kClosing = "</span>";
  std::vector<std::string> lines = split_at_breaks(text);
  for (std::string& line : lines) {
    if (line.empty()) continue;
    bool boxed = false;
    for (const std::string_view opening : {"<span class=\"row\">", "<span class=\"sentence\">"}) {
      if (!boxed && line.starts_with(opening) && line.ends_with(kClosing) &&
          line.find(opening, opening.size()) == std::string::npos) {
        line = line.substr(opening.size(), line.size() - opening.size() - kClosing.size());
        boxed = true;
      }
    }
    if (!boxed) ADD_FAILURE() << "a line outside its box: " << line;
  }
  return lines;
}

// The lines as read, without the marks of the terms their steps change (changed_terms_test.cpp
// tests those on their own).
inline std::vector<std::string> unmarked(std::vector<std::string> lines) {
  for (std::string& line : lines)
    for (const std::string_view tag : {"<b class=\"changed\">", "</b>"})
      for (std::size_t at = line.find(tag); at != std::string::npos; at = line.find(tag))
        line.erase(at, tag.size());
  return lines;
}

// A result text with every line read out of its box, the lines joined by "<br>" again.
inline std::string unboxed_lines(std::string_view text) {
  std::string out;
  bool first = true;
  for (const std::string& line : break_lines(text)) {
    if (!first) out += "<br>";
    first = false;
    out += line;
  }
  return out;
}

}  // namespace trivelda::testing
