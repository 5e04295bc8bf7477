// The messages of the app by name, and what kind of text each one is. Every language's table
// (message_table.cpp) holds one text for every id, in this order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trivelda {

enum class message_id : std::uint8_t {
  // Web addresses, built from the site address the build was configured with.
  site_base,      // the address of the app's web pages
  terms_address,  // the terms of use
  landing_page,   // the language's own page

  // The screens: toolbar, tabs, headings and buttons.
  settings,            // "Settings": the toolbar key and the tab
  language_heading,    // "Language"
  terms_of_use,        // "Terms of Use"
  copyright,           // the notice on the About page's footer, two lines
  help,                // "Help"
  our_apps,            // "Our Apps"
  appearance_heading,  // "Appearance"
  about,               // "About": the tab
  solve_key,           // "Solve"
  solution_settings,   // "Solution", the heading of the settings of the parts of a result
  show_check,          // "Show the check"
  show_graph,          // "Show the graph"

  // The names of the methods, as the method list shows them.
  substitution_name,
  cramer_name,
  elimination_name,
  gaussian_elimination_name,

  // What a solve ends with or writes into its result.
  incorrect_coefficients,     // a malformed entry or no common denominator
  value_out_of_range,         // a value beyond the range of the arithmetic
  solution_heading,           // "Solution:" above the steps
  zero_determinant,           // the system has no single solution
  no_solutions,               // "No solutions"
  infinitely_many_solutions,  // "Infinite number of solutions"
  greatest_common_divisor,    // "GCD", before the list it is of
  least_common_multiple,      // "LCM", before the list it is of
  parallel_lines,             // two equations: the lines are parallel
  contradiction,              // the equations contradict each other
  common_line,                // "All solutions lie on one line:"
  general_solution,           // "General solution:"
  every_pair,                 // every (x, y) solves it
  every_triple,               // every (x, y, z) solves it
  check_heading,              // "Check:" above the values put back
  check_failed,               // a check that does not come out
  parallel_lines_note,        // in the graph of two parallel lines
  coincident_lines_note,      // in the graph of two equations that are one line
  // A typed equation that cannot be read, "{n}" its number and "{v}" the text at fault.
  equation_empty,              // nothing typed
  equation_not_linear,         // "Equation ({n}) is not linear: {v}"
  equation_unknown_letter,     // a letter that is not x, y or z
  equation_unknown_character,  // a sign that belongs to no equation
  equation_unclosed_bracket,   // a "(" without its ")"
  equation_unopened_bracket,   // a ")" without its "("
  equation_no_equals_sign,
  equation_two_equals_signs,
  equation_missing_operand,   // an operator with nothing after it
  equation_empty_side,        // nothing on one side of "="
  equation_division_by_zero,  // "x/0"
  equation_unknown_beyond,    // z in a system of two equations
  equation_missing_operator,  // two numbers side by side, "2 3", "x2"
  equation_too_long,

  // What a screen reader hears for the graph, "{1}" and "{2}" the equations, "{p}" the
  // point, and the visually hidden headings of the parts of a result.
  graph_lines_meet,      // "The lines {1} and {2} meet at {p}."
  graph_lines_parallel,  // "…are parallel: no common point."
  graph_lines_same,      // "…are the same line."
  graph_one_line,        // "The line {1}.": the other equation is no line
  system_heading,        // "The system", above the entered equations
  answer_heading,        // "Answer"
  graph_heading,         // "Graph"

