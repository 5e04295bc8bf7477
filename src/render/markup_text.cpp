// Plain scanning helpers for the markup texts of a result.
#include "render/markup_text.h"

namespace trivelda {

namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// White space that may stand at the end or start of a line (everything but the line feed).
bool is_line_space(char c) {
  return c != '\n' && is_white_space(c);
}

}  // namespace

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

std::string trim_lines(std::string_view text) {
  text = trimmed(text);
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::size_t first = start;
    std::size_t stop = end;
    while (first < stop && is_line_space(text[first])) ++first;
    while (stop > first && is_line_space(text[stop - 1])) --stop;
    out += text.substr(first, stop - first);
    if (last) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

std::string remove_tags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t start = text.find('<', pos);
    if (start == std::string_view::npos) break;
    const std::size_t end = text.find('>', start + 2);
    // No later "<" can find a ">" beyond this point either.
    if (end == std::string_view::npos) break;
    out += text.substr(pos, start - pos);
    pos = end + 1;
  }
  out += text.substr(pos);
  return out;
}

std::string drop_space_after_breaks(std::string_view text) {
  constexpr std::string_view kBreak = "<br>";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (matches_at(text, i, kBreak, letter_case::exact)) {
      out += kBreak;
      i += kBreak.size();
      while (i < text.size() && is_white_space(text[i])) ++i;
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool matches_at(std::string_view text, std::size_t pos, std::string_view pattern,
                letter_case match_case) {
  if (pos > text.size() || text.size() - pos < pattern.size()) return false;
  if (match_case == letter_case::exact) return text.substr(pos, pattern.size()) == pattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (lower(text[pos + i]) != pattern[i]) return false;
  }
  return true;
}

std::string replace_all(std::string_view text, std::initializer_list<text_replacement> pieces,
                        letter_case match_case) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const text_replacement* found = nullptr;
    for (const text_replacement& piece : pieces) {
      if (!piece.from.empty() && matches_at(text, i, piece.from, match_case)) {
        found = &piece;
        break;
      }
    }
    if (found != nullptr) {
      out += found->to;
      i += found->from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace trivelda
