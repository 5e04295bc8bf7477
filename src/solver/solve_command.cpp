// The Solve command and what both methods share: reading and writing the entered system,
// normalising it into whole numbers in three visible steps, and, once a method has found
// the solution, composing the result document text and recording the system in the history.
//
// Sections: the Solve command; equation lines; the shared steps; composition and recording.
#include <cmath>
#include <string>
#include <utility>

#include "app/document_class.h"
#include "core/decimal_text.h"
#include "core/entry_parsing.h"
#include "i18n/message_table.h"
#include "render/result_document.h"
#include "render/result_format.h"
#include "solver/solve_messages.h"
#include "solver/working_text.h"

namespace trivelda {
namespace {

constexpr std::string_view kLineBreak = "<br>";
// Between two entries of the history text.
constexpr std::string_view kEntrySeparator = "<br><br>";

}  // namespace

// --- The Solve command ---

void document_class::solve_command() {
  if (mg_is_solved) {
    show_results(mg_result, kShowResult);
    return;
  }
  mg_undo = history{};
  if (mg_method == 0 && mg_sys_num == 2) {
    solve_equation_2x2();
  } else {
    solve_equation();
  }
  // Also after a message, so that a second press shows the same message again.
  mg_is_solved = true;
}

void document_class::end_solve(std::string_view text) {
  mg_result = text;
  show_results(mg_result, kShowResult);
}

// --- Equation lines ---

std::string document_class::equation_line(int row) const {
  const int n = mg_sys_num;
  const auto& values = ma_Fractions[row];
  const auto& texts = ma_mg_Coefficients[row];
  // A value typed with a fraction bar stays a fraction, any other stays a decimal.
  auto as_decimal = [&](int column) { return texts[column].find('/') == std::string::npos; };

  std::string line;
  bool all_zero = false;  // every coefficient written so far is zero
  for (int c = 0; c < n; ++c) {
    bool first = c == 0 || (c < n - 1 && all_zero);
    bool empty_side = c > 0 && c == n - 1 && all_zero;
    line += display_value1(values[c], 1, first, empty_side, 0, true, mga_variables[c],
                           as_decimal(c), mg_resFormat);
    all_zero = (c == 0 || all_zero) && values[c].numerator == 0;
  }
  line += " = ";
  line += display_value1(values[n], 0, true, true, 0, true, "", as_decimal(n), mg_resFormat);
  return single_blanks(line);
}

// --- The shared steps ---

bool document_class::run_shared_steps() {
  const int n = mg_sys_num;
  const std::string_view incorrect = message(mg_language, kIncorrectCoefficientsRow);
  mg_result.clear();
  m_original_equations.clear();
  m_solution.clear();
  for (std::string& line : ma_equations) line.clear();
  ma_x = {};

  // The entered system. The first failing cell in reading order decides the message.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      fraction value = prepare3(ma_mg_Coefficients[r][c], c < n);
      if (is_out_of_range(value)) {
        end_solve(kValueOutOfRange);
        return false;
      }
      if (!value.is_valid()) {
        end_solve(incorrect);
        return false;
      }
      // The sign choice between columns c - 1 and c; the right-hand side has none.
      if (c > 0 && c < n && mg_selected_operator[r][c - 1] == 1) value.numerator = -value.numerator;
      ma_Fractions[r][c] = value;
    }
    ma_equations[r] = equation_line(r);
    mg_result += ma_equations[r];
    mg_result += kLineBreak;
  }
  m_original_equations = mg_result;

  // The reduced system, written only when a typed fraction was not in lowest terms (decimals
  // and integers always are).
  bool reduced = false;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      fraction& value = ma_Fractions[r][c];
      const double before = value.numerator;
      reduce(value);
      if (value.numerator != before && ma_mg_Coefficients[r][c].find('/') != std::string::npos)
        reduced = true;
    }
  }
  std::string block;
  for (int r = 0; r < n; ++r) {
    ma_equations[r] = equation_line(r);
    block += ma_equations[r];
    block += kLineBreak;
  }
  if (reduced) {
    mg_result += kLineBreak;
    mg_result += block;
  }

  // Each row times the least common multiple of its denominators.
  bool multiplied = false;
  block.clear();
  for (int r = 0; r < n; ++r) {
    double common = 0;
    for (int c = 0; c <= n; ++c) common = NOK2(common, ma_Fractions[r][c].denominator);
    if (!(common > 0 && common <= mg_nMax)) {
      end_solve(incorrect);
      return false;
    }
    block += ma_equations[r];
    if (common > 1) {
      block += "   | * ";
      block += number_text(common);
      for (int c = 0; c <= n; ++c) {
        fraction& value = ma_Fractions[r][c];
        value = multiplication(value, fraction{common, 1}, true);
        // A long entry can leave the range once multiplied; the solve cannot go on with it.
        if (!value.is_valid()) {
          end_solve(incorrect);
          return false;
        }
      }
      ma_equations[r] = equation_line(r);
      multiplied = true;
    }
    block += kLineBreak;
  }
  if (multiplied) {
    mg_result += kLineBreak;
    mg_result += block;
  }

  // Each row divided by the greatest common divisor of its entries.
  bool divided = false;
  block.clear();
  for (int r = 0; r < n; ++r) {
    double common = 0;  // stays 0 while every entry is zero
    for (int c = 0; c <= n; ++c) {
      const double magnitude = std::fabs(ma_Fractions[r][c].numerator);
      if (magnitude != 0) common = common == 0 ? magnitude : NOD(common, magnitude);
    }
    block += ma_equations[r];
    if (common > 1) {
      block += "   | ÷ ";
      block += number_text(common);
      for (int c = 0; c <= n; ++c) {
        fraction& value = ma_Fractions[r][c];
        value = division(value, fraction{common, 1}, true);
        if (!value.is_valid()) {
          end_solve(incorrect);
          return false;
        }
      }
      ma_equations[r] = equation_line(r);
      divided = true;
    }
    block += kLineBreak;
  }
  if (divided) {
    mg_result += kLineBreak;
    mg_result += block;
  }

  // The normalised system.
  if (multiplied || divided) {
    mg_result += kLineBreak;
    for (int r = 0; r < n; ++r) {
      mg_result += ma_equations[r];
      mg_result += kLineBreak;
    }
  }
  return true;
}

