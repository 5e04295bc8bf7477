#include "state/entry_grid.h"

#include <algorithm>

#include "state/entry_state.h"
#include "state/typed_entry.h"

namespace trivelda {
namespace {

// The keys that add a character to the text they type into.
bool types_character(command what) {
  return digit_of(what) != 0 || what == command::decimal_point || what == command::fraction_bar ||
         what == command::mixed_number;
}

// The selected field's text, or the first field's while the selection lies outside the grid;
// as writable as the grid.
template <class Grid>
auto& selected_entry(Grid& grid) {
  const bool inside = in_grid(grid, grid.selected);
  return grid.texts[static_cast<std::size_t>(inside ? grid.selected.row : 0)]
                   [static_cast<std::size_t>(inside ? grid.selected.column : 0)];
}

// A record's typed equations into the grid's; a record of the coefficient mode holds none and
// leaves them as they are.
void load_typed(entry_grid& grid, const history& record) {
  if (record.mg_mode != entry_mode::equations) return;
  for (std::size_t r = 0; r < grid.typed.size(); ++r)
    grid.typed[r] = r < record.ma_typed.size() ? record.ma_typed[r] : std::string();
}

}  // namespace

entry_grid first_start_grid() {
  entry_grid grid;
  grid.texts = {{
      {"2.8", "", "2_3/5", "1/5"},
      {"-2", "1/2", "-5", "2"},
      {"-", "1.2", "", "4"},
  }};
  grid.signs = {{{0, 0}, {1, 0}, {0, 0}}};
  return grid;
}

bool in_grid(const entry_grid& grid, field_place place) {
  return place.row >= 0 && place.row < grid.equations && place.column >= 0 &&
         place.column <= grid.equations;
}

const std::string& selected_text(const entry_grid& grid) {
  return selected_entry(grid);
}

const std::string& text_of_selection(const entry_grid& grid) {
  return grid.mode == entry_mode::equations ? selected_equation(grid) : selected_text(grid);
}

void keep_selection_in_grid(entry_grid& grid) {
  if (!in_grid(grid, grid.selected)) grid.selected = {};
}

void set_equation_count(entry_grid& grid, int count) {
  grid.equations = count;
  keep_selection_in_grid(grid);
}

bool select_field(entry_grid& grid, field_place place) {
  if (!in_grid(grid, place)) return false;
  grid.selected = place;
  return true;
}

field_place next_field(const entry_grid& grid, field_place from, grid_direction direction) {
  const int last_row = grid.equations - 1;
  const int last_column = grid.equations;
  field_place to = from;
  switch (direction) {
    case grid_direction::right:
      if (from.column < last_column) {
        ++to.column;
      } else if (from.row < last_row) {
        to = {from.row + 1, 0};
      }
      break;
    case grid_direction::left:
      if (from.column > 0) {
        --to.column;
      } else if (from.row > 0) {
        to = {from.row - 1, last_column};
      }
      break;
    case grid_direction::down:
      to.row = std::min(from.row + 1, last_row);
      break;
    case grid_direction::up:
      to.row = std::max(from.row - 1, 0);
      break;
  }
  return to;
}

bool exceeds_length_limit(const entry_grid& grid, command what) {
  const std::string& text = selected_text(grid);
  const bool long_form = text.find_first_of("_/", 1) != std::string::npos;
  const std::size_t limit = long_form ? kMaxLongEntryLength : kMaxEntryLength;
  const bool lengthens = (what == command::change_sign && text.find('-') == std::string::npos) ||
                         types_character(what);
  return lengthens && text.size() >= limit;
}

bool type_key(entry_grid& grid, command what) {
  if (grid.mode == entry_mode::equations) return type_into_equation(grid, what);
  std::string& text = selected_entry(grid);
  if (!may_press(what, text)) return false;
  if (const char digit = digit_of(what); digit != 0) {
    text += digit;
  } else if (what == command::decimal_point) {
    text += '.';
  } else if (what == command::fraction_bar) {
    text += '/';
  } else if (what == command::mixed_number) {
    text += '_';
  } else if (what == command::change_sign) {
    if (text.starts_with('-')) {
      text.erase(0, 1);
    } else {
      text.insert(0, 1, '-');
    }
  } else if (what == command::backspace) {
    text.pop_back();  // may_press admits it on a text only
  } else {
    return false;
  }
  return true;
}

void clear_entry(entry_grid& grid) {
  if (grid.mode == entry_mode::equations) return clear_equation(grid);
  selected_entry(grid).clear();
}

void clear_all(entry_grid& grid) {
  if (grid.mode == entry_mode::equations) return clear_equations(grid);
  for (auto& row : grid.texts)
    for (std::string& text : row) text.clear();
  grid.signs = {};  // every sign back to "+"
}

bool choose_sign(entry_grid& grid, int row, int gap, int choice) {
  if ((choice != 0 && choice != 1) || row < 0 || row >= grid.equations || gap < 0 ||
      gap >= grid.equations - 1)
    return false;
  int& sign = grid.signs[static_cast<std::size_t>(row)][static_cast<std::size_t>(gap)];
  if (sign == choice) return false;
  sign = choice;
  return true;
}

history snapshot_of_field(const entry_grid& grid) {
  history snapshot;
  snapshot.mg_sys_num = grid.equations;
  snapshot.mg_selected_index1 = grid.selected.row;
  snapshot.mg_selected_index2 = grid.selected.column;
  snapshot.mg_mode = grid.mode;
  snapshot.mg_selected = text_of_selection(grid);
  return snapshot;
}

history snapshot_of_grid(const entry_grid& grid) {
  history snapshot;
  snapshot.mg_sys_num = grid.equations;
  snapshot.mg_selected_index1 = grid.selected.row;
  snapshot.mg_selected_index2 = grid.selected.column;
  const auto n = static_cast<std::ptrdiff_t>(grid.equations);
  for (std::ptrdiff_t r = 0; r < n; ++r) {
    const auto& texts = grid.texts[static_cast<std::size_t>(r)];
    const auto& signs = grid.signs[static_cast<std::size_t>(r)];
    snapshot.ma_fields.emplace_back(texts.begin(), texts.begin() + n + 1);
    snapshot.ma_operators.emplace_back(signs.begin(), signs.begin() + n - 1);
  }
  snapshot.mg_mode = grid.mode;
  if (grid.mode == entry_mode::equations)
    snapshot.ma_typed.assign(grid.typed.begin(), grid.typed.begin() + n);
  return snapshot;
}

bool snapshot_fits(const entry_grid& grid, const history& snapshot) {
  if (!snapshot.mg_selected.empty())
    return in_grid(grid, {snapshot.mg_selected_index1, snapshot.mg_selected_index2});
  return static_cast<int>(snapshot.ma_fields.size()) == grid.equations;
}

void restore_snapshot(entry_grid& grid, const history& snapshot) {
  if (!snapshot_fits(grid, snapshot)) return;
  grid.mode = snapshot.mg_mode;
  if (!snapshot.mg_selected.empty()) {
    grid.selected = {snapshot.mg_selected_index1, snapshot.mg_selected_index2};
    if (grid.mode == entry_mode::equations) {
      selected_equation(grid) = snapshot.mg_selected;
    } else {
      selected_entry(grid) = snapshot.mg_selected;
    }
    return;
  }
  load_typed(grid, snapshot);
  const auto n = static_cast<std::size_t>(grid.equations);
  for (std::size_t r = 0; r < n; ++r) {
    const auto& texts = snapshot.ma_fields[r];
    for (std::size_t c = 0; c <= n && c < texts.size(); ++c) grid.texts[r][c] = texts[c];
    const auto& signs = snapshot.ma_operators[r];
    for (std::size_t g = 0; g + 1 < n && g < signs.size(); ++g) grid.signs[r][g] = signs[g];
  }
}

void load_record(entry_grid& grid, const history& record) {
  if (record.mg_sys_num != grid.equations) {
    grid.equations = record.mg_sys_num;
    grid.selected = {};
  }
  grid.mode = record.mg_mode;
  load_typed(grid, record);
  for (std::size_t r = 0; r < record.ma_fields.size() && r < grid.texts.size(); ++r)
    for (std::size_t c = 0; c < record.ma_fields[r].size() && c < grid.texts[r].size(); ++c)
      grid.texts[r][c] = record.ma_fields[r][c];
  for (std::size_t r = 0; r < record.ma_operators.size() && r < grid.signs.size(); ++r)
    for (std::size_t g = 0; g < record.ma_operators[r].size() && g < grid.signs[r].size(); ++g)
      grid.signs[r][g] = record.ma_operators[r][g];
}

}  // namespace trivelda
