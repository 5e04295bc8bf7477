#include "state/command.h"

namespace trivelda {
namespace {

using enum command;

constexpr std::array kCommands = std::to_array<command_entry>({
    {"key_0", digit_0, "0", {"0"}},
    {"key_1", digit_1, "1", {"1"}},
    {"key_2", digit_2, "2", {"2"}},
    {"key_3", digit_3, "3", {"3"}},
    {"key_4", digit_4, "4", {"4"}},
    {"key_5", digit_5, "5", {"5"}},
    {"key_6", digit_6, "6", {"6"}},
    {"key_7", digit_7, "7", {"7"}},
    {"key_8", digit_8, "8", {"8"}},
    {"key_9", digit_9, "9", {"9"}},
    // The decimal key shows the language's decimal sign and always types "."; either sign on
    // the keyboard presses it.
    {"key_point", decimal_point, ".", {".", ","}},
    {"key_bar", fraction_bar, "/", {"/"}},
    {"key_mixed", mixed_number, "_", {"_"}},
    {"key_sign", change_sign, "+/-", {"-"}},
    {"key_backspace", backspace, "←", {"Backspace"}},
    // Escape clears the entry where there is no step back to take (the shell asks first).
    {"key_clear_entry", clear_entry, "CE", {"Escape"}},
    {"key_clear_all", clear_all, "C", {"Delete"}},
    {"Solve", solve},
    // The equation keypad. Its minus types "−" and its times "·"; the keyboard's "-" and "*"
    // press them in the equation mode, where "-" is no change of sign.
    {"key_x", type_x, "x", {"x", "X"}},
    {"key_y", type_y, "y", {"y", "Y"}},
    {"key_z", type_z, "z", {"z", "Z"}},
    {"key_plus", plus_key, "+", {"+"}},
    {"key_minus", minus_key, "−", {"-"}},
    {"key_times", times_key, "·", {"*"}},
    {"key_open", open_bracket, "(", {"("}},
    {"key_close", close_bracket, ")", {")"}},
    {"key_equals", equals_key, "=", {"="}},
    {"btn_coefficients", coefficient_mode},
    {"btn_equations", equation_mode},
    {"btn_info", open_settings},
    {"btn_history", show_history},
    {"btn_back", history_back},
    {"btn_forward", history_forward},
    {"btn_undo", undo},
    {"btn_2x2", two_equations},
    {"btn_3x3", three_equations},
    {"show_hide", show_or_hide_keypad},
    {"email", mail_result},
    {"copy", copy_result},
    {"share", share_result},
    {"btn_clearhistory", clear_history},
    // Space and the arrows step only while the step-by-step view is shown and no field has the
    // focus (the app asks first): elsewhere they move between fields or press the focused control.
    {"btn_step_by_step", switch_step_by_step},
    {"btn_next_step", next_step, {}, {" ", "ArrowRight"}},
    {{}, previous_step, {}, {"ArrowLeft"}},
    {"btn_show_all", show_all_steps},
    {"Coeff_", select_field, {}, {}, true},
    {"Sign_", sign_list, {}, {}, true},
    {"Equation_", select_equation, {}, {}, true},
    {"btn_Method", method_list},
    {"method_list_arrow", open_method_list},
    {"btn_about", about_tab},
    {"btn_settings", settings_tab},
    {"btn_ok", close_settings},
    {"btn_language", language_list},
    {"language_list_arrow", open_language_list},
    {"btncolor_", choose_theme, {}, {}, true},
    {"btn_show_check", switch_check},
    {"btn_show_graph", switch_graph},
    {"btn_explain_steps", switch_reasons},
    {"mb_app_version", open_landing_page},
    {"m_OtherBtn", open_landing_page},
    {"m_HelpBtn", open_help},
    {"btn_terms", open_terms},
    {"notice_reload", reload_for_update},
    {"notice_close", close_update_notice},
});

const command_entry* entry_of(command what) {
  for (const command_entry& entry : kCommands)
    if (entry.what == what) return &entry;
  return nullptr;
}

}  // namespace

std::span<const command_entry> command_table() {
  return kCommands;
}

command command_of_node(std::string_view name) {
  for (const command_entry& entry : kCommands) {
    if (entry.node_name.empty()) continue;
    if (entry.family ? name.starts_with(entry.node_name) : name == entry.node_name)
      return entry.what;
  }
  return none;
}

bool serves_mode(command what, entry_mode mode) {
  if (mode == entry_mode::equations) return what != change_sign && what != mixed_number;
  return what < type_x || what > equals_key;
}

command command_of_keyboard_key(std::string_view key, entry_mode mode) {
  if (key.empty()) return none;
  for (const command_entry& entry : kCommands)
    for (std::string_view pressing : entry.keyboard_keys)
      if (pressing == key && serves_mode(entry.what, mode)) return entry.what;
  return none;
}

std::string_view node_name_of(command what) {
  const command_entry* entry = entry_of(what);
  return entry != nullptr ? entry->node_name : std::string_view{};
}

std::string_view label_of(command what) {
  const command_entry* entry = entry_of(what);
  return entry != nullptr ? entry->label : std::string_view{};
}

char digit_of(command what) {
  if (what < digit_0 || what > digit_9) return 0;
  return static_cast<char>('0' + (static_cast<int>(what) - static_cast<int>(digit_0)));
}

}  // namespace trivelda
