// The rows of the elimination steps as they are written.
#include "solver/row_lines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "solution/term_pieces.h"

namespace trivelda {

std::array<equation_label, kMaxEquations> entered_labels() {
  std::array<equation_label, kMaxEquations> labels{};
  for (int r = 0; r < kMaxEquations; ++r) labels[r].number = r;
  return labels;
}

std::string equation_name(equation_label label) {
  constexpr std::array<std::string_view, 4> kPrimes{"", "′", "″", "‴"};
  std::string name = std::to_string(label.number + 1);
  for (int left = label.changes; left > 0; left -= 3) name += kPrimes[std::min(left, 3)];
  return name;
}

line equation_number(equation_label label) {
  std::string number(1, '(');  // appended piece by piece: g++ 12 warns falsely on "(" + text
  number += equation_name(label);
  number += ')';
  return text_line(number);
}

line row_line(const exact_row& row, int n) {
  line written;
  for (int c = 0; c < n; ++c) {
    term_pieces(written, row[c],
                {.power = 1, .first = written.empty(), .variable = kUnknownNames[c]});
  }
  if (written.empty()) written.push_back(number_piece("0"));
  written.push_back(op_piece(" = "));
  term_pieces(written, row[n], {.first = true, .empty_side = true});
  single_blanks(written);
  return written;
}

bool subtract_multiple(exact_row& target, const exact_row& pivot, fraction factor) {
  for (std::size_t c = 0; c < target.size(); ++c) {
    target[c] = subtraction(target[c], multiplication(factor, pivot[c], true), true);
    if (!target[c].is_valid()) return false;
  }
  return true;
}

namespace {

// "(2′) = ", the next label of an equation that changes; the equation takes it.
line new_label(equation_label& label) {
  const equation_label before = label;
  ++label.changes;
  line written = equation_number(label);
  written.push_back(op_piece(" = "));
  append(written, equation_number(before));
  return written;
}

// ":   x + 3y = 4"
void append_row(line& written, const exact_row& row, int n) {
  written.push_back(text_piece(":   "));
  append(written, row_line(row, n));
}

}  // namespace

line combination_step(equation_label& target, equation_label pivot, const fraction& factor,
                      const exact_row& row, int n) {
  line step = new_label(target);
  step.push_back(op_piece(factor.numerator < 0 ? " + " : " - "));
  const fraction magnitude = magnitude_of(factor);
  if (!is_one(magnitude)) {
    term_pieces(step, magnitude, {.first = true, .empty_side = true});
    step.push_back(text_piece("·"));
  }
  append(step, equation_number(pivot));
  append_row(step, row, n);
  return step;
}

line multiplied_step(equation_label& label, const fraction& factor, const exact_row& row, int n) {
  line step = new_label(label);
  step.push_back(op_piece(" · "));
  const bool negative = factor.numerator < 0;
  if (negative) step.push_back(text_piece("("));
  term_pieces(step, factor, {.first = true, .empty_side = true});
  if (negative) step.push_back(text_piece(")"));
  append_row(step, row, n);
  return step;
}

line numbered(equation_label label, const line& equation) {
  line written = equation_number(label);
  written.push_back(text_piece(" "));
  append(written, equation);
  return written;
}

void mark_term(line& pieces, std::string_view variable) {
  const auto at = std::find_if(pieces.begin(), pieces.end(), [&](const piece& p) {
    return p.kind == piece_kind::variable && p.text == variable;
  });
  if (at == pieces.end()) return;
  std::size_t first = static_cast<std::size_t>(at - pieces.begin());
  // Back over the coefficient ("3", a fraction block, the blank after it) to its sign.
  const auto in_coefficient = [](const piece& p) {
    return p.kind == piece_kind::number || p.kind == piece_kind::fraction ||
           p.kind == piece_kind::mixed || (p.kind == piece_kind::text && p.text == " ");
  };
  while (first > 0 && in_coefficient(pieces[first - 1])) --first;
  if (first > 0 && (pieces[first - 1].text == " - " || pieces[first - 1].text == "- ")) --first;
  mark(pieces, first, static_cast<std::size_t>(at - pieces.begin()) + 1);
}

}  // namespace trivelda
