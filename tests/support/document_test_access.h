// The private state and helpers of document_class that tests read, set or call directly, one
// accessor each, named as the member it reaches: `inside::m_shown(app)` is `app.m_shown`.
// An accessor of a const app gives a const reference.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/document_class.h"
#include "app/entry_state.h"

namespace trivelda::testing {

template <class T>
concept document = std::same_as<std::remove_const_t<T>, document_class>;

struct document_test_access {
  // --- Settings ---
  static auto& m_settings(document auto& app) { return app.m_settings; }

  // --- Device, screen and lifecycle ---
  static auto& m_device(document auto& app) { return app.m_device; }
  static auto& mg_resizing(document auto& app) { return app.mg_resizing; }
  static auto& m_screen(document auto& app) { return app.m_screen; }

  // --- Working defaults ---
  static auto& mg_sys_l_num(document auto& app) { return app.mg_sys_l_num; }
  static auto& mg_method(document auto& app) { return app.mg_method; }

  // --- The entry grid and its entry state ---
  static auto& m_grid(document auto& app) { return app.m_grid; }
  // What the keypad may type next, as the text of the field it types into says.
  static entry_state entry_state_now(const document_class& app) {
    return entry_state_of(selected_text(app.m_grid));
  }

  // --- Solving, history and undo ---
  static auto& m_last_solution(document auto& app) { return app.m_last_solution; }
  static auto& m_history(document auto& app) { return app.m_history; }

  // --- Result and its document ---
  static auto& m_shown(document auto& app) { return app.m_shown; }
  // The text of the result beneath the history: a solution's, the keypad's notice, or "".
  static std::string shown_result_html(const document_class& app) {
    return shown_html(result_of(app.m_shown));
  }
  static std::string mg_history(document_class& app) { return app.history_html(); }  // solves it
  static auto& m_result_frame(document auto& app) { return app.m_result_frame; }
  static auto& m_result_view(document auto& app) { return app.m_result_view; }

  // --- Screen geometry and the main screen's controls ---
  static auto& m_geometry(document auto& app) { return app.m_geometry; }
  static auto& mg_buttons_data(document auto& app) { return app.mg_buttons_data; }
  static auto& ma_btns(document auto& app) { return app.ma_btns; }

  // --- Helpers called without the event that runs them ---
  static void save_dat(document_class& app) { app.save_dat(); }
  static void show_results(document_class& app, int reason) { app.show_results(reason); }
  static void btn_emailClick(document_class& app) { app.btn_emailClick(); }
  static void button_show(document_class& app) { app.button_show(); }
  static void handleResize(document_class& app) { app.handleResize(); }
  static void solve_command(document_class& app) { app.solve_command(); }
  static void compose_and_record(document_class& app) { app.compose_and_record(); }
  static std::string result_html(const document_class& app, const solution& solved) {
    return app.result_html(solved);
  }
};

}  // namespace trivelda::testing
