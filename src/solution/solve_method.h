// The methods a system can be solved by, as a value of the solution and its input; the table
// of what each method is and does is solver/methods.h.
#pragma once

namespace trivelda {

// A method's number is what the work file stores and what the method list's entries carry
// (work_file.h), so a number once given stays the method's.
enum class solve_method { substitution = 0, cramer = 1, elimination = 2, gauss = 3 };

}  // namespace trivelda
