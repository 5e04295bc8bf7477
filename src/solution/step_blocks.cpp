#include "solution/step_blocks.h"

namespace trivelda {

void close_blocks(step_blocks& blocks, step_section section, int line_total) {
  step_block* open = nullptr;
  for (step_block& block : blocks) {
    if (block.section != section) continue;
    if (open != nullptr) open->line_count = block.first_line - open->first_line;
    open = &block;
  }
  if (open != nullptr) open->line_count = line_total - open->first_line;
}

void shift_blocks(step_blocks& blocks, step_section section, int offset) {
  for (step_block& block : blocks) {
    if (block.section == section) block.first_line += offset;
  }
}

}  // namespace trivelda
