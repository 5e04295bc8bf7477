// The step-by-step stages of seeded solutions of every method: each stage reveals the steps'
// blocks in order, one block more than the stage before, its lines exactly the whole
// solution's lines of those blocks; the check only once every block is revealed; the answer
// (with the graph) only at the last stage, after the check, under the same hidden headings a
// screen reader lists in the whole result; and the last stage holds every line of the steps
// and the check. Each stage is said sentence first, then its lines.
#include "render/revealed_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/message_table.h"
#include "solution/plain_text.h"
#include "solver/solve_system.h"
#include "support/random_entries.h"
#include "support/seeded_systems.h"

namespace trivelda {
namespace {

using testing::exact_field;
using testing::random_entries;

// The whole solution's steps blocks.
std::vector<step_block> steps_blocks(const solution& solved) {
  std::vector<step_block> blocks;
  for (const step_block& block : solved.blocks)
    if (block.section == step_section::steps) blocks.push_back(block);
  return blocks;
}

// Lines as plain text, a line each, without the empty lines at the end.
std::string text_of_lines(const std::vector<line>& lines) {
  std::string text;
  for (const line& pieces : lines) text += line_text(pieces, writing{1}) + "\n";
  while (text.ends_with("\n\n")) text.pop_back();
  return text;
}

std::string written_text(const step_lines& lines) {
  return text_of_lines(lines.lines());
}

// The first `count` lines of the whole section.
std::string first_lines_text(const step_lines& lines, int count) {
  return text_of_lines({lines.lines().begin(), lines.lines().begin() + count});
}

// The hidden headings of a result text, sorted: the parts a screen reader lists.
std::vector<std::string> spoken_headings(const std::string& html) {
  constexpr std::string_view kOpening = "<h2 class=\"spoken\">";
  std::vector<std::string> headings;
  for (std::size_t at = html.find(kOpening); at != std::string::npos;
       at = html.find(kOpening, at + 1)) {
    const std::size_t from = at + kOpening.size();
    headings.push_back(html.substr(from, html.find("</h2>", from) - from));
  }
  std::sort(headings.begin(), headings.end());
  return headings;
}

void check_stages(const solution& whole) {
  const std::vector<step_block> blocks = steps_blocks(whole);
  const int total = reveal_stage_count(whole);
  const bool has_answer = whole.shape != document_shape::steps_only && !whole.answer.empty();
  ASSERT_EQ(total,
            std::max<int>(1, static_cast<int>(blocks.size()) + !whole.check.empty() + has_answer));
  for (int stage = 1; stage <= total; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage) + " of " + std::to_string(total));
    const solution part = revealed_part(whole, stage);
    const int shown = std::min<int>(stage, static_cast<int>(blocks.size()));
    const step_block& last = blocks[static_cast<std::size_t>(shown - 1)];
    const int end = last.first_line + last.line_count;
    EXPECT_EQ(written_text(part.steps), first_lines_text(whole.steps, end));
    EXPECT_EQ(part.entered, whole.entered);
    EXPECT_TRUE(part.answer.empty());
    EXPECT_NE(part.shape, document_shape::answer_then_steps);
    const bool check_shown = stage > static_cast<int>(blocks.size()) && !whole.check.empty();
    EXPECT_EQ(part.check, check_shown ? whole.check : step_lines{});
    std::vector<step_block> expected(blocks.begin(), blocks.begin() + shown);
    if (check_shown)
      for (const step_block& block : whole.blocks)
        if (block.section == step_section::check) expected.push_back(block);
    ASSERT_EQ(part.blocks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(part.blocks[i].reason, expected[i].reason);
      EXPECT_EQ(part.blocks[i].first_line, expected[i].first_line);
    }
    EXPECT_EQ(reveals_answer(whole, stage), has_answer && stage == total);

