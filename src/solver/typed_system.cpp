// The typed path of the solver. An equation that cannot be read ends the solve with one
// message naming the equation and the place; otherwise the standard forms become the grid's
// entries, so that normalisation, method, answer, check and graph are the grid's own, and the
// steps to standard form are written in front of the grid's steps.
#include "solver/typed_system.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algebra/standard_form.h"
#include "algebra/typed_equation.h"
#include "core/decimal_text.h"
#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "solver/methods.h"
#include "solver/solve_system.h"
#include "solver/typed_lines.h"

namespace trivelda {
namespace {

message_id message_of(equation_fault fault) {
  switch (fault) {
    case equation_fault::empty:
      return message_id::equation_empty;
    case equation_fault::not_linear:
      return message_id::equation_not_linear;
    case equation_fault::unknown_letter:
      return message_id::equation_unknown_letter;
    case equation_fault::unknown_character:
      return message_id::equation_unknown_character;
    case equation_fault::unclosed_bracket:
      return message_id::equation_unclosed_bracket;
    case equation_fault::unopened_bracket:
      return message_id::equation_unopened_bracket;
    case equation_fault::no_equals_sign:
      return message_id::equation_no_equals_sign;
    case equation_fault::two_equals_signs:
      return message_id::equation_two_equals_signs;
    case equation_fault::missing_operand:
      return message_id::equation_missing_operand;
    case equation_fault::missing_operator:
      return message_id::equation_missing_operator;
    case equation_fault::too_long:
      return message_id::equation_too_long;
    case equation_fault::empty_side:
      return message_id::equation_empty_side;
    case equation_fault::division_by_zero:
      return message_id::equation_division_by_zero;
    case equation_fault::out_of_range:
      break;
  }
  return message_id::value_out_of_range;
}

// The solution of a solve that ended before anything was solved: the message alone.
solution ended_with(const system_input& input, message_id id, std::string text) {
  solution out;
  out.equations = input.equations;
  out.method = fitting_method(input.method, input.equations);
  out.language = input.language;
  out.format = input.format;
  out.explained = input.explained;
  out.decimal_sign = decimal_sign_of(input.language);
  out.mode = entry_mode::equations;
  out.typed = input.typed;
  out.outcome = solve_outcome::error;
  out.shape = document_shape::steps_only;
  out.steps.append(message_piece(id, text));
  out.blocks.push_back({.reason = step_reason::message, .line_count = 1});
  out.message = std::move(text);
  return out;
}

solution ended_with_fault(const system_input& input, int row, message_id id,
                          std::string_view excerpt) {
  solution out = ended_with(input, id, filled_message(input.language, id, excerpt, row + 1));
  out.unreadable_equation = row;
  return out;
}

// A grid entry that reads back as `value`: a decimal where the equation wrote the term as a
// decimal and the value ends, a whole number or "p/q" otherwise.
std::string entry_text(const fraction& value, bool decimal) {
  if (value.denominator == 1) return whole_text(value.numerator);
  if (decimal) {
    decimal_form written = convert_fraction(value);
    if (written.exact) return std::move(written.text);
  }
  return whole_text(value.numerator) + "/" + whole_text(value.denominator);
}

step_reason reason_of(form_step_kind kind) {
  switch (kind) {
    case form_step_kind::expand_brackets:
      return step_reason::expand;
    case form_step_kind::clear_denominators:
      return step_reason::clear_denominators;
    case form_step_kind::move_terms:
      return step_reason::move_terms;
    case form_step_kind::collect_terms:
      break;
  }
  return step_reason::collect_terms;
}

// The lines from typed equation `row` to its standard form, at the end of `lines`: the
// equation as typed, then a line for each step, a block each; the factor that clears the
// denominators at the end of the line before it.
void write_form_lines(step_lines& lines, step_blocks& blocks, int row,
                      const typed_equation& equation, std::string_view typed,
                      const standard_form_working& working) {
  auto begin_block = [&](step_block block) {
    block.first_line = static_cast<int>(lines.lines().size()) - 1;
    block.equation = row;
    blocks.push_back(block);
  };
  begin_block({.reason = step_reason::typed_equation});
  lines.append(typed_equation_line(equation, typed));
  for (const form_step& step : working.steps) {
    if (step.kind == form_step_kind::clear_denominators) {
      lines.append(text_piece("   | · "));
      lines.append(number_piece(whole_text(step.factor)));
    }
    lines.end_line();
    step_block block{.reason = reason_of(step.kind)};
    if (step.kind == form_step_kind::clear_denominators) block.factor = fraction{step.factor, 1};
    begin_block(block);
    lines.append(form_step_line(step));
  }
  lines.end_line();
}

}  // namespace

solution solve_typed_system(const system_input& input) {
  const int n = input.equations;
  std::array<std::optional<typed_equation>, kMaxEquations> equations;
  for (int r = 0; r < n; ++r) {
    equation_reading reading = read_equation(input.typed[r]);
    if (!reading.equation) {
      const message_id id = message_of(reading.fault.fault);
      if (id == message_id::value_out_of_range) {
        return ended_with(input, id, message_text(input.language, id));
      }
      return ended_with_fault(input, r, id, reading.fault.excerpt);
    }
    if (reading.equation->unknowns_used > n) {
      return ended_with_fault(input, r, message_id::equation_unknown_beyond, "z");
    }
    equations[r] = std::move(reading.equation);
  }

  system_input grid = input;
  grid.mode = entry_mode::coefficients;
  grid.signs = {};
  std::array<std::array<fraction, kMaxEquations + 1>, kMaxEquations> standard{};
  step_lines typed_lines;  // the system as typed
  step_lines form_steps;   // the steps to standard form, an equation a paragraph
  step_blocks form_blocks;
  bool any_step = false;
  for (int r = 0; r < n; ++r) {
    const standard_form_working working = bring_to_standard_form(*equations[r]);
    const standard_form& form = working.result;
    for (int c = 0; c <= n; ++c) {
      const fraction value = c < n ? form.coefficients[c] : form.constant;
      if (!value.is_valid()) {
        const message_id id = message_id::value_out_of_range;
        return ended_with(input, id, message_text(input.language, id));
      }
      standard[r][c] = value;
      grid.entries[r][c] =
          entry_text(value, c < n ? form.coefficient_decimal[c] : form.constant_decimal);
    }
    typed_lines.append(typed_equation_line(*equations[r], input.typed[r]));
    typed_lines.end_line();
    if (r > 0) form_steps.end_line();
    write_form_lines(form_steps, form_blocks, r, *equations[r], input.typed[r], working);
    any_step = any_step || !working.steps.empty();
  }

  solution out = solve_system(grid);
  out.mode = entry_mode::equations;
  out.typed = input.typed;
  out.standard_form = standard;
  if (out.outcome == solve_outcome::error) return out;
  out.entered = std::move(typed_lines);
  // A system typed in standard form needs no steps to it: the grid's first lines are it.
  if (any_step) {
    form_steps.end_line();
    const int grid_start = static_cast<int>(form_steps.lines().size()) - 1;
    form_steps.append(std::move(out.steps));
    out.steps = std::move(form_steps);
    shift_blocks(out.blocks, step_section::steps, grid_start);
    // The grid's first lines are the typed system in standard form.
    for (step_block& block : out.blocks) {
      if (block.section == step_section::steps && block.reason == step_reason::entered_system)
        block.reason = step_reason::standard_form;
    }
    out.blocks.insert(out.blocks.begin(), form_blocks.begin(), form_blocks.end());
    close_blocks(out.blocks, step_section::steps, static_cast<int>(out.steps.lines().size()));
  }
  return out;
}

}  // namespace trivelda
