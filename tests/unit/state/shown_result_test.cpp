// The shown result: the history is a layer over the result, which every update reaches and
// which closing the history finds as it was.
#include "state/shown_result.h"

#include <gtest/gtest.h>

namespace trivelda {
namespace {

TEST(ShownResult, TheHistoryCoversTheResultAndUpdatesReachItBeneath) {
  shown_result shown;
  show_result(shown, solution_shown{"x = 1"});
  open_history(shown);
  open_history(shown);  // a second opening keeps the one layer
  EXPECT_TRUE(history_open(shown));
  EXPECT_EQ(result_of(shown), result_shown(solution_shown{"x = 1"}));

  show_result(shown, notice_shown{keypad_notice::field_length_exceeded});
  EXPECT_TRUE(history_open(shown));
  close_history(shown);
  EXPECT_EQ(shown.content, view_content(notice_shown{keypad_notice::field_length_exceeded}));

  open_history(shown);
  clear_result(shown);
  close_history(shown);
  close_history(shown);
  EXPECT_EQ(shown.content, view_content(nothing_shown{}));
}

TEST(ShownResult, EachResultHasItsOwnText) {
  EXPECT_EQ(shown_html(nothing_shown{}), "");
  EXPECT_EQ(shown_html(solution_shown{"<br>x = 1"}), "<br>x = 1");
  EXPECT_EQ(shown_html(notice_shown{keypad_notice::field_length_exceeded}),
            "MAXIMUM FIELD LENGTH EXCEEDED");
}

}  // namespace
}  // namespace trivelda
