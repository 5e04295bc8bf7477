// The expression engine's passes over a working text: the sides, the cycles from the innermost
// group out, the operation passes, the step lines, and the hand-over to the one-variable solver.
//
// Sections: preparing the sides; step lines; operation passes; cycles; finishing.
#include "solver/expression_engine.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/decimal_text.h"
#include "core/text_scanning.h"
#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "solution/solve_messages.h"
#include "solver/working_text.h"

namespace trivelda {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// --- Preparing the sides ---

// One side of the equation (or the expression) in working form.
engine_outcome normalised_side(std::string_view side, bool right_side, bool expression_only) {
  if (side.find('=') != npos) return engine_failure(kMoreThanOneEqualsSign);
  std::string text = without_white_space(join_mixed_numbers(side));
  if (!expression_only && text.empty()) {
    return engine_failure(right_side ? kRightSideEmpty : kLeftSideEmpty);
  }
  text = std::string(trimmed(mark_implicit_products(spread_operators(text))));
  const bool has_data = std::any_of(text.begin(), text.end(),
                                    [](char c) { return is_ascii_digit(c) || is_ascii_letter(c); });
  if (!expression_only && !has_data) {
    return engine_failure(right_side ? kNoDataRight : kNoDataLeft);
  }
  if (std::count(text.begin(), text.end(), '^') >= 2) return group_power_chains(text);
  return engine_outcome{std::move(text), {}};
}

// --- Step lines ---

// A step line as it is written: single blanks, "^" without blanks, pieces, and a side that
// is empty shown as 0.
line step_line(std::string_view text) {
  const std::string plain =
      replace_all(single_blanks(trimmed(text)), {{" ^ ", "^"}}, letter_case::exact);
  line out = update_string_format(plain);
  auto is_text = [](const piece& p) { return p.kind == piece_kind::text && !p.text.empty(); };
  if (!out.empty() && is_text(out.front()) && out.front().text.front() == '=')
    out.insert(out.begin(), text_piece("0 "));
  if (!out.empty() && is_text(out.back()) && out.back().text.back() == '=')
    out.push_back(text_piece(" 0"));
  return out;
}

// --- Operation passes ---

std::size_t first_operator(std::string_view text, operator_class operators) {
  if (operators == operator_class::power) return text.find('^');
  return std::min(text.find('*'), text.find(kDivisionSign));
}

std::size_t operator_count(std::string_view text, operator_class operators) {
  std::size_t count = 0;
  for (std::size_t at = first_operator(text, operators); at != npos;
       at = first_operator(text, operators)) {
    ++count;
    text.remove_prefix(at + 1);
  }
  return count;
}

bool holds_operator(std::string_view text) {
  return text.find_first_of("+-*^") != npos || text.find(kDivisionSign) != npos;
}

bool only_blanks(std::string_view text) {
  return trimmed(text).empty();
}

// An operand of an operator: the characters [start, end) of the text it replaces, and for a
// group the content between its parentheses.
struct operand {
  std::size_t start = 0;
  std::size_t end = 0;
  bool group = false;
  bool negative = false;  // a minus in front of a group belongs to it
  std::size_t content_start = 0;
  std::size_t content_end = 0;
};

void negate_all(coefficient_list& list) {
  for (fraction& value : list) value.numerator = -value.numerator;
}

}  // namespace

// --- Step lines ---

namespace {

// What a plain text says: blanks and the sign of a product say nothing, "3(9/7)" and
// "3 · (9/7)", "(- 41/9)" and "( - 41/9)" are the same, and a quotient of the working text is
// the fraction it is written as, "(7 - 3y) ÷ 2" and "(7 - 3y)/2".
// One pass over the text: every line the engine writes is compared by it.
std::string meaning_of_text(std::string_view text) {
  std::string meaning;
  meaning.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kTimesSign)) {
      meaning += '*';
      i += kTimesSign.size() - 1;
    } else if (rest.starts_with(kDivisionSign)) {
      meaning += '/';
      i += kDivisionSign.size() - 1;
    } else if (!is_white_space(text[i])) {
      meaning += text[i];
    }
  }
  return meaning;
}

}  // namespace

