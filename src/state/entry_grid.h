// The coefficient grid's entry as one value: the text of each field, the sign between each two
// neighbouring terms, how many equations the grid has and which field the keypad types into.
// The free functions below are how the app changes it; the main screen shows it
// (ui/main/grid_view.cpp) and the work file and the history keep it.
#pragma once

#include <array>
#include <string>

#include "solution/solution.h"
#include "state/command.h"
#include "state/history_record.h"

namespace trivelda {

// The texts an entry may reach while the length limits are in force: a fraction or a mixed
// number (a "/" or a "_" after the first character) the longer.
inline constexpr std::size_t kMaxEntryLength = 7;
inline constexpr std::size_t kMaxLongEntryLength = 9;

struct field_place {
  int row = 0;
  int column = 0;  // the right-hand side stands in the column after the last coefficient's
  bool operator==(const field_place&) const = default;
};

struct entry_grid {
  // [row][column]: the coefficients of a row, then its right-hand side in column `equations`;
  // texts beyond the grid's rows and columns are kept for when it grows again.
  std::array<std::array<std::string, 4>, 3> texts;
  // [row][gap]: the sign between the terms of columns gap and gap + 1; 0 "+", 1 "-".
  std::array<std::array<int, 2>, 3> signs{};
  int equations = 3;     // 2 or 3; as many unknowns, and one field more per row
  field_place selected;  // the field the keypad types into; in the equation mode its row
  entry_mode mode = entry_mode::coefficients;
  // The typed equations, a row each ("3(x - 2) + y/2 = 7"), kept while the grid is shown too.
  std::array<std::string, 3> typed;
  bool operator==(const entry_grid&) const = default;
};

enum class grid_direction { right, left, down, up };

// The grid a pupil sees at first start: a worked system that shows every kind of entry.
entry_grid first_start_grid();

[[nodiscard]] bool in_grid(const entry_grid& grid, field_place place);

// The text the next key types into: the selected field's, or the first field's while the
// selection lies outside the grid.
[[nodiscard]] const std::string& selected_text(const entry_grid& grid);
// What CE clears: the selected text, or in the equation mode the selected equation.
[[nodiscard]] const std::string& text_of_selection(const entry_grid& grid);

// A selection outside the grid (after it lost a row or its last column) goes to the first
// field.
void keep_selection_in_grid(entry_grid& grid);

// The grid with `count` equations (2 or 3), its selection kept in it.
void set_equation_count(entry_grid& grid, int count);

// Selects the field at `place`; false (and nothing selected) outside the grid.
bool select_field(entry_grid& grid, field_place place);

// The field an arrow key leads to: right and left go along the row and on to the next or the
// previous row, down and up stay in the column; at the grid's ends it is `from` itself.
[[nodiscard]] field_place next_field(const entry_grid& grid, field_place from,
                                     grid_direction direction);

// Whether the keypad's key `what` would lengthen the selected text beyond its length limit.
[[nodiscard]] bool exceeds_length_limit(const entry_grid& grid, command what);

// A key of the keypad that types into the selected field (a digit, ".", "/", "_", "+/-" or
// "←"), where the entry rules let it (state/entry_state.h); false where it changed nothing.
// In the equation mode a key of the equation keypad types into the selected equation
// (state/typed_entry.h).
bool type_key(entry_grid& grid, command what);

// CE: the selected text; C: every text, and every sign back to "+". In the equation mode the
// selected equation, and every equation.
void clear_entry(entry_grid& grid);
void clear_all(entry_grid& grid);

// The sign at `gap` of `row` (0 "+", 1 "-"); false where it is outside the grid or already
// the one chosen.
bool choose_sign(entry_grid& grid, int row, int gap, int choice);

// The undo snapshot of CE: the equation count, the selection and the selected text.
[[nodiscard]] history snapshot_of_field(const entry_grid& grid);
// The snapshot of C and the history's record: the equation count, the selection and every
// text and sign of the grid's rows and columns (the selected text left empty).
[[nodiscard]] history snapshot_of_grid(const entry_grid& grid);

// Whether `snapshot` can be put back into the grid as it is: a field's into a field of the
// grid, a whole grid's into a grid of as many equations.
[[nodiscard]] bool snapshot_fits(const entry_grid& grid, const history& snapshot);
// Puts back what snapshot_of_field or snapshot_of_grid took, where it fits: the field's text,
// selected again, or every text and sign of the grid.
void restore_snapshot(entry_grid& grid, const history& snapshot);

// A record of the history into the grid: its equation count (the first field selected where
// that changes), its texts and its signs.
void load_record(entry_grid& grid, const history& record);

}  // namespace trivelda
