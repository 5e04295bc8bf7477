// What the app tells the system's Back (Android's Back button, the browser's): how many steps
// back there are, so that Back goes result, main screen and leaves only from there (an open
// list, closed first, is the platform's own step); and the shown result handed to the
// clipboard and the share sheet as the mail's text.
#include <gtest/gtest.h>

#include "render/mail_export.h"
#include "support/app_fixture.h"

namespace trivelda {
namespace {

using testing::kPhoneLandscape;

class SystemBack : public testing::app_fixture {};

TEST_F(SystemBack, TheStepsBackFollowWhatIsOpen) {
  start();
  EXPECT_EQ(device().back_steps(), 0);
  tap({"Solve"});
  EXPECT_EQ(device().back_steps(), 1);  // the result
  EXPECT_TRUE(device().back());
  EXPECT_TRUE(shown("Solve"));
  EXPECT_EQ(device().back_steps(), 0);
  EXPECT_FALSE(device().back());  // from the main screen Back leaves the app

  tap({"Solve", "btn_history"});
  EXPECT_EQ(device().back_steps(), 1);  // the history view is a result too
  tap({"btn_info"});
  EXPECT_EQ(device().back_steps(), 1);  // the settings screen; an open list is the platform's
  EXPECT_TRUE(device().back());
  EXPECT_TRUE(shown("Coeff_0_0"));
  EXPECT_EQ(device().back_steps(), 0);
}

// A restart that shows the kept result tells the system at once that Back has a step to take.
TEST_F(SystemBack, ARestartWithTheResultShownHasOneStep) {
  start(kPhoneLandscape);
  tap({"Solve"});
  restart();
  EXPECT_EQ(device().back_steps(), 1);
  EXPECT_TRUE(device().back());
  EXPECT_EQ(device().back_steps(), 0);
}

class ResultSharing : public testing::app_fixture {
 protected:
  // The body of the last mail the app opened, as it was percent-encoded.
  std::string mailed_body() const {
    const std::string& url = device().opened_urls().back().url;
    return url.substr(url.find("&body=") + 6);
  }
};

TEST_F(ResultSharing, CopyTakesTheMailsTextOfWhatIsShown) {
  start();
  EXPECT_FALSE(exists("share"));  // no share sheet on this system
  tap({"Solve"});
  EXPECT_TRUE(shown("copy"));
  EXPECT_EQ(text("copy"), "Copy");
  tap({"copy", "email"});
  EXPECT_NE(device().clipboard().find("x = 37/6"), std::string::npos);
  EXPECT_EQ(percent_encode(device().clipboard()), mailed_body());

  tap({"btn_history", "copy", "email"});  // the history, newest first
  EXPECT_EQ(percent_encode(device().clipboard()), mailed_body());
  tap({"btn_history"});
  EXPECT_FALSE(shown("copy"));  // with the keypad
}

TEST_F(ResultSharing, ShareHandsTheSameTextToTheShareSheet) {
  start();
  device().set_can_share(true);
  device().resize(kPhoneLandscape);  // the bottom bar is made anew, now with Share
  tap({"Solve"});
  ASSERT_TRUE(shown("share"));
  EXPECT_GT(node("share").where.x, node("copy").where.x);
  EXPECT_GT(node("show_hide").where.x, node("share").where.x);
  tap({"share", "copy"});
  EXPECT_EQ(device().shared_text(), device().clipboard());
}

}  // namespace
}  // namespace trivelda