void expression_engine::write_step_line(std::string_view text, step_lines& mg_result) {
  std::string plain = m_print1;
  plain += text;
  plain += m_print2;
  // Most passes change nothing: the line of the same text is not worked out again.
  if (!m_details || plain != m_details->plain) {
    line worked = step_line(plain);
    std::string text = line_text(worked, 0);  // step lines hold no messages
    std::string meaning = meaning_of_text(text);
    m_details =
        step_details{std::move(plain), std::move(worked), std::move(text), std::move(meaning)};
  }
  // Nor is a line that says what the line written last says, or the caller's input, which
  // comes as working text.
  if (m_result_new != m_meaning_of_result_new_text) {
    m_meaning_of_result_new = meaning_of_text(m_result_new);
    m_meaning_of_result_new_text = m_result_new;
  }
  if (m_details->meaning == m_meaning_of_result_new) return;
  m_result_new = m_details->text;
  // Its meaning is the line's: the next line is compared with it without working it out again.
  m_meaning_of_result_new_text = m_result_new;
  m_meaning_of_result_new = m_details->meaning;
  m_result_new_line = m_details->pieces;
  m_equation1 = m_details->pieces;
  // A line that says what the line before it says, in other notation ("(3/2)" typed by the
  // caller, a fraction block here), is not written again.
  std::string key;  // meaning_of(written), from the meaning of its pieces
  if (m_show_variable) key = meaning_of_text(m_variable) + "=";
  key += m_details->meaning;
  if (key == m_written_key) return;
  m_written_key = std::move(key);
  line written;
  if (m_show_variable) written = text_line(m_variable + " = ");
  append(written, m_details->pieces);
  mg_result.append(std::move(written));
  mg_result.end_line();
}

line error_line(std::string_view error) {
  if (error == kValueOutOfRange) return {message_piece(message_id::value_out_of_range)};
  return text_line(error);
}

std::string error_message(std::string_view error, int language) {
  if (error == kValueOutOfRange) return message_text(language, message_id::value_out_of_range);
  return std::string(error);
}

std::string meaning_of(const line& pieces) {
  return meaning_of_text(line_text(pieces, 0));  // step lines hold no messages
}

// --- Operation passes ---

