// Plain scanning helpers for the markup texts of a result.
#include "core/text_scanning.h"

namespace trivelda {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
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
