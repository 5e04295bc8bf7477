#include "state/typed_entry.h"

#include <algorithm>
#include <vector>

#include "algebra/typed_equation.h"

namespace trivelda {
namespace {

using enum command;

// A byte that continues a UTF-8 character (10xxxxxx).
bool continues_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

void remove_last_character(std::string& text) {
  while (!text.empty() && continues_character(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// A control character (C0, DEL) of a pasted text; a tab counts as a blank.
bool is_control(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20U || code == 0x7FU;
}

bool is_blank(char byte) {
  return byte == ' ' || byte == '\t';
}

int equation_row(const entry_grid& grid) {
  return grid.selected.row >= 0 && grid.selected.row < grid.equations ? grid.selected.row : 0;
}

}  // namespace

std::string_view typed_text_of(command what) {
  static constexpr std::string_view kDigits = "0123456789";
  if (const char digit = digit_of(what); digit != 0)
    return kDigits.substr(static_cast<std::size_t>(digit - '0'), 1);
  switch (what) {
    case decimal_point:
      return ".";
    case fraction_bar:
      return "/";
    case type_x:
      return "x";
    case type_y:
      return "y";
    case type_z:
      return "z";
    case plus_key:
      return "+";
    case minus_key:
      return "\u2212";
    case times_key:
      return "\u00B7";
    case open_bracket:
      return "(";
    case close_bracket:
      return ")";
    case equals_key:
      return "=";
    default:
      return {};
  }
}

const std::string& selected_equation(const entry_grid& grid) {
  return grid.typed[static_cast<std::size_t>(equation_row(grid))];
}

std::string& selected_equation(entry_grid& grid) {
  return grid.typed[static_cast<std::size_t>(equation_row(grid))];
}

bool exceeds_equation_length(const entry_grid& grid, command what) {
  return selected_equation(grid).size() + typed_text_of(what).size() > kMaxTypedLength;
}

bool type_into_equation(entry_grid& grid, command what) {
  std::string& text = selected_equation(grid);
  if (what == backspace) {
    if (text.empty()) return false;
    remove_last_character(text);
    return true;
  }
  const std::string_view typed = typed_text_of(what);
  if (typed.empty() || exceeds_equation_length(grid, what)) return false;
  text += typed;
  if (what == type_z && grid.equations == 2) set_equation_count(grid, 3);
  return true;
}

void clear_equation(entry_grid& grid) {
  selected_equation(grid).clear();
}

void clear_equations(entry_grid& grid) {
  for (std::string& text : grid.typed) text.clear();
}

bool switch_entry_mode(entry_grid& grid, entry_mode mode) {
  if (grid.mode == mode) return false;
  grid.mode = mode;
  keep_selection_in_grid(grid);
  if (mode == entry_mode::equations) grid.selected.column = 0;
  return true;
}

bool select_equation(entry_grid& grid, int row) {
  if (row < 0 || row >= grid.equations) return false;
  grid.selected = {row, 0};
  return true;
}

int next_equation(const entry_grid& grid, int row, grid_direction direction) {
  const bool onwards = direction == grid_direction::down || direction == grid_direction::right;
  return std::clamp(row + (onwards ? 1 : -1), 0, grid.equations - 1);
}

std::string pasted_equation(std::string_view text) {
  std::string kept;
  for (const char byte : text)
    if (byte == '\t' || !is_control(byte)) kept += byte == '\t' ? ' ' : byte;
  const auto first = std::find_if_not(kept.begin(), kept.end(), is_blank);
  const auto last = std::find_if_not(kept.rbegin(), kept.rend(), is_blank).base();
  std::string trimmed = first < last ? std::string(first, last) : std::string();
  if (trimmed.size() > kMaxTypedLength) {
    std::size_t cut = kMaxTypedLength;
    while (cut > 0 && continues_character(trimmed[cut])) --cut;
    trimmed.resize(cut);
  }
  return trimmed;
}

bool paste_equations(entry_grid& grid, std::string_view text) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("\n\r;", begin), text.size());
    if (std::string part = pasted_equation(text.substr(begin, end - begin)); !part.empty())
      parts.push_back(std::move(part));
    begin = end + 1;
  }
  if (parts.empty()) return false;
  if (parts.size() == 1) {
    grid.selected = {equation_row(grid), 0};
    selected_equation(grid) = std::move(parts.front());
  } else {
    const std::size_t count = std::min(parts.size(), grid.typed.size());
    for (std::size_t row = 0; row < grid.typed.size(); ++row)
      grid.typed[row] = row < count ? std::move(parts[row]) : std::string();
    set_equation_count(grid, static_cast<int>(count));
    grid.selected = {0, 0};
  }
  // An equation in z is one of a system of three, as when the z is typed.
  const bool uses_z = std::any_of(grid.typed.begin(), grid.typed.end(), [](const std::string& t) {
    return t.find_first_of("zZ") != std::string::npos;
  });
  if (uses_z) set_equation_count(grid, 3);
  return true;
}

}  // namespace trivelda