  // What a screen reader says for a control whose label says little read aloud; "{v}" is a
  // variable and "{n}" a number to fill in (filled_message).
  backspace_key,      // "←"
  clear_all_key,      // "C"
  clear_entry_key,    // "CE"
  change_sign_key,    // "+/-"
  mixed_number_key,   // "_"
  fraction_bar_key,   // "/"
  decimal_point_key,  // "."
  history_button,
  back_button,
  forward_button,
  undo_button,
  show_keypad,
  hide_keypad,
  mail_button,
  clear_history,
  // The colour themes' swatches, by their colours: themes 0 to 6.
  colour_dark_blue,
  colour_light_blue,
  colour_green,
  colour_orange,
  colour_red,
  colour_purple,
  colour_grey,
  coefficient_field,  // "{v} coefficient, equation {n}"
  right_hand_side,    // "Right-hand side, equation {n}"
  empty_field,        // what an empty field holds: "empty"
  sign_list,          // "Sign before {v}, equation {n}"
  method_list,        // "Method"
  // The switch between the coefficient grid and the typed equations, and a typed equation's
  // field; the equation keypad's keys whose sign is read aloud by name.
  coefficients_switch,  // "Coefficients"
  equations_switch,     // "Equations"
  equation_field,       // "Equation {n}"
  plus_sign_key,        // "+"
  minus_sign_key,       // "−"
  times_sign_key,       // "·"
  equals_sign_key,      // "="
  opening_bracket_key,  // "("
  closing_bracket_key,  // ")"

  // The bottom bar's Copy and Share, and the notice of a new version.
  copy,
  share,
  update_ready,  // "A new version is ready."
  reload,
  close_notice,  // what a screen reader says for its "✕"

  // The two closing lines of a mailed, copied or shared result.
  closing_title,
  closing_motto,
  // The result view's step-by-step controls and the settings switch for the sentences.
  explain_steps,  // the settings switch: a sentence above each step
  step_by_step,   // the result view's control: one step at a time
  next_step,
  show_all_steps,  // every step at once

  // Why a step block was written: a sentence above its lines. Places: {n} and {m} the
  // numbers of equations, {v} an unknown, {f} a factor, {d} the index of a determinant.
  why_entered_system,
  why_typed_equation,
  why_expand,
  why_clear_denominators,
  why_move_terms,
  why_collect_terms,
  why_standard_form,
  why_reduce_fractions,
  why_multiply_by_lcm,
  why_divide_by_gcd,
  why_equation_unchanged,
  why_normalised_system,
  why_determinant,
  why_variable_determinant,
  why_cramer_quotient,
  why_express_unknown,
  why_substitute,
  why_solve_for_unknown,
  why_put_value_back,
  why_numbered_system,
  why_multiply_to_opposite,
  why_add_equations,
  why_subtract_multiple,
  why_subtract_equation,
  why_add_multiple,
  why_add_equation,
  why_swap_equations,
  why_triangular_system,
  why_back_substitution,
  why_solve_equation,  // the first back-substitution: nothing found yet to put in
  why_no_solution,
  why_infinitely_many,
  why_general_solution,
  why_check,
};

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(message_id::why_check) + 1;

// What kind of text a message is: the result documents set errors and notices off in their
// colours; every other message is written as it is.
enum class message_kind : std::uint8_t { plain, error, notice };

constexpr message_kind kind_of(message_id id) {
  switch (id) {
    case message_id::incorrect_coefficients:
    case message_id::zero_determinant:
    case message_id::no_solutions:
    case message_id::parallel_lines:
    case message_id::contradiction:
    case message_id::check_failed:
    case message_id::equation_empty:
    case message_id::equation_not_linear:
    case message_id::equation_unknown_letter:
    case message_id::equation_unknown_character:
    case message_id::equation_unclosed_bracket:
    case message_id::equation_unopened_bracket:
    case message_id::equation_no_equals_sign:
    case message_id::equation_two_equals_signs:
    case message_id::equation_missing_operand:
    case message_id::equation_empty_side:
    case message_id::equation_division_by_zero:
    case message_id::equation_unknown_beyond:
    case message_id::equation_missing_operator:
    case message_id::equation_too_long:
      return message_kind::error;
    case message_id::solution_heading:
    case message_id::infinitely_many_solutions:
    case message_id::general_solution:
    case message_id::check_heading:
      return message_kind::notice;
    default:
      return message_kind::plain;
  }
}

}  // namespace trivelda
