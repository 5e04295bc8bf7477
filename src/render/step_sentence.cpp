#include "render/step_sentence.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "i18n/message_table.h"
#include "solver/row_lines.h"

namespace trivelda {
namespace {

// The index of an unknown's determinant as a sentence writes it: ∆₁ for x, as the lines do.
constexpr std::array<std::string_view, kMaxEquations> kDeterminantIndices{"₁", "₂", "₃"};

// The factor as a pupil writes it in a sentence: "3", "1/2", "−3".
std::string factor_text(const fraction& factor) {
  const std::string text = exact_text(factor);
  return text.starts_with('-') ? "−" + text.substr(1) : text;
}

// A subtraction of a negative multiple is said as an addition, of 1 times an equation as the
// equation itself.
message_id combination_message(const fraction& factor) {
  const bool added = factor.numerator < 0;
  if (is_one(magnitude_of(factor)))
    return added ? message_id::why_add_equation : message_id::why_subtract_equation;
  return added ? message_id::why_add_multiple : message_id::why_subtract_multiple;
}

std::optional<message_id> message_of(const step_block& block) {
  using enum step_reason;
  switch (block.reason) {
    case message:
    case check_equation:
      return std::nullopt;
    case subtract_multiple:
      return combination_message(block.factor);
    case entered_system:
      return message_id::why_entered_system;
    case typed_equation:
      return message_id::why_typed_equation;
    case expand:
      return message_id::why_expand;
    case clear_denominators:
      return message_id::why_clear_denominators;
    case move_terms:
      return message_id::why_move_terms;
    case collect_terms:
      return message_id::why_collect_terms;
    case standard_form:
      return message_id::why_standard_form;
    case reduce_fractions:
      return message_id::why_reduce_fractions;
    case multiply_by_lcm:
      return message_id::why_multiply_by_lcm;
    case divide_by_gcd:
      return message_id::why_divide_by_gcd;
    case equation_unchanged:
      return message_id::why_equation_unchanged;
    case normalised_system:
      return message_id::why_normalised_system;
    case determinant:
      return message_id::why_determinant;
    case variable_determinant:
      return message_id::why_variable_determinant;
    case cramer_quotient:
      return message_id::why_cramer_quotient;
    case express_unknown:
      return message_id::why_express_unknown;
    case substitute:
      return message_id::why_substitute;
    case solve_for_unknown:
      return message_id::why_solve_for_unknown;
    case put_value_back:
      return message_id::why_put_value_back;
    case numbered_system:
      return message_id::why_numbered_system;
    case multiply_to_opposite:
      return message_id::why_multiply_to_opposite;
    case add_equations:
      return message_id::why_add_equations;
    case swap_equations:
      return message_id::why_swap_equations;
    case triangular_system:
      return message_id::why_triangular_system;
    case back_substitution:
      return message_id::why_back_substitution;
    case no_solution:
      return message_id::why_no_solution;
    case infinitely_many:
      return message_id::why_infinitely_many;
    case general_solution:
      return message_id::why_general_solution;
    case check_heading:
      return message_id::why_check;
  }
  return std::nullopt;
}

// Whether a block of `reason` puts a new equation in the place of its `equation`, which the
// lines then label with one prime more.
bool changes_its_equation(step_reason reason) {
  return reason == step_reason::subtract_multiple || reason == step_reason::multiply_to_opposite;
}

// "3″": equation `equation` as the lines call it when block `index` begins.
std::string equation_name_at(const solution& solved, std::size_t index, int equation) {
  equation_label label{.number = equation, .changes = 0};
  for (std::size_t i = 0; i < index; ++i) {
    const step_block& before = solved.blocks[i];
    if (changes_its_equation(before.reason) && before.equation == equation) ++label.changes;
  }
  return equation_name(label);
}

bool in_range(int index, int count) {
  return index >= 0 && index < count;
}

}  // namespace

std::string step_sentence(const solution& solved, std::size_t index) {
  const step_block& block = solved.blocks[index];
  std::optional<message_id> id = message_of(block);
  if (!id) return {};
  // The first equation solved back has no value found before it to put in.
  if (block.reason == step_reason::back_substitution &&
      std::none_of(
          solved.blocks.begin(), solved.blocks.begin() + static_cast<std::ptrdiff_t>(index),
          [](const step_block& before) { return before.reason == step_reason::back_substitution; }))
    id = message_id::why_solve_equation;
  const std::string_view text = message(solved.language, *id);
  const auto names = [&](std::string_view place) {
    return text.find(place) != std::string_view::npos;
  };
  const int n = solved.equations;
  if ((names("{n}") && !in_range(block.equation, n)) ||
      (names("{m}") && !in_range(block.other_equation, n)) ||
      (names("{v}") && !in_range(block.unknown, n)))
    return {};
  const std::string equation =
      in_range(block.equation, n) ? equation_name_at(solved, index, block.equation) : "";
  const std::string other = in_range(block.other_equation, n)
                                ? equation_name_at(solved, index, block.other_equation)
                                : "";
  const std::string factor = factor_text(
      block.reason == step_reason::subtract_multiple ? magnitude_of(block.factor) : block.factor);
  return filled_message(
      solved.language, *id,
      {.n = equation,
       .m = other,
       .v = in_range(block.unknown, n) ? kUnknownNames[block.unknown] : "",
       .f = factor,
       .d = in_range(block.unknown, n) ? kDeterminantIndices[block.unknown] : ""});
}

std::vector<std::string> sentences_above_lines(const solution& solved, step_section section) {
  const step_lines& lines = section == step_section::steps ? solved.steps : solved.check;
  std::vector<std::string> sentences(lines.lines().size());
  if (!solved.explained) return sentences;
  for (std::size_t i = 0; i < solved.blocks.size(); ++i) {
    const step_block& block = solved.blocks[i];
    if (block.section != section || block.first_line < 0 ||
        static_cast<std::size_t>(block.first_line) >= sentences.size())
      continue;
    sentences[static_cast<std::size_t>(block.first_line)] = step_sentence(solved, i);
  }
  return sentences;
}

}  // namespace trivelda
