// document_class: the one owner of all of Trivelda's state. Its fields are grouped by the
// subsystem that owns them; its member functions are defined in the .cpp files of that
// subsystem's folder (app/, render-facing members in app/result_view.cpp, ui/, solver/).
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace trivelda {

inline constexpr std::string_view kSettingsFileName = "systems_dat.txt";

// Device kinds of mg_device.
inline constexpr int kDeviceIPhone = 0;
inline constexpr int kDeviceIPod = 1;
inline constexpr int kDeviceIPad = 2;
inline constexpr int kDeviceOther = 3;

// Reasons for showing a text in the result view.
inline constexpr int kShowAgain = 0;    // a rebuild re-shows what was shown; the keypad stays
inline constexpr int kShowResult = 1;   // a new result or message; hides the keypad
inline constexpr int kShowHistory = 2;  // the history text; hides the keypad

enum class screen { main, settings };

class document_class final : public platform::listener {
 public:
  // Fills every table, detects the device and the language and reads the settings file.
  explicit document_class(platform::platform& device);

  // --- Events from the platform (app_events.cpp) ---
  void on_tap(std::string_view name, std::string_view label) override;
  void on_touch_end(std::string_view name) override;
  void on_dropdown_opened(std::string_view name) override;
  void on_dropdown_closed(std::string_view name) override;
  void on_dropdown_chosen(std::string_view name, std::int32_t index) override;
  void on_resize() override;
  void on_activate() override;
  void on_exit() override;
  void onAppExit();

  // --- Settings file (settings_file.cpp) ---
  void load_dat();
  void save_dat();

  // --- Result view and mail (result_view.cpp) ---
  void update_header_font();
  void show_results(std::string_view text, int reason);
  void btn_emailClick();

  // --- Keypad visibility (ui/main/keypad_visibility.cpp) ---
  void button_show();
  void button_hide();
  void show_hide();

  // The platform everything is drawn on and stored in.
  platform::platform& m_platform;

  // --- Settings, kept in systems_dat.txt ---
  int mg_bgcolor = 1;    // colour theme 0..6
  int mg_textcolor = 1;  // second colour index: written, never read back
  int mg_language = 1;   // 0..18; English until the device language is detected
  int mg_DP_max = 3;     // decimal places, carried through the file only
  int mg_RF_max = 3;     // fraction-rounding step, carried through the file only
  int mg_format = 1;     // 1: entry length limits in force; 0: lifted

  // --- Device, detected once ---
  int mg_device = kDeviceIPhone;
  std::string mgDevice;  // an iPhone's model number as "major.minor"
  double mg_number = 0;  // mgDevice as a number; 0 when it is none

  // --- Screen and lifecycle ---
  int mg_initial_width = 640;
  int mg_initial_height = 410;
  int mg_screen_width = 640;
  int mg_screen_height = 410;
  int mg_orientation = 0;  // 0 portrait, 1 landscape
  bool mg_done = false;    // the current screen has been built in this visit
  bool mg_resizing = false;
  std::deque<double> mga_stack;  // layout-request tickets, each a time in milliseconds
  bool m_resize_attached = false;
  bool mg_settings = false;  // settings screen page: false About, true Settings
  screen m_current_screen = screen::main;

  // --- Working defaults ---
  int mg_sys_num = 3;
  int mg_max_sys_num = 3;
  int mg_sys_l_num = 3;
  int mg_method = 0;  // 0 substitution, 1 Cramer's rule
  int mg_history_max = 25;
  int mg_maxChars = 7;
  int mg_maxChars2 = 9;
  std::string mg_delimiter = "<br>--------------------------";
  int mg_resFormat = 2;
  bool mg_keyboard = true;

  // --- Entry store: the grid's texts and sign choices, [row][column] and [row][gap] ---
  std::array<std::array<std::string, 4>, 3> ma_mg_Coefficients;
  std::array<std::array<int, 2>, 3> mg_selected_operator{};

  // --- Result and its document ---
  std::string mg_result;
  bool mg_is_solved = false;
  std::string mg_history;  // every recorded solution, newest first
  bool mg_ishistory = false;
  std::string m_header;
  std::string m_header1;
  std::string m_footter1;
  platform::node_id m_result_view = 0;  // the HTML view of the main screen; 0 while none
};

}  // namespace trivelda
