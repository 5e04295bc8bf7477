// The shown result's updates: the history is a layer over the result, so every update of the
// result while it is open reaches the one beneath it.
#include "state/shown_result.h"

#include <algorithm>
#include <utility>

namespace trivelda {
namespace {

template <class... Cases>
struct overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
overloaded(Cases...) -> overloaded<Cases...>;

view_content as_content(result_shown result) {
  return std::visit([](auto&& shown) { return view_content(std::forward<decltype(shown)>(shown)); },
                    std::move(result));
}

}  // namespace

std::string_view notice_text(keypad_notice notice) {
  switch (notice) {
    case keypad_notice::field_length_exceeded:
      return "MAXIMUM FIELD LENGTH EXCEEDED";
  }
  return {};
}

bool history_open(const shown_result& shown) {
  return std::holds_alternative<history_shown>(shown.content);
}

result_shown result_of(const shown_result& shown) {
  return std::visit(overloaded{[](const history_shown& history) { return history.beneath; },
                               [](const auto& result) { return result_shown(result); }},
                    shown.content);
}

void show_result(shown_result& shown, result_shown result) {
  if (std::holds_alternative<solution_shown>(result)) shown.revealed = 1;
  if (auto* history = std::get_if<history_shown>(&shown.content)) {
    history->beneath = std::move(result);
  } else {
    shown.content = as_content(std::move(result));
  }
}

void clear_result(shown_result& shown) {
  show_result(shown, nothing_shown{});
}

void open_history(shown_result& shown) {
  if (history_open(shown)) return;
  shown.content = history_shown{result_of(shown)};
}

void close_history(shown_result& shown) {
  if (!history_open(shown)) return;
  shown.content = as_content(result_of(shown));
}

void reveal_next_stage(shown_result& shown, int stages) {
  shown.revealed = std::clamp(shown.revealed + 1, 1, std::max(1, stages));
}

void reveal_stage_before(shown_result& shown) {
  shown.revealed = std::max(1, shown.revealed - 1);
}

void reveal_every_stage(shown_result& shown, int stages) {
  shown.revealed = std::max(1, stages);
}

std::string shown_html(const result_shown& result) {
  return std::visit(overloaded{[](const nothing_shown&) { return std::string(); },
                               [](const solution_shown& solution) { return solution.html; },
                               [](const notice_shown& notice) {
                                 return std::string(notice_text(notice.notice));
                               }},
                    result);
}

}  // namespace trivelda
