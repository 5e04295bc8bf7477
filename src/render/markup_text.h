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

// True when `text` holds `pattern` at `pos`.
bool matches_at(std::string_view text, std::size_t pos, std::string_view pattern,
                letter_case match_case);

bool is_white_space(char c);

// The text without white space at its ends.
std::string_view trimmed(std::string_view text);

// The text without white space at its ends, and every line of it likewise; the line feeds
// between lines stay.
std::string trim_lines(std::string_view text);

// The text without its tags: every "<", at least one character, and the nearest ">" after it.
std::string remove_tags(std::string_view text);

// The text with the white space after every "<br>" removed.
std::string drop_space_after_breaks(std::string_view text);

// Every occurrence of each `from` replaced by its `to`, left to right in one pass. The
// pieces must not overlap one another and no `to` may form a `from` with its neighbours, so
// the result is the same as replacing them one after the other.
std::string replace_all(std::string_view text, std::initializer_list<text_replacement> pieces,
                        letter_case match_case);

}  // namespace trivelda
