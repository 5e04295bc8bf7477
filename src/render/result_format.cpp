// The result-format table: the markup pieces of a result, one row a piece, one column an
// output format.
#include "render/result_format.h"

#include <array>

namespace trivelda {
namespace {

// ma_mg_resFormat.
constexpr std::array<std::array<std::string_view, kResultFormats>, kResultFormatRows> kTable = {{
    {"", "<sup>", "<div class=\"fraction\"><div class=\"numerator\">"},
    {"", "</sup>", "</div>"},
    {"/", "&frasl;", "<div class=\"divider\">/</div>"},
    {"", "<sub>", "<div class=\"denominator\">"},
    {"", "</sub>", "</div></div>"},
    {"<div class=\"wholenumber\">", "<div class=\"wholenumber\">", "<div class=\"wholenumber\">"},
    {" </div>", "</div>", "<span class=\"divider\"> </span></div>"},
    {"<sup>", "<sup>", "<sup>"},
    {"</sup>", "</sup>", "</sup>"},
    {"<sub>", "<sub>", "<sub>"},
    {"</sub>", "</sub>", "</sub>"},
}};

}  // namespace

std::string_view res_format(int row, int format) {
  if (row < 0 || row >= kResultFormatRows || format < 0 || format >= kResultFormats) return "";
  return kTable[row][format];
}

}  // namespace trivelda