    const std::string html = render_revealed_html(whole, stage, {.graph_colour = "#123456"});
    const std::size_t answer_at = html.find("class=\"font1\"");
    if (!reveals_answer(whole, stage)) {
      EXPECT_EQ(answer_at, std::string::npos);
      const std::vector<std::string> headings = spoken_headings(html);
      EXPECT_EQ(std::count(headings.begin(), headings.end(),
                           message(whole.language, message_id::answer_heading)),
                0);
      EXPECT_EQ(html.find("<svg"), std::string::npos);
    } else {
      ASSERT_NE(answer_at, std::string::npos);
      if (check_shown) {
        EXPECT_GT(answer_at, html.rfind("<h3>"));
      }
      if (whole.equations == 2 && whole.outcome == solve_outcome::solved) {
        EXPECT_GT(html.find("<svg"), answer_at);
      }
      EXPECT_EQ(spoken_headings(html),
                spoken_headings(render_html(whole, {.graph_colour = "#123456"})));
    }
  }
  // Past the last stage nothing more is revealed; the last holds every line.
  const solution all = revealed_part(whole, total + 5);
  EXPECT_EQ(written_text(all.steps), written_text(whole.steps));
  EXPECT_EQ(all.check, whole.check);
}

TEST(RevealedSolution, StagesRevealEveryBlockInOrderThenTheCheckThenTheAnswer) {
  random_entries entries(20270105u, {.kinds = testing::kEveryKind, .integer_limit = 12});
  for (const testing::method_count& method : testing::kEveryMethodCount) {
    for (int i = 0; i < 60; ++i) {
      exact_field field;
      testing::seeded_system drawn = testing::draw_system(entries, field, method, 7);
      drawn.input.check = entries.pick(0, 3) != 0;
      SCOPED_TRACE(drawn.described);
      check_stages(solve_system(drawn.input));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// A solve that ends with a message shows the message at once, in one stage.
TEST(RevealedSolution, AMessageIsOneStage) {
  system_input input;
  input.entries = {{{"1", "2", "3"}, {"1", "2", "x"}}};
  const solution solved = solve_system(input);
  ASSERT_EQ(solved.shape, document_shape::steps_only);
  EXPECT_EQ(reveal_stage_count(solved), 1);
  EXPECT_EQ(written_text(revealed_part(solved, 1).steps), written_text(solved.steps));
}

// A stage is said as a pupil reads it: the block's sentence, where the solution is explained,
// then its lines; the check's lines; the answer's.
TEST(RevealedSolution, SaysEachStageSentenceFirst) {
  system_input input;
  input.equations = 2;
  input.method = solve_method::cramer;
  input.entries = {{{"2.8", "", "2_3/5", "1/5"}, {"-2", "1/2", "-5", "2"}}};
  input.signs = {{{0, 0}, {1, 0}}};
  struct spoken_case {
    int language;
    bool explained;
    int stage;  // from the end where negative
    std::string expected;
  };
  const std::vector<spoken_case> cases = {
      {1, true, 2,
       "Multiply equation (1) by 5, the least common multiple of its denominators, to clear the "
       "fractions.\n2.8x + y = 2 3/5   | · 5"},
      {1, false, 2, "2.8x + y = 2 3/5   | · 5"},
      {3, true, 2,
       "Multipliziere Gleichung (1) mit 5, dem kleinsten gemeinsamen Vielfachen "
       "ihrer Nenner, damit die Brüche wegfallen.\n2,8x + y = 2 3/5   | · 5"},
      {1, true, -1, "x = 37/6 = 6 1/6 ≈ 6.1666667\ny = - 44/3 = - 14 2/3 ≈ - 14.6666667"},
  };
  for (const spoken_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " stage " + std::to_string(c.stage));
    input.language = c.language;
    input.explained = c.explained;
    const solution solved = solve_system(input);
    const int stage = c.stage > 0 ? c.stage : reveal_stage_count(solved) + 1 + c.stage;
    EXPECT_EQ(spoken_stage_text(solved, stage), c.expected);
  }
  // The check, the stage before the answer: every equation's line, none left out.
  input.language = 1;
  const solution solved = solve_system(input);
  const std::string check = spoken_stage_text(solved, reveal_stage_count(solved) - 1);
  for (const line& pieces : solved.check.lines()) {
    const std::string text = line_text(pieces, written_in(solved));
    if (!text.empty()) {
      EXPECT_NE(check.find(text), std::string::npos) << text << "\n" << check;
    }
  }
}

}  // namespace
}  // namespace trivelda
