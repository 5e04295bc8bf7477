#include "algebra/typed_equation.h"

#include <algorithm>
#include <utility>

#include "algebra/equation_tokens.h"
#include "algebra/linear_expansion.h"

namespace trivelda {
namespace {

bool starts_factor(token_kind kind) {
  return kind == token_kind::number || kind == token_kind::unknown || kind == token_kind::open ||
         kind == token_kind::letter || kind == token_kind::stray;
}

bool is_sign(token_kind kind) {
  return kind == token_kind::plus || kind == token_kind::minus;
}

bool is_whole(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The place of the text's first to last character that is not a blank.
text_place trimmed_place(const std::vector<equation_token>& tokens) {
  if (tokens.empty()) return {};
  return {tokens.front().place.begin, tokens.back().place.end};
}

// Recursive descent over the tokens: a side is a sum of terms, a term a chain of factors
// joined by times signs, division signs or nothing, a factor a number, an unknown or a sum in
// brackets, with at most one sign of its own after an operator. The first fault met ends the
// reading; products and quotients are checked for linearity as soon as they are built, so
// that the fault found first is the first in reading order.
class equation_reader {
 public:
  explicit equation_reader(std::string_view text) : text_(text), tokens_(equation_tokens(text)) {}

  equation_reading read() {
    if (text_.size() > kMaxTypedLength)
      return fault_reading(equation_fault::too_long, {kMaxTypedLength, text_.size()});
    if (tokens_.empty()) return fault_reading(equation_fault::empty, {0, text_.size()});
    typed_equation equation;
    equation.left = read_side(nullptr);
    if (!fault_ && at_end()) fail(equation_fault::no_equals_sign, trimmed_place(tokens_));
    if (fault_) return fault_reading();
    const equation_token& equals = take();
    if (!at_end() && peek().kind == token_kind::equals)
      fail(equation_fault::two_equals_signs, peek().place);
    if (!fault_) equation.right = read_side(&equals);
    if (!fault_ && !at_end()) fail(equation_fault::two_equals_signs, peek().place);
    for (auto [side, terms] : {std::pair{&equation.left, &equation.left_terms},
                               std::pair{&equation.right, &equation.right_terms}}) {
      if (fault_) break;
      expansion multiplied_out = expand_expression(*side);
      if (const auto* fault = std::get_if<expansion_fault>(&multiplied_out))
        fail(fault->fault, fault->place);
      else
        *terms = std::move(std::get<linear_side>(multiplied_out));
    }
    if (fault_) return fault_reading();
    for (const equation_token& token : tokens_)
      if (token.kind == token_kind::unknown)
        equation.unknowns_used = std::max(equation.unknowns_used, token.unknown + 1);
    return {std::move(equation), {}};
  }

 private:
  bool at_end() const { return next_ >= tokens_.size(); }
  const equation_token& peek() const { return tokens_[next_]; }
  token_kind peek_kind() const { return at_end() ? token_kind::equals : peek().kind; }
  const equation_token& take() { return tokens_[next_++]; }

  void fail(equation_fault fault, text_place place) {
    if (!fault_) fault_ = equation_fault_at{fault, place, excerpt(place)};
  }

  std::string excerpt(text_place place) const {
    const std::string_view text = piece(place);
    // A byte that starts no UTF-8 character (the only excerpt that can be one) is shown as the
    // replacement character, so that every excerpt is text.
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) >= 0x80) return "\uFFFD";
    return std::string(text);
  }

  equation_reading fault_reading() const { return {std::nullopt, *fault_}; }
  equation_reading fault_reading(equation_fault fault, text_place place) {
    fail(fault, place);
    return fault_reading();
  }

  // One side of the equation; `equals` is the "=" before the right side.
  expression read_side(const equation_token* equals) {
    if (at_end() || peek().kind == token_kind::equals) {
      fail(equation_fault::empty_side, equals ? equals->place : peek().place);
      return {};
    }
    return read_sum(nullptr);
  }

