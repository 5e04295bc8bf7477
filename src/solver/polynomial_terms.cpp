// Coefficient lists and the texts they are read from and written to.
//
// Sections: list arithmetic; parenthesis removal; collection of terms; polynomial text;
// step-line pieces.
#include "solver/polynomial_terms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "core/decimal_text.h"
#include "core/entry_parsing.h"
#include "solution/term_pieces.h"
#include "solver/working_text.h"

namespace trivelda {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// A reduced value other than 0 and ±1 has a numerator or denominator of at least 2, so its
// power of kWholeNumberBits reaches 2^kWholeNumberBits, beyond the range of the whole numbers.
constexpr unsigned kPowerBeyondRange = kWholeNumberBits;

fraction negated(const fraction& value) {
  return fraction{-value.numerator, value.denominator};
}

// 1 / value with the sign on the numerator; value is not 0.
fraction reciprocal(const fraction& value) {
  const whole_number sign = value.numerator < 0 ? -1 : 1;
  return fraction{sign * value.denominator, magnitude_of(value.numerator)};
}

// The highest power with a non-zero coefficient; -1 when every coefficient is 0.
int degree(const coefficient_list& list) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].numerator != 0) return static_cast<int>(i);
  }
  return -1;
}

// --- List arithmetic ---

std::string_view multiply_lists(const coefficient_list& left, const coefficient_list& right,
                                coefficient_list& result) {
  const int left_degree = degree(left);
  const int right_degree = degree(right);
  if (left_degree < 0 || right_degree < 0) {
    result.assign(1, fraction{});
    return {};
  }
  if (left_degree + right_degree > kMaxPower) return kValueOutOfRange;
  coefficient_list product(left_degree + right_degree + 1, fraction{});
  for (int i = 0; i <= left_degree; ++i) {
    if (left[i].numerator == 0) continue;
    for (int j = 0; j <= right_degree; ++j) {
      if (right[j].numerator == 0) continue;
      const fraction term = multiplication(left[i], right[j], true);
      fraction& sum = product[i + j];
      sum = summa(sum, term, true);
      if (!sum.is_valid()) return kValueOutOfRange;
    }
  }
  result = std::move(product);
  return {};
}

std::string_view divide_lists(const coefficient_list& left, const coefficient_list& right,
                              coefficient_list& result) {
  const int right_degree = degree(right);
  if (right_degree < 0) return kDivisionByZero;
  for (int j = 0; j <= right_degree; ++j) {
    if (right[j].numerator == 0) return kDivisionByZero;
  }
  if (right_degree > 0) return kNotLinear;
  coefficient_list quotient(left.empty() ? 1 : left.size(), fraction{});
  for (std::size_t i = 0; i < left.size(); ++i) {
    quotient[i] = division(left[i], right[0], true);
    if (!quotient[i].is_valid()) return kValueOutOfRange;
  }
  result = std::move(quotient);
  return {};
}

std::string_view raise_list(const coefficient_list& base, const coefficient_list& exponent,
                            coefficient_list& result) {
  const int exponent_degree = degree(exponent);
  if (exponent_degree > 0) return kVariablePowerValue;
  fraction power = exponent_degree < 0 ? fraction{} : exponent[0];
  reduce(power);
  if (power.denominator != 1) return kIncorrectPowerValue;
  const whole_number p = power.numerator;
  const int base_degree = degree(base);
  if (base_degree > 0 && p < 0) return kVariablePowerValue;
  if (p == 0) {
    result.assign(1, fraction{1, 1});
    return {};
  }
  if (base_degree < 0) {
    if (p < 0) return kDivisionByZero;
    result.assign(1, fraction{});
    return {};
  }

  coefficient_list factor(base.begin(), base.begin() + base_degree + 1);
  if (p < 0) factor[0] = reciprocal(factor[0]);  // a constant: a variable was refused above
  const whole_number times = magnitude_of(p);
  if (base_degree == 0) {
    fraction value = factor[0];
    reduce(value);
    if (magnitude_of(value.numerator) == 1 && value.denominator == 1) {
      const bool odd = times % 2 != 0;
      result.assign(1, fraction{odd ? value.numerator : 1, 1});
      return {};
    }
    if (times >= kPowerBeyondRange) return kValueOutOfRange;
  } else if (times > kMaxPower / base_degree) {
    return kValueOutOfRange;
  }
  // At most kMaxPower rounds (fewer than kPowerBeyondRange for a constant).
  result = factor;
  for (whole_number round = 1; round < times; ++round) {
    const std::string_view error = multiply_lists(result, factor, result);
    if (!error.empty()) return error;
  }
  return {};
}

