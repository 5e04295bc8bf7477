// The solution of a system as a value: how the solve ended, the exact values, the normalised
// system, and every line of the result as typed pieces. The solver (solver/solve_system.h)
// produces it; the renderers (render/solution_html.h, solution_text.h, solution_json.h) write it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/fraction.h"
#include "i18n/message_id.h"
#include "solution/pieces.h"
#include "solution/solve_method.h"
#include "solution/step_blocks.h"

namespace trivelda {

// --- The system and its solution ---

enum class solve_outcome {
  solved,           // one solution: values holds it
  no_solution,      // the equations contradict each other
  infinitely_many,  // general holds every solution
  error,            // ended with a message (an entry, the range, the engine)
};

// How the result document is laid out.
enum class document_shape {
  answer_then_steps,  // entered system, answer block, then the title and the steps
  steps_under_title,  // entered system and answer block plain, then the title over the steps
  steps_only,         // the steps as they stand (a message, or the steps up to an error)
};

inline constexpr int kMaxEquations = 3;

// The unknowns' names, in the order of the grid's columns.
inline constexpr std::array<std::string_view, kMaxEquations> kUnknownNames{"x", "y", "z"};

// The parameters of a general solution, in the order they are given to free variables.
inline constexpr std::array<std::string_view, kMaxEquations> kParameterNames{"t", "s", "r"};

// A value in the parameters of a general solution: constant + Σ coefficient · parameter.
struct affine_value {
  fraction constant;
  std::array<fraction, kMaxEquations> coefficients{};  // of t, s, r
};

// Every solution of a system with infinitely many: each variable in the parameters.
struct general_solution {
  int parameter_count = 0;
  std::array<affine_value, kMaxEquations> variables{};  // x, y, z
};

// How the system was entered: as the coefficients of the grid, or as equations typed as they
// stand ("y = 2x − 1"), which the solver first brings into standard form.
enum class entry_mode { coefficients, equations };

struct system_input {
  int equations = 2;  // 2 or 3
  entry_mode mode = entry_mode::coefficients;
  // The chosen method; one that does not serve the count gives way to its default (methods.h).
  solve_method method = solve_method::substitution;
  // The grid's texts [row][column]: the coefficients, then the right-hand side.
  std::array<std::array<std::string, kMaxEquations + 1>, kMaxEquations> entries;
  // The sign choice [row][gap] between columns gap and gap + 1: 0 "+", 1 "-".
  std::array<std::array<int, kMaxEquations - 1>, kMaxEquations> signs{};
  // The equations as typed, in the equation mode: the first `equations` of them.
  std::array<std::string, kMaxEquations> typed;
  int language = 1;       // index into the message table
  int format = 2;         // output format of the result-format table
  bool check = true;      // the values put back into the equations at the end of the steps
  bool explained = true;  // a sentence above each step block that says why it was written
};

// An entry of the system: its row and column, the right-hand side in the column after the
// last coefficient's.
struct entry_cell {
  int row = 0;
  int column = 0;
  bool operator==(const entry_cell&) const = default;
};

struct solution {
  int equations = 2;
  solve_method method = solve_method::substitution;  // the method that was used
  int language = 1;
  int format = 2;
  char decimal_sign = '.';  // the language's; the point where a program reads the result

  solve_outcome outcome = solve_outcome::error;
  // The plain text of the message that ended the solve, an unreadable entry's name on a line
  // under it; empty if solved.
  std::string message;
  std::optional<entry_cell> unreadable_entry;  // the first in reading order, when one ended it
  entry_mode mode = entry_mode::coefficients;
  std::array<std::string, kMaxEquations> typed;  // the equations as typed, in the equation mode
  std::optional<int> unreadable_equation;        // the row of the typed equation that ended it
  // The typed equations in standard form (a, b[, c] | d), exact and reduced, once all were read.
  std::array<std::array<fraction, kMaxEquations + 1>, kMaxEquations> standard_form{};
  std::array<fraction, kMaxEquations> values{};  // x, y, z exact and reduced, when solved
  general_solution general;                      // when infinitely many
  // The system after normalisation (whole numbers), once the entries could be read.
  std::array<std::array<fraction, kMaxEquations + 1>, kMaxEquations> normalised{};

  document_shape shape = document_shape::steps_only;
  message_id title = message_id::solution_heading;  // above the steps (shapes with a title)
  bool delimiter = false;     // the history entry ends with the delimiter line
  step_lines entered;         // the system as entered, a line each
  step_lines answer;          // the answer block
  step_lines steps;           // the steps (or the message) under the title
  step_lines check;           // the check under the steps: its heading, then a line an equation
  step_blocks blocks;         // why each range of the steps' and the check's lines was written
  bool explained = true;      // the outputs write each block's sentence above its lines
  bool check_failed = false;  // a line of the check does not come out (it never should)
};

// How the pieces of a solution are written: in its language, with its decimal sign.
inline writing written_in(const solution& solved) {
  return {solved.language, solved.decimal_sign};
}

}  // namespace trivelda
