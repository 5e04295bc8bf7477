// The message table ma_mg_message: 73 rows of texts in each of the 19 languages. Rows 0, 7
// and 8 are web addresses built from the site address the build was configured with; row 26
// is the message that a value is beyond the range of the arithmetic; rows 29
// and 30 name methods in the list of solving methods, and rows 43 and 44 two more of them
// (elimination, Gaussian elimination); rows 31 to 36 describe a system that has no single
// solution; rows 37 to 42 are the check of a solution, the graph of the lines and their two
// switches in the settings; rows 45 to 65 are what a screen reader says for the controls
// whose label says little read aloud (ui/message_rows.h), some with the places "{v}" (a
// variable) and "{n}" (a number) to fill in; rows 66 to 70 are the Copy and Share buttons and
// the notice of a new version with its Reload and Close buttons; rows 71 and 72 the two
// closing lines of a mailed, copied or shared result.
#pragma once

#include <string>
#include <string_view>

#include "i18n/languages.h"

namespace trivelda {

inline constexpr int kMessageRows = 73;

// The text of message row `row` in language `language`; an empty text outside the table.
std::string_view message(int language, int row);

// The text of a row with places: "{v}" filled in with `variable` and "{n}" with `number`.
std::string filled_message(int language, int row, std::string_view variable, int number);

}  // namespace trivelda
