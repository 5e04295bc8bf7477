// The solver library's one entry point: a system in, its solution as a value out. Pure: no
// app, no platform, no files.
#pragma once

#include "solution/solution.h"

namespace trivelda {

[[nodiscard]] solution solve_system(const system_input& input);

}  // namespace trivelda
