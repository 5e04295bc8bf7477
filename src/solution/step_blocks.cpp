#include "solution/step_blocks.h"

namespace trivelda {

std::string_view step_reason_code(step_reason reason) {
  switch (reason) {
    case step_reason::entered_system:
      return "entered_system";
    case step_reason::message:
      return "message";
    case step_reason::typed_equation:
      return "typed_equation";
    case step_reason::expand:
      return "expand";
    case step_reason::clear_denominators:
      return "clear_denominators";
    case step_reason::move_terms:
      return "move_terms";
    case step_reason::collect_terms:
      return "collect_terms";
    case step_reason::standard_form:
      return "standard_form";
    case step_reason::reduce_fractions:
      return "reduce_fractions";
    case step_reason::multiply_by_lcm:
      return "multiply_by_lcm";
    case step_reason::divide_by_gcd:
      return "divide_by_gcd";
    case step_reason::equation_unchanged:
      return "equation_unchanged";
    case step_reason::normalised_system:
      return "normalised_system";
    case step_reason::determinant:
      return "determinant";
    case step_reason::variable_determinant:
      return "variable_determinant";
    case step_reason::cramer_quotient:
      return "cramer_quotient";
    case step_reason::express_unknown:
      return "express_unknown";
    case step_reason::substitute:
      return "substitute";
    case step_reason::solve_for_unknown:
      return "solve_for_unknown";
    case step_reason::put_value_back:
      return "put_value_back";
    case step_reason::numbered_system:
      return "numbered_system";
    case step_reason::multiply_to_opposite:
      return "multiply_to_opposite";
    case step_reason::add_equations:
      return "add_equations";
    case step_reason::subtract_multiple:
      return "subtract_multiple";
    case step_reason::swap_equations:
      return "swap_equations";
    case step_reason::triangular_system:
      return "triangular_system";
    case step_reason::back_substitution:
      return "back_substitution";
    case step_reason::no_solution:
      return "no_solution";
    case step_reason::infinitely_many:
      return "infinitely_many";
    case step_reason::general_solution:
      return "general_solution";
    case step_reason::check_heading:
      return "check_heading";
    case step_reason::check_equation:
      return "check_equation";
  }
  return {};
}

void close_blocks(step_blocks& blocks, step_section section, int line_total) {
  step_block* open = nullptr;
  for (step_block& block : blocks) {
    if (block.section != section) continue;
    if (open != nullptr) open->line_count = block.first_line - open->first_line;
    open = &block;
  }
  if (open != nullptr) open->line_count = line_total - open->first_line;
}

void shift_blocks(step_blocks& blocks, step_section section, int offset) {
  for (step_block& block : blocks) {
    if (block.section == section) block.first_line += offset;
  }
}

}  // namespace trivelda
