// Where a node stands in the order Tab and screen readers go through a screen: each view
// declares the part of the screen a node belongs to and its place within that part, as the
// screen shows them top to bottom and left to right. The order so follows the screen however
// and whenever its nodes were made: a part rebuilt on its own (the grid after a change of the
// equation count, a screen made anew after a rotation) takes its place again.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace trivelda {

// The parts of a screen in reading order. Nodes that are never read (plates, lines, frames) stay
// in the backdrop, before every part, by creation. The page draws later nodes over earlier
// ones, so what lies over another node (a list's arrow over its face, the notice over the
// toolbar) stands after it.
enum class reading_part : std::int32_t {
  backdrop = 0,
  toolbar,
  notice,  // the update notice, laid over the toolbar
  grid,
  method_list,
  keypad,
  result,  // the result view takes the keypad's place, and is read after the keys it covers
  result_bar,
  settings,  // the settings screen, its tabs, either page and OK, by where each stands
};

// Room for the places of one part: a place for each spot of a screen, as reading_order_at
// gives them (coordinates up to kMostPixels device pixels).
inline constexpr std::int32_t kMostPixels = 1 << 13;
inline constexpr std::int32_t kPlacesPerPart = kMostPixels * kMostPixels;

constexpr std::int32_t reading_order(reading_part part, std::int32_t place = 0) {
  return static_cast<std::int32_t>(part) * kPlacesPerPart + place;
}

// The place of a node in a part read by where its nodes stand: by their tops, then from the
// left. It fits a screen of rows such as the settings screen, whatever order its nodes are
// made in.
constexpr std::int32_t reading_order_at(reading_part part, const platform::frame& where) {
  const auto clamped = [](std::int32_t v) {
    return v < 0 ? 0 : v >= kMostPixels ? kMostPixels - 1 : v;
  };
  return reading_order(part, clamped(where.y) * kMostPixels + clamped(where.x));
}

}  // namespace trivelda
