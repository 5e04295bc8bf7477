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
  whole_number numerator = 0;
  whole_number denominator = 0;
};

Expected value(whole_number numerator, whole_number denominator) {
  return {Kind::kValue, numerator, denominator};
}
const Expected kOutOfRange{Kind::kOutOfRange};
const Expected kMalformed{Kind::kMalformed};

void expect_result(const fraction& actual, const Expected& expected) {
  switch (expected.kind) {
    case Kind::kValue:
      EXPECT_TRUE(actual.is_valid());
      EXPECT_EQ(whole_text(actual.numerator), whole_text(expected.numerator));
      EXPECT_EQ(whole_text(actual.denominator), whole_text(expected.denominator));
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
  EXPECT_TRUE(is_out_of_range(out_of_range_entry()));
  EXPECT_FALSE(malformed_entry().is_valid());
  EXPECT_TRUE(is_malformed(malformed_entry()));
  EXPECT_FALSE(is_out_of_range(fraction{0, 0}));  // a value, if an odd one, is no failure
  EXPECT_FALSE(is_malformed(fraction{1, 2}));
  EXPECT_TRUE(is_out_of_range(invalid_fraction()));  // an overflow is out of range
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
      {"-", false, kMalformed},  // a sign alone is no number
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
      {".", false, kMalformed},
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
      {"-/0", false, kMalformed},
      // Texts without a fraction bar that do not read as numbers are malformed too.
      {"abc", false, kMalformed},
      {"1e5", false, kMalformed},  // a floating-point reader would take 100000
      {" 1", false, kMalformed},
      {"+1", false, kMalformed},
      {"0x10", false, kMalformed},
      {"inf", false, kMalformed},
      {"nan", false, kMalformed},
      {"--1", false, kMalformed},
      {"1-", false, kMalformed},
      {"1..2", false, kMalformed},
      {"1.2.", false, kMalformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"" + (c.is_coefficient ? " coefficient" : ""));
    expect_result(parse_entry(c.text, c.is_coefficient), c.expected);
  }
}

// No text is too long as such: leading zeros are read like any digit, and a value is out of
// range only beyond the whole numbers, at 2^4096 (1234 digits).
TEST(EntryParsing, ValueLimits) {
  struct Case {
    std::string text;
    Expected expected;
  };
  const std::string largest = whole_text(kWholeNumberMax);  // 2^4096 - 1
  const std::string beyond = whole_text(kWholeNumberMax + 1);
  const std::string zeros40(40, '0');
  const Case cases[] = {
      {"999999999999999", value(999999999999999, 1)},
      {"1000000000000000", value(1000000000000000, 1)},
      {zeros40 + "1", value(1, 1)},
      {largest, value(kWholeNumberMax, 1)},
      {"-" + largest, value(-kWholeNumberMax, 1)},
      {beyond, kOutOfRange},
      {"-" + beyond, kOutOfRange},
      {"1/" + largest, value(1, kWholeNumberMax)},
      {"1/" + beyond, kOutOfRange},
      {"1/" + zeros40 + "5", value(1, 5)},
      {zeros40 + "3/5", value(3, 5)},
      {beyond + "/7", kOutOfRange},
      {"99999999_1/99999999", value(9999999800000002, 99999999)},
      {whole_text(kWholeNumberMax / 2 + 1) + "_1/2", kOutOfRange},  // 2^4095 · 2 + 1
      // 1233 places give the denominator 10^1233; 1234 places one beyond the range.
      {"0." + std::string(1232, '0') + "1",
       value(1, read_whole("1" + std::string(1233, '0')).value())},
      {"0." + std::string(1233, '0') + "1", kOutOfRange},
      {"0.5" + std::string(1233, '0'), kOutOfRange},  // as typed, before it is reduced
      {"1/abc" + beyond, kMalformed},                 // a malformed piece before one out of range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    expect_result(parse_entry(c.text, false), c.expected);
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
      {"-", kMalformed},
      {".", kMalformed},
      {"1/5", kMalformed},
      {"2_3", kMalformed},
      {"10000000000000000", value(10000000000000000, 1)},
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
  std::uniform_int_distribution<int> length(0, 60);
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
         {parse_entry(text, true), parse_entry(text, false), convert_decimal(text)}) {
      if (result.is_valid()) {
        ASSERT_TRUE(in_whole_range(result.numerator)) << std::string(text);
        ASSERT_TRUE(result.denominator != 0) << std::string(text);
      } else {
        ASSERT_TRUE(is_out_of_range(result) || is_malformed(result)) << std::string(text);
      }
    }
  }
}

}  // namespace
}  // namespace trivelda
