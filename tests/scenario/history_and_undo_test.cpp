// The history of solved systems browsed back and forward, the history view, clearing it, and
// the single-level undo of C and CE, played through taps on the headless platform.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/work_file.h"
#include "support/app_fixture.h"

namespace trivelda {
namespace {

using testing::kPhoneLandscape;
using testing::kPhonePortrait;

class HistoryAndUndo : public testing::app_fixture {
 protected:
  // Solves the shown system with `entry` typed into the empty y coefficient, then brings the
  // keypad back.
  void solve_with(const char* entry) {
    tap({"Coeff_0_1", key("CE")});
    type(entry);
    tap({"Solve", "show_hide"});
  }
};

TEST_F(HistoryAndUndo, BackAndForwardLoadRecordedSystemsUnsolved) {
  start();
  solve_with("1");
  solve_with("2");
  solve_with("3");
  EXPECT_EQ(inside::state(*app).solve_history.position, 3);
  EXPECT_TRUE(node("btn_back").enabled);
  EXPECT_FALSE(node("btn_forward").enabled);

  tap({"btn_back"});
  EXPECT_EQ(text("Coeff_0_1"), "3");  // the newest record: the system just solved
  EXPECT_FALSE(inside::state(*app).shown.solved);
  tap({"btn_back", "btn_back"});
  EXPECT_EQ(text("Coeff_0_1"), "1");
  EXPECT_FALSE(node("btn_back").enabled);
  EXPECT_TRUE(node("btn_forward").enabled);
  tap({"btn_forward"});
  EXPECT_EQ(text("Coeff_0_1"), "2");
  EXPECT_EQ(inside::entry_state_now(*app).last_key,
            kKeyDigit);  // derived from the selected field, as a tap would
  tap({"btn_forward"});
  EXPECT_FALSE(node("btn_forward").enabled);

  tap({"Solve"});  // a loaded system solves again as the newest record
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 4);
}

TEST_F(HistoryAndUndo, OneRecordEnablesBackOnlyAfterAChange) {
  start();
  solve_with("1");
  EXPECT_FALSE(node("btn_back").enabled);
  type("2");
  EXPECT_TRUE(node("btn_back").enabled);
  tap({"btn_back"});
  EXPECT_EQ(text("Coeff_0_1"), "1");
}

TEST_F(HistoryAndUndo, HistoryViewShowsEverySolutionAndCanBeCleared) {
  start();
  solve_with("1");
  solve_with("2");
  tap({"btn_history"});
  EXPECT_TRUE(history_open(inside::state(*app).shown));
  EXPECT_TRUE(result_view().attached);
  EXPECT_TRUE(shown("btn_clearhistory"));
  // E-mail, Copy, the show-keypad bar and clear history side by side across the screen, with
  // equal gaps between them.
  const platform::frame email = node("email").where;
  const platform::frame copy = node("copy").where;
  const platform::frame bar = node("show_hide").where;
  const platform::frame clear = node("btn_clearhistory").where;
  const int gap = copy.x - (email.x + email.width);
  EXPECT_GE(gap, 2);
  EXPECT_EQ(bar.x, copy.x + copy.width + gap);
  EXPECT_EQ(clear.x, bar.x + bar.width + gap);
  EXPECT_EQ(clear.x + clear.width, 750);
  const std::string& shown = result_view().document;
  const std::size_t newest = shown.find("<div class=\"font1\">");
  ASSERT_NE(newest, std::string::npos);
  EXPECT_NE(shown.find("<div class=\"font1\">", newest + 1), std::string::npos);  // both

  tap({"btn_clearhistory"});
  EXPECT_TRUE(inside::state(*app).screen.keypad_shown);
  EXPECT_FALSE(history_open(inside::state(*app).shown));
  EXPECT_EQ(inside::mg_history(*app), "");
  for (const char* name : {"btn_history", "btn_back", "btn_forward"})
    EXPECT_FALSE(node(name).enabled) << name;
}

TEST_F(HistoryAndUndo, UndoBringsTheClearedHistoryBackUntilTheNextEdit) {
  start();
  solve_with("1");
  solve_with("2");
  solve_with("3");
  tap({"btn_back", "btn_back"});  // the position on the middle record
  const std::string before = inside::mg_history(*app);
  tap({"btn_history", "btn_clearhistory"});
  ASSERT_EQ(record_count(inside::state(*app).solve_history), 0);
  EXPECT_TRUE(node("btn_undo").enabled);

  tap({"btn_undo"});
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 3);
  EXPECT_EQ(inside::state(*app).solve_history.position, 1);
  EXPECT_EQ(inside::mg_history(*app), before);
  EXPECT_TRUE(node("btn_back").enabled);
  EXPECT_TRUE(node("btn_forward").enabled);
  EXPECT_FALSE(node("btn_undo").enabled);
  tap({"btn_back"});
  EXPECT_EQ(text("Coeff_0_1"), "1");

  // A key after the clear drops its undo; so does a Solve, and C's snapshot takes its place.
  tap({"btn_history", "btn_clearhistory"});
  type("7");
  EXPECT_FALSE(node("btn_undo").enabled);
  solve_with("4");
  tap({"btn_history", "btn_clearhistory", key("C"), "btn_undo"});
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 0);
  EXPECT_EQ(text("Coeff_0_1"), "4");
}