// --- Collection of terms ---

std::string_view entry_error(const fraction& value) {
  return is_out_of_range(value) ? kValueOutOfRange : kIncorrectFraction;
}

// One term (without its sign) added into the list: a coefficient text, optionally the
// variable (any run of letters), optionally "|" and the power.
std::string_view add_term(char sign, std::string_view term, coefficient_list& list) {
  std::size_t letter = 0;
  while (letter < term.size() && !is_ascii_letter(term[letter])) ++letter;
  std::size_t power = 0;
  fraction value;
  if (letter == term.size()) {
    value = parse_entry(term, false);
  } else {
    std::size_t rest = letter;
    while (rest < term.size() && is_ascii_letter(term[rest])) ++rest;
    power = 1;
    if (rest < term.size()) {
      // Only a power marker may follow the variable; a coefficient written after it
      // ("x/2", "x3") is not read as something else.
      if (term[rest] != '|') return kIncorrectFraction;
      const std::string_view digits = term.substr(rest + 1);
      if (digits.empty()) return kIncorrectPowerValue;
      for (char c : digits) {
        if (!is_ascii_digit(c)) return kIncorrectPowerValue;
      }
      power = 0;
      for (char c : digits) {
        power = power * 10 + static_cast<std::size_t>(c - '0');
        if (power > static_cast<std::size_t>(kMaxPower)) return kValueOutOfRange;
      }
    }
    value = parse_entry(term.substr(0, letter), true);
  }
  if (!value.is_valid()) return entry_error(value);
  if (power >= list.size()) return kValueOutOfRange;
  reduce(value);
  if (sign == '-') value = negated(value);
  fraction& sum = list[power];
  sum = summa(sum, value, true);
  if (!sum.is_valid()) return kValueOutOfRange;
  return {};
}

// The terms of a text, cut at every "+" and "-", collected into a new list. Signs in a row
// count as one ("39 + - 3" is 39 - 3, "3 - - 2" is 3 + 2); a sign with nothing after it
// leaves a term without a number.
std::string_view collect_terms(std::string_view text, coefficient_list& list) {
  const int highest = max_power(text);
  if (highest > kMaxPower) return kValueOutOfRange;
  list.assign(static_cast<std::size_t>(highest) + 1, fraction{});
  char sign = '+';
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != '+' && text[at] != '-') continue;
    const std::string_view term = trimmed(text.substr(start, at - start));
    if (!term.empty()) {
      const std::string_view error = add_term(sign, term, list);
      if (!error.empty()) return error;
      sign = '+';
    } else if (at == text.size() && start > 0) {
      return kIncorrectFraction;
    }
    if (at < text.size()) sign = sign == text[at] ? '+' : '-';
    start = at + 1;
  }
  return {};
}

// --- Step-line pieces ---

// "/" and digits directly before an x get a blank: "3/2x" gives "3/2 x".
std::string blank_before_x(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 8);
  std::size_t i = 0;
  while (i < line.size()) {
    out += line[i];
    if (line[i++] != '/') continue;
    std::size_t end = i;
    while (end < line.size() && is_ascii_digit(line[end])) ++end;
    out += line.substr(i, end - i);
    if (end > i && end < line.size() && (line[end] == 'x' || line[end] == 'X')) out += ' ';
    i = end;
  }
  return out;
}

// The start of a fraction or mixed number ("3/4", "2_1/4") that ends at `end`; npos when
// none does.
std::size_t fraction_start(std::string_view line, std::size_t end) {
  std::size_t at = end;
  while (at > 0 && is_ascii_digit(line[at - 1])) --at;
  if (at == end || at == 0 || line[at - 1] != '/') return npos;
  const std::size_t bar = at - 1;
  at = bar;
  while (at > 0 && is_ascii_digit(line[at - 1])) --at;
  if (at == bar) return npos;
  if (at > 0 && line[at - 1] == '_') {
    std::size_t whole = at - 1;
    while (whole > 0 && is_ascii_digit(line[whole - 1])) --whole;
    if (whole < at - 1) return whole;
  }
  return at;
}

