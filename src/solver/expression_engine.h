// The linear expression engine: works an equation or expression in one variable out step by
// step in exact fractions; its last steps are the one-variable solver (one_variable_solver.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"
#include "solution/pieces.h"
#include "solver/engine_outcome.h"
#include "solver/polynomial_terms.h"

namespace trivelda {

// What a written line says: its plain text without blanks and with "*" for the times sign,
// the same for a fraction typed as "(3/2)" and one written as a block.
std::string meaning_of(const line& pieces);

// How an error of the engine reads: the range error as its message, which the writers put in
// the reader's language; every other error as its fixed text.
line error_line(std::string_view error);
std::string error_message(std::string_view error, int language);

// Which operators one operation pass works off: "^", or "*" and "÷".
enum class operator_class { power, product };

class expression_engine {
 public:
  // --- Inputs, set by the caller before each call ---
  std::string mg_text;           // the equation (equation mode) or the expression
  std::string m_variable;        // the name written in step lines and answers
  bool m_show_variable = false;  // step lines are written as m_variable, " = ", the line
  std::string m_result_new;   // text of the last written step line; the caller sets it to mg_text
  line m_equation1;           // the last written step line, repeated before "| * " and "| ÷ "
  std::string m_written_key;  // what the line written last says; the caller sets it to its own

  // --- Outputs ---
  line m_solution;           // equation mode: the answer line; after a failed pass, its error
  std::string_view m_error;  // the error text that ended the last call, empty when none
  fraction x1;               // equation mode: the value; NaN/NaN when none was found
  fraction x2;               // expression mode: the value of the expression

  // Works mg_text out: an equation for m_variable (expression_only false) or an expression
  // (true). Step lines and errors are appended to `mg_result`; an error that ends the work is
  // written there and kept in m_error (or, from the final solving step, a message of its own
  // and no value in x1).
  void calculate_expression(bool expression_only, step_lines& mg_result);

  // Finishes a·u + b = c·u + d for u = m_variable: clears denominators, divides by the common
  // factor, moves the terms, divides, and writes the value. 1: one solution in x1; 0: none
  // (x1 NaN/NaN), also after a failure; -1: every value solves it (x1 0/1).
  int line_exact(fraction a, fraction b, fraction c, fraction d, step_lines& mg_result);

  // One operation pass over a text: works off every operator of the class from the left,
  // writing a step line after each; the new text, or an error.
  [[nodiscard]] engine_outcome process(operator_class operators, std::string_view text,
                                       step_lines& mg_result);

  // Pairs every ")" of the text, from the left, with the nearest unpaired "(" before it
  // (none: `left` is npos); false when the numbers of "(" and ")" differ.
  [[nodiscard]] bool pair_parentheses(std::string_view text);

  // Writes m_print1, the text and m_print2 as a step line, unless it is the line written last.
  void write_step_line(std::string_view text, step_lines& mg_result);

  // --- Working state ---
  struct parenthesis_pair {
    std::size_t left;
    std::size_t right;
  };
  std::array<std::string, 2> ma_parts;  // the working texts of the left and right side
  std::vector<parenthesis_pair> ma_parentheses;
  std::string m_print1;      // the whole equation before the text being worked on
  std::string m_print2;      // and after it
  coefficient_list ma_data;  // the list of the last collection
  std::array<coefficient_list, 2> ma_var_array;  // the collected lists of both sides
  line m_result_new_line;                        // m_result_new as pieces
  coefficient_list ma_array0;                    // the result of the current operation
  coefficient_list ma_array1;                    // its left operand
  coefficient_list ma_array2;                    // its right operand

 private:
  // The sides of mg_text brought into working form; false (with the error as the whole
  // result) when one of them is not an equation side or expression.
  bool prepare_sides(bool expression_only, step_lines& mg_result);
  // The cycles of one side: every group, innermost first, then the whole side.
  bool work_side(std::size_t side, bool expression_only, step_lines& mg_result);
  // The passes, parenthesis removal and collection of one group's content.
  engine_outcome work_group(std::string_view content, bool final_cycle, step_lines& mg_result);
  // m_print1 and m_print2 for the group [open, close] of a side, or for the whole side.
  void set_frame(std::size_t side, bool expression_only, std::size_t open, std::size_t close);
  // The error appended after the steps written so far.
  void fail_after_steps(std::string_view error, step_lines& mg_result);
  // The error as the whole result: the steps written so far are dropped.
  void replace_with_error(std::string_view error, step_lines& mg_result);
  void finish_equation(step_lines& mg_result);

  // The step line write_step_line worked out last: its working text, pieces and plain text.
  struct step_details {
    std::string plain;
    line pieces;
    std::string text;
    std::string meaning;  // meaning_of(pieces)
  };
  std::optional<step_details> m_details;
  // What m_result_new says, worked out again only when m_result_new changes.
  std::string m_meaning_of_result_new_text;
  std::string m_meaning_of_result_new;
};

}  // namespace trivelda
