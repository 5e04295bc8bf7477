// Which texts the keypad can type into a field of the coefficient grid. The keypad's keys are
// the digits, ".", "/", "_" and "+/-" (which puts a "-" in front of the entry or takes it
// away); its entry rules (state/entry_state.h) enable ".", "/" and "_" only where they can
// continue an entry. What they let through, an entry still being typed included:
//
//   entry   := ["-"] body
//   body    := digits ["." digits]                          "", "12", "2.8", ".5", "5.", "."
//            | digits "/" digits                            "3/8", and on its way "3/", "/"
//            | digits "_" [digit digits ["/" digits]]       "2_3/5", and "2_", "2_3", "2_3/", "_"
//   digits  := a run of "0".."9", possibly empty
//
// So a lone "-" is an entry (a coefficient that is only a sign), and "-" only ever stands in
// front: "3/-2" cannot be typed, nor a second "." or "/", a "/" beside a ".", a "_" after a
// "/" or a ".", a "/" straight after the "_", a blank or a letter. Whether a typed entry is
// a usable number ("1/0" is not) is for the solver to say, not for this check.
#pragma once

#include <string_view>

namespace trivelda {

// True when the keypad can type `entry`.
[[nodiscard]] bool keypad_can_type(std::string_view entry);

}  // namespace trivelda