// A fraction or mixed number before "^" in parentheses: "3/4 ^2" gives "(3/4)^2".
std::string bracket_fraction_bases(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 8);
  std::size_t copied = 0;
  for (std::size_t caret = line.find('^'); caret != npos; caret = line.find('^', caret + 1)) {
    std::size_t end = caret;
    while (end > copied && line[end - 1] == ' ') --end;
    const std::size_t start = fraction_start(line, end);
    if (start == npos || start < copied) continue;
    out += line.substr(copied, start - copied);
    out += '(';
    out += line.substr(start, end - start);
    out += ")^";
    copied = caret + 1;
  }
  out += line.substr(copied);
  return out;
}

bool is_exponent_char(char c) {
  return is_ascii_digit(c) || c == '-';
}

// A pass over the text pieces of a line: `split` turns one text into pieces; every other piece
// stays as it is, since the marks a pass looks for never reach across a piece.
template <typename split_text>
line over_texts(line pieces, split_text split) {
  line out;
  out.reserve(pieces.size() * 2);
  for (piece& p : pieces) {
    if (p.kind != piece_kind::text) {
      out.push_back(std::move(p));
      continue;
    }
    split(std::string_view(p.text), out);
  }
  return out;
}

// Appends a text to a line, joining it to a text piece that ends the line.
void add_text(line& out, std::string_view text) {
  if (text.empty()) return;
  if (!out.empty() && out.back().kind == piece_kind::text) {
    out.back().text += text;
  } else {
    out.push_back(text_piece(text));
  }
}

// `marker` (with blanks around it for "^") and an exponent of minus signs and digits as a
// superscript.
line superscript_exponents(line pieces, char marker, bool blanks_around) {
  return over_texts(std::move(pieces), [&](std::string_view text, line& out) {
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] != marker) {
        // The text up to the next marker, in one stretch.
        const std::size_t next = std::min(text.find(marker, i), text.size());
        plain.append(text.substr(i, next - i));
        i = next;
        continue;
      }
      std::size_t start = i + 1;
      if (blanks_around) {
        while (start < text.size() && is_white_space(text[start])) ++start;
      }
      std::size_t end = start;
      while (end < text.size() && is_exponent_char(text[end])) ++end;
      if (end == start) {
        plain += text[i++];
        continue;
      }
      if (blanks_around) {
        while (!plain.empty() && is_white_space(plain.back())) plain.pop_back();
      }
      add_text(out, plain);
      plain.clear();
      out.push_back(exponent_piece(text.substr(start, end - start)));
      i = end;
    }
    add_text(out, plain);
  });
}