engine_outcome expression_engine::process(operator_class operators, std::string_view text,
                                          step_lines& mg_result) {
  if (only_blanks(text)) return engine_failure(kEmptyOperation);
  const bool powers = operators == operator_class::power;
  std::string t(text);
  // Each round replaces one operator and its operands by a result without such operators,
  // so there are never more rounds than the text had operators.
  const std::size_t rounds = operator_count(t, operators);
  for (std::size_t round = 0; round < rounds; ++round) {
    const std::size_t at = first_operator(t, operators);
    if (at == npos) break;
    const bool divide = !powers && t[at] != '*';
    const std::size_t operator_end = at + (divide ? kDivisionSign.size() : 1);

    // The left operand: the token before the operator, or the group that ends there.
    operand left;
    left.end = at;
    while (left.end > 0 && t[left.end - 1] == ' ') --left.end;
    if (left.end > 0 && t[left.end - 1] == ')') {
      const std::size_t open = t.rfind('(', left.end - 1);
      if (open == npos) return engine_failure(kMissingLeftParenthesis);
      left.start = open;
      left.group = true;
      left.content_start = open + 1;
      left.content_end = left.end - 1;
    } else {
      left.start = left.end;
      while (left.start > 0 && t[left.start - 1] != ' ') --left.start;
    }
    // "- 3 * 2" multiplies -3 by 2: a minus that alone stands before the operand is its own.
    if (!powers && trimmed(std::string_view(t).substr(0, left.start)) == "-") {
      left.start = t.find('-');
      left.negative = left.group;
    }

    // The right operand: the token after the operator, or the group that starts there.
    operand right;
    right.start = operator_end;
    while (right.start < t.size() && t[right.start] == ' ') ++right.start;
    if (right.start == t.size() && powers) return engine_failure(kMissingPowerValue);
    std::size_t open = npos;
    if (matches_at(t, right.start, "(", letter_case::exact)) {
      open = right.start;
    } else if (powers && matches_at(t, right.start, "-(", letter_case::exact)) {
      open = right.start + 1;
      right.negative = true;
    }
    if (open != npos) {
      const std::size_t close = t.find(')', open);
      if (close == npos) return engine_failure(kMissingRightParenthesis);
      right.end = close + 1;
      right.group = true;
      right.content_start = open + 1;
      right.content_end = close;
    } else {
      right.end = std::min(t.find(' ', right.start), t.size());
    }

    const std::string left_text = t.substr(left.start, left.end - left.start);
    const std::string right_text = t.substr(right.start, right.end - right.start);
    auto fill_operand = [&](const operand& o, const std::string& token, coefficient_list& list) {
      if (!o.group) return fill_array(token, list);
      const engine_outcome collected = collected_polynomial(
          std::string_view(t).substr(o.content_start, o.content_end - o.content_start), m_variable,
          list);
      if (collected.ok() && o.negative) negate_all(list);
      return collected.error;
    };

    std::string result;
    if (powers && !left.group && holds_letter(left_text)) {
      // A power of the variable is marked, not computed: "3x ^ 2" becomes "3x|2", the 3
      // staying outside the power.
      if (!right.group && holds_letter(right_text)) return engine_failure(kVariablePowerValue);
      const std::string_view error = fill_operand(right, right_text, ma_array2);
      if (!error.empty()) return engine_failure(error);
      fraction exponent = ma_array2.empty() ? fraction{} : ma_array2[0];
      reduce(exponent);
      if (check_part(ma_array2) != 0 || exponent.denominator != 1 || exponent.numerator < 1) {
        return engine_failure(kVariablePowerValue);
      }
      if (exponent.numerator > kMaxPower) return engine_failure(kValueOutOfRange);
      if (left_text.find('|') != npos) return engine_failure(kIncorrectPowerValue);
      result = left_text + "|" + whole_text(exponent.numerator);
    } else {
      std::string_view error = fill_operand(left, left_text, ma_array1);
      if (error.empty()) error = fill_operand(right, right_text, ma_array2);
      if (!error.empty()) return engine_failure(error);
      if (powers) {
        // No variable in an exponent; neither 0 nor the variable to the power 0 or less.
        const bool exponent_positive = !ma_array2.empty() && ma_array2[0].numerator > 0;
        const bool base_constant = check_part(ma_array1) == 0;
        if (check_part(ma_array2) > 0 || (!base_constant && !exponent_positive)) {
          return engine_failure(kVariablePowerValue);
        }
      }
      const term_operation operation = powers   ? term_operation::power
                                       : divide ? term_operation::quotient
                                                : term_operation::product;
      engine_outcome computed =
          apply_term_operation(operation, ma_array1, ma_array2, ma_array0, m_variable);
      if (!computed.ok()) return computed;
      result = std::move(computed.text);
      const bool whole_text = only_blanks(std::string_view(t).substr(0, left.start)) &&
                              !right.group && only_blanks(std::string_view(t).substr(right.end));
      if ((left.group || right.group) && holds_operator(result) && !whole_text) {
        result.insert(0, 1, '(');
        result += ')';
      }
    }
    std::string worked = t.substr(0, left.start);
    worked += result;
    worked += std::string_view(t).substr(right.end);
    t = renormalised(worked);
    write_step_line(t, mg_result);
  }
  return engine_outcome{std::move(t), {}};
}

bool expression_engine::pair_parentheses(std::string_view text) {
  ma_parentheses.clear();
  const auto opening = std::count(text.begin(), text.end(), '(');
  const auto closing = std::count(text.begin(), text.end(), ')');
  if (opening != closing) return false;
  std::vector<std::size_t> unpaired;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      unpaired.push_back(i);
    } else if (text[i] == ')') {
      std::size_t left = npos;
      if (!unpaired.empty()) {
        left = unpaired.back();
        unpaired.pop_back();
      }
      ma_parentheses.push_back(parenthesis_pair{left, i});
    }
  }
  return true;
}

