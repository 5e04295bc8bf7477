// The working text of the expression engine: white space, operators set off by blanks,
// implicit products and the grouping of chains of powers.
#include "solver/working_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/text_scanning.h"

namespace trivelda {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool is_alphanumeric(char c) {
  return is_ascii_digit(c) || is_ascii_letter(c);
}

// Length of the operator that starts at `at`, 0 when none does.
std::size_t operator_length(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (c == '+' || c == '-' || c == '*' || c == '^') return 1;
  if (text.substr(at, kDivisionSign.size()) == kDivisionSign) return kDivisionSign.size();
  return 0;
}

// A base or an exponent of a power: the characters [start, end), empty when missing.
struct power_operand {
  std::size_t start = 0;
  std::size_t end = 0;
  bool empty() const { return start == end; }
  bool operator==(const power_operand&) const = default;
};

// The base of the "^" at `caret`: the group or the token before it, without the "(" of an
// enclosing group that the token carries.
std::string_view power_base(std::string_view text, std::size_t caret, power_operand& base) {
  std::size_t end = caret;
  while (end > 0 && text[end - 1] == ' ') --end;
  if (end == 0) return {};
  if (text[end - 1] == ')') {
    const std::size_t open = matching_open(text, end - 1);
    if (open == npos) return kMissingLeftParenthesis;
    base = {open, end};
    return {};
  }
  std::size_t start = end;
  while (start > 0 && text[start - 1] != ' ') --start;
  while (start < end && text[start] == '(') ++start;
  base = {start, end};
  return {};
}

// The exponent of the "^" at `caret`: a group (also after a minus), or the token after it
// without the ")" of an enclosing group that the token carries.
std::string_view power_exponent(std::string_view text, std::size_t caret, power_operand& exponent) {
  std::size_t start = caret + 1;
  while (start < text.size() && text[start] == ' ') ++start;
  if (start == text.size()) return {};
  std::size_t open = npos;
  if (text[start] == '(') {
    open = start;
  } else if (text[start] == '-' && start + 1 < text.size() && text[start + 1] == '(') {
    open = start + 1;
  }
  if (open != npos) {
    const std::size_t close = matching_close(text, open);
    if (close == npos) return kMissingRightParenthesis;
    exponent = {start, close + 1};
    return {};
  }
  std::size_t end = start;
  while (end < text.size() && text[end] != ' ') ++end;
  while (end > start && text[end - 1] == ')') --end;
  exponent = {start, end};
  return {};
}

}  // namespace

bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool holds_letter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), is_ascii_letter);
}

std::size_t matching_open(std::string_view text, std::size_t close) {
  std::size_t depth = 0;
  for (std::size_t i = close + 1; i-- > 0;) {
    if (text[i] == ')') {
      ++depth;
    } else if (text[i] == '(' && --depth == 0) {
      return i;
    }
  }
  return npos;
}

std::size_t matching_close(std::string_view text, std::size_t open) {
  std::size_t depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')' && --depth == 0) {
      return i;
    }
  }
  return npos;
}

std::string single_blanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool in_run = false;
  for (char c : text) {
    if (is_white_space(c)) {
      if (!in_run) out += ' ';
      in_run = true;
    } else {
      out += c;
      in_run = false;
    }
  }
  return out;
}

std::string without_white_space(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!is_white_space(c)) out += c;
  }
  return out;
}

std::string join_mixed_numbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_ascii_digit(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t digits_end = i;
    while (digits_end < text.size() && is_ascii_digit(text[digits_end])) ++digits_end;
    std::size_t next = digits_end;
    while (next < text.size() && is_white_space(text[next])) ++next;
    out += text.substr(i, digits_end - i);
    i = digits_end;
    if (next > digits_end && next < text.size() && is_ascii_digit(text[next])) {
      std::size_t second_end = next;
      while (second_end < text.size() && is_ascii_digit(text[second_end])) ++second_end;
      out += '_';
      out += text.substr(next, second_end - next);
      i = second_end;
    }
  }
  return out;
}

std::string spread_operators(std::string_view text) {
  std::string spread;
  spread.reserve(text.size() * 2);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = operator_length(text, i);
    if (length == 0) {
      spread += text[i++];
      continue;
    }
    spread += ' ';
    spread += text.substr(i, length);
    spread += ' ';
    i += length;
  }
  return replace_all(single_blanks(spread), {{"^ - ", "^ -"}, {"| - ", "|-"}}, letter_case::exact);
}

std::string renormalised(std::string_view text) {
  return spread_operators(without_white_space(text));
}

std::string mark_implicit_products(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' && i > 0 && (is_alphanumeric(text[i - 1]) || text[i - 1] == ')')) out += " * ";
    out += c;
    if (c == ')' && i + 1 < text.size() && is_alphanumeric(text[i + 1])) out += " * ";
  }
  return out;
}

engine_outcome group_power_chains(std::string_view text) {
  struct power {
    power_operand base;
    power_operand exponent;
    bool complete() const { return !base.empty() && !exponent.empty(); }
  };
  std::vector<power> powers;
  for (std::size_t at = text.find('^'); at != npos; at = text.find('^', at + 1)) {
    power p;
    std::string_view error = power_base(text, at, p.base);
    if (error.empty()) error = power_exponent(text, at, p.exponent);
    if (!error.empty()) return engine_failure(error);
    powers.push_back(p);
  }

  // A chain is a run of powers in which each exponent is the base of the next power.
  // Each chain of n powers gets n - 1 "(" before its first base and a ")" after each of its
  // exponents but the last; the positions refer to the text as it stands.
  std::vector<std::pair<std::size_t, char>> insertions;
  std::size_t i = 0;
  while (i < powers.size()) {
    std::size_t last = i;
    while (last + 1 < powers.size() && powers[last].complete() && powers[last + 1].complete() &&
           powers[last + 1].base == powers[last].exponent) {
      ++last;
    }
    for (std::size_t k = i; k < last; ++k) {
      insertions.emplace_back(powers[i].base.start, '(');
      insertions.emplace_back(powers[k].exponent.end, ')');
    }
    i = last + 1;
  }
  // At one position a group that closes comes before one that opens.
  std::stable_sort(insertions.begin(), insertions.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second == ')' && b.second == '(';
  });

  engine_outcome out;
  out.text.reserve(text.size() + insertions.size());
  std::size_t next = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    while (next < insertions.size() && insertions[next].first == at) {
      out.text += insertions[next++].second;
    }
    if (at < text.size()) out.text += text[at];
  }
  return out;
}

}  // namespace trivelda
