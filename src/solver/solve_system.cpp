// The solver library's entry point and what both methods share: reading and writing the
// entered system, normalising it into whole numbers in three visible steps, and, once a method
// has found the solution, putting the answer block over the steps.
//
// Sections: the entry point; equation lines; endings; the shared steps.
#include "solver/solve_system.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/decimal_text.h"
#include "core/entry_parsing.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "solution/term_pieces.h"
#include "solver/methods.h"
#include "solver/system_solver.h"
#include "solver/typed_system.h"

namespace trivelda {

// --- The entry point ---

solution solve_system(const system_input& input) {
  if (input.mode == entry_mode::equations) return solve_typed_system(input);
  return system_solver(input).run();
}

system_solver::system_solver(const system_input& input)
    : m_input(input), mg_sys_num(input.equations), mg_result(m_out.steps) {
  m_out.equations = input.equations;
  // Each equation count has methods of its own; another asks for the count's default.
  m_out.method = fitting_method(input.method, input.equations);
  m_out.language = input.language;
  m_out.decimal_sign = decimal_sign_of(input.language);
  m_out.format = input.format;
  m_out.explained = input.explained;
}

solution system_solver::run() {
  const method_record& method = record_of(m_out.method);
  if (method.serves(mg_sys_num)) {
    (this->*method.steps)();
  } else {  // a count no method serves
    end_with_message(message_id::incorrect_coefficients);
  }
  // The expression engine replaces the steps with its message where its working cannot go
  // on: the steps no longer begin with the entered system, and are one message block.
  if (!m_out.entered.empty() && mg_result.lines().front() != m_out.entered.lines().front()) {
    take_back_blocks(0);
    m_out.blocks.push_back({.reason = step_reason::message});
  }
  close_blocks(m_out.blocks, step_section::steps, static_cast<int>(mg_result.lines().size()));
  close_blocks(m_out.blocks, step_section::check, static_cast<int>(m_out.check.lines().size()));
  return std::move(m_out);
}

// --- Equation lines ---

line system_solver::equation_line(int row) const {
  const int n = mg_sys_num;
  const auto& values = ma_Fractions[row];
  const auto& texts = m_input.entries[row];
  // A value typed with a fraction bar stays a fraction, any other stays a decimal.
  auto as_decimal = [&](int column) { return texts[column].find('/') == std::string::npos; };

  line written;
  written.reserve(4 * static_cast<std::size_t>(
                          n + 1));  // a sign, a number, a blank and a variable a term at most
  bool all_zero = false;            // every coefficient written so far is zero
  for (int c = 0; c < n; ++c) {
    const bool first = c == 0 || (c < n - 1 && all_zero);
    const bool empty_side = c > 0 && c == n - 1 && all_zero;
    term_pieces(written, values[c],
                {.power = 1,
                 .first = first,
                 .empty_side = empty_side,
                 .mixed = true,
                 .variable = mga_variables[c],
                 .as_decimal = as_decimal(c)});
    all_zero = (c == 0 || all_zero) && values[c].numerator == 0;
  }
  written.push_back(op_piece(" = "));
  term_pieces(written, values[n],
              {.first = true, .empty_side = true, .mixed = true, .as_decimal = as_decimal(n)});
  single_blanks(written);
  return written;
}

// --- Blocks ---

void system_solver::begin_block(step_block block) {
  block.section = step_section::steps;
  block.first_line = static_cast<int>(mg_result.lines().size()) - 1;
  // A step that wrote no line (an equation already solved for its unknown) has no block.
  if (!m_out.blocks.empty() && m_out.blocks.back().section == step_section::steps &&
      m_out.blocks.back().first_line == block.first_line) {
    m_out.blocks.back() = block;
  } else {
    m_out.blocks.push_back(block);
  }
}

void system_solver::take_back_blocks(int first) {
  std::erase_if(m_out.blocks, [first](const step_block& block) {
    return block.section == step_section::steps && block.first_line >= first;
  });
}

// --- Endings ---

void system_solver::end_with_message(message_id id) {
  mg_result.clear();
  take_back_blocks(0);
  begin_block({.reason = step_reason::message});
  mg_result.append(message_piece(id));
  m_out.outcome = solve_outcome::error;
  m_out.message = message_text(m_input.language, id);
  m_out.shape = document_shape::steps_only;
}

void system_solver::end_with_unreadable_entry(int row, int column) {
  end_with_message(message_id::incorrect_coefficients);
  const std::string name =
      column < mg_sys_num
          ? filled_message(m_input.language, message_id::coefficient_field, mga_variables[column],
                           row + 1)
          : filled_message(m_input.language, message_id::right_hand_side, {}, row + 1);
  mg_result.end_line();
  mg_result.append(text_piece(name));
  m_out.message += '\n';
  m_out.message += name;
  m_out.unreadable_entry = entry_cell{row, column};
}

void system_solver::finish_solved(bool with_delimiter) {
  // A method may leave a value as it computed it ("0/-2" by Cramer's rule); the solution
  // holds every value reduced.
  for (fraction& value : m_out.values) reduce(value);
  if (m_input.check) write_check_of_values();
  m_out.outcome = solve_outcome::solved;
  m_out.message.clear();
  m_out.shape = document_shape::answer_then_steps;
  m_out.title = message_id::solution_heading;
  m_out.delimiter = with_delimiter;
}

// --- The shared steps ---

// One step of the normalisation: every row whose factor is above 1 is written with its
// operation ("   | · 6") and scaled; the block is written when a row changed. Whether one
// did; nullopt when the solve ended with a message.
template <typename factor_of_row, typename scale_entry>
std::optional<bool> system_solver::scale_rows(step_reason reason, std::string_view sign,
                                              factor_of_row factor_of, scale_entry scale) {
  const int n = mg_sys_num;
  bool changed = false;
  std::array<line, kMaxEquations> written;
  std::array<step_block, kMaxEquations> blocks{};
  for (int r = 0; r < n; ++r) {
    const std::optional<whole_number> common =
        factor_of(row_entries(ma_Fractions[r].data(), static_cast<std::size_t>(n) + 1));
    if (!common) {  // a common multiple too large to hold
      end_with_message(message_id::value_out_of_range);
      return std::nullopt;
    }
    written[r] = ma_equations[r];
    blocks[r] = {.reason = step_reason::equation_unchanged, .equation = r};
    if (*common > 1) {
      written[r].push_back(text_piece(sign));
      written[r].push_back(number_piece(whole_text(*common)));
      blocks[r].reason = reason;
      blocks[r].factor = fraction{*common, 1};
      for (int c = 0; c <= n; ++c) {
        fraction& value = ma_Fractions[r][c];
        value = scale(value, *common);
        // A long entry can leave the range once scaled; the solve cannot go on with it.
        if (!value.is_valid()) {
          end_with_message(message_id::value_out_of_range);
          return std::nullopt;
        }
      }
      ma_equations[r] = equation_line(r);
      changed = true;
    }
  }
  if (changed) {
    mg_result.end_line();
    for (int r = 0; r < n; ++r) {
      begin_block(blocks[r]);
      mg_result.append(std::move(written[r]));
      mg_result.end_line();
    }
  }
  return changed;
}

bool system_solver::run_shared_steps() {
  const int n = mg_sys_num;
  step_lines& entered = m_out.entered;

  // The entered system. The first failing cell in reading order decides the message.
  begin_block({.reason = step_reason::entered_system});
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      fraction value = parse_entry(m_input.entries[r][c], c < n);
      if (is_out_of_range(value)) {
        end_with_message(message_id::value_out_of_range);
        return false;
      }
      if (!value.is_valid()) {
        end_with_unreadable_entry(r, c);
        return false;
      }
      // The sign choice between columns c - 1 and c; the right-hand side has none.
      if (c > 0 && c < n && m_input.signs[r][c - 1] == 1) value.numerator = -value.numerator;
      ma_Fractions[r][c] = value;
      m_entered[r][c] = reduce(value);
    }
    ma_equations[r] = equation_line(r);
    mg_result.append(ma_equations[r]);
    mg_result.end_line();
  }
  entered = mg_result;

  // The reduced system, written only when a typed fraction was not in lowest terms (decimals
  // and integers always are).
  bool reduced = false;
  for (int r = 0; r < n; ++r) {
    bool row_changed = false;  // a row whose values all stay keeps its line
    for (int c = 0; c <= n; ++c) {
      fraction& value = ma_Fractions[r][c];
      const whole_number before = value.numerator;
      reduce(value);
      if (value.numerator == before) continue;
      row_changed = true;
      if (m_input.entries[r][c].find('/') != std::string::npos) reduced = true;
    }
    if (row_changed) ma_equations[r] = equation_line(r);
  }
  // The system as it stands, after an empty line.
  const auto write_system = [&](step_reason reason) {
    mg_result.end_line();
    begin_block({.reason = reason});
    for (int r = 0; r < n; ++r) {
      mg_result.append(ma_equations[r]);
      mg_result.end_line();
    }
  };
  if (reduced) write_system(step_reason::reduce_fractions);

  // Each row times the least common multiple of its denominators, then divided by the
  // greatest common divisor of its entries.
  const std::optional<bool> multiplied = scale_rows(
      step_reason::multiply_by_lcm, "   | · ",
      [](row_entries entries) -> std::optional<whole_number> {
        whole_number common = 0;
        for (const fraction& value : entries)
          common = least_common_multiple(common, value.denominator);
        if (common <= 0) return std::nullopt;
        return common;
      },
      [](const fraction& value, whole_number common) {
        return multiplication(value, fraction{common, 1}, true);
      });
  if (!multiplied) return false;
  const std::optional<bool> divided = scale_rows(
      step_reason::divide_by_gcd, "   | / ",
      [](row_entries entries) -> std::optional<whole_number> {
        whole_number common = 0;  // stays 0 while every entry is zero
        for (const fraction& value : entries) {
          common = greatest_common_divisor(common, value.numerator);
        }
        return common;
      },
      [](const fraction& value, whole_number common) {
        return division(value, fraction{common, 1}, true);
      });
  if (!divided) return false;

  // The normalised system.
  if (*multiplied || *divided) write_system(step_reason::normalised_system);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) m_out.normalised[r][c] = ma_Fractions[r][c];
  }
  return true;
}

}  // namespace trivelda
