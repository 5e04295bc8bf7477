// The mail export: the body of a mail and its percent-encoded mailto: URL.
#include "render/mail_export.h"

#include <gtest/gtest.h>

#include <string>

#include "build_settings.h"
#include "i18n/message_table.h"

namespace trivelda {
namespace {

constexpr std::string_view kSignature = "\r\n\r\nsite.example\r\nSolve it.\r\n";

TEST(MailBody, PutsTheSignatureAfterAnEmptyLine) {
  EXPECT_EQ(mail_body("\r\nx = 2\r\n", {"site.example", "Solve it."}),
            "\r\nx = 2\r\n" + std::string(kSignature));
  EXPECT_EQ(mail_body("", {"site.example", "Solve it."}), kSignature);
}

// Without closing lines given to the build, a mail closes in the language it is sent in.
TEST(MailClosingLines, AreTheLanguagesOwnWhereTheBuildGivesNone) {
  if (!std::string_view(build_settings::mail_signature1).empty() ||
      !std::string_view(build_settings::mail_signature2).empty()) {
    GTEST_SKIP() << "the build was given closing lines";
  }
  constexpr int kGerman = 3;
  constexpr int kJapanese = 13;
  const closing_lines english = mail_closing_lines(kEnglish);
  EXPECT_EQ(english.first, "Trivelda - step-by-step solutions of linear systems");
  EXPECT_EQ(english.second, "Solve it, then understand it.");
  EXPECT_EQ(mail_closing_lines(kGerman).second, "Erst lösen, dann verstehen.");
  EXPECT_EQ(mail_body("x = 2", mail_closing_lines(kJapanese)),
            "x = 2\r\n\r\nTrivelda - 連立一次方程式をステップごとに解く\r\n"
            "まず解いて、それから理解しよう。\r\n");
}

TEST(PercentEncode, EncodesUtf8BytesAndKeepsTheUnreservedSet) {
  struct encode_case {
    const char* text;
    const char* expected;
  };
  const encode_case cases[] = {
      {"", ""},
      {"AZaz09-_.!~*'()", "AZaz09-_.!~*'()"},
      {"a b", "a%20b"},
      {"\r\n", "%0D%0A"},
      {"∆1", "%E2%88%861"},
      {"∞", "%E2%88%9E"},
      {"x=3/4&y?#%+", "x%3D3%2F4%26y%3F%23%25%2B"},
  };
  for (const encode_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(percent_encode(c.text), c.expected);
  }
}

TEST(MailtoUrl, SubjectAndEncodedBody) {
  EXPECT_EQ(mailto_url("\r\nx = 2", {"s1", "s2"}),
            "mailto: ?subject=Trivelda&body=%0D%0Ax%20%3D%202%0D%0A%0D%0As1%0D%0As2%0D%0A");
}

}  // namespace
}  // namespace trivelda
