// The whole app on the headless platform: start it on a phone or tablet, tap controls by the
// names the app gives them, rotate, and read back what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/document_class.h"
#include "platform/headless/headless_platform.h"
#include "state/command.h"
#include "support/document_test_access.h"
#include "support/temporary_directory.h"

namespace trivelda::testing {

inline constexpr platform::size kPhonePortrait{750, 1334};
inline constexpr platform::size kPhoneLandscape{1334, 750};

class app_fixture : public ::testing::Test {
 protected:
  using inside = document_test_access;

  // What the devices of the next starts report of their safe area and pixel ratio.
  platform::insets safe_insets;
  double pixel_ratio = 2;

  // Constructs the app on a new device with a screen of `screen` device pixels and empty
  // storage, and starts its main screen.
  document_class& start(platform::size screen = kPhonePortrait, std::string os = "Headless",
                        std::string language = "en") {
    app.reset();
    for (const auto& file : std::filesystem::directory_iterator(storage.path()))
      std::filesystem::remove_all(file.path());
    screen_ = screen;
    os_ = std::move(os);
    language_ = std::move(language);
    return restart();
  }
  // The app started anew on the same device and storage, as after a reload or a tab the
  // system discarded: what it kept is all it knows.
  document_class& restart() {
    app.reset();
    platform_.emplace(storage.path());
    device().set_full_size(screen_);
    device().set_visible_area(screen_);
    device().set_resolution(screen_);
    device().set_os_string(os_);
    device().set_device_language(language_);
    device().set_safe_insets(safe_insets);
    device().set_pixel_ratio(pixel_ratio);
    app.emplace(device());
    app->start_main_screen();
    device().flush();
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
  // The keypad key labelled `label` ("7", ".", "CE", ...), named as its command's table says; a
  // decimal key showing "," is found by either sign, as the keyboard presses it.
  std::string key(std::string_view label) const {
    for (const command_entry& entry : command_table())
      if (entry.label == label ||
          (!entry.label.empty() && entry.keyboard_keys[1] == label && !label.empty()))
        return std::string(entry.node_name);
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

 private:
  platform::size screen_ = kPhonePortrait;
  std::string os_ = "Headless";
  std::string language_ = "en";
};

}  // namespace trivelda::testing
