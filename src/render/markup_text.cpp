// Plain scanning helpers for the markup texts of a result.
#include "render/markup_text.h"

namespace trivelda {

namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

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
