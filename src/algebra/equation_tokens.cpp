#include "algebra/equation_tokens.h"

#include <cstddef>

namespace trivelda {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

struct sign_spelling {
  std::string_view text;
  token_kind kind;
};

// Every sign the reader knows, ASCII and UTF-8 alike.
constexpr sign_spelling kSigns[] = {
    {"+", token_kind::plus},        {"-", token_kind::minus},       {"\u2212", token_kind::minus},
    {"\u2013", token_kind::minus},  {"*", token_kind::times},       {"\u00B7", token_kind::times},
    {"\u00D7", token_kind::times},  {"\u22C5", token_kind::times},  {"/", token_kind::divide},
    {"\u00F7", token_kind::divide}, {":", token_kind::divide},      {"(", token_kind::open},
    {")", token_kind::close},       {"=", token_kind::equals},      {"^", token_kind::power},
    {"\u00B2", token_kind::raised}, {"\u00B3", token_kind::raised},
};

// Blanks a pasted text may carry: spaces, tabs, line ends, the no-break and the thin space.
constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\u00A0", "\u2009", "\u202F"};

// The length of the UTF-8 character at `at`, or 1 for a byte that starts none.
std::size_t character_length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80         ? 1
                             : lead >> 5 == 0x6  ? 2
                             : lead >> 4 == 0xE  ? 3
                             : lead >> 3 == 0x1E ? 4
                                                 : 0;
  if (length == 0 || at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  return length;
}

// The end of the number that starts at `at`: digits, then at most one point or comma that is
// followed by a digit and more digits. A point may open the number (".5").
std::size_t number_end(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && is_digit(text[end])) ++end;
  const bool point = end < text.size() && (text[end] == '.' || (text[end] == ',' && end > at));
  if (point && end + 1 < text.size() && is_digit(text[end + 1])) {
    end += 2;
    while (end < text.size() && is_digit(text[end])) ++end;
  }
  return end;
}

}  // namespace

std::vector<equation_token> equation_tokens(std::string_view text) {
  std::vector<equation_token> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    bool blank = false;
    for (const std::string_view spelling : kBlanks) {
      if (text.substr(at, spelling.size()) == spelling) {
        at += spelling.size();
        blank = true;
        break;
      }
    }
    if (blank) continue;
    const char c = text[at];
    if (is_digit(c) || (c == '.' && at + 1 < text.size() && is_digit(text[at + 1]))) {
      const std::size_t end = number_end(text, at);
      tokens.push_back({token_kind::number, {at, end}});
      at = end;
      continue;
    }
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower >= 'a' && lower <= 'z') {
      const bool unknown = lower >= 'x';
      tokens.push_back({unknown ? token_kind::unknown : token_kind::letter,
                        {at, at + 1},
                        unknown ? lower - 'x' : 0});
      ++at;
      continue;
    }
    token_kind kind = token_kind::stray;
    std::size_t length = character_length(text, at);
    for (const sign_spelling& sign : kSigns) {
      if (text.substr(at, sign.text.size()) == sign.text) {
        kind = sign.kind;
        length = sign.text.size();
        break;
      }
    }
    tokens.push_back({kind, {at, at + length}});
    at += length;
  }
  return tokens;
}

}  // namespace trivelda
