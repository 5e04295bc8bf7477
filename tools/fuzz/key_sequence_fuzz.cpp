// libFuzzer target: every input is a sequence of touches on a running app. Each byte picks a
// visible, enabled control to tap, or (bytes 250 and up) rotates or resizes the screen; the app
// must never crash and must keep at most 25 history records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"
#include "support/document_test_access.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using trivelda::platform::headless_node;
  using trivelda::platform::node_kind;
  using inside = trivelda::testing::document_test_access;
  static const std::filesystem::path storage = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "trivelda-key-fuzz";
    std::filesystem::create_directories(path);
    return path;
  }();
  // Each input starts afresh, not from the work the last one kept.
  std::filesystem::remove(storage / trivelda::kWorkFileName);
  trivelda::platform::headless_platform device(storage);
  device.set_full_size({750, 1334});
  device.set_visible_area({750, 1334});
  device.set_resolution({750, 1334});
  trivelda::document_class app(device);
  app.start_main_screen();

  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte >= 250) {
      static constexpr trivelda::platform::size screens[] = {
          {750, 1334}, {1334, 750}, {1536, 2048}, {2048, 1536}, {90, 700}, {828, 1792}};
      device.resize(screens[byte - 250]);
      continue;
    }
    std::vector<std::string> targets;
    for (const headless_node* n : device.nodes())
      if (n->visible && n->enabled && n->kind != node_kind::rectangle) targets.push_back(n->name);
    if (targets.empty()) continue;
    const std::string& name = targets[byte % targets.size()];
    const headless_node* target = device.find(name);
    if (target->kind == node_kind::dropdown) {
      const std::int32_t entries = static_cast<std::int32_t>(target->items.size());
      device.open_dropdown(name);
      if (entries > 0) device.choose(name, byte % entries);
      device.close_dropdown(name);
    } else {
      device.tap(name);
    }
    if (inside::state(app).solve_history.records.size() > 25 ||
        record_count(inside::state(app).solve_history) !=
            static_cast<int>(inside::state(app).solve_history.records.size()))
      std::abort();
  }
  return 0;
}
