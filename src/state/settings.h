// The settings the user chooses, kept in the settings file: the colour theme, the language,
// the entry length limits and which parts a solved result shows.
#pragma once

namespace trivelda {

struct app_settings {
  int theme = 1;              // colour theme 0..6
  int second_colour = 1;      // a second colour index: written to the file, never read back
  int language = 1;           // 0..18; English until the device language is detected
  int decimal_places = 3;     // carried through the file, never shown or used
  int fraction_rounding = 3;  // the fraction-rounding step: carried through the file, never shown
  int format = 1;             // 1: entry length limits in force; 0: lifted
  bool show_check = true;     // the check at the end of a solved result
  bool show_graph = true;     // the graph of two equations
  bool explain_steps = true;  // a sentence above each step block that says why it was written
  // A solved result opens on its first step and reveals one more at a time. It stays on for
  // the next solve and the next start until the pupil switches it off.
  bool step_by_step = false;

  bool operator==(const app_settings&) const = default;
};

}  // namespace trivelda