// --- Composition and recording ---

void document_class::compose_and_record(bool with_delimiter) {
  const std::string steps = std::move(mg_result);
  mg_result.clear();
  mg_result += ml_font2;
  mg_result += m_original_equations;
  mg_result += ml_font1e;
  mg_result += ml_font1;
  mg_result += m_solution;
  mg_result += ml_font1e;
  mg_result += kLineBreak;
  mg_result += ml_font2;
  mg_result += message(mg_language, kSolutionHeadingRow);
  mg_result += kLineBreak;
  mg_result += steps;
  mg_result += ml_font2e;

  std::string entry;
  entry += ml_font2;
  entry += m_original_equations;
  entry += ml_font2e;
  entry += ml_font1;
  entry += m_solution;
  entry += ml_font1e;
  if (with_delimiter) entry += mg_delimiter;
  if (!mg_history.empty()) {
    entry += kEntrySeparator;
    entry += mg_history;
  }
  mg_history = std::move(entry);
  history record = grid_snapshot();
  if (field_shown(mg_selected_index1, mg_selected_index2))
    record.mg_selected = ma_mg_Coefficients[mg_selected_index1][mg_selected_index2];
  ma_mg_history.push_back(std::move(record));
  ++mg_history_count;

  if (mg_history_count > mg_history_max) {
    // Every entry opens with a grey block, so the oldest one starts at the last separator
    // followed by it, even if a solution line itself holds an empty line.
    std::string oldest_start(kEntrySeparator);
    oldest_start += ml_font2;
    const std::size_t cut = mg_history.rfind(oldest_start);
    if (cut != std::string::npos) mg_history.erase(cut);
    ma_mg_history.erase(ma_mg_history.begin());
    --mg_history_count;
  }
  mg_h_postion = mg_history_count;
  show_results(mg_result, kShowResult);
}

}  // namespace trivelda
