// The equation mode on the headless platform: the switch, equations typed by the keypad, the
// keyboard and a paste, solved, recorded, browsed back, undone and kept over a reload; a bad
// equation keeps its text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/app_fixture.h"

namespace trivelda {
namespace {

class EquationMode : public testing::app_fixture {
 protected:
  // Taps the keys of the equation keypad for `keys`: "-" the minus key, "*" the times key,
  // "<" ←, blanks passed over.
  void type_equation(std::string_view keys) {
    for (const char c : keys) {
      if (c == ' ') continue;
      const std::string label = c == '<'   ? "←"
                                : c == '-' ? "−"
                                : c == '*' ? "·"
                                           : std::string(1, c);
      ASSERT_TRUE(device().tap(key(label))) << "cannot type " << label;
    }
  }
  const entry_grid& grid() const { return inside::state(*app).grid; }
  int records() const { return record_count(inside::state(*app).solve_history); }
  std::string result() const { return inside::shown_result_html(*app); }

  // The worksheet's system "y = 2x − 1", "3x + 2y = 12" (x = 2, y = 3) typed on the keypad.
  void type_worksheet_system() {
    tap({"btn_2x2", "btn_equations", "Equation_0"});
    type_equation("y = 2x - 1");
    tap({"Equation_1"});
    type_equation("3x + 2y = 12");
  }
};

TEST_F(EquationMode, TappedEquationsAreSolvedAndRecordedAsTyped) {
  start(testing::kPhoneLandscape);
  type_worksheet_system();
  EXPECT_EQ(grid().typed[0], "y=2x\u22121");
  EXPECT_EQ(grid().typed[1], "3x+2y=12");
  tap({"Solve"});
  EXPECT_EQ(records(), 1);
  EXPECT_NE(result().find("x = 2"), std::string::npos) << result();
  const history& record = inside::state(*app).solve_history.records.back();
  EXPECT_EQ(record.mg_mode, entry_mode::equations);
  EXPECT_EQ(record.ma_typed, (std::vector<std::string>{"y=2x\u22121", "3x+2y=12"}));
}

TEST_F(EquationMode, TheKeyboardTypesIntoTheSelectedEquation) {
  start(testing::kPhoneLandscape);
  tap({"btn_2x2", "btn_equations", "Equation_0"});
  for (const std::string_view key : {"Y", "=", "2", "x", "-", "1", "Backspace", "1"})
    EXPECT_TRUE(device().press_key("Equation_0", key)) << key;
  EXPECT_EQ(grid().typed[0], "y=2x\u22121");
  EXPECT_TRUE(device().press_key("Equation_0", "ArrowDown"));
  EXPECT_EQ(grid().selected.row, 1);
  for (const std::string_view key : {"3", "*", "x", "+", "(", "2", "y", ")", "=", "1", "2"})
    device().press_key("Equation_1", key);
  EXPECT_EQ(grid().typed[1], "3\u00B7x+(2y)=12");
  EXPECT_FALSE(device().press_key("Equation_1", "_"));  // no key of the equation keypad
  tap({"btn_coefficients"});
  EXPECT_TRUE(device().press_key("Coeff_0_0", "-"));  // a change of sign, as it always was
  EXPECT_EQ(grid().typed[1], "3\u00B7x+(2y)=12");
}

TEST_F(EquationMode, APastedSystemFillsTheEquationsAndSolves) {
  start();
  tap({"btn_equations"});
  app->on_paste("Equation_0", "x + y + z = 6\r\n x - y = -1 ; x + 2z = 7\n");
  EXPECT_EQ(grid().equations, 3);
  EXPECT_EQ(grid().typed[2], "x + 2z = 7");
  tap({"Solve"});
  EXPECT_EQ(records(), 1) << result();
  tap({"show_hide", "btn_coefficients"});
  app->on_paste("Coeff_0_0", "x = 1;y = 2");  // the grid's fields take no paste
  EXPECT_EQ(grid().typed[0], "x + y + z = 6");
}

TEST_F(EquationMode, ABadEquationKeepsItsTextAndIsSelected) {
  start(testing::kPhoneLandscape);
  tap({"btn_2x2", "btn_equations"});
  app->on_paste("Equation_0", "x + y = 1\nx*y = 2");
  tap({"Equation_0", "Solve"});
  EXPECT_EQ(records(), 0);
  EXPECT_EQ(grid().typed[1], "x*y = 2");
  EXPECT_EQ(grid().selected.row, 1);
  EXPECT_NE(result().find("Equation (2) is not linear: x*y"), std::string::npos) << result();
}

TEST_F(EquationMode, HistoryAndUndoPutTheTypedEquationsBack) {
  start(testing::kPhoneLandscape);
  type_worksheet_system();
  tap({"Solve", "show_hide", "btn_coefficients", "key_clear_all"});
  type("5");
  tap({"Solve", "show_hide"});
  ASSERT_EQ(records(), 2);
  tap({"btn_back", "btn_back"});  // the newest record, then the typed one
  EXPECT_EQ(grid().mode, entry_mode::equations);
  EXPECT_EQ(grid().typed[1], "3x+2y=12");
  tap({"btn_forward"});
  EXPECT_EQ(grid().mode, entry_mode::coefficients);

  tap({"btn_equations", "Equation_1", "key_clear_entry"});
  EXPECT_EQ(grid().typed[1], "");
  tap({"btn_undo"});
  EXPECT_EQ(grid().typed[1], "3x+2y=12");
  tap({"key_clear_all"});
  EXPECT_EQ(grid().typed[0], "");
  tap({"btn_undo"});
  EXPECT_EQ(grid().typed[0], "y=2x\u22121");
  EXPECT_EQ(grid().typed[1], "3x+2y=12");
}

TEST_F(EquationMode, AReloadKeepsTheTypedSystem) {
  start(testing::kPhoneLandscape);
  type_worksheet_system();
  tap({"Solve"});
  restart();
  EXPECT_EQ(grid().mode, entry_mode::equations);
  EXPECT_EQ(grid().typed[0], "y=2x\u22121");
  EXPECT_EQ(grid().typed[1], "3x+2y=12");
  EXPECT_EQ(records(), 1);
  EXPECT_NE(inside::mg_history(*app).find("x = 2"), std::string::npos);
}

// Pasted markup is text: kept as it was pasted, and shown in the message only escaped.
TEST_F(EquationMode, PastedMarkupIsShownAsText) {
  start(testing::kPhoneLandscape);
  tap({"btn_2x2", "btn_equations"});
  app->on_paste("Equation_0", "<img src=x onerror=alert(1)>\n</div><script>alert(1)</script>");
  EXPECT_EQ(grid().typed[0], "<img src=x onerror=alert(1)>");
  tap({"Solve"});
  EXPECT_EQ(records(), 0);
  EXPECT_EQ(result().find("<img"), std::string::npos) << result();
  EXPECT_EQ(result().find("<script"), std::string::npos) << result();
}

TEST_F(EquationMode, AZTypedMakesTheSystemThreeEquations) {
  start(testing::kPhoneLandscape);
  tap({"btn_2x2", "btn_equations", "Equation_1"});
  EXPECT_FALSE(exists("Equation_2"));
  type_equation("x + z");
  EXPECT_EQ(grid().equations, 3);
  EXPECT_TRUE(shown("Equation_2"));
  EXPECT_EQ(grid().selected.row, 1);
}

}  // namespace
}  // namespace trivelda
