// The equation mode's entry without a platform: what each key types into the selected equation
// and what ← takes back, the switch to three equations by a "z", the length limit, the
// clearing keys and their undo snapshots, the keyboard's keys in either mode and a pasted
// text split into equations.
#include "state/typed_entry.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/typed_equation.h"

namespace trivelda {
namespace {

using enum command;

entry_grid equation_grid(int equations = 2) {
  entry_grid grid;
  grid.mode = entry_mode::equations;
  grid.equations = equations;
  return grid;
}

// The selected equation after the keys one after the other.
std::string typed(std::initializer_list<command> keys) {
  entry_grid grid = equation_grid();
  for (const command key : keys) type_into_equation(grid, key);
  return selected_equation(grid);
}

TEST(TypedEntry, KeysTypeTheirSignsAndBackspaceTakesBackAWholeCharacter) {
  struct typed_case {
    std::vector<command> keys;
    std::string_view text;
  };
  const typed_case cases[] = {
      {{digit_3, open_bracket, type_x, minus_key, digit_2, close_bracket, plus_key, type_y,
        fraction_bar, digit_2, equals_key, digit_7},
       "3(x\u22122)+y/2=7"},
      {{digit_2, times_key, type_x}, "2\u00B7x"},
      {{digit_0, decimal_point, digit_5, type_z}, "0.5z"},
      {{type_x, minus_key, backspace}, "x"},
      {{type_x, times_key, backspace, backspace}, ""},
      {{backspace}, ""},
      {{digit_1, backspace, backspace, type_y}, "y"},
      // The coefficient keypad's own keys type nothing into an equation.
      {{digit_4, change_sign, mixed_number}, "4"},
  };
  for (const typed_case& c : cases) {
    entry_grid grid = equation_grid();
    for (const command key : c.keys) type_into_equation(grid, key);
    EXPECT_EQ(selected_equation(grid), c.text);
  }
  EXPECT_EQ(typed({type_x, type_y}), "xy");  // linear or not is the solver's to say
}

// Seeded runs of keys: ← always leaves a whole UTF-8 text, and takes back exactly the last
// key's text, checked against a list of what each key typed.
TEST(TypedEntry, SeededKeyRunsTakeBackKeyByKey) {
  const command keys[] = {digit_1,       digit_7,    decimal_point, fraction_bar, type_x,
                          type_y,        plus_key,   minus_key,     times_key,    open_bracket,
                          close_bracket, equals_key, backspace};
  std::mt19937 random(25);
  for (int run = 0; run < 200; ++run) {
    entry_grid grid = equation_grid(3);
    std::vector<std::string> pieces;  // the oracle: the texts of the keys still standing
    for (int press = 0; press < 30; ++press) {
      const command key = keys[random() % std::size(keys)];
      const bool changed = type_into_equation(grid, key);
      if (key == backspace) {
        EXPECT_EQ(changed, !pieces.empty());
        if (!pieces.empty()) pieces.pop_back();
      } else {
        EXPECT_TRUE(changed);
        pieces.emplace_back(typed_text_of(key));
      }
      std::string expected;
      for (const std::string& piece : pieces) expected += piece;
      ASSERT_EQ(selected_equation(grid), expected);
    }
  }
}

TEST(TypedEntry, AZMakesTwoEquationsThree) {
  entry_grid grid = equation_grid(2);
  grid.selected = {1, 0};
  type_into_equation(grid, type_y);
  EXPECT_EQ(grid.equations, 2);
  type_into_equation(grid, type_z);
  EXPECT_EQ(grid.equations, 3);
  EXPECT_EQ(grid.selected.row, 1);  // typing goes on where it was
  EXPECT_EQ(grid.typed[1], "yz");
}

TEST(TypedEntry, AnEquationStopsAtTheLongestReadableText) {
  entry_grid grid = equation_grid();
  grid.typed[0] = std::string(kMaxTypedLength - 3, '1');
  EXPECT_TRUE(type_into_equation(grid, minus_key));  // three bytes more: just within
  EXPECT_EQ(grid.typed[0].size(), kMaxTypedLength);
  EXPECT_TRUE(exceeds_equation_length(grid, digit_1));
  EXPECT_FALSE(type_into_equation(grid, digit_1));
  EXPECT_FALSE(exceeds_equation_length(grid, backspace));
  EXPECT_TRUE(type_into_equation(grid, backspace));
  EXPECT_EQ(grid.typed[0].size(), kMaxTypedLength - 3);
}

TEST(TypedEntry, ClearingKeysClearTheEquationsAndUndoPutsThemBack) {
  entry_grid grid = equation_grid();
  grid.typed = {"y = 2x \u2212 1", "3x + 2y = 12", "z = 1"};
  grid.texts[0][0] = "5";
  grid.selected = {1, 0};

  const history field = snapshot_of_field(grid);
  clear_equation(grid);
  EXPECT_EQ(grid.typed[1], "");
  EXPECT_EQ(grid.typed[0], "y = 2x \u2212 1");
  restore_snapshot(grid, field);
  EXPECT_EQ(grid.typed[1], "3x + 2y = 12");

  const history whole = snapshot_of_grid(grid);
  clear_equations(grid);
  EXPECT_EQ(grid.typed, (std::array<std::string, 3>{}));
  EXPECT_EQ(grid.texts[0][0], "5");  // the coefficients are another side's
  restore_snapshot(grid, whole);
  EXPECT_EQ(grid.typed[0], "y = 2x \u2212 1");
  EXPECT_EQ(grid.typed[1], "3x + 2y = 12");
  EXPECT_EQ(grid.mode, entry_mode::equations);
}

TEST(TypedEntry, TheSwitchKeepsBothSidesAndTheSelectedRow) {
  entry_grid grid = first_start_grid();
  grid.typed = {"x = 1", "y = 2", ""};
  grid.selected = {1, 2};
  const entry_grid before = grid;
  EXPECT_TRUE(switch_entry_mode(grid, entry_mode::equations));
  EXPECT_FALSE(switch_entry_mode(grid, entry_mode::equations));
  EXPECT_EQ(grid.selected, (field_place{1, 0}));
  EXPECT_EQ(selected_equation(grid), "y = 2");
  EXPECT_TRUE(switch_entry_mode(grid, entry_mode::coefficients));
  EXPECT_EQ(grid.texts, before.texts);
  EXPECT_EQ(grid.signs, before.signs);
  EXPECT_EQ(grid.typed, before.typed);
}

TEST(TypedEntry, EquationsAreSelectedByRowAndArrowsStopAtTheEnds) {
  entry_grid grid = equation_grid(2);
  EXPECT_TRUE(trivelda::select_equation(grid, 1));
  EXPECT_FALSE(trivelda::select_equation(grid, 2));
  EXPECT_FALSE(trivelda::select_equation(grid, -1));
  EXPECT_EQ(grid.selected.row, 1);
  EXPECT_EQ(next_equation(grid, 1, grid_direction::down), 1);
  EXPECT_EQ(next_equation(grid, 1, grid_direction::up), 0);
  EXPECT_EQ(next_equation(grid, 0, grid_direction::up), 0);
  EXPECT_EQ(next_equation(grid, 0, grid_direction::right), 1);
}

// The coefficient mode's keyboard is the one it always was; the equation mode's types the
// equation keypad's signs, "-" a minus and not a change of sign.
TEST(TypedEntry, KeyboardKeysPressTheKeysOfTheModeShown) {
  struct key_case {
    std::string_view key;
    command coefficients;
    command equations;
  };
  const key_case cases[] = {
      {"7", digit_7, digit_7},
      {".", decimal_point, decimal_point},
      {",", decimal_point, decimal_point},
      {"/", fraction_bar, fraction_bar},
      {"-", change_sign, minus_key},
      {"_", mixed_number, none},
      {"x", none, type_x},
      {"X", none, type_x},
      {"y", none, type_y},
      {"Z", none, type_z},
      {"+", none, plus_key},
      {"*", none, times_key},
      {"(", none, open_bracket},
      {")", none, close_bracket},
      {"=", none, equals_key},
      {"Backspace", backspace, backspace},
      {"Escape", clear_entry, clear_entry},
      {"Delete", clear_all, clear_all},
      {"a", none, none},
      {"", none, none},
  };
  for (const key_case& c : cases) {
    EXPECT_EQ(command_of_keyboard_key(c.key, entry_mode::coefficients), c.coefficients) << c.key;
    EXPECT_EQ(command_of_keyboard_key(c.key, entry_mode::equations), c.equations) << c.key;
  }
}

TEST(TypedEntry, APastedTextFillsTheEquationsInOrder) {
  struct paste_case {
    std::string_view text;
    int selected_row;  // where a single equation goes
    int equations;     // the count after it
    std::array<std::string_view, 3> typed;
  };
  const paste_case cases[] = {
      {"y = 2x - 1\n3x + 2y = 12", 1, 2, {"y = 2x - 1", "3x + 2y = 12", ""}},
      {"x + y = 1; x - y = 3 ;2x = 4", 0, 3, {"x + y = 1", "x - y = 3", "2x = 4"}},
      {"\r\n  x = 1 \r\n\r\n;;\t y = 2\t\n", 0, 2, {"x = 1", "y = 2", ""}},
      {"a=1;b=2;c=3;d=4", 0, 3, {"a=1", "b=2", "c=3"}},          // the first three
      {"  2x = 6  ", 1, 2, {"old 0", "2x = 6", "old 2"}},        // one: into the selected row
      {"x = 1;y + z = 2", 0, 3, {"x = 1", "y + z = 2", ""}},     // a z: three equations
      {"x\x01 =\x1b 1\x7f", 0, 2, {"x = 1", "old 1", "old 2"}},  // control characters dropped
      {"<img src=x onerror=alert(1)>\n</div><script>alert(1)</script>\n&lt",
       0,
       3,
       {"<img src=x onerror=alert(1)>", "</div><script>alert(1)</script>", "&lt"}},
  };
  for (const paste_case& c : cases) {
    entry_grid grid = equation_grid(2);
    grid.typed = {"old 0", "old 1", "old 2"};
    grid.selected = {c.selected_row, 0};
    EXPECT_TRUE(paste_equations(grid, c.text)) << c.text;
    EXPECT_EQ(grid.equations, c.equations) << c.text;
    for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(grid.typed[row], c.typed[row]) << c.text;
  }
  entry_grid grid = equation_grid(2);
  grid.typed = {"x = 1", "", ""};
  EXPECT_FALSE(paste_equations(grid, " \n ; \t"));
  EXPECT_EQ(grid.typed[0], "x = 1");
}

TEST(TypedEntry, APastedEquationIsCutAtAWholeCharacter) {
  std::string text(kMaxTypedLength - 1, '1');
  text += "\u2212\u2212";
  const std::string kept = pasted_equation(text);
  EXPECT_EQ(kept.size(), kMaxTypedLength - 1);  // no half of a "−"
  EXPECT_EQ(pasted_equation(std::string(kMaxTypedLength - 3, '1') + "\u2212x"),
            std::string(kMaxTypedLength - 3, '1') + "\u2212");
}

}  // namespace
}  // namespace trivelda