// A pass over the runs of digits in the text pieces of a line: `take(text, start, end, taken)`
// looks at the run [start, end) and returns where the text after it goes on; a piece it puts
// in `taken` stands in place of the text up to there.
template <typename take_run>
line over_digit_runs(line pieces, take_run take) {
  return over_texts(std::move(pieces), [&](std::string_view text, line& out) {
    std::size_t copied = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      if (!is_ascii_digit(text[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && is_ascii_digit(text[end])) ++end;
      std::optional<piece> taken;
      const std::size_t next = take(text, i, end, taken);
      if (taken) {
        add_text(out, text.substr(copied, i - copied));
        out.push_back(std::move(*taken));
        copied = next;
      }
      i = next;
    }
    add_text(out, text.substr(copied));
  });
}

// Digits followed by "_" as the whole part of a mixed number.
line whole_parts(line pieces) {
  return over_digit_runs(std::move(pieces), [](std::string_view text, std::size_t start,
                                               std::size_t end, std::optional<piece>& taken) {
    if (end == text.size() || text[end] != '_') return end;
    taken = mixed_piece(text.substr(start, end - start), {}, {});
    return end + 1;
  });
}

// Digits "/" digits as a fraction block.
line fraction_blocks(line pieces) {
  return over_digit_runs(std::move(pieces), [](std::string_view text, std::size_t start,
                                               std::size_t end, std::optional<piece>& taken) {
    std::size_t denominator_end = end + 1;
    while (denominator_end < text.size() && is_ascii_digit(text[denominator_end]))
      ++denominator_end;
    if (end == text.size() || text[end] != '/' || denominator_end == end + 1) return end;
    taken = fraction_piece(
        {number_piece(std::string(text.substr(start, end - start)))},
        {number_piece(std::string(text.substr(end + 1, denominator_end - end - 1)))});
    return denominator_end;
  });
}

// A whole part right before a fraction makes one mixed number with it.
line complete_mixed_numbers(line pieces) {
  line out;
  out.reserve(pieces.size());
  for (piece& p : pieces) {
    piece* whole = out.empty() ? nullptr : &out.back();
    if (p.kind == piece_kind::fraction && whole && whole->kind == piece_kind::mixed &&
        whole->numerator.empty()) {
      whole->numerator = std::move(p.numerator);
      whole->denominator = std::move(p.denominator);
      continue;
    }
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

engine_outcome apply_term_operation(term_operation operation, const coefficient_list& left,
                                    const coefficient_list& right, coefficient_list& result,
                                    std::string_view variable) {
  std::string_view error;
  switch (operation) {
    case term_operation::product:
      error = multiply_lists(left, right, result);
      break;
    case term_operation::quotient:
      error = divide_lists(left, right, result);
      break;
    case term_operation::power:
      error = raise_list(left, right, result);
      break;
  }
  if (!error.empty()) return engine_failure(error);
  return engine_outcome{fill_from_array0(result, variable), {}};
}

// --- Parenthesis removal ---

std::string without_parentheses(std::string_view text) {
  std::string out(text);
  // Each round removes the first ")" and its "(", so the loop ends after as many rounds as
  // the text has ")".
  for (std::size_t close = out.find(')'); close != npos; close = out.find(')')) {
    const std::size_t open = out.rfind('(', close);
    if (open == npos) return "";
    std::string content = out.substr(open + 1, close - open - 1);
    std::size_t from = open;
    bool negate = false;
    if (open >= 1 && out[open - 1] == '-') {
      negate = true;
      from = open - 1;
    } else if (open >= 2 && out[open - 1] == ' ' && out[open - 2] == '-') {
      negate = true;
      from = open - 2;
    }
    if (negate) {
      // -(a - b) is -a + b: every sign exchanged, the first term's too.
      std::string signed_terms(trimmed(content));
      if (signed_terms.empty() || signed_terms.front() != '-') signed_terms.insert(0, "+ ");
      for (char& c : signed_terms) {
        if (c == '+') {
          c = '-';
        } else if (c == '-') {
          c = '+';
        }
      }
      content = std::move(signed_terms);
    }
    out.replace(from, close + 1 - from, content);
  }
  return out;
}

// --- Collection of terms ---

engine_outcome collected_polynomial(std::string_view text, std::string_view variable,
                                    coefficient_list& ma_data) {
  if (trimmed(text).empty()) return engine_failure(kEmptyCollection);
  const std::string_view error = collect_terms(text, ma_data);
  if (!error.empty()) return engine_failure(error);
  return engine_outcome{fill_from_array0(ma_data, variable), {}};
}

std::string_view fill_array(std::string_view text, coefficient_list& list) {
  // A missing operand is no number.
  if (trimmed(text).empty()) return kIncorrectFraction;
  return collect_terms(text, list);
}

int max_power(std::string_view text) {
  if (!holds_letter(text)) return 0;
  int highest = 1;
  for (std::size_t bar = text.find('|'); bar != npos; bar = text.find('|', bar + 1)) {
    int power = 0;
    for (std::size_t at = bar + 1; at < text.size() && is_ascii_digit(text[at]); ++at) {
      power = power * 10 + (text[at] - '0');
      if (power > kMaxPower) {
        power = kMaxPower + 1;
        break;
      }
    }
    if (power > highest) highest = power;
  }
  return highest;
}

int check_part(const coefficient_list& list) {
  for (std::size_t i = 2; i < list.size(); ++i) {
    if (list[i].numerator != 0) return 9;
  }
  const bool constant = !list.empty() && list[0].numerator != 0;
  const bool variable = list.size() > 1 && list[1].numerator != 0;
  if (constant && variable) return 2;
  if (variable) return 1;
  if (constant) return 0;
  return -1;
}

// --- Polynomial text ---

std::string polynomial_term_text(const fraction& value, int power, bool first,
                                 std::string_view variable) {
  std::string out;
  const bool negative = value.numerator < 0;
  if (negative) {
    out = " - ";
  } else if (!first) {
    out = " + ";
  }
  const whole_number magnitude = magnitude_of(value.numerator);
  const bool unit = magnitude == 1 && value.denominator == 1;
  if (!unit || power == 0) out += whole_text(magnitude);
  if (value.denominator != 1) {
    out += '/';
    out += whole_text(value.denominator);
  }
  if (power >= 1) out += variable;
  if (power >= 2) {
    out += '|';
    out += std::to_string(power);
  }
  return out;
}

std::string fill_from_array0(const coefficient_list& list, std::string_view variable) {
  std::string out;
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].numerator == 0) continue;
    out += polynomial_term_text(list[i], static_cast<int>(i), out.empty(), variable);
  }
  if (out.empty()) out.assign(1, '0');  // not = "0": g++ 12 warns falsely (-Wrestrict) on that
  return out;
}

