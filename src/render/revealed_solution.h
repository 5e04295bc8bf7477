// A solution revealed a stage at a time, as the step-by-step view shows it: the entered system
// with the steps' blocks one by one, then the check, then the answer with the graph. Each stage
// is a cut copy of the solution written by the ordinary writers, so that a block shows exactly
// as it does in the whole result.
#pragma once

#include <string>

#include "render/solution_html.h"
#include "solution/solution.h"

namespace trivelda {

// How many stages the solution reveals in: a stage a block of the steps, one for the check
// where there is one, one for the answer (with the graph) where there is one; at least 1.
int reveal_stage_count(const solution& solved);

// Whether the first `stages` stages reveal the answer: only the last one does.
bool reveals_answer(const solution& solved, int stages);

// The solution as far as its first `stages` stages (clamped to 1..reveal_stage_count) go: the
// entered system, the revealed blocks' lines and blocks, the check once it is revealed; never
// the answer, which stands apart at the end (render_revealed_html).
solution revealed_part(const solution& solved, int stages);

// The result text of the first `stages` stages: the revealed part, then, at the last stage, the
// answer and the graph where asked for.
std::string render_revealed_html(const solution& solved, int stages,
                                 const html_options& options = {});

// What a screen reader says of the stage the first `stages` reveal last, as a pupil reads it:
// the block's sentence, where the solution is explained, then its lines, a line each in plain
// text; the check's lines, each under its sentence; or the answer's lines. Empty where the stage
// adds no text.
std::string spoken_stage_text(const solution& solved, int stages);

}  // namespace trivelda
