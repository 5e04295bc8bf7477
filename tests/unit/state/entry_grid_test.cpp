// The entry grid's free functions without a platform: keys typed under the entry rules, the
// length limits, the clearing keys, the selection and the snapshots that undo puts back.
#include "state/entry_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "core/keypad_entry.h"

namespace trivelda {
namespace {

// A key of the keypad by the character that stands for it: a digit, ".", "/", "_", "~" for
// +/-, "<" for backspace.
command key_of(char key) {
  switch (key) {
    case '.':
      return command::decimal_point;
    case '/':
      return command::fraction_bar;
    case '_':
      return command::mixed_number;
    case '~':
      return command::change_sign;
    case '<':
      return command::backspace;
    default:
      return static_cast<command>(static_cast<int>(command::digit_0) + (key - '0'));
  }
}

std::string typed(std::string_view keys) {
  entry_grid grid;
  for (const char key : keys) type_key(grid, key_of(key));
  return selected_text(grid);
}

TEST(EntryGrid, KeysTypeWhatTheEntryRulesLetThrough) {
  struct typed_case {
    std::string_view keys;
    std::string_view text;
  };
  const typed_case cases[] = {
      {"2.8", "2.8"},     {"1..5", "1.5"}, {"5./3", "5.3"},  {"3/8", "3/8"},   {"3//8", "3/8"},
      {"2_3/5", "2_3/5"}, {"2_/3", "2_3"}, {"2_3_", "2_3"},  {"3/8_", "3/8"},  {"/", ""},
      {"_", ""},          {"<", ""},       {"~", "-"},       {"5~", "-5"},     {"5~~", "5"},
      {"~/8", "-/8"},     {"12<", "1"},    {"2.<.5", "2.5"}, {"3/<.5", "3.5"}, {"1.5/", "1.5"},
      {".", "."},         {"._", "."},     {"~.5", "-.5"},
  };
  for (const typed_case& c : cases) EXPECT_EQ(typed(c.keys), c.text) << c.keys;
}

// Any run of keys, the clearing keys and a change of field among them, leaves only texts the
// keypad's grammar (core/keypad_entry.h) accepts, and a key reports a change exactly when its
// text changed.
TEST(EntryGrid, SeededKeyRunsLeaveOnlyTypableTexts) {
  const std::string_view keys = "0123456789./_~<";
  std::mt19937 random(20270102u);
  entry_grid grid = first_start_grid();
  for (int step = 0; step < 20000; ++step) {
    const int action = std::uniform_int_distribution<int>(0, 99)(random);
    if (action < 5) {
      select_field(grid, {std::uniform_int_distribution<int>(0, 2)(random),
                          std::uniform_int_distribution<int>(0, 3)(random)});
    } else if (action < 7) {
      clear_entry(grid);
    } else if (action < 8) {
      clear_all(grid);
    } else {
      const std::string before = selected_text(grid);
      const char key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
      const bool changed = type_key(grid, key_of(key));
      ASSERT_EQ(changed, selected_text(grid) != before) << before << " + " << key;
    }
    ASSERT_TRUE(keypad_can_type(selected_text(grid))) << selected_text(grid);
  }
}

TEST(EntryGrid, TheLengthLimitStopsOnlyWhatLengthens) {
  struct limit_case {
    std::string_view text;
    command what;
    bool exceeds;
  };
  const limit_case cases[] = {
      {"123456", command::digit_1, false},       {"1234567", command::digit_1, true},
      {"1234567", command::decimal_point, true}, {"1234567", command::backspace, false},
      {"1234567", command::change_sign, true},   {"-123456", command::change_sign, false},
      {"12/4567", command::digit_1, false},      {"1_3/567", command::mixed_number, false},
      {"1_3/56789", command::digit_1, true},     {"/234567", command::digit_1, true},
      {"1234567", command::clear_entry, false},
  };
  for (const limit_case& c : cases) {
    entry_grid grid;
    grid.texts[0][0] = c.text;
    EXPECT_EQ(exceeds_length_limit(grid, c.what), c.exceeds) << c.text;
  }
}

TEST(EntryGrid, ClearEntryEmptiesTheFieldAndClearAllTheTextsAndSigns) {
  entry_grid grid = first_start_grid();
  grid.selected = {1, 2};
  clear_entry(grid);
  EXPECT_EQ(grid.texts[1][2], "");
  EXPECT_EQ(grid.texts[1][3], "2");
  clear_all(grid);
  for (const auto& row : grid.texts)
    for (const std::string& text : row) EXPECT_EQ(text, "");
  EXPECT_EQ(grid.signs, entry_grid{}.signs);  // every sign "+"
  EXPECT_EQ(grid.selected, (field_place{1, 2}));
}

TEST(EntryGrid, SignsAreChosenInsideTheGridOnly) {
  entry_grid grid = first_start_grid();
  grid.equations = 2;
  EXPECT_TRUE(choose_sign(grid, 1, 0, 0));
  EXPECT_FALSE(choose_sign(grid, 1, 0, 0));  // already chosen
  EXPECT_FALSE(choose_sign(grid, 0, 1, 1));  // no second gap in two equations
  EXPECT_FALSE(choose_sign(grid, 2, 0, 1));
  EXPECT_FALSE(choose_sign(grid, 0, 0, 2));
  EXPECT_EQ(grid.signs, (std::array<std::array<int, 2>, 3>{{{0, 0}, {0, 0}, {0, 0}}}));
}

TEST(EntryGrid, ArrowsMoveAlongRowsAndColumnsAndStopAtTheEnds) {
  entry_grid grid;
  grid.equations = 2;  // rows 0..1, columns 0..2
  struct move_case {
    field_place from;
    grid_direction direction;
    field_place to;
  };
  const move_case cases[] = {
      {{0, 2}, grid_direction::right, {1, 0}}, {{1, 2}, grid_direction::right, {1, 2}},
      {{1, 0}, grid_direction::left, {0, 2}},  {{0, 0}, grid_direction::left, {0, 0}},
      {{0, 1}, grid_direction::down, {1, 1}},  {{1, 1}, grid_direction::down, {1, 1}},
      {{0, 1}, grid_direction::up, {0, 1}},    {{1, 2}, grid_direction::up, {0, 2}},
  };
  for (const move_case& c : cases) {
    const field_place to = next_field(grid, c.from, c.direction);
    EXPECT_EQ(to, c.to) << c.from.row << "," << c.from.column;
  }
}

TEST(EntryGrid, ASelectionTheGridLosesGoesToTheFirstField) {
  entry_grid grid;
  ASSERT_TRUE(select_field(grid, {1, 2}));
  set_equation_count(grid, 2);
  EXPECT_EQ(grid.selected, (field_place{1, 2}));
  EXPECT_FALSE(select_field(grid, {1, 3}));
  EXPECT_EQ(grid.selected, (field_place{1, 2}));
  set_equation_count(grid, 3);
  ASSERT_TRUE(select_field(grid, {2, 1}));
  set_equation_count(grid, 2);
  EXPECT_EQ(grid.selected, (field_place{0, 0}));
}

TEST(EntryGrid, UndoPutsBackWhatTheClearingKeysTook) {
  const entry_grid start = [] {
    entry_grid grid = first_start_grid();
    grid.selected = {2, 3};
    return grid;
  }();
  entry_grid grid = start;
  const history whole = snapshot_of_grid(grid);
  clear_all(grid);
  ASSERT_TRUE(snapshot_fits(grid, whole));
  restore_snapshot(grid, whole);
  EXPECT_EQ(grid, start);

  // CE's snapshot brings the field back selected, once the field is in the grid again.
  const history field = snapshot_of_field(grid);
  EXPECT_EQ(field.mg_selected, "4");
  clear_entry(grid);
  set_equation_count(grid, 2);
  EXPECT_FALSE(snapshot_fits(grid, field));
  EXPECT_FALSE(snapshot_fits(grid, whole));  // three rows into two
  restore_snapshot(grid, field);
  EXPECT_EQ(grid.texts[2][3], "");
  set_equation_count(grid, 3);
  restore_snapshot(grid, field);
  EXPECT_EQ(grid, start);
}

TEST(EntryGrid, AHistoryRecordComesBackIntoTheGrid) {
  entry_grid grid = first_start_grid();
  grid.selected = {1, 1};
  entry_grid two = grid;
  set_equation_count(two, 2);
  two.texts[0][0] = "7";
  two.signs[1][0] = 0;
  const history record = snapshot_of_grid(two);

  load_record(grid, record);  // another count: the first field
  EXPECT_EQ(grid.equations, 2);
  EXPECT_EQ(grid.selected, (field_place{0, 0}));
  EXPECT_EQ(grid.texts[0][0], "7");
  EXPECT_EQ(grid.signs[1][0], 0);
  EXPECT_EQ(grid.texts[2][3], "4");  // outside the record: as it was

  grid.selected = {1, 2};
  load_record(grid, record);  // the same count keeps the selection
  EXPECT_EQ(grid.selected, (field_place{1, 2}));
}

}  // namespace
}  // namespace trivelda
