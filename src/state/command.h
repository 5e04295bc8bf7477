// What the user can ask of the app, by name: every key of the keypad, every button of the
// toolbar, the result bar, the settings screen and the update notice, the lists and the
// fields. One table ties each command to the node (or family of nodes) that asks for it, to
// the key's label where it is a key of the keypad, and to the keys of a physical keyboard
// that press it. Node names are for the shell and the tests; the app reacts to commands.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "solution/solution.h"

namespace trivelda {

enum class command {
  none,  // a node that asks for nothing (labels, frames, plates, the result view)
  // The keypad.
  digit_0,
  digit_1,
  digit_2,
  digit_3,
  digit_4,
  digit_5,
  digit_6,
  digit_7,
  digit_8,
  digit_9,
  decimal_point,
  fraction_bar,
  mixed_number,
  change_sign,
  backspace,
  clear_entry,
  clear_all,
  solve,
  // The equation keypad's own keys (it shares the digits, ".", "/", "←", CE, C and Solve).
  type_x,
  type_y,
  type_z,
  plus_key,
  minus_key,
  times_key,
  open_bracket,
  close_bracket,
  equals_key,
  // The switch between the coefficient grid and the typed equations.
  coefficient_mode,
  equation_mode,
  // The toolbar.
  open_settings,
  show_history,
  history_back,
  history_forward,
  undo,
  two_equations,
  three_equations,
  // The result bar.
  show_or_hide_keypad,
  mail_result,
  copy_result,
  share_result,
  clear_history,
  // The step-by-step view of a solved result: its switch, one stage more, one back, all.
  switch_step_by_step,
  next_step,
  previous_step,  // the keyboard's alone
  show_all_steps,
  // The grid: a field (Coeff_<row>_<column>) and the sign lists between its terms
  // (Sign_<row>_<gap>); choosing in a sign list changes the sign. In the equation mode, the
  // field of a typed equation (Equation_<row>).
  select_field,
  select_equation,
  sign_list,
  // The method list and the arrow that opens it.
  method_list,
  open_method_list,
  // The settings screen.
  about_tab,
  settings_tab,
  close_settings,  // OK
  language_list,
  open_language_list,
  choose_theme,  // a swatch (btncolor_<theme>_0)
  switch_check,
  switch_graph,
  switch_reasons,  // "Explain the steps"
  open_landing_page,
  open_help,
  open_terms,
  // The update notice.
  reload_for_update,
  close_update_notice,
};

struct command_entry {
  // The node's name, or for a family of nodes the beginning their names share (ending in "_");
  // empty for a command of the keyboard alone.
  std::string_view node_name;
  command what = command::none;
  std::string_view label = {};  // a keypad key's label
  // The keys of a physical keyboard that press it (KeyboardEvent.key values).
  std::array<std::string_view, 2> keyboard_keys = {};
  bool family = false;  // node_name begins the names of many nodes
};

// Every command with its node, label and keyboard keys.
std::span<const command_entry> command_table();

// The command a tap on (or a choice in) the node `name` asks for; none for any other node.
command command_of_node(std::string_view name);

// Whether the keypad of `mode` has the key `what`: the coefficient keypad has neither the
// equation keys nor x, y, z; the equation keypad has no "+/-" and no "_". Every other command
// serves both.
[[nodiscard]] bool serves_mode(command what, entry_mode mode);

// The command a key of a physical keyboard asks for in `mode` (command::none for any other):
// "-" changes the sign of a coefficient and types a minus into an equation.
command command_of_keyboard_key(std::string_view key, entry_mode mode);

// The name of the node of a command that has one node (a keypad key, a button).
std::string_view node_name_of(command what);

// The label of a keypad key; empty for every other command.
std::string_view label_of(command what);

// The digit a digit key types ('0'..'9'); 0 for every other command.
char digit_of(command what);

}  // namespace trivelda
