// Clearing the working state of the last solution when the main screen starts.
#include "app/document_class.h"

namespace trivelda {

void document_class::reset_solution_state() {
  m_original_equations.clear();
  m_solution.clear();
  for (std::string& line : ma_equations) line.clear();
  ma_x = {};
  ma_Fractions = {};
  m_engine = expression_engine{};
  m_equation.clear();
  m_expression.clear();
}

}  // namespace trivelda
