// The rows of the message table that the screens show, by what they hold.
#pragma once

namespace trivelda {

inline constexpr int kSiteBaseRow = 0;            // the address of the app's web pages
inline constexpr int kSettingsRow = 3;            // "Settings": the toolbar key and the tab
inline constexpr int kLanguageHeadingRow = 4;     // "Language"
inline constexpr int kTermsOfUseRow = 5;          // "Terms of Use"
inline constexpr int kCopyrightRow = 6;           // the notice on the About page's footer
inline constexpr int kTermsAddressRow = 7;        // the address of the terms of use
inline constexpr int kLandingPageRow = 8;         // the address of the language's page
inline constexpr int kHelpRow = 9;                // "Help"
inline constexpr int kOurAppsRow = 10;            // "Our Apps"
inline constexpr int kAppearanceHeadingRow = 11;  // "Appearance"
inline constexpr int kAboutRow = 12;              // "About": the tab
inline constexpr int kSolveKeyRow = 25;           // "Solve"

// What a screen reader says for a control whose label says little read aloud.
inline constexpr int kBackspaceKeyRow = 45;     // "←"
inline constexpr int kClearAllKeyRow = 46;      // "C"
inline constexpr int kClearEntryKeyRow = 47;    // "CE"
inline constexpr int kChangeSignKeyRow = 48;    // "+/-"
inline constexpr int kMixedNumberKeyRow = 49;   // "_"
inline constexpr int kFractionBarKeyRow = 50;   // "/"
inline constexpr int kDecimalPointKeyRow = 51;  // "."
inline constexpr int kHistoryButtonRow = 52;
inline constexpr int kBackButtonRow = 53;
inline constexpr int kForwardButtonRow = 54;
inline constexpr int kUndoButtonRow = 55;
inline constexpr int kShowKeypadRow = 56;
inline constexpr int kHideKeypadRow = 57;
inline constexpr int kMailButtonRow = 58;
inline constexpr int kClearHistoryRow = 59;
inline constexpr int kColourThemeRow = 60;       // "Colour theme {n}"
inline constexpr int kCoefficientFieldRow = 61;  // "{v} coefficient, equation {n}"
inline constexpr int kRightHandSideRow = 62;     // "Right-hand side, equation {n}"
inline constexpr int kEmptyFieldRow = 63;        // what an empty field holds: "empty"
inline constexpr int kSignListRow = 64;          // "Sign before {v}, equation {n}"
inline constexpr int kMethodListRow = 65;        // "Method"

// The bottom bar's Copy and Share, and the notice of a new version.
inline constexpr int kCopyRow = 66;
inline constexpr int kShareRow = 67;
inline constexpr int kUpdateReadyRow = 68;  // "A new version is ready."
inline constexpr int kReloadRow = 69;
inline constexpr int kCloseNoticeRow = 70;  // what a screen reader says for its "✕"

}  // namespace trivelda
