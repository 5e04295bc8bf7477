// The one place where a command takes effect: a tap on a node, a choice in a list and a key
// of a physical keyboard are each looked up in the table of commands (state/command.h) and
// applied here.
#include <optional>

#include "app/document_class.h"
#include "app/update/main_screen_update.h"
#include "app/update/settings_screen_changes.h"
#include "i18n/message_id.h"

namespace trivelda {

void document_class::apply(command what, std::string_view name, int chosen) {
  using enum command;
  switch (what) {
    case none:
      return;
    case coefficient_mode:
    case equation_mode:
      if (!before_keypad_command(what)) return;
      show_entry_mode(what == coefficient_mode ? entry_mode::coefficients : entry_mode::equations);
      break;
    case select_equation:
      equation_select(name);
      return;
    case type_x:
    case type_y:
    case type_z:
    case plus_key:
    case minus_key:
    case times_key:
    case open_bracket:
    case close_bracket:
    case equals_key:
    case digit_0:
    case digit_1:
    case digit_2:
    case digit_3:
    case digit_4:
    case digit_5:
    case digit_6:
    case digit_7:
    case digit_8:
    case digit_9:
    case decimal_point:
    case fraction_bar:
    case mixed_number:
    case change_sign:
    case backspace:
    case clear_entry:
    case clear_all: {
      // Each keypad has its own keys; a key of the other one (from the keyboard) does nothing.
      if (!serves_mode(what, m_state.grid.mode)) return;
      if (!before_keypad_command(what)) return;
      const int equations = m_state.grid.equations;
      edit_selected_field(m_state, what);
      if (m_state.grid.equations != equations) rebuild_grid();  // a "z" typed: three equations
      break;
    }
    case solve:
      if (!before_keypad_command(what)) return;
      solve_command();
      break;
    case show_history:
      if (before_keypad_command(what)) history_button();
      return;  // the history shows itself, keypad and toolbar as they are
    case open_settings:
      if (before_keypad_command(what)) btn_infoClick();
      return;  // the main screen is gone
    case history_back:
    case history_forward:
    case undo:
    case clear_history:
    case two_equations:
    case three_equations:
      if (!before_keypad_command(what)) return;
      if (what == history_back) this->history_back();
      if (what == history_forward) this->history_forward();
      if (what == undo) this->undo();
      if (what == clear_history) {
        button_show();
        trivelda::clear_history(m_state);
      }
      if (what == two_equations || what == three_equations)
        show_equation_count(what == two_equations ? 2 : 3);
      break;
    case show_or_hide_keypad:
      btn_ClickShowHide();
      return;
    case switch_step_by_step:
    case next_step:
    case previous_step:
    case show_all_steps:
      step_command(what);
      return;
    case mail_result:
      btn_emailClick();
      return;
    case copy_result:
      btn_copyClick();
      return;
    case share_result:
      btn_shareClick();
      return;
    case select_field:
      field_select(name);
      return;
    case sign_list:
      if (chosen < 0) {
        button_show();
      } else {
        btn_operatorChange(name, chosen);
      }
      return;
    case method_list:
      if (chosen >= 0) choose_method(m_state, chosen);
      return;
    case open_method_list:
      this->open_method_list();
      return;
    case about_tab:
    case settings_tab:
      turn_to_page(m_state.screen,
                   what == about_tab ? settings_page::about : settings_page::settings);
      save_dat();
      rebuild_settings_screen();
      return;
    case close_settings:
      leave_settings_screen();
      return;
    case language_list:
      // The screen is built again in the language chosen, the page's language with it.
      if (take_language(m_state.settings, chosen)) rebuild_settings_screen();
      return;
    case open_language_list:
      m_settings_screen.set_language_list_open(m_platform, true);
      language_list_opened(true);
      return;
    case choose_theme:
      if (const std::optional<int> theme = theme_of_swatch(name);
          theme && take_theme(m_state.settings, *theme))
        rebuild_settings_screen();
      return;
    case switch_check:
    case switch_graph:
    case switch_reasons:
      switch_result_part(m_state, what == switch_check   ? result_part::check
                                  : what == switch_graph ? result_part::graph
                                                         : result_part::reasons);
      m_settings_screen.show(m_state, m_platform);
      return;
    case open_landing_page:
      m_platform.open_url(text(message_id::landing_page), "_blank");
      return;
    case open_help: {
      std::string help(text(message_id::site_base));
      help += "/en/support/";
      m_platform.open_url(help, "_blank");
      return;
    }
    case open_terms:
      m_platform.open_url(text(message_id::terms_address), "_blank");
      return;
    case reload_for_update:
      m_platform.reload();
      return;
    case close_update_notice:
      dismiss_update_notice(m_state.screen);
      m_update_notice.show(m_state, m_platform);
      break;  // the toolbar's buttons under it come back
  }
  // The keypad's and the toolbar's commands leave the fields, the keys and the toolbar as they
  // now stand.
  m_main_view.show(m_state);
}

}  // namespace trivelda
