// The JSON form of a solution: one object on one line, its strings escaped for JSON.
#include "render/solution_json.h"

#include <cmath>

#include "render/solution_graph.h"
#include "render/step_sentence.h"
#include "solution/plain_text.h"
#include "solver/methods.h"

namespace trivelda {
namespace {

void append_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\f':
        out += "\\f";
        break;
      default: {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += c;  // UTF-8 passes through as it is
        }
      }
    }
  }
  out += '"';
}

std::string_view outcome_name(solve_outcome outcome) {
  switch (outcome) {
    case solve_outcome::solved:
      return "solved";
    case solve_outcome::no_solution:
      return "no-solution";
    case solve_outcome::infinitely_many:
      return "infinitely-many";
    case solve_outcome::error:
      break;
  }
  return "error";
}

// "p/q" in lowest terms with q positive, or "p" when q is 1; null for a value that is no
// fraction (the solver hands none such out with a solution).
void append_value(std::string& out, const fraction& value) {
  if (!value.is_valid() || value.denominator == 0) {
    out += "null";
    return;
  }
  append_string(out, exact_text(value));
}

// , "general": {"parameters": ["t"], "x": {"constant": "0", "t": "1"}, "y": {...}}: every
// variable as its constant and its coefficient of every parameter.
void append_general(std::string& out, const solution& solved) {
  const general_solution& general = solved.general;
  out += ", \"general\": {\"parameters\": [";
  for (int p = 0; p < general.parameter_count; ++p) {
    if (p > 0) out += ", ";
    append_string(out, kParameterNames[static_cast<std::size_t>(p)]);
  }
  out += ']';
  for (int k = 0; k < solved.equations; ++k) {
    const affine_value& value = general.variables[static_cast<std::size_t>(k)];
    out += ", ";
    append_string(out, kUnknownNames[k]);
    out += ": {\"constant\": ";
    append_value(out, value.constant);
    for (int p = 0; p < general.parameter_count; ++p) {
      out += ", ";
      append_string(out, kParameterNames[static_cast<std::size_t>(p)]);
      out += ": ";
      append_value(out, value.coefficients[static_cast<std::size_t>(p)]);
    }
    out += '}';
  }
  out += '}';
}

// , "check": ["2 · 1 + 3 · 2 = 2 + 6 = 8 ✓", ...]: the plain text of each equation's check.
void append_check(std::string& out, const solution& solved) {
  out += ", \"check\": [";
  const std::vector<line>& lines = solved.check.lines();
  bool first = true;
  for (std::size_t i = 1; i < lines.size(); ++i) {  // after the heading
    if (lines[i].empty()) continue;
    if (!first) out += ", ";
    first = false;
    append_string(out, line_text(lines[i], written_in(solved)));
  }
  out += ']';
}

// , "steps": [{"reason": "add_equations", "says": "Add equations (1′) and (2′): x drops out.",
// "lines": ["(1′) + (2′):   - 5y = - 15"]}, ...]: every block of the steps and the check with
// its reason, its sentence (empty where it has none) and its lines but the empty ones.
void append_steps(std::string& out, const solution& solved) {
  out += ", \"steps\": [";
  for (std::size_t i = 0; i < solved.blocks.size(); ++i) {
    const step_block& block = solved.blocks[i];
    if (i > 0) out += ", ";
    out += "{\"reason\": ";
    append_string(out, step_reason_code(block.reason));
    out += ", \"says\": ";
    append_string(out, solved.explained ? step_sentence(solved, i) : std::string());
    out += ", \"lines\": [";
    const std::vector<line>& lines =
        (block.section == step_section::steps ? solved.steps : solved.check).lines();
    bool first = true;
    for (int k = block.first_line; k < block.first_line + block.line_count; ++k) {
      const line& pieces = lines[static_cast<std::size_t>(k)];
      if (pieces.empty()) continue;
      if (!first) out += ", ";
      first = false;
      append_string(out, line_text(pieces, written_in(solved)));
    }
    out += "]}";
  }
  out += ']';
}

// , "input": "equations", "typed": ["y = 2x - 1", ...], "standard_form": [["-2", "1", "-1"],
// ...]: a system typed as equations, as typed and, once every equation could be read, in
// standard form (a, b[, c], then the right-hand side) as exact reduced fractions.
void append_typed(std::string& out, const solution& solved) {
  out += ", \"input\": \"equations\", \"typed\": [";
  for (int r = 0; r < solved.equations; ++r) {
    if (r > 0) out += ", ";
    append_string(out, solved.typed[static_cast<std::size_t>(r)]);
  }
  out += ']';
  if (solved.entered.empty()) return;  // an equation could not be read
  out += ", \"standard_form\": [";
  for (int r = 0; r < solved.equations; ++r) {
    if (r > 0) out += ", ";
    out += '[';
    for (int c = 0; c <= solved.equations; ++c) {
      if (c > 0) out += ", ";
      append_value(out,
                   solved.standard_form[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    out += ']';
  }
  out += ']';
}

}  // namespace

std::string render_json(const solution& solved, std::string_view text, std::string_view html,
                        std::string_view graph) {
  std::string out;
  out.reserve(text.size() + html.size() * 11 / 10 + 160);
  out += "{\"equations\": ";
  out += std::to_string(solved.equations);
  if (solved.mode == entry_mode::equations) append_typed(out, solved);
  out += ", \"method\": ";
  append_string(out, method_name(solved.method));
  out += ", \"outcome\": ";
  append_string(out, outcome_name(solved.outcome));
  out += ", \"message\": ";
  append_string(out, solved.message);
  out += ", \"solution\": {";
  if (solved.outcome == solve_outcome::solved) {
    const int count = solved.equations < kMaxEquations ? solved.equations : kMaxEquations;
    for (int k = 0; k < count; ++k) {
      if (k > 0) out += ", ";
      append_string(out, kUnknownNames[k]);
      out += ": ";
      append_value(out, solved.values[static_cast<std::size_t>(k)]);
    }
  }
  out += '}';
  if (solved.outcome == solve_outcome::infinitely_many) append_general(out, solved);
  if (!solved.check.empty()) append_check(out, solved);
  if (!graph.empty()) {
    out += ", \"graph\": ";
    append_string(out, graph);
  }
  out += ", \"text\": ";
  append_string(out, text);
  out += ", \"html\": ";
  append_string(out, html);
  if (!solved.blocks.empty()) append_steps(out, solved);
  out += '}';
  return out;
}

}  // namespace trivelda
