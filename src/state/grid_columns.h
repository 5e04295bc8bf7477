// The widths across one row of the entry grid, fitted to the room a screen gives it: the
// fields and the sign lists are what a finger touches, so where the row is narrowed they keep
// a touch target's width before the letters and the gaps between them give way.
#pragma once

namespace trivelda {

// A touch target's side where there is room for it, and the least it may shrink to.
struct target_sides {
  int touch = 0;
  int least = 0;
};

// The lengths across a row of n equations: n + 1 fields (the coefficients and the right-hand
// side), a letter after each coefficient field, a sign list between neighbouring terms.
struct grid_columns {
  int field = 0;         // a field's width
  int label = 0;         // a letter's width
  int column_gap = 0;    // after a letter's sign list, before the next field
  int sign = 0;          // a sign list's width
  int rhs_gap = 0;       // after the last letter's "=", before the right-hand side
  int label_offset = 0;  // from a field's right edge to its letter
  int sign_offset = 0;   // from a letter's box to its sign list
};

// The row's whole width.
[[nodiscard]] int row_width(const grid_columns& columns, int equations);

// The row as designed where it fits `room`; else narrowed to it: in proportion while every
// field and sign list keeps a touch target's width (or its designed one, where that is less),
// then the fields down to a touch target, the sign lists down to the smallest, the letters and
// the gaps keeping three quarters of their narrowed widths, and what is still too wide taken
// from the letters and the gaps alone.
[[nodiscard]] grid_columns fit_grid_columns(const grid_columns& designed, int equations, int room,
                                            target_sides targets);

}  // namespace trivelda
