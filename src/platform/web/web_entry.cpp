// The functions the browser shell calls in the WebAssembly module.
#include <emscripten/emscripten.h>

extern "C" {

// The app's version, as the build declared it.
EMSCRIPTEN_KEEPALIVE const char* trivelda_version() {
  return TRIVELDA_VERSION;
}
}
