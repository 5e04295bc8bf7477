// A system typed as equations ("3(x − 2) + y/2 = 7", "y = 2x − 1"): each equation read and
// brought into standard form with its steps, then solved as the grid would solve that
// standard form, the steps to it in front of the grid's.
#pragma once

#include "solution/solution.h"

namespace trivelda {

[[nodiscard]] solution solve_typed_system(const system_input& input);

}  // namespace trivelda