// --- Cycles ---

bool expression_engine::prepare_sides(bool expression_only, step_lines& mg_result) {
  std::size_t sides = 1;
  if (expression_only) {
    ma_parts[0] = mg_text;
  } else {
    const std::size_t equals = mg_text.find('=');
    if (equals == npos) {
      replace_with_error(kMissingEqualsSign, mg_result);
      return false;
    }
    ma_parts[0] = mg_text.substr(0, equals);
    ma_parts[1] = mg_text.substr(equals + 1);
    sides = 2;
  }
  for (std::size_t side = 0; side < sides; ++side) {
    engine_outcome prepared = normalised_side(ma_parts[side], side == 1, expression_only);
    if (!prepared.ok()) {
      replace_with_error(prepared.error, mg_result);
      return false;
    }
    ma_parts[side] = std::move(prepared.text);
  }
  return true;
}

void expression_engine::set_frame(std::size_t side, bool expression_only, std::size_t open,
                                  std::size_t close) {
  const bool whole = open == npos;
  const std::string& left = ma_parts[0];
  const std::string& right = ma_parts[1];
  if (side == 0) {
    m_print1 = whole ? "" : left.substr(0, open + 1);
    m_print2 = whole ? "" : left.substr(close);
    if (!expression_only) {
      m_print2 += " = ";
      m_print2 += right;
    }
  } else {
    m_print1 = left + " = ";
    if (!whole) m_print1 += right.substr(0, open + 1);
    m_print2 = whole ? "" : right.substr(close);
  }
}

void expression_engine::fail_after_steps(std::string_view error, step_lines& mg_result) {
  m_solution = error_line(error);
  m_error = error;
  mg_result.append(m_solution);
}

void expression_engine::replace_with_error(std::string_view error, step_lines& mg_result) {
  m_error = error;
  mg_result.clear();
  mg_result.append(error_line(error));
}

engine_outcome expression_engine::work_group(std::string_view content, bool final_cycle,
                                             step_lines& mg_result) {
  // In the final cycle a text that has become empty stands for 0.
  auto zero_if_empty = [final_cycle](std::string& text) {
    if (final_cycle && only_blanks(text)) text.assign(1, '0');
  };
  write_step_line(content, mg_result);
  engine_outcome step = process(operator_class::power, content, mg_result);
  if (!step.ok()) return step;
  zero_if_empty(step.text);
  write_step_line(step.text, mg_result);
  step = process(operator_class::product, step.text, mg_result);
  if (!step.ok()) return step;
  zero_if_empty(step.text);
  write_step_line(step.text, mg_result);
  std::string removed = without_parentheses(step.text);
  // Only a ")" without a "(" before it empties a text that is not empty.
  if (removed.empty() && !only_blanks(step.text)) return engine_failure(kMissingLeftParenthesis);
  zero_if_empty(removed);
  engine_outcome collected = collected_polynomial(removed, m_variable, ma_data);
  if (!collected.ok()) return collected;
  write_step_line(collected.text, mg_result);
  return collected;
}

