// The result document as the HTML view receives it, and the mail a shown result becomes.
#include <gtest/gtest.h>

#include "app/document_class.h"
#include "build_settings.h"
#include "platform/headless/headless_platform.h"
#include "support/document_test_access.h"
#include "support/temporary_directory.h"

namespace trivelda {
namespace {

using inside = testing::document_test_access;

class ResultView : public ::testing::Test {
 protected:
  ResultView() {
    inside::m_result_view(app) = device.create(platform::node_kind::html_view, "result_view");
  }
  const platform::headless_node& view() const { return *device.node(inside::m_result_view(app)); }

  testing::temporary_directory storage;
  platform::headless_platform device{storage.path()};
  document_class app{device};
};

TEST_F(ResultView, DocumentIsHeadBodyTextAndClosing) {
  show_result(inside::state(app).shown, solution_shown{"  a <br>  b  "});
  inside::show_results(app, kShowAgain);
  const std::string& document = view().document;
  EXPECT_TRUE(document.starts_with("<!DOCTYPE HTML><head><style type=\"text/css\">"));
  EXPECT_EQ(document, inside::m_result_frame(app).header + inside::m_result_frame(app).opening +
                          "a <br>b" + inside::m_result_frame(app).closing);
  EXPECT_TRUE(document.ends_with("<br><br><br></div></body>"));
}

TEST_F(ResultView, EmptyTextGivesAnEmptyBody) {
  inside::show_results(app, kShowAgain);
  EXPECT_EQ(view().document, inside::m_result_frame(app).header +
                                 inside::m_result_frame(app).opening +
                                 inside::m_result_frame(app).closing);
}

TEST_F(ResultView, OrientationReachesTheStyleSheetAtTheNextDisplay) {
  inside::show_results(app, kShowAgain);
  EXPECT_NE(inside::m_result_frame(app).header.find("max(1rem, 3vw)"), std::string::npos);
  inside::state(app).geometry.area.orientation = 1;
  inside::show_results(app, kShowAgain);
  EXPECT_EQ(view().document.find("max(1rem, 3vw)"), std::string::npos);
  EXPECT_NE(view().document.find("max(1rem, 2vw)"), std::string::npos);
}

TEST_F(ResultView, OnlyNewResultsOnTheMainScreenHideTheKeypad) {
  inside::show_results(app, kShowAgain);
  EXPECT_TRUE(inside::state(app).screen.keypad_shown);
  inside::show_results(app, kShowResult);
  EXPECT_FALSE(inside::state(app).screen.keypad_shown);

  inside::button_show(app);
  open_history(inside::state(app).shown);
  inside::state(app).screen.shown = screen::settings;
  inside::show_results(app, kShowHistory);
  EXPECT_TRUE(inside::state(app).screen.keypad_shown);
  inside::state(app).screen.shown = screen::main;
  inside::show_results(app, kShowHistory);
  EXPECT_FALSE(inside::state(app).screen.keypad_shown);
}

TEST_F(ResultView, MailSendsTheShownResultOrTheHistory) {
  inside::state(app).grid.equations = 2;
  inside::state(app).grid.signs = {};
  inside::state(app).grid.texts[0] = {"2", "3", "7", ""};
  inside::state(app).grid.texts[1] = {"4", "-1", "5", ""};
  inside::solve_command(app);
  inside::btn_emailClick(app);
  show_result(inside::state(app).shown, notice_shown{keypad_notice::field_length_exceeded});
  inside::btn_emailClick(app);
  open_history(inside::state(app).shown);
  inside::btn_emailClick(app);
  ASSERT_EQ(device.opened_urls().size(), 3u);
  const std::string& result_mail = device.opened_urls()[0].url;
  const std::string& notice_mail = device.opened_urls()[1].url;
  const std::string& history_mail = device.opened_urls()[2].url;
  // The entered system after an empty line, and the stacked (7 - 3y) over 2 in brackets, not
  // "x = 7 - 3y/2".
  EXPECT_TRUE(result_mail.starts_with(
      "mailto: ?subject=Trivelda&body=%0D%0A%0D%0A2x%20%2B%203y%20%3D%207%0D%0A"));
  EXPECT_NE(result_mail.find("%0D%0Ax%20%3D%20(7%20-%203y)%2F2%0D%0A"), std::string::npos);
  EXPECT_TRUE(notice_mail.starts_with(
      "mailto: ?subject=Trivelda&body=%0D%0AMAXIMUM%20FIELD%20LENGTH%20EXCEEDED%0D%0A%0D%0A"));
  // The history: the system and its answer, then the delimiter line.
  EXPECT_NE(history_mail.find("%0D%0A%0D%0A2x%20%2B%203y%20%3D%207%0D%0A"), std::string::npos);
  // Then the check and the point of the graph, before the delimiter.
  EXPECT_NE(history_mail.find("(y%20%E2%89%88%201.2857143)%0D%0ACheck%3A%0D%0A"),
            std::string::npos);
  EXPECT_NE(history_mail.find("(x%2C%20y)%20%3D%20(11%2F7%2C%209%2F7)%0D%0A%0D%0A---"),
            std::string::npos);
}

}  // namespace
}  // namespace trivelda