  // A sum up to the end of its side or its closing bracket; `opener` is its "(".
  expression read_sum(const equation_token* opener) {
    expression sum;
    sum.kind = expression_kind::sum;
    const equation_token* sign = nullptr;
    if (is_sign(peek_kind())) sign = &take();
    while (!fault_) {
      expression term = read_term(sign ? sign : opener, sign != nullptr && !sum.operands.empty());
      if (fault_) break;
      if (sign && sign->kind == token_kind::minus) term = negation_of(std::move(term), *sign);
      sum.operands.push_back(std::move(term));
      if (!is_sign(peek_kind())) break;
      sign = &take();
    }
    if (fault_) return sum;
    if (!at_end() && peek().kind == token_kind::close && !opener)
      fail(equation_fault::unopened_bracket, peek().place);
    if (sum.operands.size() == 1) return std::move(sum.operands.front());
    sum.place = {sum.operands.front().place.begin, sum.operands.back().place.end};
    return sum;
  }

  // A chain of factors; `before` is the operator or bracket before it, and `sign_allowed` lets
  // the first factor carry a sign of its own ("x + −3").
  expression read_term(const equation_token* before, bool sign_allowed) {
    expression chain = read_factor(before, sign_allowed, true);
    while (!fault_ && !at_end()) {
      const equation_token& next = peek();
      if (next.kind == token_kind::times || next.kind == token_kind::divide) {
        const equation_token& sign = take();
        const bool divide = sign.kind == token_kind::divide;
        expression factor = read_factor(&sign, true, !divide);
        if (fault_) break;
        chain = divide ? quotient_of(std::move(chain), std::move(factor))
                       : product_of(std::move(chain), std::move(factor), true);
      } else if (starts_factor(next.kind)) {
        const token_kind last = tokens_[next_ - 1].kind;
        if (next.kind == token_kind::number &&
            (last == token_kind::number || last == token_kind::unknown)) {
          fail(equation_fault::missing_operator, {tokens_[next_ - 1].place.begin, next.place.end});
          break;
        }
        expression factor = read_factor(nullptr, false, true);
        if (fault_) break;
        chain = product_of(std::move(chain), std::move(factor), false);
      } else {
        break;
      }
      const expansion check = expand_expression(chain);
      if (const auto* fault = std::get_if<expansion_fault>(&check))
        fail(fault->fault, fault->place);
    }
    return chain;
  }

  expression read_factor(const equation_token* before, bool sign_allowed, bool may_take_fraction) {
    if (sign_allowed && is_sign(peek_kind())) {
      const equation_token& sign = take();
      expression factor = read_factor(&sign, false, may_take_fraction);
      if (fault_) return factor;
      if (sign.kind != token_kind::minus) return factor;
      expression negation = negation_of(std::move(factor), sign);
      negation.own_sign = true;
      return negation;
    }
    expression factor = read_primary(before, may_take_fraction);
    if (fault_ || at_end()) return factor;
    const equation_token& next = peek();
    if (next.kind == token_kind::raised) {
      take();
      power_fault(factor, next.place.end, next);
    } else if (next.kind == token_kind::power) {
      const equation_token& power = take();
      const expression exponent = read_factor(&power, true, false);
      if (!fault_) power_fault(factor, exponent.place.end, power);
    }
    return factor;
  }

  // A power of an expression with an unknown is not linear; one of a number is no part of
  // what an equation may hold.
  void power_fault(const expression& base, std::size_t end, const equation_token& sign) {
    const expansion terms = expand_expression(base);
    const auto* side = std::get_if<linear_side>(&terms);
    const bool unknown = !side || std::any_of(side->begin(), side->end(),
                                              [](const linear_term& t) { return t.unknown >= 0; });
    if (unknown)
      fail(equation_fault::not_linear, {base.place.begin, end});
    else
      fail(equation_fault::unknown_character, sign.place);
  }

  expression read_primary(const equation_token* before, bool may_take_fraction) {
    const token_kind kind = peek_kind();
    if (kind == token_kind::number) return read_number(may_take_fraction);
    if (kind == token_kind::unknown) {
      const equation_token& token = take();
      expression node;
      node.kind = expression_kind::unknown;
      node.unknown = token.unknown;
      node.place = token.place;
      return node;
    }
    if (kind == token_kind::open) {
      const equation_token& open = take();
      ++depth_;
      expression inner = read_sum(&open);
      --depth_;
      if (fault_) return inner;
      if (at_end() || peek().kind != token_kind::close) {
        fail(equation_fault::unclosed_bracket, open.place);
        return inner;
      }
      inner.bracketed = true;
      inner.place = {open.place.begin, take().place.end};
      return inner;
    }
    missing_factor(before, kind);
    return {};
  }

