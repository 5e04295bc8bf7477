// A text cut into the pieces between its separators: the rows and entries of the command
// line's systems and of the work file.
#pragma once

#include <string_view>
#include <vector>

namespace trivelda {

// Every piece, empty ones too: "a,,b" gives "a", "", "b"; an empty text gives one empty piece.
// The pieces view `text`.
inline std::vector<std::string_view> split_text(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace trivelda