// --- Step-line pieces ---

namespace {

// A stretch without a quotient as pieces; the working text's "*" is written as the times sign.
// Each pass runs only where its mark is in the text: without it, a pass gives back what it
// was given, and most stretches have no powers, mixed numbers or fractions.
line step_pieces(std::string_view text) {
  auto has = [](std::string_view plain, char mark) { return plain.find(mark) != npos; };
  std::string plain = has(text, '/') ? blank_before_x(text) : std::string(text);
  if (has(plain, '*')) plain = replace_all(plain, {{"*", kTimesSign}}, letter_case::exact);
  const bool powers = has(plain, '^');
  if (powers) plain = bracket_fraction_bases(plain);
  const bool mixed_numbers = has(plain, '_');
  const bool fractions = has(plain, '/');
  line out = text_line(plain);
  if (powers) out = superscript_exponents(std::move(out), '^', true);
  if (has(plain, '|')) out = superscript_exponents(std::move(out), '|', false);
  if (mixed_numbers) out = whole_parts(std::move(out));
  if (fractions) out = fraction_blocks(std::move(out));
  if (mixed_numbers) out = complete_mixed_numbers(std::move(out));
  return out;
}

// The operand of the quotient sign at `sign` on one side: a group (its content without the
// parentheses) or the token there; [start, end) is what the quotient replaces.
struct quotient_operand {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string_view content;
};

std::optional<quotient_operand> dividend(std::string_view text, std::size_t sign) {
  std::size_t end = sign;
  while (end > 0 && text[end - 1] == ' ') --end;
  if (end == 0) return std::nullopt;
  if (text[end - 1] == ')') {
    const std::size_t open = matching_open(text, end - 1);
    if (open == npos) return std::nullopt;
    return quotient_operand{open, end, text.substr(open + 1, end - open - 2)};
  }
  std::size_t start = end;
  while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '(') --start;
  return quotient_operand{start, end, text.substr(start, end - start)};
}

std::optional<quotient_operand> divisor(std::string_view text, std::size_t after_sign) {
  std::size_t start = after_sign;
  while (start < text.size() && text[start] == ' ') ++start;
  if (start == text.size()) return std::nullopt;
  if (text[start] == '(') {
    const std::size_t close = matching_close(text, start);
    if (close == npos) return std::nullopt;
    return quotient_operand{start, close + 1, text.substr(start + 1, close - start - 1)};
  }
  std::size_t end = start;
  while (end < text.size() && text[end] != ' ' && text[end] != ')') ++end;
  return quotient_operand{start, end, text.substr(start, end - start)};
}

}  // namespace

line update_string_format(std::string_view text) {
  // A quotient of the working text, "(7 - 3y) ÷ 2", is written as the pupil writes it: the
  // dividend over the divisor on a fraction bar.
  const std::size_t sign = text.find(kDivisionSign);
  if (sign == npos) return step_pieces(text);
  const std::optional<quotient_operand> over = dividend(text, sign);
  const std::optional<quotient_operand> under = divisor(text, sign + kDivisionSign.size());
  if (!over || !under || trimmed(over->content).empty() || trimmed(under->content).empty())
    return step_pieces(text);
  line out = step_pieces(text.substr(0, over->start));
  out.push_back(fraction_piece(update_string_format(trimmed(over->content)),
                               update_string_format(trimmed(under->content))));
  append(out, update_string_format(text.substr(under->end)));
  return out;
}

}  // namespace trivelda
