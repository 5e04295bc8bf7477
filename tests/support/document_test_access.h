// The private state and helpers of document_class that tests read, set or call directly, one
// accessor each, named as the member it reaches: `inside::state(app).shown` is `app.m_state.shown`.
// An accessor of a const app gives a const reference.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/document_class.h"
#include "state/entry_state.h"

namespace trivelda::testing {

// Gives tests direct references to the members of a running app, and thin calls to its helpers,
// without a tap or other event in between. The concept strips const before comparing, so one
// accessor template takes both document_class and const document_class, and the deduced type
// carries the constness on to the reference; a class derived from document_class is refused.
// Nothing is stored here: a test passes the app at each call, usually through the fixture's
// `inside` alias, sets members, runs a helper and reads the outcome back through the same
// accessors.
template <class T>
concept document = std::same_as<std::remove_const_t<T>, document_class>;

struct document_test_access {
  // The app's state, section by section (state/app_state.h).
  static auto& state(document auto& app) { return app.m_state; }

  // --- Layout passes ---
  static auto& mg_resizing(document auto& app) { return app.mg_resizing; }

  // --- The entry state ---
  // What the keypad may type next, as the text of the field it types into says.
  static entry_state entry_state_now(const document_class& app) {
    return entry_state_of(selected_text(app.m_state.grid));
  }

  // --- Result and its document ---
  // The text of the result beneath the history: a solution's, the keypad's notice, or "".
  static std::string shown_result_html(const document_class& app) {
    return shown_html(result_of(app.m_state.shown));
  }
  static std::string mg_history(document_class& app) { return app.history_html(); }  // solves it
  static auto& m_result_frame(document auto& app) { return app.m_result_frame; }
  static auto& m_result_view(document auto& app) { return app.m_main_view.m_result_view; }

  // --- The main screen's controls ---
  static auto& mg_buttons_data(document auto& app) { return app.m_main_view.mg_buttons_data; }
  static auto& ma_btns(document auto& app) { return app.m_main_view.ma_btns; }

  // --- Helpers called without the event that runs them ---
  static void save_dat(document_class& app) { app.save_dat(); }
  static void show_results(document_class& app, int reason) { app.show_results(reason); }
  static void btn_emailClick(document_class& app) { app.btn_emailClick(); }
  static void button_show(document_class& app) { app.button_show(); }
  static void handleResize(document_class& app) { app.handleResize(); }
  static void solve_command(document_class& app) { app.solve_command(); }
  static void compose_and_record(document_class& app, std::string entry_html) {
    app.compose_and_record(std::move(entry_html));
  }
  static std::string result_html(const document_class& app, const solution& solved) {
    return app.result_html(solved);
  }
  static saved_work kept_work(const document_class& app) { return app.kept_work(); }
};

}  // namespace trivelda::testing
