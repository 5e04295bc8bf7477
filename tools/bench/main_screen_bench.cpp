// The cost of the main screen on the headless platform: a rotation that rebuilds the whole
// screen, and one key press.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"

namespace {

using trivelda::document_class;
using trivelda::platform::headless_platform;

// A storage folder of its own, emptied, so that no work an earlier run kept is taken up.
std::filesystem::path empty_storage() {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "trivelda-bench";
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

struct running_app {
  running_app() : device(empty_storage()), app(device) {
    device.set_full_size({750, 1334});
    device.set_resolution({750, 1334});
    device.set_visible_area({750, 1334});
    app.start_main_screen();
  }
  headless_platform device;
  document_class app;
};

void Rotation(benchmark::State& state) {
  running_app running;
  bool landscape = false;
  for (auto _ : state) {
    landscape = !landscape;
    running.device.resize(landscape ? trivelda::platform::size{1334, 750}
                                    : trivelda::platform::size{750, 1334});
  }
}
BENCHMARK(Rotation);

void KeyPress(benchmark::State& state) {
  running_app running;
  running.device.tap("Coeff_0_1");
  const std::string seven = running.device.find("4")->name;  // the key that types "7"
  const std::string back = running.device.find("3")->name;   // and "←"
  for (auto _ : state) {
    running.device.tap(seven);
    running.device.tap(back);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeyPress);

}  // namespace
