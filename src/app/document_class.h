// document_class: the owner of the app. It holds the app's state (state/app_state.h), the
// platform and the screens' views, turns the platform's events into commands, applies them to
// the state (app/apply_command.cpp) and has the views draw the state; it solves, records, and
// reads and writes the settings and work files. Its member functions are defined in app/.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/work_file.h"
#include "core/fraction.h"
#include "i18n/message_id.h"
#include "platform/platform.h"
#include "render/result_document.h"
#include "solution/solution.h"
#include "state/app_state.h"
#include "state/command.h"
#include "state/device.h"
#include "state/focus_after.h"
#include "state/history_entry.h"
#include "state/history_record.h"
#include "state/screen_geometry.h"
#include "ui/main/keypad_tables.h"
#include "ui/main/main_screen_view.h"
#include "ui/settings/colour_themes.h"
#include "ui/settings/settings_screen_view.h"
#include "ui/update_notice_view.h"

namespace trivelda {

inline constexpr std::string_view kSettingsFileName = "systems_dat.txt";

// Reasons for showing a text in the result view.
inline constexpr int kShowAgain = 0;    // a rebuild re-shows what was shown; the keypad stays
inline constexpr int kShowResult = 1;   // a new result or message; hides the keypad
inline constexpr int kShowHistory = 2;  // the history text; hides the keypad

namespace testing {
struct document_test_access;
}

class document_class final : public platform::listener {
 public:
  // The app's entry points: its owner (the web start function, trivelda's tools, the test
  // fixtures) constructs it and starts the main screen; from then on everything reaches it as
  // an event from the platform.

  // Fills every table, detects the device and the language, reads the settings file and takes
  // up the work kept in the work file.
  explicit document_class(platform::platform& device);

  // Shows the main screen: built now, or at the first resize while the display surface is not
  // ready (app/layout_pass.cpp).
  void start_main_screen();

  // --- Events from the platform (app_events.cpp) ---
  void on_tap(std::string_view name, std::string_view label) override;
  void on_touch_end(std::string_view name) override;
  void on_dropdown_opened(std::string_view name) override;
  void on_dropdown_closed(std::string_view name) override;
  void on_dropdown_chosen(std::string_view name, std::int32_t index) override;
  void on_resize() override;
  void on_activate() override;
  void on_exit() override;
  void on_focus(std::string_view name) override;
  bool on_key(std::string_view name, std::string_view key) override;
  void on_paste(std::string_view name, std::string_view text) override;
  bool on_back() override;
  void on_look_changed() override;
  void on_file_changed(std::string_view name) override;
  void on_update_ready() override;

 private:
  // Tests read and set the state below through this (tests/support/document_test_access.h).
  friend struct testing::document_test_access;

  // --- Application events (app_events.cpp) ---
  void onAppExit();
  bool step_back();        // Escape and Back: an open list, the result, the settings screen
  void rebuild_in_look();  // the current screen again in the look the system asks for
  int back_steps() const;  // how many steps back step_back would take in a row now
  void after_user_event();
  void move_focus(focus_move move);  // onto what the event opened, or back to its opener

  // --- Commands (app/apply_command.cpp): a tap's, a list choice's or a keyboard key's; `name`
  // is the node's (a field's or a sign list's place), `chosen` the entry chosen in a list ---
  void apply(command what, std::string_view name = {}, int chosen = -1);

  // --- Settings file (settings_file.cpp) ---
  void load_dat();
  void take_settings(const std::string& text);  // the settings a settings file holds
  void save_dat();                              // when the settings differ from what the file holds
  void adopt_settings();                        // another tab wrote them

  // --- Work file (work_file.cpp) ---
  work_in_place work_where_it_stands() const;
  saved_work kept_work() const;
  void apply_work(const saved_work& work);
  void load_work();
  void save_work();   // when the work differs from what the file holds
  void adopt_work();  // another tab wrote it

  // --- Result view and mail (result_view.cpp) ---
  void update_header_font();
  void show_results(int reason);  // what m_state.shown holds, for that reason
  std::string shown_text();       // what the view shows, as plain text for mail and clipboard
  void btn_emailClick();
  void btn_copyClick();
  void btn_shareClick();
  std::string spoken_result() const;  // what the live region says of the shown result
  // The step-by-step view: a stage more, one back or all, its document shown and the stage
  // revealed last said; the result's text as the view takes it, a solution step by step where
  // the switch is on, whole on paper.
  void step_command(command what);
  std::string spoken_stage() const;
  std::string result_view_text() const;

