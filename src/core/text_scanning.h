// Plain scanning helpers for the markup texts of a result: white space, trimming, matching a
// piece at a position and replacing pieces, either exactly or with ASCII letters in any case.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace trivelda {

enum class letter_case { exact, any };

struct text_replacement {
  std::string_view from;  // written in lower case when matched with letter_case::any
  std::string_view to;
};

// True when `text` holds `pattern` at `pos`. Inline: the scans of a result text ask it at
// every "<".
inline bool matches_at(std::string_view text, std::size_t pos, std::string_view pattern,
                       letter_case match_case) {
  if (pos > text.size() || text.size() - pos < pattern.size()) return false;
  if (match_case == letter_case::exact) return text.substr(pos, pattern.size()) == pattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = text[pos + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != pattern[i]) return false;
  }
  return true;
}

// Blank, tab, line feed, carriage return, form feed and vertical tab. Inline: every scan of
// a result text asks it once a character.
constexpr bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The text without white space at its ends.
std::string_view trimmed(std::string_view text);

// Every occurrence of each `from` replaced by its `to`, left to right in one pass. The
// pieces must not overlap one another and no `to` may form a `from` with its neighbours, so
// the result is the same as replacing them one after the other.
std::string replace_all(std::string_view text, std::initializer_list<text_replacement> pieces,
                        letter_case match_case);

}  // namespace trivelda
