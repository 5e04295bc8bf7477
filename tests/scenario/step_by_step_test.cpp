// The result step by step on the headless platform: the switch in the result view's row opens
// a solution on its first stage; Next step, Space and → reveal one more, ← one back, Show all
// the rest, after which Next step and Show all are disabled; each stage's lines are said, a
// block's sentence first; the arrows in a field still move the selection; switched off, the
// result shows whole; the switch is kept for the next start; the clipboard and the printed
// document carry the whole solution at every stage.
#include <gtest/gtest.h>

#include <string>

#include "render/result_document.h"
#include "render/revealed_solution.h"
#include "solution/plain_text.h"
#include "support/app_fixture.h"

namespace trivelda {
namespace {

class StepByStep : public testing::app_fixture {
 protected:
  const app_state& state() const { return inside::state(*app); }
  int revealed() const { return state().shown.revealed; }
  int stages() const { return reveal_stage_count(state().last_solution); }
  std::string document() const { return result_view().document; }
  std::string last_announcement() const {
    return device().announcements().empty() ? "" : device().announcements().back();
  }
};

TEST_F(StepByStep, TapsAndKeysRevealTheSolutionAStageAtATime) {
  start();
  tap({"Solve"});
  ASSERT_TRUE(node("btn_step_by_step").visible);
  EXPECT_FALSE(node("btn_next_step").visible);  // off: the result is whole
  EXPECT_EQ(node("btn_step_by_step").behaviour.role, platform::node_role::on_off);
  EXPECT_FALSE(node("btn_step_by_step").behaviour.current);
  const std::string whole = document();
  const std::string copied_whole = [&] {
    tap({"copy"});
    return device().clipboard();
  }();

  tap({"btn_step_by_step"});
  EXPECT_TRUE(node("btn_step_by_step").behaviour.current);
  ASSERT_GT(stages(), 3);
  EXPECT_EQ(revealed(), 1);
  std::string before = document();
  EXPECT_NE(before, whole);
  // Every stage by a tap or a key, each document longer than the one before; each said.
  for (int stage = 2; stage <= stages(); ++stage) {
    if (stage % 3 == 0) {
      EXPECT_TRUE(device().press_key("", " "));
    } else if (stage % 3 == 1) {
      EXPECT_TRUE(device().press_key("", "ArrowRight"));
    } else {
      tap({"btn_next_step"});
    }
    EXPECT_EQ(revealed(), stage);
    EXPECT_GT(document().size(), before.size());
    EXPECT_FALSE(last_announcement().empty());
    before = document();
    tap({"copy"});
    EXPECT_EQ(device().clipboard(), copied_whole);
  }
  // At the last stage the answer is said; nothing more to reveal.
  EXPECT_NE(last_announcement().find(line_text(state().last_solution.answer.lines().front(),
                                               written_in(state().last_solution))),
            std::string::npos);
  EXPECT_FALSE(node("btn_next_step").enabled);
  EXPECT_FALSE(node("btn_show_all").enabled);
  EXPECT_FALSE(device().tap("btn_next_step"));

  // ← one back, twice; the arrows in a field move the selection and reveal nothing.
  EXPECT_TRUE(device().press_key("", "ArrowLeft"));
  EXPECT_TRUE(device().press_key("", "ArrowLeft"));
  EXPECT_EQ(revealed(), stages() - 2);
  EXPECT_TRUE(node("btn_next_step").enabled);
  device().press_key("Coeff_0_0", "ArrowRight");
  EXPECT_EQ(revealed(), stages() - 2);

  tap({"btn_show_all"});
  EXPECT_EQ(revealed(), stages());
  EXPECT_FALSE(node("btn_show_all").enabled);

  // The printed part of the document is the whole result, at every stage.
  tap({"btn_step_by_step", "btn_step_by_step"});
  EXPECT_EQ(revealed(), 1);
  const std::string on_paper =
      "<div class=\"on_paper\">" + clean_result_text(inside::shown_result_html(*app)) + "</div>";
  EXPECT_NE(document().find(on_paper), std::string::npos);

  tap({"btn_step_by_step"});  // off
  EXPECT_EQ(document(), whole);
  EXPECT_FALSE(node("btn_next_step").visible);
  EXPECT_FALSE(device().press_key("", " "));
}

TEST_F(StepByStep, TheSwitchStaysOnForTheNextSolveAndTheNextStart) {
  start();
  tap({"Solve", "btn_step_by_step", "btn_show_all", "show_hide", key("7"), "Solve"});
  EXPECT_EQ(revealed(), 1);  // a new solution opens on its first stage
  restart();                 // the kept result comes back on its first stage
  EXPECT_TRUE(state().settings.step_by_step);
  EXPECT_EQ(revealed(), 1);
  EXPECT_TRUE(node("btn_next_step").enabled);
}

// A revealed block is said as a pupil reads it, its sentence above its line; with the steps
// not explained, its line alone.
TEST_F(StepByStep, ARevealedBlockIsSaidSentenceFirst) {
  start();
  const std::string line = "2.8x + y = 2 3/5   | \u00b7 5";
  tap({"Solve", "btn_step_by_step", "btn_next_step"});
  EXPECT_EQ(last_announcement(),
            "Multiply equation (1) by 5, the least common multiple of its denominators, to clear "
            "the fractions.\n" +
                line);
  tap({"show_hide", "btn_info", "btn_settings", "btn_explain_steps", "btn_ok", "Solve",
       "btn_next_step"});
  EXPECT_EQ(last_announcement(), line);
}

// The history covers the result: no step controls, and the keys reveal nothing under it.
TEST_F(StepByStep, TheHistoryHidesTheControls) {
  start();
  tap({"Solve", "btn_step_by_step", "btn_history"});
  EXPECT_FALSE(node("btn_step_by_step").visible);
  EXPECT_FALSE(node("btn_next_step").visible);
  EXPECT_FALSE(device().press_key("", "ArrowRight"));
  EXPECT_EQ(revealed(), 1);
}

}  // namespace
}  // namespace trivelda
