// The mail export: the plain-text body of a result and its percent-encoded mailto: URL.
#include "render/mail_export.h"

#include <gtest/gtest.h>

#include <string>

namespace trivelda {
namespace {

constexpr std::string_view kSignature = "\r\n\r\nsite.example\r\nSolve it.\r\n";

std::string body(std::string_view result) {
  return mail_body(result, "site.example", "Solve it.");
}

TEST(MailBody, FlattensAResult) {
  struct mail_case {
    const char* name;
    const char* result;
    const char* expected;  // before the signature lines
  };
  const mail_case cases[] = {
      {"empty", "", "\r\n"},
      {"breaks", "a<br>b<br><br>c", "\r\na\r\nb\r\n\r\nc"},
      {"first grey block on a line of its own",
       "<div class=\"font2\">x + y = 3</div><div class=\"font2\">y</div>", "\r\n\r\nx + y = 3y"},
      {"fraction block",
       "x = <div class=\"fraction\"><div class=\"numerator\">3</div><div "
       "class=\"divider\">/</div><div class=\"denominator\">4</div></div>",
       "\r\nx = 3/4"},
      // Not "21/3": the whole part is set off by a blank.
      {"mixed number",
       "<div class=\"wholenumber\">2</div><div class=\"fraction\"><div "
       "class=\"numerator\">1</div><div class=\"divider\">/</div><div "
       "class=\"denominator\">3</div></div>",
       "\r\n2 1/3"},
      {"determinant index", "∆<sub>1</sub> = 5", "\r\n∆1 = 5"},
      {"coloured message", "<font color='#E51B16'>Incorrect coefficients!</font>",
       "\r\nIncorrect coefficients!"},
      {"entities", "&#8209;2&nbsp;&#177;&#8734; &#8746; &NBSP;&#8209;", "\r\n-2 ±∞ ∪  -"},
      {"calculation removed",
       "a<div class=\"calculation\">1<br>2</div><div class=\"end\"></end>b"
       "<div class=\"calculation\">3</div><div class=\"end\"></end>c",
       "\r\nabc"},
      {"open calculation kept", "a<div class=\"calculation\">1", "\r\na1"},
      {"tag across a line break", "a<span\nclass='k'>b", "\r\nab"},
      {"arrow", "x↑2", "\r\nx^2"},
      {"escaped signs", "a &#62; b &#60; c", "\r\na > b < c"},
  };
  for (const mail_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(body(c.result), std::string(c.expected) + std::string(kSignature));
  }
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
  EXPECT_EQ(mailto_url("x = 2", "s1", "s2"),
            "mailto: ?subject=Trivelda&body=%0D%0Ax%20%3D%202%0D%0A%0D%0As1%0D%0As2%0D%0A");
}

}  // namespace
}  // namespace trivelda
