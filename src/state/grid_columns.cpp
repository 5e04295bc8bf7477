#include "state/grid_columns.h"

#include <algorithm>

namespace trivelda {
namespace {

// The letters', gaps' and offsets' share of a row.
int spacing_width(const grid_columns& c, int equations) {
  return equations * (c.label + c.column_gap) + c.rhs_gap;
}

int scaled(int length, int numerator, int denominator) {
  return denominator <= 0 ? 0 : length * numerator / denominator;
}

}  // namespace

int row_width(const grid_columns& c, int equations) {
  return (equations + 1) * c.field + (equations - 1) * c.sign + spacing_width(c, equations);
}

grid_columns fit_grid_columns(const grid_columns& designed, int equations, int room,
                              target_sides targets) {
  const int whole = row_width(designed, equations);
  if (whole <= room) return designed;
  const int fields = equations + 1;
  const int signs = equations - 1;
  const int spacing = spacing_width(designed, equations);

  // Every length in proportion, and the floors the targets keep.
  const int field_target = std::min(designed.field, targets.touch);
  const int sign_target = std::min(designed.sign, targets.touch);
  const int sign_least = std::min(designed.sign, targets.least);
  const int spacing_least = scaled(spacing, 3 * room, 4 * whole);
  const int for_targets = room - spacing_least;

  int field = std::max(scaled(designed.field, room, whole), field_target);
  int sign = std::max(scaled(designed.sign, room, whole), sign_target);
  if (fields * field + signs * sign > for_targets) {
    field = std::max(field_target, (for_targets - signs * sign) / fields);
    if (signs > 0)
      sign = std::clamp((for_targets - fields * field) / signs, sign_least,
                        std::max(sign_least, sign));
  }
  // The letters and the gaps share what the targets leave, never more than designed.
  const int left = std::max(0, room - fields * field - signs * sign);
  const int share = std::min(left, spacing);
  grid_columns fitted = designed;
  fitted.field = field;
  fitted.sign = sign;
  for (int* length : {&fitted.label, &fitted.column_gap, &fitted.rhs_gap, &fitted.label_offset,
                      &fitted.sign_offset})
    *length = scaled(*length, share, spacing);
  return fitted;
}

}  // namespace trivelda
