// Plain scanning helpers for the markup texts of a result.
#include "core/text_scanning.h"

#include <array>

namespace trivelda {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

std::string replace_all(std::string_view text, std::initializer_list<text_replacement> pieces,
                        letter_case match_case) {
  // A replacement can begin only where the first letter of one stands: the text between two
  // such places is copied in one stretch.
  std::array<bool, 256> may_start{};
  for (const text_replacement& piece : pieces) {
    if (piece.from.empty()) continue;
    const auto first = static_cast<unsigned char>(piece.from.front());
    may_start[first] = true;
    if (match_case == letter_case::any && first >= 'a' && first <= 'z')
      may_start[first - 'a' + 'A'] = true;
  }
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;  // the text before it is written
  std::size_t i = 0;
  while (i < text.size()) {
    if (!may_start[static_cast<unsigned char>(text[i])]) {
      ++i;
      continue;
    }
    const text_replacement* found = nullptr;
    for (const text_replacement& piece : pieces) {
      if (!piece.from.empty() && matches_at(text, i, piece.from, match_case)) {
        found = &piece;
        break;
      }
    }
    if (found == nullptr) {
      ++i;
      continue;
    }
    out.append(text.substr(copied, i - copied));
    out += found->to;
    i += found->from.size();
    copied = i;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace trivelda
