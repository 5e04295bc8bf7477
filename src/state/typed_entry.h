// The equation mode's entry: the keys of the equation keypad (and the keyboard's keys that
// press them) type into the selected equation, ← takes back one whole character, CE clears
// the selected equation and C every equation; a pasted text fills the equations in order.
// The texts are kept as typed; reading them is the solver's work (algebra/typed_equation.h).
#pragma once

#include <string>
#include <string_view>

#include "state/command.h"
#include "state/entry_grid.h"

namespace trivelda {

// What a key types into an equation: its ASCII character, "−" (U+2212) for the minus key and
// "·" (U+00B7) for the times key; empty for a key that types nothing.
[[nodiscard]] std::string_view typed_text_of(command what);

// The selected equation's text (the first equation's while the selection lies outside the
// equations), as writable as the grid.
[[nodiscard]] const std::string& selected_equation(const entry_grid& grid);
[[nodiscard]] std::string& selected_equation(entry_grid& grid);

// Whether the key `what` would lengthen the selected equation beyond the longest text read as
// an equation.
[[nodiscard]] bool exceeds_equation_length(const entry_grid& grid, command what);

// A key of the equation keypad into the selected equation: a character added, or with ← the
// last character taken back (a "−" or a "·" whole). A "z" makes a system of two equations one
// of three. False where it changed nothing: ← on an empty equation, a key beyond the length.
bool type_into_equation(entry_grid& grid, command what);

void clear_equation(entry_grid& grid);   // CE: the selected equation
void clear_equations(entry_grid& grid);  // C: every equation

// The grid shown as coefficients or as typed equations; both keep their texts, and the
// selection its row. False where the grid is in that mode already.
bool switch_entry_mode(entry_grid& grid, entry_mode mode);

// Selects the equation of `row`; false (and nothing selected) outside the equations.
bool select_equation(entry_grid& grid, int row);

// The equation an arrow key leads to from `row`: down and right the next, up and left the one
// before; at the ends `row` itself.
[[nodiscard]] int next_equation(const entry_grid& grid, int row, grid_direction direction);

// A pasted text made an equation's: control characters dropped, blanks trimmed at both ends,
// cut (at a whole character) to the longest text read as an equation.
[[nodiscard]] std::string pasted_equation(std::string_view text);

// A pasted text into the equations. Its parts, separated by new lines or ";", blank parts
// dropped: a single part goes into the selected equation; two or three fill the equations in
// order from the first and set the equation count to as many; of more, the first three. False
// where there was no part (nothing changed).
bool paste_equations(entry_grid& grid, std::string_view text);

}  // namespace trivelda
