#include "render/revealed_solution.h"

#include <algorithm>
#include <utility>

#include "render/piece_html.h"
#include "render/step_sentence.h"
#include "solution/plain_text.h"

namespace trivelda {
namespace {

int block_count(const solution& solved, step_section section) {
  return static_cast<int>(
      std::count_if(solved.blocks.begin(), solved.blocks.end(),
                    [section](const step_block& b) { return b.section == section; }));
}

bool has_answer_stage(const solution& solved) {
  return solved.shape != document_shape::steps_only && !solved.answer.empty();
}

// The lines of `lines` up to the end of its first `count` blocks, the line after them begun
// empty, as if the writing had stopped there.
void keep_blocks(step_lines& lines, const step_blocks& blocks, step_section section, int count) {
  int end = 0;
  int kept = 0;
  for (const step_block& block : blocks) {
    if (block.section != section) continue;
    if (kept++ == count) break;
    end = block.first_line + block.line_count;
  }
  if (end >= static_cast<int>(lines.lines().size())) return;  // every line is revealed
  if (end == 0) {
    lines.clear();
    return;
  }
  lines.take_back_to(static_cast<std::size_t>(end));
  lines.end_line();
}

// Appends `text` to `spoken` as a line of its own; an empty text adds nothing.
void say(std::string& spoken, const std::string& text) {
  if (text.empty()) return;
  if (!spoken.empty()) spoken += '\n';
  spoken += text;
}

// Says the lines `from` to `to` of `section`, each block's sentence above its first line.
void say_lines(std::string& spoken, const solution& solved, step_section section, int from,
               int to) {
  const std::vector<line>& lines =
      (section == step_section::steps ? solved.steps : solved.check).lines();
  const std::vector<std::string> sentences = sentences_above_lines(solved, section);
  to = std::min(to, static_cast<int>(lines.size()));
  for (int i = std::max(from, 0); i < to; ++i) {
    const auto at = static_cast<std::size_t>(i);
    say(spoken, sentences[at]);
    say(spoken, line_text(lines[at], written_in(solved)));
  }
}

}  // namespace

int reveal_stage_count(const solution& solved) {
  const int stages = block_count(solved, step_section::steps) + (solved.check.empty() ? 0 : 1) +
                     (has_answer_stage(solved) ? 1 : 0);
  return std::max(1, stages);
}

bool reveals_answer(const solution& solved, int stages) {
  return has_answer_stage(solved) && stages >= reveal_stage_count(solved);
}

solution revealed_part(const solution& solved, int stages) {
  stages = std::clamp(stages, 1, reveal_stage_count(solved));
  const int step_blocks_shown = std::min(stages, block_count(solved, step_section::steps));
  const bool check_shown = !solved.check.empty() && stages > step_blocks_shown;
  solution part = solved;
  keep_blocks(part.steps, solved.blocks, step_section::steps, step_blocks_shown);
  if (!check_shown) part.check.clear();
  int steps_kept = 0;
  std::erase_if(part.blocks, [&](const step_block& block) {
    if (block.section == step_section::check) return !check_shown;
    return steps_kept++ >= step_blocks_shown;
  });
  // The answer comes last: the shape that opens with it gives way to the one that only has
  // the system above the title.
  part.answer.clear();
  if (part.shape == document_shape::answer_then_steps)
    part.shape = document_shape::steps_under_title;
  return part;
}

std::string render_revealed_html(const solution& solved, int stages, const html_options& options) {
  std::string out = render_html(revealed_part(solved, stages));
  if (!reveals_answer(solved, stages)) return out;
  // The answer with its graph as the history writes it, alone: no system, no check.
  solution answer_only = solved;
  answer_only.entered.clear();
  answer_only.check.clear();
  answer_only.blocks.clear();
  answer_only.delimiter = false;
  // Under the heading the whole result gives it, for a screen reader to find it by.
  out += "<br>";
  append_hidden_heading(out, solved.language, message_id::answer_heading);
  out += render_history_entry_html(answer_only, {}, options);
  return out;
}

std::string spoken_stage_text(const solution& solved, int stages) {
  stages = std::clamp(stages, 1, reveal_stage_count(solved));
  std::string spoken;
  if (reveals_answer(solved, stages)) {
    for (const line& pieces : solved.answer.lines())
      say(spoken, line_text(pieces, written_in(solved)));
    return spoken;
  }
  const solution part = revealed_part(solved, stages);
  if (!part.check.empty() &&
      (part.blocks.empty() || part.blocks.back().section == step_section::check)) {
    say_lines(spoken, part, step_section::check, 0, static_cast<int>(part.check.lines().size()));
  } else if (!part.blocks.empty()) {
    const step_block& block = part.blocks.back();
    say_lines(spoken, part, step_section::steps, block.first_line,
              block.first_line + block.line_count);
  }
  return spoken;
}

}  // namespace trivelda
