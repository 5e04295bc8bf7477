// The working state of one solve and the steps of both methods: the solver library's inside.
// solve_system (solve_system.cpp) runs it; the methods' steps are defined in cramer.cpp and
// substitution.cpp, the shared reading and normalising in solve_system.cpp.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/fraction.h"
#include "solution/solution.h"
#include "solver/expression_engine.h"

namespace trivelda {

// The entries of one row of the system: its coefficients, then its right-hand side.
using row_entries = std::span<const fraction>;

class system_solver {
 public:
  explicit system_solver(const system_input& input);

  solution run();

  // The steps of each method, as the table of methods (methods.h) names them; each reads the
  // entered system first.
  void solve_equation();                 // Cramer's rule (cramer.cpp)
  void solve_equation_2x2();             // substitution (substitution.cpp)
  void solve_by_elimination();           // elimination of two equations (elimination.cpp)
  void solve_by_gaussian_elimination();  // Gaussian elimination (gaussian_elimination.cpp)

 private:
  // --- Shared steps (solve_system.cpp) ---
  // A block of the steps opens at the line being written; the one before it ends there.
  void begin_block(step_block block);
  // The blocks of the steps from line `first` on dropped, where those lines are taken back.
  void take_back_blocks(int first);
  // Reads the entered system and writes it, reduced, times each row's common denominator
  // and divided by each row's common factor; false when the solve ended with a message.
  bool run_shared_steps();
  line equation_line(int row) const;
  template <typename factor_of_row, typename scale_entry>
  std::optional<bool> scale_rows(step_reason reason, std::string_view sign, factor_of_row factor_of,
                                 scale_entry scale);
  // Ends the solve with a message of the table.
  void end_with_message(message_id id);
  // "Incorrect coefficients!" over the name of the entry at `row` and `column` that could not
  // be read.
  void end_with_unreadable_entry(int row, int column);
  // A solved system: the answer block and the steps under the solution heading.
  void finish_solved(bool with_delimiter);

  // --- The check (solution_check.cpp) ---
  // The values in the parameters put back into every entered equation, into m_out.check;
  // nothing when a product leaves the range.
  void write_check(const std::array<affine_value, kMaxEquations>& values, int parameters);
  void write_check_of_values();

  // --- Cramer's rule (cramer.cpp) ---
  line determinant_symbol(std::string_view index) const;
  // An answer line of a value in lowest terms: "x = 37/6 = 6 1/6 = 6.16666667".
  static line value_line(std::string_view letter, const fraction& x);

  // --- Substitution (substitution.cpp) ---
  // Whether the normalised two equations have one solution (a determinant other than 0);
  // otherwise the solve has ended: with the elimination of a singular system, or with the
  // message that the determinant leaves the range.
  bool has_single_solution();

  // --- A zero determinant (singular_system.cpp) ---
  // The normalised system eliminated until it shows no solution or infinitely many.
  void solve_singular();
  // The general solution in parameters, into m_out.general and the steps; false when a
  // value leaves the range.
  bool write_general_solution(const std::array<std::array<fraction, 4>, 3>& entries);
  // "General solution:", each variable in the parameters, "t ∈ ℝ", from m_out.general.
  void write_general_solution_lines();
  // Three equations of rank two: the unknown without a pivot set to t and the rows the
  // elimination left worked back from the last, into m_out.general and the steps; false when
  // a value leaves the range.
  bool write_back_substitution(const std::array<std::array<fraction, 4>, 3>& rows,
                               const std::array<int, 3>& pivot_column_of_row);

  static constexpr std::array<std::string_view, 3> mga_variables{"x", "y", "z"};

  const system_input& m_input;
  const int mg_sys_num;
  solution m_out;
  step_lines& mg_result;  // the steps as they are written, m_out.steps

  std::array<std::array<fraction, 4>, 3> m_entered{};     // the entries as read, signs applied
  std::array<std::array<fraction, 4>, 3> ma_Fractions{};  // parsed, then normalised entries
  std::array<line, 3> ma_equations;                       // current equation line of each row
  std::array<fraction, 3> ma_x{};                         // the values of x, y, z

  // Substitution: the engine, and the substituted variable's expression in two forms.
  expression_engine m_engine;
  std::string m_equation;  // plain text for the engine: "(7 - 3y) ÷ 2"
  line m_expression;       // as written: FR(7 - 3y, 2); later "(7 - 3(FR(9, 7))) ÷ 2"
};

}  // namespace trivelda
