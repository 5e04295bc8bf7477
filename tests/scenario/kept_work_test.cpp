// Nothing is lost: the grid, the method, the shown result, the history and the undo snapshot
// come back after a restart (a reload, a tab the phone discarded); a second tab on the same
// storage takes up what the first one wrote instead of overwriting it; a new version offers a
// reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/app_fixture.h"

namespace trivelda {
namespace {

using testing::kPhoneLandscape;
using testing::kPhonePortrait;

class KeptWork : public testing::app_fixture {
 protected:
  std::string stored(std::string_view name) const {
    return testing::file_text(storage.path() / name);
  }
};

TEST_F(KeptWork, ARestartBringsBackGridMethodResultHistoryAndUndo) {
  start();
  ASSERT_TRUE(device().choose("btn_Method", 1));  // Cramer's rule
  tap({"Coeff_0_1"});
  type("3");
  tap({"Solve", "show_hide", "Coeff_1_0"});
  type("~");
  tap({"Solve", "show_hide", "Coeff_0_1", key("CE"), "Solve"});
  const std::string result = result_view().document;
  ASSERT_NE(result.find("Solution:"), std::string::npos);

  restart();
  EXPECT_EQ(text("Coeff_0_1"), "");
  EXPECT_EQ(text("Coeff_1_0"), "2");
  EXPECT_EQ(node("btn_Method").selected, 1);
  EXPECT_EQ(inside::state(*app).grid.selected.column, 1);
  EXPECT_TRUE(result_view().attached);  // the result on show, in the keypad's place
  EXPECT_FALSE(shown(key("7")));
  EXPECT_EQ(result_view().document, result);
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 3);
  tap({"show_hide", "Solve"});  // still solved: the same result, not a fourth record
  EXPECT_EQ(result_view().document, result);
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 3);

  tap({"show_hide", "btn_back", "btn_back"});  // the records as before the restart
  EXPECT_EQ(text("Coeff_0_1"), "3");
  EXPECT_EQ(text("Coeff_1_0"), "2");
  tap({"btn_back"});
  EXPECT_EQ(text("Coeff_1_0"), "-2");
  tap({"Coeff_1_0"});
  type("~");  // a change by a key other than a digit is kept too
  tap({"Coeff_0_1", key("CE")});
  restart();
  EXPECT_EQ(text("Coeff_1_0"), "2");
  tap({"btn_undo"});
  EXPECT_EQ(text("Coeff_0_1"), "3");
}

TEST_F(KeptWork, TheHistoryViewAndTheLengthNoticeComeBackAsShown) {
  start();
  tap({"Solve", "btn_history"});
  restart();
  EXPECT_TRUE(history_open(inside::state(*app).shown));
  EXPECT_TRUE(shown("btn_clearhistory"));
  EXPECT_NE(result_view().document.find("<div class=\"font1\">"), std::string::npos);

  tap({"btn_history", "Coeff_0_1"});
  type("1234567");
  type("8");
  restart();
  EXPECT_NE(result_view().document.find("MAXIMUM FIELD LENGTH EXCEEDED"), std::string::npos);
  EXPECT_EQ(text("Coeff_0_1"), "1234567");
}

// Every event that changes what is kept writes it before it ends: the file holds the state as
// written whole, through edits, solves, browsing, undo and clearing the history.
TEST_F(KeptWork, EveryEventLeavesTheFileHoldingTheStateNow) {
  start();
  const std::vector<std::string> events = {
      "Coeff_0_1",   key("7"),   "Solve", "show_hide",   key("←"),          "Coeff_1_0",
      key("CE"),     "btn_undo", "Solve", "show_hide",   "btn_back",        "btn_back",
      "btn_forward", key("C"),   "Solve", "btn_history", "btn_clearhistory"};
  for (const std::string& event : events) {
    SCOPED_TRACE(event);
    tap({event});
    EXPECT_EQ(stored(kWorkFileName), write_work(inside::kept_work(*app)));
  }
}

// A start with a full history solves none of its systems: browsing puts them into the grid
// unsolved, and the history, first shown, is what it was before the restart, in the language
// of the start even when another was chosen since; with the history on show, a start shows it.
TEST_F(KeptWork, AKeptHistoryIsSolvedWhenShownNotAtStart) {
  const auto unsolved = [this] {
    const auto& entries = inside::state(*app).solve_history.entries;
    return std::count_if(entries.begin(), entries.end(),
                         [](const history_entry& entry) { return entry.unsolved.has_value(); });
  };
  // The copied text without the closing lines, which are in the language of the moment.
  const auto copied_history = [this] {
    tap({"copy"});
    const std::string& body = device().clipboard();
    return body.substr(0, body.rfind("\r\n\r\n"));
  };
  start();
  for (int solve = 1; solve <= kHistoryMax; ++solve) {
    tap({"Coeff_0_1", key("CE")});
    type(std::to_string(solve));
    tap({"Solve", "show_hide"});
  }
  tap({"btn_history"});
  const std::string history = result_view().document;
  const std::string mailed = copied_history();
  tap({"btn_history"});

  restart();
  EXPECT_EQ(record_count(inside::state(*app).solve_history), kHistoryMax);
  EXPECT_EQ(unsolved(), kHistoryMax);
  for (int solve = kHistoryMax; solve >= 1; --solve) {
    tap({"btn_back"});
    EXPECT_EQ(text("Coeff_0_1"), std::to_string(solve));
  }
  EXPECT_EQ(unsolved(), kHistoryMax);
  tap({"btn_history"});
  EXPECT_EQ(unsolved(), 0);
  EXPECT_EQ(result_view().document, history);
  EXPECT_EQ(copied_history(), mailed);

  restart();
  EXPECT_EQ(result_view().document, history);
  tap({"btn_history"});

  restart();
  constexpr int kGerman = 3;
  tap({"btn_info", "btn_settings"});
  ASSERT_TRUE(device().open_dropdown("btn_language"));
  ASSERT_TRUE(device().choose("btn_language", kGerman));
  tap({"btn_ok"});
  EXPECT_EQ(unsolved(), kHistoryMax);
  tap({"btn_history"});
  EXPECT_EQ(result_view().document, history);
  EXPECT_EQ(copied_history(), mailed);
}

