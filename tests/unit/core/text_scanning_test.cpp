// Replacing every occurrence of several texts in one pass: the first replacement listed that
// matches at a place wins, a replaced stretch is not looked at again, and with letter_case::any
// the text's capitals match a replacement written in lower case.
#include "core/text_scanning.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace trivelda {
namespace {

// The replacements tried at every character in turn, written for clarity alone.
std::string replaced_one_by_one(std::string_view text,
                                std::initializer_list<text_replacement> pieces,
                                letter_case match_case) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const text_replacement* found = nullptr;
    for (const text_replacement& piece : pieces) {
      if (piece.from.empty() || text.size() - i < piece.from.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < piece.from.size() && same; ++k) {
        const char c = match_case == letter_case::any ? lower(text[i + k]) : text[i + k];
        same = c == piece.from[k];
      }
      if (same) {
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

TEST(ReplaceAll, ReplacesEachOccurrenceInOnePass) {
  struct replacement_case {
    std::string_view text;
    letter_case match_case;
    std::string_view expected;
  };
  const replacement_case cases[] = {
      {"", letter_case::exact, ""},
      {"3*x*y", letter_case::exact, "3·x·y"},
      {"a <= b", letter_case::exact, "a &le; b"},  // the longer text listed first wins
      {"a < b", letter_case::exact, "a &lt; b"},
      {"<BR>x<br>", letter_case::any, "|x|"},
      {"<BR>x<br>", letter_case::exact, "&lt;BR>x|"},
      {"**", letter_case::exact, "··"},
      {"no change", letter_case::exact, "no change"},
  };
  for (const replacement_case& c : cases) {
    EXPECT_EQ(replace_all(c.text, {{"<br>", "|"}, {"<=", "&le;"}, {"<", "&lt;"}, {"*", "·"}},
                          c.match_case),
              c.expected)
        << c.text;
  }
}

// Seeded texts of the letters the replacements start with and others, against the oracle.
TEST(ReplaceAll, AgreesWithTryingEveryCharacter) {
  std::mt19937 random(23);
  constexpr std::string_view kLetters = "aAbB<r>*- ";
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += kLetters[random() % kLetters.size()];
    for (const letter_case match_case : {letter_case::exact, letter_case::any}) {
      const std::initializer_list<text_replacement> pieces = {
          {"ab", "X"}, {"a", "Y"}, {"<r>", ""}, {"*", "··"}, {"", "never"}};
      EXPECT_EQ(replace_all(text, pieces, match_case),
                replaced_one_by_one(text, pieces, match_case))
          << text;
    }
  }
}

}  // namespace
}  // namespace trivelda
