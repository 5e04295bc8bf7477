// The whole app on the headless platform: start it on a phone or tablet, tap controls by the
// names the app gives them, rotate, and read back what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"
#include "support/temporary_directory.h"

namespace trivelda::testing {

inline constexpr platform::size kPhonePortrait{750, 1334};
inline constexpr platform::size kPhoneLandscape{1334, 750};

class app_fixture : public ::testing::Test {
 protected:
  // Constructs the app on a screen of `screen` device pixels and starts its main screen.
  document_class& start(platform::size screen = kPhonePortrait, std::string os = "Headless",
                        std::string language = "en") {
    app.reset();
    platform_.emplace(storage.path());
    device().set_full_size(screen);
    device().set_visible_area(screen);
    device().set_resolution(screen);
    device().set_os_string(std::move(os));
    device().set_device_language(std::move(language));
    app.emplace(device());
    app->start_main_screen();
    return *app;
  }

  const platform::headless_node& node(std::string_view name) const {
    const platform::headless_node* found = device().find(name);
    EXPECT_NE(found, nullptr) << name;
    static const platform::headless_node none;
    return found != nullptr ? *found : none;
  }
  bool exists(std::string_view name) const { return device().find(name) != nullptr; }
  bool shown(std::string_view name) const {
    const platform::headless_node* found = device().find(name);
    return found != nullptr && found->visible;
  }
  bool usable(std::string_view name) const {
    const platform::headless_node* found = device().find(name);
    return found != nullptr && found->visible && found->enabled;
  }
  std::string text(std::string_view name) const { return node(name).text; }

  // Taps the controls one after the other; fails the test at the first that cannot be tapped.
  void tap(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) ASSERT_TRUE(device().tap(name)) << "cannot tap " << name;
  }
  // The key that types `label` ("7", ".", "CE", ...): keys are named by their index.
  std::string key(std::string_view label) const {
    for (const platform::headless_node* n : device().nodes())
      if (n->kind == platform::node_kind::button && n->text == label &&
          n->name.find_first_not_of("0123456789") == std::string::npos)
        return n->name;
    ADD_FAILURE() << "no key " << label;
    return {};
  }
  void type(std::string_view keys) {
    for (char c : keys) {
      const std::string label = c == '<' ? "←" : c == '~' ? "+/-" : std::string(1, c);
      ASSERT_TRUE(device().tap(key(label))) << "cannot type " << label;
    }
  }
  const platform::headless_node& result_view() const { return node("result_view"); }

  // The platform the app runs on; a new one for every start.
  platform::headless_platform& device() { return *platform_; }
  const platform::headless_platform& device() const { return *platform_; }

  temporary_directory storage;
  std::optional<platform::headless_platform> platform_{std::in_place, storage.path()};
  std::optional<document_class> app;
};

}  // namespace trivelda::testing
