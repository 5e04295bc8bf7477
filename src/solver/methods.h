// The methods of solving a system, in one table: each method with its name on the command line
// and in the JSON form, the message of its name in the method list, the equation counts it
// serves and the solver's steps of it. The solver, the method list, the work file, the command
// line and the JSON form all read this table, and nothing else names a method.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "i18n/message_id.h"
#include "solution/solve_method.h"

namespace trivelda {

class system_solver;

struct method_record {
  solve_method method;
  std::string_view name;  // in trivelda-solve and the JSON form: "substitution"
  message_id list_name;   // its name in the method list
  // The equation counts it serves: from fewest_equations to most_equations.
  int fewest_equations;
  int most_equations;
  void (system_solver::*steps)();  // the solver's steps of it (system_solver.h)

  bool serves(int equations) const {
    return equations >= fewest_equations && equations <= most_equations;
  }
};

// Every method once, in the order the method list offers them; the first that serves an
// equation count is the count's default.
std::span<const method_record> all_methods();

const method_record& record_of(solve_method method);

std::string_view method_name(solve_method method);
std::optional<solve_method> method_named(std::string_view name);
std::optional<solve_method> method_numbered(int number);
int method_number(solve_method method);

// The methods that serve a count, in the method list's order; the default of a count, the
// first of them; and the method a solve of that count uses when `chosen` was chosen: chosen
// itself if it serves the count, the default otherwise. A count no method serves (the solver
// refuses it) has the table's first method as its default.
std::vector<solve_method> methods_serving(int equations);
solve_method default_method(int equations);
solve_method fitting_method(solve_method chosen, int equations);

}  // namespace trivelda
