// The table of the methods and the look-ups in it.
#include "solver/methods.h"

#include <algorithm>
#include <array>

#include "solution/solve_messages.h"
#include "solver/system_solver.h"

namespace trivelda {
namespace {

constexpr std::array<method_record, 4> kMethods{{
    {.method = solve_method::substitution,
     .name = "substitution",
     .name_row = kSubstitutionNameRow,
     .fewest_equations = 2,
     .most_equations = 2,
     .steps = &system_solver::solve_equation_2x2},
    {.method = solve_method::cramer,
     .name = "cramer",
     .name_row = kCramerNameRow,
     .fewest_equations = 2,
     .most_equations = 3,
     .steps = &system_solver::solve_equation},
    {.method = solve_method::elimination,
     .name = "elimination",
     .name_row = kEliminationNameRow,
     .fewest_equations = 2,
     .most_equations = 2,
     .steps = &system_solver::solve_by_elimination},
    {.method = solve_method::gauss,
     .name = "gauss",
     .name_row = kGaussianEliminationNameRow,
     .fewest_equations = 3,
     .most_equations = 3,
     .steps = &system_solver::solve_by_gaussian_elimination},
}};

}  // namespace

std::span<const method_record> all_methods() {
  return kMethods;
}

const method_record& record_of(solve_method method) {
  return *std::find_if(kMethods.begin(), kMethods.end(),
                       [&](const method_record& record) { return record.method == method; });
}

std::string_view method_name(solve_method method) {
  return record_of(method).name;
}

std::optional<solve_method> method_named(std::string_view name) {
  for (const method_record& record : kMethods)
    if (record.name == name) return record.method;
  return std::nullopt;
}

std::optional<solve_method> method_numbered(int number) {
  for (const method_record& record : kMethods)
    if (method_number(record.method) == number) return record.method;
  return std::nullopt;
}

int method_number(solve_method method) {
  return static_cast<int>(method);
}

std::vector<solve_method> methods_serving(int equations) {
  std::vector<solve_method> serving;
  for (const method_record& record : kMethods)
    if (record.serves(equations)) serving.push_back(record.method);
  return serving;
}

solve_method default_method(int equations) {
  for (const method_record& record : kMethods)
    if (record.serves(equations)) return record.method;
  return kMethods.front().method;
}

solve_method fitting_method(solve_method chosen, int equations) {
  return record_of(chosen).serves(equations) ? chosen : default_method(equations);
}

}  // namespace trivelda