// A three-equation grid restarted keeps its three rows, upright as well as wide.
TEST_F(KeptWork, TheWholeEntryStoreIsKeptInEitherOrientation) {
  start(kPhoneLandscape);
  tap({"Coeff_2_2"});
  type("9");
  restart();
  EXPECT_EQ(text("Coeff_2_2"), "9");
  EXPECT_EQ(inside::state(*app).grid.selected.row, 2);
  device().resize(kPhonePortrait);
  EXPECT_EQ(text("Coeff_2_2"), "9");
}

// A damaged work file is no reason not to start: what reads is taken, the rest is the default.
TEST_F(KeptWork, ADamagedFileStartsWithWhatItHolds) {
  start();
  std::ofstream(storage.path() / kWorkFileName, std::ios::binary)
      << "trivelda work 1\ngrid|1,2,3,4;x|0,0;0,0;0,0\nmethod|2\nrecord|2|1|1\n";
  restart();
  EXPECT_EQ(text("Coeff_0_0"), "2.8");
  EXPECT_EQ(node("btn_Method").selected, 2);
  EXPECT_EQ(record_count(inside::state(*app).solve_history), 0);
}

// A work file of an older version kept the count shown and landscape's own: it starts as it
// did then, with two rows upright and landscape's count wide; a rotation afterwards keeps it.
TEST_F(KeptWork, AnOlderFilesCountStartsAsItDid) {
  struct Case {
    const char* line;
    bool wide;
    int count;
  };
  for (const Case& c : {Case{"equations|2|3", false, 2}, Case{"equations|3|3", false, 2},
                        Case{"equations|2|3", true, 3}, Case{"equations|2|2", true, 2},
                        Case{"equations|3", false, 3}, Case{"equations|2", true, 2}}) {
    SCOPED_TRACE(std::string(c.line) + (c.wide ? ", wide" : ", upright"));
    start(c.wide ? kPhoneLandscape : kPhonePortrait);
    std::ofstream(storage.path() / kWorkFileName, std::ios::binary) << "trivelda work 1\n"
                                                                    << c.line << "\nmethod|0\n";
    restart();
    EXPECT_EQ(inside::state(*app).grid.equations, c.count);
    device().resize(c.wide ? kPhonePortrait : kPhoneLandscape);
    EXPECT_EQ(inside::state(*app).grid.equations, c.count);
  }
}

// Two tabs on one storage: each takes up what the other wrote, so the one closed last does not
// overwrite the other's newer work or settings with its older copy.
TEST_F(KeptWork, ASecondTabTakesUpTheFirstOnesNewerWorkAndSettings) {
  start();
  platform::headless_platform other_device(storage.path());
  other_device.set_full_size(kPhonePortrait);
  other_device.set_visible_area(kPhonePortrait);
  other_device.set_resolution(kPhonePortrait);
  document_class other(other_device);
  other.start_main_screen();

  tap({"Coeff_0_1"});
  type("4");
  tap({"Solve"});
  other_device.file_changed_elsewhere(kWorkFileName);
  EXPECT_EQ(other_device.find("Coeff_0_1")->text, "4");
  EXPECT_TRUE(other_device.find("result_view")->attached);
  EXPECT_EQ(record_count(inside::state(other).solve_history), 1);

  tap({"show_hide", "btn_info", "btn_settings", "btncolor_4_0", "btn_ok"});
  other_device.file_changed_elsewhere(kSettingsFileName);
  EXPECT_EQ(inside::state(other).settings.theme, 4);
  const std::string settings = stored(kSettingsFileName);
  const std::string work = stored(kWorkFileName);
  other_device.exit();  // the other tab closes last, with nothing of its own to write
  EXPECT_EQ(stored(kSettingsFileName), settings);
  EXPECT_EQ(stored(kWorkFileName), work);

  // What the other tab does from now on is newer, and written.
  ASSERT_TRUE(other_device.tap("Coeff_0_0"));
  ASSERT_TRUE(other_device.tap(key("C")));
  device().file_changed_elsewhere(kWorkFileName);
  EXPECT_EQ(text("Coeff_0_0"), "");
}

TEST_F(KeptWork, ANewVersionOffersAReload) {
  start();
  EXPECT_FALSE(exists("notice_reload"));
  device().update_ready();
  EXPECT_TRUE(shown("notice_reload"));
  EXPECT_EQ(text("notice_text"), "A new version is ready.");
  EXPECT_EQ(node("notice_close").behaviour.spoken_name, "Close");
  device().resize(kPhoneLandscape);  // the notice stays through a rebuild, over the toolbar
  EXPECT_TRUE(shown("notice_reload"));
  EXPECT_LE(node("notice_band").where.y + node("notice_band").where.height,
            node("Coeff_0_0").where.y);
  tap({"notice_reload"});
  EXPECT_EQ(device().reloads(), 1);
  tap({"notice_close"});
  EXPECT_FALSE(exists("notice_reload"));
  device().resize(kPhonePortrait);
  EXPECT_FALSE(exists("notice_reload"));  // closed for this run
}

}  // namespace
}  // namespace trivelda
