// The settings screen's layout table, in design units (410 x 640 portrait, 640 x 410 landscape).
#pragma once

#include "state/screen_geometry.h"

namespace trivelda {

inline constexpr std::size_t kSettingsScreenRows = 14;

inline constexpr std::size_t kRowFooter = 0;  // footer band and copyright notice (About)
inline constexpr std::size_t kRowTerms = 1;   // its size is the size of every button face
inline constexpr std::size_t kRowHelp = 2;
inline constexpr std::size_t kRowOk = 3;
inline constexpr std::size_t kRowLanguage = 4;  // heading and list; the Appearance heading's size
inline constexpr std::size_t kRowSwatches = 5;
inline constexpr std::size_t kRowTabs = 6;
inline constexpr std::size_t kRowOurApps = 7;
inline constexpr std::size_t kRowDecimalPlaces = 8;     // the check's switch
inline constexpr std::size_t kRowFractionRounding = 9;  // the graph's switch
inline constexpr std::size_t kRowDecimalHeading = 10;   // the heading of the result's switches
inline constexpr std::size_t kRowVersion = 11;
inline constexpr std::size_t kRowLanguageArrow = 12;  // anchor point
inline constexpr std::size_t kRowExplainSteps = 13;   // the switch of the steps' sentences

// mga_scene2.
const layout_table<kSettingsScreenRows>& settings_screen_design();

}  // namespace trivelda
