// The cost of the main screen on the headless platform: a rotation that rebuilds the whole
// screen, one key press, and a Solve with the edit before it.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"
#include "state/command.h"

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

// The name of the keypad key labelled `label`.
std::string key_named(std::string_view label) {
  for (const trivelda::command_entry& entry : trivelda::command_table())
    if (entry.label == label) return std::string(entry.node_name);
  return {};
}

void KeyPress(benchmark::State& state) {
  running_app running;
  running.device.tap("Coeff_0_1");
  const std::string seven = key_named("7");
  const std::string back = key_named("←");
  for (auto _ : state) {
    running.device.tap(seven);
    running.device.tap(back);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeyPress);

// One edit of the y coefficient (selected, cleared, a digit typed), a Solve that shows the new
// result and records it in the history, and the keypad brought back: what a pupil does between
// two results. The digits cycle, so every Solve has a new system.
void SolveAfterEdit(benchmark::State& state) {
  running_app running;
  const std::string clear = key_named("CE");
  std::array<std::string, 9> digits;
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = key_named(std::to_string(i + 1));
  std::size_t next = 0;
  for (auto _ : state) {
    running.device.tap("Coeff_0_1");
    running.device.tap(clear);
    running.device.tap(digits[next]);
    running.device.tap("Solve");
    running.device.tap("show_hide");
    next = next + 1 == digits.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SolveAfterEdit);

}  // namespace
