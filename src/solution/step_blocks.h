// The steps of a solution as blocks: each block names why its lines were written (a step
// kind with its equation, factor, unknown and value) and the range of lines it covers in one
// section of the solution. Blocks hold indices into the section's lines, so nothing is copied;
// every line of a section belongs to exactly one block, a blank line to the block it ends.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/fraction.h"

namespace trivelda {

enum class step_reason : std::uint8_t {
  entered_system,  // the system as entered or typed, an equation a line
  message,         // the message that ended the solve
  // The typed equations brought into standard form, equation `equation` each.
  typed_equation,      // the equation as typed
  expand,              // brackets multiplied out
  clear_denominators,  // both sides times `factor`, the least common multiple of the denominators
  move_terms,          // the unknowns to the left, the numbers to the right
  collect_terms,       // like terms collected
  standard_form,       // the system in standard form, the grid's rows
  // Normalisation into whole numbers.
  reduce_fractions,    // the typed fractions in lowest terms, the system rewritten
  multiply_by_lcm,     // equation `equation` times `factor`, the LCM of its denominators
  divide_by_gcd,       // equation `equation` divided by `factor`, the GCD of its entries
  equation_unchanged,  // equation `equation` as it stands while others are scaled
  normalised_system,   // the system in whole numbers after the scaling
  // Cramer's rule.
  determinant,           // ∆ of the system and how it is computed
  variable_determinant,  // ∆ of `unknown`: its column replaced by the right-hand sides
  cramer_quotient,       // `unknown` = its ∆ / ∆ = `value`
  // Substitution.
  express_unknown,    // `unknown` expressed from equation `equation`
  substitute,         // the expression put into equation `equation`
  solve_for_unknown,  // the one-unknown equation worked out (expand, collect, divide) for `unknown`
  put_value_back,     // `value` of the unknown found put back, `unknown` worked out
  // Elimination and Gaussian elimination.
  numbered_system,       // the equations numbered (1), (2), ...
  multiply_to_opposite,  // equation `equation` times `factor`, so that the coefficients of
                         // `unknown` become opposite
  add_equations,         // equations `equation` and `other_equation` added: `unknown` drops out
  subtract_multiple,     // equation `equation` less `factor` times `other_equation`, so that
                         // its coefficient of `unknown` becomes 0
  swap_equations,        // equations `equation` and `other_equation` swapped: the pivot of
                         // `unknown` was 0
  triangular_system,     // the triangular system
  back_substitution,     // equation `equation` with the values found put in, solved for `unknown`
  // A zero determinant.
  no_solution,       // a row reads 0 = c with c ≠ 0
  infinitely_many,   // the rows left agree: every solution of one is one of all
  general_solution,  // every unknown in the parameters t, s, r
  // The check.
  check_heading,   // the heading of the check
  check_equation,  // the values put into equation `equation`
};

// The reason's name as a program reads it, in snake_case: "subtract_multiple".
std::string_view step_reason_code(step_reason reason);

// Which lines of a solution a block covers.
enum class step_section : std::uint8_t { steps, check };

struct step_block {
  step_reason reason = step_reason::entered_system;
  step_section section = step_section::steps;
  int equation = -1;        // a row of the system, from 0
  int other_equation = -1;  // the second row of a combination or swap
  int unknown = -1;         // 0 x, 1 y, 2 z
  fraction factor{0, 1};
  fraction value{0, 1};
  int first_line = 0;  // into the section's lines()
  int line_count = 0;
};

using step_blocks = std::vector<step_block>;

// Every block of `section` ended where the next one of it begins, the last with the section's
// `line_total` lines: the counts follow from the first lines alone.
void close_blocks(step_blocks& blocks, step_section section, int line_total);

// The blocks of `section` shifted `offset` lines down, where lines are put in front of them.
void shift_blocks(step_blocks& blocks, step_section section, int offset);

}  // namespace trivelda
