// Cramer's rule: the determinant of the normalised system and of each variable, each written
// as its expansion and its value, then every variable as a quotient of two determinants, a
// reduced fraction, a mixed number and a decimal.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "app/document_class.h"
#include "core/decimal_text.h"
#include "i18n/message_table.h"
#include "render/result_document.h"
#include "render/result_format.h"
#include "solver/checked_whole.h"
#include "solver/solve_messages.h"

namespace trivelda {
namespace {

constexpr std::string_view kDeterminantSymbol = "∆";  // the increment sign, not a Greek delta

struct cell {
  int row;
  int column;
};

// The products of a determinant's expansion in the order they are written, each its factors
// in order; the first half of the products is added, the second half subtracted.
struct expansion {
  int factor_count;
  int product_count;
  std::array<std::array<cell, 3>, 6> products;
};

// Each cell is (row, column); a, b, c are the columns of x, y, z and the digit is the row.
constexpr expansion kTwoRows{2,
                             2,
                             {{
                                 {{{0, 0}, {1, 1}}},  // a1 b2
                                 {{{0, 1}, {1, 0}}},  // b1 a2
                             }}};

// The rule of Sarrus.
constexpr expansion kThreeRows{3,
                               6,
                               {{
                                   {{{0, 0}, {1, 1}, {2, 2}}},  // a1 b2 c3
                                   {{{1, 0}, {2, 1}, {0, 2}}},  // a2 b3 c1
                                   {{{0, 1}, {1, 2}, {2, 0}}},  // b1 c2 a3
                                   {{{0, 2}, {1, 1}, {2, 0}}},  // c1 b2 a3
                                   {{{0, 1}, {1, 0}, {2, 2}}},  // b1 a2 c3
                                   {{{1, 2}, {2, 1}, {0, 0}}},  // c2 b3 a1
                               }}};

struct determinant {
  std::string lines;  // the expansion line and the value line, each followed by "<br>"
  std::int64_t value = 0;
};

// Determinant `k` of the normalised system: 0 for the system's own, k for variable k (its
// column replaced by the right-hand sides). Every product and partial sum is exact; nullopt
// when one of them leaves the range.
std::optional<determinant> expand(const document_class& doc, int k) {
  const int n = doc.mg_sys_num;
  const expansion& terms = n == 2 ? kTwoRows : kThreeRows;
  const std::string symbol =
      k == 0 ? doc.display_matrix(-1, "") : doc.display_matrix(k - 1, std::to_string(k));

  determinant result;
  std::string expansion_line = symbol + " = ";
  std::string value_line = k == 0 ? std::string(kDeterminantSymbol) : symbol;
  value_line += " = ";
  std::int64_t sum = 0;
  for (int p = 0; p < terms.product_count; ++p) {
    const bool subtracted = p >= terms.product_count / 2;
    if (p > 0) expansion_line += subtracted ? " - " : " + ";
    std::array<std::int64_t, 3> factors{1, 1, 1};
    for (int f = 0; f < terms.factor_count; ++f) {
      const cell& at = terms.products[p][f];
      const int column = at.column == k - 1 ? n : at.column;
      const fraction& value = doc.ma_Fractions[at.row][column];
      if (f > 0) expansion_line += '*';
      expansion_line += display_value1(value, 0, true, true, 2, true, "", true, doc.mg_resFormat);
      const std::optional<std::int64_t> whole = checked_whole(value.numerator);
      if (!whole || value.denominator != 1) return std::nullopt;
      factors[f] = *whole;
    }
    std::optional<std::int64_t> product = checked_product({factors[0], factors[1], factors[2]});
    if (!product) return std::nullopt;
    const std::int64_t signed_value = subtracted ? -*product : *product;
    const std::optional<std::int64_t> partial = checked_sum(sum, signed_value);
    if (!partial) return std::nullopt;
    sum = *partial;
    // Each sign stands between blanks, the first one too: "∆ =  - 2 - 3".
    if (signed_value < 0) {
      value_line += " - ";
    } else if (p > 0) {
      value_line += " + ";
    }
    value_line += std::to_string(signed_value < 0 ? -signed_value : signed_value);
  }
  value_line += " = ";
  value_line += std::to_string(sum);
  result.lines = expansion_line + "<br>" + value_line + "<br>";
  result.value = sum;
  return result;
}

std::string as_fraction(const fraction& value, int format) {
  return display_value1(value, 0, true, true, 0, false, "", false, format);
}

}  // namespace

std::string document_class::display_matrix(int /*column*/, std::string_view index) const {
  std::string symbol(kDeterminantSymbol);
  symbol += res_format(kSubscriptOpen, mg_resFormat);
  symbol += index;
  symbol += res_format(kSubscriptClose, mg_resFormat);
  return symbol;
}

void document_class::solve_equation() {
  if (!run_shared_steps()) return;
  const int n = mg_sys_num;

  const std::optional<determinant> system = expand(*this, 0);
  if (!system) {
    end_solve(kValueOutOfRange);
    return;
  }
  mg_result += "<br>";
  mg_result += system->lines;
  if (system->value == 0) {
    std::string text = m_original_equations + m_solution + "<br><br>";
    text += ml_font2;
    text += message(mg_language, kZeroDeterminantRow);
    text += "<br>";
    text += mg_result;
    text += ml_font2e;
    end_solve(text);
    return;
  }
  mg_result += "<br>";

  for (int k = 1; k <= n; ++k) {
    const std::optional<determinant> variable = expand(*this, k);
    if (!variable) {
      end_solve(kValueOutOfRange);
      return;
    }
    mg_result += variable->lines;
    mg_result += "<br>";
    ma_x[k - 1] =
        fraction{static_cast<double>(variable->value), static_cast<double>(system->value)};
  }

  // Each answer line shows the quotient as built, then with a positive denominator, then
  // reduced, as a mixed number and as a decimal, each form only where it differs.
  m_solution.clear();
  for (int k = 1; k <= n; ++k) {
    fraction& x = ma_x[k - 1];
    const std::string_view letter = mga_variables[k - 1];
    const std::string index = std::to_string(k);
    std::string answer(letter);
    answer += " = ";
    answer += fraction_block(display_matrix(k - 1, index), kDeterminantSymbol, mg_resFormat);
    answer += " = ";
    answer += fraction_block(number_text(x.numerator), number_text(x.denominator), mg_resFormat);
    std::string solution(letter);
    solution += " = ";
    if (x.denominator < 0) {
      x = fraction{-x.numerator, -x.denominator};
      answer += " = " + as_fraction(x, mg_resFormat);
    }
    fraction lowest = x;
    reduce(lowest);
    if (lowest.numerator != x.numerator) {
      x = lowest;
      answer += " = " + as_fraction(x, mg_resFormat);
    }
    solution += as_fraction(x, mg_resFormat);
    if (std::fabs(x.numerator) > x.denominator && x.denominator != 1) {
      const std::string mixed = display_value1(x, 0, true, true, 0, true, "", false, mg_resFormat);
      answer += " = " + mixed;
      solution += " = " + mixed;
    }
    if (x.denominator != 1 && x.numerator != 0) {
      const std::string decimal = display_value1(x, 0, true, true, 0, true, "", true, mg_resFormat);
      answer += " = " + decimal;
      solution += " = " + decimal;
    } else if (x.numerator == 0) {
      answer += " = 0";
    }
    answer += "<br>";
    solution += "<br>";
    mg_result += answer;
    mg_result += "<br>";
    m_solution += solution;
  }
  compose_and_record(false);
}

}  // namespace trivelda