  // What a place that needs a factor holds instead.
  void missing_factor(const equation_token* before, token_kind kind) {
    const bool after_open = before && before->kind == token_kind::open;
    const text_place here = at_end() ? text_place{text_.size(), text_.size()} : peek().place;
    switch (kind) {
      case token_kind::letter:
        return fail(equation_fault::unknown_letter, here);
      case token_kind::stray:
        return fail(equation_fault::unknown_character, here);
      case token_kind::close:
        if (depth_ == 0) return fail(equation_fault::unopened_bracket, here);
        if (after_open)
          return fail(equation_fault::missing_operand, {before->place.begin, here.end});
        return fail(equation_fault::missing_operand, before ? before->place : here);
      case token_kind::equals:  // also the end of the text
        if (after_open) return fail(equation_fault::unclosed_bracket, before->place);
        return fail(equation_fault::missing_operand, before ? before->place : here);
      default:  // a times, division or power sign, or a second sign
        if (before && !after_open) return fail(equation_fault::missing_operand, before->place);
        return fail(equation_fault::missing_operand, here);
    }
  }

  // A number, and with `may_take_fraction` a whole number over a whole number written as one
  // number ("2/3" of "2/3x").
  expression read_number(bool may_take_fraction) {
    const equation_token& token = take();
    expression node = number_node(token.place);
    if (fault_ || !may_take_fraction || next_ + 1 >= tokens_.size()) return node;
    const equation_token& bar = tokens_[next_];
    const equation_token& below = tokens_[next_ + 1];
    if (bar.kind != token_kind::divide || below.kind != token_kind::number ||
        !is_whole(node.written) || !is_whole(piece(below.place)))
      return node;
    next_ += 2;
    const expression denominator = number_node(below.place);
    node.place.end = below.place.end;
    node.written += "/" + denominator.written;
    if (denominator.value.numerator == 0) {
      fail(equation_fault::division_by_zero, node.place);
      return node;
    }
    node.value = division(node.value, denominator.value, true);
    if (!node.value.is_valid()) fail(equation_fault::out_of_range, node.place);
    return node;
  }

  expression number_node(text_place place) {
    expression node;
    node.kind = expression_kind::number;
    node.place = place;
    std::string digits;
    std::size_t places = 0;
    bool after_point = false;
    for (const char c : piece(place)) {
      if (c == '.' || c == ',') {
        after_point = true;
        node.written += '.';
        continue;
      }
      digits += c;
      node.written += c;
      if (after_point) ++places;
    }
    const std::optional<whole_number> whole = read_whole(digits);
    if (!whole) {
      node.value = invalid_fraction();
      fail(equation_fault::out_of_range, place);
      return node;
    }
    node.value = fraction{
        *whole, boost::multiprecision::pow(whole_number(10), static_cast<unsigned>(places))};
    reduce(node.value);
    return node;
  }

  std::string_view piece(text_place place) const {
    return text_.substr(place.begin, place.end - place.begin);
  }

  static expression negation_of(expression operand, const equation_token& sign) {
    expression node;
    node.kind = expression_kind::negation;
    node.place = {sign.place.begin, operand.place.end};
    node.operands.push_back(std::move(operand));
    return node;
  }

  static expression product_of(expression chain, expression factor, bool times_sign) {
    if (chain.kind != expression_kind::product || chain.bracketed) {
      expression node;
      node.kind = expression_kind::product;
      node.place.begin = chain.place.begin;
      node.operands.push_back(std::move(chain));
      chain = std::move(node);
    }
    chain.times_sign = chain.times_sign || times_sign;
    chain.place.end = factor.place.end;
    chain.operands.push_back(std::move(factor));
    return chain;
  }

  static expression quotient_of(expression dividend, expression divisor) {
    expression node;
    node.kind = expression_kind::quotient;
    node.place = {dividend.place.begin, divisor.place.end};
    node.operands.push_back(std::move(dividend));
    node.operands.push_back(std::move(divisor));
    return node;
  }

  std::string_view text_;
  std::vector<equation_token> tokens_;
  std::size_t next_ = 0;
  int depth_ = 0;
  std::optional<equation_fault_at> fault_;
};

}  // namespace

equation_reading read_equation(std::string_view text) {
  return equation_reader(text).read();
}

}  // namespace trivelda