TEST_F(HistoryAndUndo, AThreeEquationRecordShowsThreeRowsInPortrait) {
  start(kPhoneLandscape);
  tap({"Solve", "show_hide"});
  device().resize(kPhonePortrait);
  type("1");
  tap({"btn_back"});
  EXPECT_TRUE(exists("Coeff_2_0"));
  EXPECT_EQ(inside::state(*app).grid.equations, 3);
  device().resize(kPhoneLandscape);
  EXPECT_EQ(inside::state(*app).grid.equations, 3);
}

TEST_F(HistoryAndUndo, ClearAllThenUndoBringsEveryTextAndSignBack) {
  start();
  tap({key("C")});
  EXPECT_EQ(text("Coeff_0_0"), "");
  EXPECT_EQ(text("Coeff_1_1"), "");
  EXPECT_EQ(node("Sign_1_0").selected, 0);  // "+" again
  EXPECT_TRUE(node("btn_undo").enabled);
  tap({"btn_undo"});
  EXPECT_EQ(text("Coeff_0_0"), "2.8");
  EXPECT_EQ(text("Coeff_1_1"), "1/2");
  EXPECT_EQ(node("Sign_1_0").selected, 1);
  EXPECT_EQ(inside::entry_state_now(*app).last_key, kKeyDigit);
  EXPECT_FALSE(node("btn_undo").enabled);
}

TEST_F(HistoryAndUndo, ChoosingTheShownSignChangesNothing) {
  start();
  tap({"Solve", "show_hide"});
  ASSERT_EQ(record_count(inside::state(*app).solve_history), 1);
  ASSERT_TRUE(device().choose("Sign_1_0", node("Sign_1_0").selected));
  tap({"Solve", "show_hide"});
  EXPECT_EQ(record_count(inside::state(*app).solve_history),
            1);  // the same result shown again, not recorded twice
  ASSERT_TRUE(device().choose("Sign_1_0", 1 - node("Sign_1_0").selected));
  tap({"Solve", "show_hide"});
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 2);
}

TEST_F(HistoryAndUndo, AnyOtherCommandDropsTheSnapshot) {
  start();
  tap({key("C"), "Label_0_0", "Rect_1_1"});  // labels and frames are no commands
  EXPECT_TRUE(node("btn_undo").enabled);
  type("5");
  EXPECT_FALSE(node("btn_undo").enabled);
  tap({"Solve", "show_hide", key("C"), "btn_history"});
  EXPECT_FALSE(node("btn_undo").enabled);
}

// The undo of CE puts the text back into the field it was cleared from and selects that one
// again, whichever field is selected now: the other field keeps what it holds (not "1/2"
// written over "1234567").
TEST_F(HistoryAndUndo, ClearEntryUndoesIntoTheFieldItWasClearedFrom) {
  start();
  tap({"Coeff_0_1"});
  type("1234567");
  tap({"Coeff_1_1", key("CE")});
  EXPECT_EQ(text("Coeff_1_1"), "");
  tap({"Coeff_0_1", "btn_undo"});
  EXPECT_EQ(text("Coeff_1_1"), "1/2");
  EXPECT_EQ(text("Coeff_0_1"), "1234567");
  EXPECT_EQ(inside::state(*app).grid.selected.row, 1);
  EXPECT_EQ(inside::state(*app).grid.selected.column, 1);
  EXPECT_GT(node("Rect_1_1").style.border_width, node("Rect_0_1").style.border_width);
  EXPECT_FALSE(usable(key("/")));  // the state of "1/2": no second bar

  tap({key("CE")});  // on an empty field no snapshot is taken, and the last one is dropped
  tap({key("CE")});
  EXPECT_FALSE(node("btn_undo").enabled);
}

// A rotation keeps the grid's count: the snapshot of C or CE taken wide goes back upright,
// whole and into the fields it was cleared from (not "1/5" into the field selected now).
TEST_F(HistoryAndUndo, ASnapshotTakenWideIsUndoneUpright) {
  struct Case {
    std::vector<std::string> taps;
    std::vector<std::pair<const char*, const char*>> restored;  // field, text
  };
  const Case cases[] = {
      {{key("C")}, {{"Coeff_0_0", "2.8"}, {"Coeff_2_1", "1.2"}, {"Coeff_0_3", "1/5"}}},
      {{"Coeff_0_3", key("CE"), "Coeff_0_2"}, {{"Coeff_0_3", "1/5"}, {"Coeff_0_2", "2_3/5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.front());
    start(kPhoneLandscape);
    for (const std::string& name : c.taps) tap({name});
    device().resize(kPhonePortrait);
    tap({"btn_undo"});
    for (const auto& [field, restored] : c.restored) EXPECT_EQ(text(field), restored) << field;
    EXPECT_FALSE(node("btn_undo").enabled);
  }
}

// A kept snapshot of another count than the kept grid's (as a work file of an older version,
// which turned two rows into three with the screen, may hold) switches the grid back to its
// count when it is undone.
TEST_F(HistoryAndUndo, ClearEntryUndoSwitchesBackToItsEquationCount) {
  start(kPhoneLandscape);
  tap({"btn_2x2", "Coeff_0_0", key("CE")});
  std::string work = testing::file_text(storage.path() / kWorkFileName);
  const std::size_t count = work.find("\nequations|2\n");
  ASSERT_NE(count, std::string::npos);
  work.replace(count, 13, "\nequations|3|3\n");
  std::ofstream(storage.path() / kWorkFileName, std::ios::binary) << work;
  restart();
  EXPECT_EQ(inside::state(*app).grid.equations, 3);
  tap({"btn_undo"});
  EXPECT_EQ(inside::state(*app).grid.equations, 2);
  EXPECT_EQ(text("Coeff_0_0"), "2.8");
}

}  // namespace
}  // namespace trivelda
