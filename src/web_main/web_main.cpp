// The web app's composition root: the one document_class on the browser platform, and the
// functions the shell calls in the WebAssembly module (starting the app, and the touch,
// drop-down, focus, key, back, look, storage, update and application events, which go on to
// the app's listener, and what each event changed is drawn once at its end). Strings come in as
// NUL-terminated UTF-8 that the shell allocated and frees after the call.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "app/document_class.h"
#include "platform/web/web_platform.h"

namespace {

trivelda::platform::web_platform& browser() {
  static trivelda::platform::web_platform platform;
  return platform;
}

// The app's listener; nullptr until trivelda_start has built the app.
trivelda::platform::listener* app_events() {
  return browser().events();
}

// Hands one event to the app, if it has been built, then draws what the event changed, once.
template <typename Event>
void deliver(const Event& event) {
  if (auto* events = app_events()) {
    event(*events);
    browser().flush();
  }
}

}  // namespace

extern "C" {

// Builds the app on the browser platform and shows its main screen; later calls do nothing.
// A shell that reads other style fields than the platform sends gets no app at all.
EMSCRIPTEN_KEEPALIVE void trivelda_start() {
  static bool started = false;
  if (started) return;
  started = true;
  if (!browser().style_fields_agree()) return;
  static trivelda::document_class app(browser());
  app.start_main_screen();
  browser().flush();
}

EMSCRIPTEN_KEEPALIVE void trivelda_tap(const char* name, const char* label) {
  deliver([&](trivelda::platform::listener& events) { events.on_tap(name, label); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_touch_end(const char* name) {
  deliver([&](trivelda::platform::listener& events) { events.on_touch_end(name); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_dropdown_opened(const char* name) {
  deliver([&](trivelda::platform::listener& events) { events.on_dropdown_opened(name); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_dropdown_closed(const char* name) {
  deliver([&](trivelda::platform::listener& events) { events.on_dropdown_closed(name); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_dropdown_chosen(const char* name, std::int32_t index) {
  deliver([&](trivelda::platform::listener& events) { events.on_dropdown_chosen(name, index); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_resize() {
  deliver([&](trivelda::platform::listener& events) { events.on_resize(); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_activate() {
  deliver([&](trivelda::platform::listener& events) { events.on_activate(); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_exit() {
  deliver([&](trivelda::platform::listener& events) { events.on_exit(); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_focus(const char* name) {
  deliver([&](trivelda::platform::listener& events) { events.on_focus(name); });
}

// The clipboard's plain text, pasted while the node `name` had the focus.
EMSCRIPTEN_KEEPALIVE void trivelda_paste(const char* name, const char* text) {
  deliver([&](trivelda::platform::listener& events) { events.on_paste(name, text); });
}

// 1 when the app took the key, 0 when it has no use for it.
EMSCRIPTEN_KEEPALIVE int trivelda_key(const char* name, const char* key) {
  bool taken = false;
  deliver([&](trivelda::platform::listener& events) { taken = events.on_key(name, key); });
  return taken ? 1 : 0;
}

// 1 when the app took a step back, 0 when there was none to take.
EMSCRIPTEN_KEEPALIVE int trivelda_back() {
  bool stepped_back = false;
  deliver([&](trivelda::platform::listener& events) { stepped_back = events.on_back(); });
  return stepped_back ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void trivelda_look_changed() {
  deliver([&](trivelda::platform::listener& events) { events.on_look_changed(); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_file_changed(const char* name) {
  deliver([&](trivelda::platform::listener& events) { events.on_file_changed(name); });
}

EMSCRIPTEN_KEEPALIVE void trivelda_update_ready() {
  deliver([&](trivelda::platform::listener& events) { events.on_update_ready(); });
}
}
