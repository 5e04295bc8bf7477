// The result documents written from the solution value are byte for byte the recorded ones:
// digests of 2,000 documents per method and language (tests/data/golden/, FNV-1a of the whole
// document as trivelda-solve prints it), recorded when the solver became a library and
// recorded again only for the documents a deliberate change of the result touched (the
// elimination after a zero determinant; a line said twice in a row, "= 0 = 0", a quotient
// over 1 without its whole value; the check after the steps; decimals in positional notation,
// rounded away from zero alike for both signs; the graph of two equations; a product of zero
// in the check written as its own term, "6 + 0", not glued to the one before it; a value with
// a sign put in after a term, in brackets: "x + (- 3/2)"), and all of them
// again for the style sheet and the blank after a whole part that let a result be read aloud,
// copied, zoomed and seen in the dark look, for a portrait answer block as wide as its longest
// line, and for the brackets, read and copied but not drawn, around a fraction's part of
// several terms; and all of them again, once tools/golden/classify_changes.py explained every
// difference, for one notation in every line (the times sign, quotients on a bar, no line said
// twice, checks as equations, labels of changed equations, the sign before a quotient), true
// decimals ("≈" before a rounded one, seven places, the decimal comma in German) and the
// systems that whole numbers of 128 bits solve or check where doubles overflowed.
#include "render/solution_html.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/languages.h"
#include "render/result_document.h"
#include "solver/methods.h"
#include "solver/solve_system.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// A batch line: rows separated by blanks, entries by commas.
system_input input_of(const std::string& text, solve_method method, int language) {
  system_input input;
  input.method = method;
  input.language = language;
  std::istringstream rows(text);
  int r = 0;
  for (std::string row; rows >> row; ++r) {
    std::size_t c = 0;
    std::size_t start = 0;
    for (std::size_t comma = row.find(','); comma != std::string::npos;
         comma = row.find(',', start)) {
      input.entries[r][c++] = row.substr(start, comma - start);
      start = comma + 1;
    }
    input.entries[r][c] = row.substr(start);
  }
  input.equations = r;
  return input;
}

std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3u;
  }
  return hash;
}

std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

TEST(SolutionHtml, DocumentsAreTheRecordedOnes) {
  const std::string folder = std::string(TRIVELDA_TEST_DATA) + "/golden/";
  const std::vector<std::string> systems = lines_of(folder + "systems.txt");
  ASSERT_EQ(systems.size(), 2000u);
  const document_frame frame = build_document_frame(2, 0);
  const std::string graph_colour = css_colour(theme_colour(1, "btnovercolor"));
  struct golden_case {
    const char* file;
    solve_method method;
    const char* language;
  };
  for (const golden_case& c : {golden_case{"substitution_en", solve_method::substitution, "en"},
                               golden_case{"substitution_de", solve_method::substitution, "de"},
                               golden_case{"cramer_en", solve_method::cramer, "en"},
                               golden_case{"cramer_de", solve_method::cramer, "de"}}) {
    SCOPED_TRACE(c.file);
    const std::vector<std::string> digests = lines_of(folder + c.file + ".fnv");
    ASSERT_EQ(digests.size(), systems.size());
    int differing = 0;
    for (std::size_t i = 0; i < systems.size(); ++i) {
      const solution solved =
          solve_system(input_of(systems[i], c.method, detect_language(c.language)));
      const std::string document =
          frame.header + frame.opening +
          clean_result_text(render_html(solved, {.graph_colour = graph_colour})) + frame.closing;
      if (hex(fnv1a(document)) == digests[i]) continue;
      ADD_FAILURE() << "line " << i + 1 << ": " << systems[i] << "\n" << document;
      if (++differing == 3) break;
    }
  }
}

// The result and its history entry written together, the graph drawn once, are those written
// one by one: recorded systems by every method, with the graph and without, and the systems
// whose graph or note differs (parallel lines, one line twice, three equations, an error).
TEST(SolutionHtml, TheResultAndItsEntryTogetherAreTheOnesWrittenApart) {
  std::vector<std::string> systems =
      lines_of(std::string(TRIVELDA_TEST_DATA) + "/golden/systems.txt");
  systems.resize(100);
  systems.insert(systems.end(), {"1,1,2 1,1,3", "1,1,2 2,2,4", "0,0,1 1,1,2", "1,2,3 2,4,6",
                                 "1,1,1,6 1,-1,2,5 2,1,-1,1", "1,1,a 1,-1,0"});
  const std::string graph_colour = css_colour(theme_colour(1, "btnovercolor"));
  for (const solve_method method : {solve_method::substitution, solve_method::cramer,
                                    solve_method::elimination, solve_method::gauss}) {
    for (const std::string& system : systems) {
      const solution solved = solve_system(input_of(system, method, detect_language("en")));
      for (const std::string_view colour : {std::string_view(graph_colour), std::string_view()}) {
        SCOPED_TRACE(system + " method " + std::to_string(method_number(method)) +
                     (colour.empty() ? " without graph" : " with graph"));
        const solution_documents together =
            render_result_and_history_entry(solved, "<hr>", {.graph_colour = colour});
        EXPECT_EQ(together.result, render_html(solved, {.graph_colour = colour}));
        EXPECT_EQ(together.history_entry,
                  render_history_entry_html(solved, "<hr>", {.graph_colour = colour}));
      }
    }
  }
}

}  // namespace
}  // namespace trivelda
