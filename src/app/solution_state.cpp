// Clearing the solution of the last solve when the main screen starts.
#include "app/document_class.h"

namespace trivelda {

void document_class::reset_solution_state() {
  m_state.last_solution = solution{};
}

}  // namespace trivelda