  // --- Main screen: what its commands do and when its view is built and shown
  // (app/main_screen.cpp) ---
  void init_app(bool create_result_view);
  void clear_screen(bool detach_result_view);
  void rebuild_grid();  // for the state's equation count
  void button_show();
  void button_hide();
  void show_hide();
  void btn_ClickShowHide();
  void btn_MethodActivate();
  void btn_MethodDeactivate();
  void close_method_list();  // where it is open
  void open_method_list();
  void show_equation_count(int count);  // the grid of that many equations, keypad shown
  void btn_infoClick();
  void field_select(std::string_view name);   // a tap: the field, and the keypad back
  void field_focused(std::string_view name);  // the keyboard's focus: the field alone
  bool move_selection(std::string_view name, std::string_view arrow_key);  // false: no field
  bool move_equation_selection(std::string_view name, std::string_view arrow_key);
  void equation_select(std::string_view name);   // a tap on Equation_<row>, and the keypad back
  void equation_focused(std::string_view name);  // the keyboard's focus: the equation alone
  void show_entry_mode(entry_mode mode);         // the grid as coefficients or as typed equations
  void btn_operatorChange(std::string_view name, int choice);
  bool before_keypad_command(command what);  // false: the command stops there
  void history_button();
  void history_back();
  void history_forward();
  void show_instance();
  void undo();

  // --- Screen geometry and layout passes (app/layout_pass.cpp) ---
  int recalculate(int value, int axis, bool portrait) const;
  void resize_elements();
  void scale_settings_screen();
  void processResize();  // one layout pass, unless one is running
  void handleResize();
  void layout_request();
  void reset_solution_state();  // solver/solution_state.cpp
  void onAppActivate();

  // --- Look-ups for the screens the owner builds (app/look_and_text.cpp) ---
  std::uint32_t colour(std::string_view key) const;  // of the current theme, in the look
  // The colour of `key` shaded, where it must be, to be read on `background` (or to carry a
  // label of that colour).
  std::uint32_t readable(std::string_view key, std::uint32_t background) const;
  const neutral_colours& neutral() const;           // of the look
  std::string_view text(message_id id) const;       // a message in the current language
  const layout_row& scene1(std::size_t row) const;  // scaled main-screen row

  // --- Settings screen (app/settings_screen.cpp; its view in ui/settings/) ---
  void start_settings_screen();
  void build_settings_screen();  // in the system's look and the chosen language
  void clear_settings_screen();
  void rebuild_settings_screen();
  void leave_settings_screen();          // OK: the settings saved, the main screen back
  void language_list_opened(bool open);  // or closed, by the pupil or a command

  // --- Solve command and recording (app/solve_command.cpp) ---
  void solve_command();
  system_input solve_input() const;  // the entry grid, the method and the language
  std::string result_html(const solution& solved) const;  // with its graph in the theme
  std::string graph_colour() const;  // of the theme; empty while the graph is switched off
  void compose_and_record(std::string entry_html);  // the solved system into the history
  system_input kept_system_input(const history& system) const;      // with the settings in force
  void keep_unsolved_records(const std::vector<history>& records);  // solved when first shown
  void solve_unsolved_entries();                                    // of the history
  std::string history_html();       // every recorded solution, newest first
  std::string history_mail_text();  // the same as plain text

  // The platform everything is drawn on and stored in.
  platform::platform& m_platform;

  // The app's state, drawn by the screens and changed by the commands.
  app_state m_state;

  // What the settings file and the work file hold, as last read or written.
  std::string m_settings_text;
  std::string m_work_text;
  record_lines m_record_lines;  // the history's lines of the work file, as last written

  // --- Layout passes ---
  bool mg_resizing = false;  // a layout pass is running
  bool m_resize_attached = false;

  // --- Result view: the result document around what is shown, and the view's node ---
  document_frame m_result_frame;
  std::array<int, 2> m_result_frame_made_for{};  // its format and orientation

  // --- Main screen: its nodes, built and shown from the state ---
  main_screen_view m_main_view{m_platform};

  // What the screen showed when the last event was over: where the focus goes after the
  // user's next event depends on what it changed (state/focus_after.h).
  current_screen m_screen_before_event;

  // --- The settings screen and the notice of a new version, as views of m_state ---
  settings_screen_view m_settings_screen;
  update_notice_view m_update_notice;
};

}  // namespace trivelda
