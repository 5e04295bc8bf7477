// The settings file systems_dat.txt: one line of "key value;" entries, read in any order, and
// the settings it holds as text and back.
#pragma once

#include <string>
#include <string_view>

#include "state/settings.h"

namespace trivelda {

// The settings after reading `text` over `current`: a missing key, or one without its ";",
// keeps the current value; a value that is empty or not a number reads as 0; a format
// outside 0..1 becomes 1. A language outside 0..18 keeps the current language and a theme
// outside 0..6 becomes the default theme, so that no table is ever indexed outside its rows.
// The second colour index is read and dropped.
app_settings read_settings(std::string_view text, app_settings current);

// The file's whole content:
// btncolor_1_1;mg_language_1;mg_DP_max_3;mg_RF_max_3;mg_format_1;mg_check_1;mg_graph_1;mg_reasons_1;
// (a file written before the last two were kept reads as both on)
std::string write_settings(const app_settings& settings);

}  // namespace trivelda
