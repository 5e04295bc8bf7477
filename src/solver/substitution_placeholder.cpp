// Stands in for the substitution method until it is written: solves by Cramer's rule.
#include "app/document_class.h"

namespace trivelda {

void document_class::solve_equation_2x2() {
  solve_equation();
}

}  // namespace trivelda