bool expression_engine::work_side(std::size_t side, bool expression_only, step_lines& mg_result) {
  std::string& text = ma_parts[side];
  // Each cycle of a group moves past one ")", whose group's content comes back without
  // parentheses, so the groups take at most as many cycles as the side has ")".
  const std::size_t groups = static_cast<std::size_t>(std::count(text.begin(), text.end(), ')'));
  std::size_t search_from = 0;
  for (std::size_t cycle = 0; cycle < groups; ++cycle) {
    if (!pair_parentheses(text)) break;
    auto group =
        std::find_if(ma_parentheses.begin(), ma_parentheses.end(),
                     [search_from](const parenthesis_pair& p) { return p.right >= search_from; });
    if (group == ma_parentheses.end()) break;
    if (group->left == npos) {
      fail_after_steps(kMissingLeftParenthesis, mg_result);
      return false;
    }
    const std::size_t open = group->left;
    const std::size_t close = group->right;
    set_frame(side, expression_only, open, close);
    engine_outcome inner =
        work_group(std::string_view(text).substr(open + 1, close - open - 1), false, mg_result);
    if (!inner.ok()) {
      fail_after_steps(inner.error, mg_result);
      return false;
    }
    text = text.substr(0, open + 1) + inner.text + text.substr(close);
    search_from = open + 1 + inner.text.size() + 1;
  }
  if (!pair_parentheses(text)) {
    replace_with_error(kParenthesesDoNotMatch, mg_result);
    return false;
  }
  set_frame(side, expression_only, npos, npos);
  engine_outcome whole = work_group(text, true, mg_result);
  if (!whole.ok()) {
    fail_after_steps(whole.error, mg_result);
    return false;
  }
  text = std::move(whole.text);
  ma_var_array[side] = ma_data;
  return true;
}

// --- Finishing ---

namespace {

fraction coefficient_at(const coefficient_list& list, std::size_t power) {
  return power < list.size() ? list[power] : fraction{};
}

}  // namespace

void expression_engine::finish_equation(step_lines& mg_result) {
  const coefficient_list& left = ma_var_array[0];
  const coefficient_list& right = ma_var_array[1];
  if (check_part(left) != 9 && check_part(right) != 9) {
    line_exact(coefficient_at(left, 1), coefficient_at(left, 0), coefficient_at(right, 1),
               coefficient_at(right, 0), mg_result);
    return;
  }
  // A power of 2 or more: everything to the left side, where the powers may cancel.
  coefficient_list moved(std::max(left.size(), right.size()), fraction{});
  for (std::size_t power = 0; power < moved.size(); ++power) {
    moved[power] = subtraction(coefficient_at(left, power), coefficient_at(right, power), true);
    if (!moved[power].is_valid()) {
      fail_after_steps(kValueOutOfRange, mg_result);
      return;
    }
  }
  const std::string polynomial =
      replace_all(fill_from_array0(moved, m_variable), {{"|", " ^ "}}, letter_case::exact);
  m_print1.clear();
  m_print2.clear();
  write_step_line(polynomial + " = 0", mg_result);
  if (check_part(moved) == 9) {
    fail_after_steps(kNotLinear, mg_result);
    return;
  }
  const fraction a = coefficient_at(moved, 1);
  const fraction b = coefficient_at(moved, 0);
  if (a.numerator == 0) {
    // The variable cancelled as well: no value solves the equation, or every value does.
    if (b.numerator != 0) {
      m_solution = {message_piece(message_id::no_solutions)};
      mg_result.append(m_solution);
      x1 = invalid_fraction();
    } else {
      x1 = fraction{};
    }
    return;
  }
  m_equation1 = m_result_new_line;
  line_exact(a, b, fraction{}, fraction{}, mg_result);
}

void expression_engine::calculate_expression(bool expression_only, step_lines& mg_result) {
  m_error = {};
  ma_data.clear();
  ma_parts = {};
  ma_var_array = {};
  if (!expression_only) m_solution.clear();
  if (mg_text.empty()) return;
  // The caller hands its input over as the line written last; a first step line that
  // differs from it only in white space is the same line and is not written again.
  m_result_new = single_blanks(trimmed(m_result_new));
  m_result_new_line = text_line(m_result_new);
  if (!prepare_sides(expression_only, mg_result)) return;
  const std::size_t sides = expression_only ? 1 : 2;
  for (std::size_t side = 0; side < sides; ++side) {
    if (!work_side(side, expression_only, mg_result)) return;
  }
  if (!expression_only) {
    finish_equation(mg_result);
    return;
  }
  if (check_part(ma_var_array[0]) == 9) {
    fail_after_steps(kNotLinear, mg_result);
    return;
  }
  x2 = coefficient_at(ma_var_array[0], 0);
}

}  // namespace trivelda
