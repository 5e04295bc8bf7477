// Reading grid entries: every entry form, the length and value limits, the two failure kinds,
// and seeded random byte strings that must give a value or a failure.
#include "core/entry_parsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace trivelda {
namespace {

enum class Kind { kValue, kOutOfRange, kMalformed };

struct Expected {
  Kind kind;
  double numerator = 0;
  double denominator = 0;
};

Expected value(double numerator, double denominator) {
  return {Kind::kValue, numerator, denominator};
}
const Expected kOutOfRange{Kind::kOutOfRange};
const Expected kMalformed{Kind::kMalformed};

void expect_result(const fraction& actual, const Expected& expected) {
  switch (expected.kind) {
    case Kind::kValue:
      EXPECT_EQ(actual.numerator, expected.numerator);
      EXPECT_EQ(actual.denominator, expected.denominator);
      break;
    case Kind::kOutOfRange:
      EXPECT_TRUE(is_out_of_range(actual));
      EXPECT_FALSE(is_malformed(actual));
      break;
    case Kind::kMalformed:
      EXPECT_TRUE(is_malformed(actual));
      EXPECT_FALSE(is_out_of_range(actual));
      break;
  }
}

TEST(EntryParsing, FailureResultsTellTheirKind) {
  EXPECT_FALSE(out_of_range_entry().is_valid());
  EXPECT_EQ(out_of_range_entry().denominator, 0);
  EXPECT_FALSE(malformed_entry().is_valid());
  EXPECT_TRUE(std::isnan(malformed_entry().denominator));
  EXPECT_FALSE(is_out_of_range(fraction{0, 0}));  // a value, if an odd one, is no failure
  EXPECT_FALSE(is_malformed(fraction{1, 2}));
}

TEST(EntryParsing, ReadsEveryEntryForm) {
  struct Case {
    const char* text;
    bool is_coefficient;
    Expected expected;
  };
  const Case cases[] = {
      // Empty and lone minus depend on the role of the field.
      {"", true, value(1, 1)},
      {"-", true, value(-1, 1)},
      {"", false, value(0, 1)},
      {"-", false, kOutOfRange},
      // Integers and decimals, always in lowest terms.
      {"12", false, value(12, 1)},
      {"-2", true, value(-2, 1)},
      {"0", false, value(0, 1)},
      {"-0", false, value(0, 1)},
      {"2.8", false, value(14, 5)},
      {"-2.8", false, value(-14, 5)},
      {".5", false, value(1, 2)},
      {"5.", false, value(5, 1)},
      {"-0.5", false, value(-1, 2)},
      {"-.5", false, value(-1, 2)},
      {"99.99", false, value(9999, 100)},
      {"0.000001", false, value(1, 1000000)},
      {"5.000", false, value(5, 1)},
      {"-0.0", false, value(0, 1)},
      {"12345678901234.5", false, value(24691357802469, 2)},
      {".000000000000001", false, value(1, 1000000000000000)},
      {".", false, kOutOfRange},
      // Fractions as typed, not reduced.
      {"1/5", false, value(1, 5)},
      {"2/4", false, value(2, 4)},
      {"0/5", false, value(0, 5)},
      {"-1/2", true, value(-1, 2)},
      {"5/2.5", false, value(5, 3)},  // each piece is rounded: 2.5 reads as 3, not 5/2.5 = 2
      // Mixed numbers.
      {"2_3/5", false, value(13, 5)},
      {"-2_3/5", false, value(-13, 5)},
      {"-0_3/5", false, value(-3, 5)},  // the written sign counts; not 3/5
      {"_3/5", false, value(3, 5)},
      {"2_/5", false, value(10, 5)},
      {"2_7/5", false, value(17, 5)},
      // Malformed entries.
      {"1/0", false, kMalformed},
      {"/5", false, kMalformed},
      {"5/", false, kMalformed},
      {"1/2/3", false, kMalformed},
      {"2_", false, kMalformed},
      {"2_3", false, kMalformed},
      {"1/abc", false, kMalformed},
      {"abc/5", false, kMalformed},
      {"-_3/5", false, kMalformed},
      {"2_3_4/5", false, kMalformed},
      {"-/5", true, kMalformed},
      {"-/0", false, kOutOfRange},  // no numerator over a zero denominator is out of range
      // Texts without a fraction bar that do not read as numbers are out of range.
      {"abc", false, kOutOfRange},
      {"1e5", false, kOutOfRange},  // a floating-point reader would take 100000
      {" 1", false, kOutOfRange},
      {"+1", false, kOutOfRange},
      {"0x10", false, kOutOfRange},
      {"inf", false, kOutOfRange},
      {"nan", false, kOutOfRange},
      {"--1", false, kOutOfRange},
      {"1-", false, kOutOfRange},
      {"1..2", false, kOutOfRange},
      {"1.2.", false, kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"" + (c.is_coefficient ? " coefficient" : ""));
    expect_result(prepare3(c.text, c.is_coefficient), c.expected);
  }
}

TEST(EntryParsing, LengthAndValueLimits) {
  struct Case {
    std::string text;
    Expected expected;
  };
  const std::string digits16(16, '1');
  const std::string digits17(17, '1');
  const Case cases[] = {
      {"999999999999999", value(999999999999999, 1)},
      {"-999999999999999", value(-999999999999999, 1)},  // 16 characters with the sign
      {"1000000000000000", kOutOfRange},                 // 16 characters, above the limit
      {"00000000000000001", kOutOfRange},                // 17 characters, although it is 1
      {"0000000000000001", value(1, 1)},
      {"1/999999999999999", value(1, 999999999999999)},
      {"1/1000000000000000", kOutOfRange},
      {"1/0000000000000005", value(1, 5)},   // a denominator of 16 characters
      {"1/00000000000000005", kOutOfRange},  // and of 17
      {"0000000000000003/5", value(3, 5)},
      {"00000000000000003/5", kOutOfRange},
      {"-999999999999999/7", value(-999999999999999, 7)},
      {"1000000000000000/7", kOutOfRange},
      {"0000000000000002_1/5", value(11, 5)},
      {"00000000000000002_1/5", kOutOfRange},  // whole part of 17 characters
      {"2_00000000000000001/5", kOutOfRange},  // fraction part of 17 characters
      {"99999999_1/99999999", kOutOfRange},    // the numerator passes the limit
      {"9999999_1/99999999", value(999999890000002, 99999999)},
      {digits16 + "/" + digits16, kOutOfRange},
      {digits17 + "/2", kOutOfRange},
      {digits17, kOutOfRange},
      {digits17 + "_1/2", kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    expect_result(prepare3(c.text, false), c.expected);
  }
}

TEST(EntryParsing, ConvertDecimalReadsIntegersAndDecimalsOnly) {
  struct Case {
    const char* text;
    Expected expected;
  };
  const Case cases[] = {
      {"", value(0, 1)},
      {"2.8", value(14, 5)},
      {"-2.8", value(-14, 5)},
      {"123456789012345.", value(123456789012345, 1)},
      {"-", kOutOfRange},
      {".", kOutOfRange},
      {"1/5", kOutOfRange},
      {"2_3", kOutOfRange},
      {"10000000000000000", kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    expect_result(convert_decimal(c.text), c.expected);
  }
}

// Any bytes of any length give a value within the limits or one of the two failures. Each text
// lies in a buffer of exactly its length, so a read beyond it trips the address sanitizer.
TEST(EntryParsing, RandomBytesGiveAValueOrAFailure) {
  std::mt19937 rng(4711);
  const std::string entry_characters = "0123456789-./_";
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::uniform_int_distribution<std::size_t> entry_character(0, entry_characters.size() - 1);
  for (int i = 0; i < 50000; ++i) {
    const int size = length(rng);
    const bool keypad_only = i % 2 == 0;  // mostly keypad characters reach the deeper paths
    std::unique_ptr<char[]> buffer(new char[size > 0 ? size : 1]);
    for (int k = 0; k < size; ++k) {
      buffer[k] =
          keypad_only ? entry_characters[entry_character(rng)] : static_cast<char>(any_byte(rng));
    }
    const std::string_view text(buffer.get(), size);
    for (const fraction& result :
         {prepare3(text, true), prepare3(text, false), convert_decimal(text)}) {
      if (result.is_valid()) {
        ASSERT_LE(std::fabs(result.numerator), mg_nMax) << std::string(text);
        ASSERT_TRUE(std::isfinite(result.denominator)) << std::string(text);
        ASSERT_NE(result.denominator, 0) << std::string(text);
      } else {
        ASSERT_TRUE(is_out_of_range(result) || is_malformed(result)) << std::string(text);
      }
    }
  }
}

}  // namespace
}  // namespace trivelda
