// The trimming of a result text that the one-variable solver does before its result is shown;
// the solver itself is expression_engine::line_exact (one_variable_solver.cpp).
#pragma once

#include <string>

namespace trivelda {

// Removes white space at the start and end of the text and of each of its lines, and every
// run of white space that follows a "<br>".
void prepare_results(std::string& text);

}  // namespace trivelda
