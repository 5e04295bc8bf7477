// The sentence that says why a step block was written, built from its reason and parameters in
// the solution's language: "Subtract 2 times equation (2) from equation (3) so that its
// coefficient of x becomes 0." Every output writes it above the block's lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solution/solution.h"

namespace trivelda {

// The sentence of block `index` of `solved.blocks`; empty for a block that says nothing of its
// own (the message that ended the solve, one equation's line of the check) and for one that
// lacks a parameter its sentence names. An equation is named as the lines label it at that
// block: "(3′)" once a combination has taken the place of (3).
std::string step_sentence(const solution& solved, std::size_t index);

// The sentence above each line of `section`: that of the block beginning at the line, empty
// where none begins, where its block says nothing, and at every line of a solution that is
// not explained.
std::vector<std::string> sentences_above_lines(const solution& solved, step_section section);

}  // namespace trivelda
