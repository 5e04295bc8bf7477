// The result-format table: every markup piece of a result in the three output formats.
#pragma once

#include <string_view>

namespace trivelda {

// Rows of the result-format table by the piece they hold.
inline constexpr int kNumeratorOpen = 0;
inline constexpr int kNumeratorClose = 1;
inline constexpr int kFractionBar = 2;
inline constexpr int kDenominatorOpen = 3;
inline constexpr int kDenominatorClose = 4;
inline constexpr int kWholeOpen = 5;
inline constexpr int kWholeClose = 6;
inline constexpr int kExponentOpen = 7;
inline constexpr int kExponentClose = 8;
inline constexpr int kSubscriptOpen = 9;
inline constexpr int kSubscriptClose = 10;
inline constexpr int kResultFormatRows = 11;
// The output formats, the table's columns: 0 plain text, 1 superscript and subscript,
// 2 stacked block markup.
inline constexpr int kResultFormats = 3;
// The format the app shows its results and history in.
inline constexpr int kShownResultFormat = 2;

// The markup piece `row` of the result-format table (ma_mg_resFormat) in output format
// `format`; empty outside the table.
std::string_view res_format(int row, int format);

}  // namespace trivelda
