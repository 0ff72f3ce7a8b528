/*
 * Checks the stored form of a qualification, a single line of items separated by backslashes.
 * EncodeQualification and DecodeQualification are tested against each other through
 * ExpectRoundTrip, which also demands that the line holds no control characters. A few exact
 * strings pin the layout itself, since two matching mistakes in writer and reader would still
 * round-trip. The later tests give the reader damaged, overly deep and systematically altered
 * input, and expect either a reason with a position or a record that can be stored again.
 */
#include <gtest/gtest.h>

#include "arserver/expression_parser.h"
#include "arserver/expression_text.h"
#include "expression_fixture.h"

namespace arserver {
namespace {

using arapi::ARFieldValueOrArithStruct;
using arapi::ARQualifierStruct;
using arapi::ARValueStruct;
using testing::Compare;
using testing::Field;
using testing::Logical;
using testing::Repeat;
using testing::Value;

// What the stored form must be to sit in one line of a table column and of a process command.
bool IsOneLine(const std::string& encoded) {
  for (char c : encoded) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there, fall
    // below 0x20 and be taken for a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

void ExpectRoundTrip(const ARQualifierStruct& qualifier) {
  const std::string encoded = EncodeQualification(qualifier);
  EXPECT_TRUE(IsOneLine(encoded)) << encoded;
  const auto decoded = DecodeQualification(encoded);
  // An ASSERT here leaves only this helper; the calling test goes on with its next record. The
  // decoded value may be dereferenced below only because of this check.
  ASSERT_TRUE(decoded) << encoded << ": " << decoded.error.position << ": " << decoded.error.reason;
  EXPECT_EQ(*decoded.value, qualifier) << encoded;
}

ARQualifierStruct EqualsValue(ARValueStruct value) {
  return Compare(arapi::AR_REL_OP_EQUAL, Field(arapi::AR_FIELD, 8), Value(std::move(value)));
}

std::string AllBytes() {
  std::string bytes;
  // Built byte by byte because the text starts with a zero byte, at which a string made from a
  // plain literal would end.
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

TEST(QualificationCodec, StoredFormIsTheRecordDepthFirst) {
  const auto catalog = testing::ExpressionCatalog();
  const auto parsed = ParseQualification(R"('Short Description' = "New" AND 'Priority' > 2)",
                                         testing::kHelpDesk, catalog);
  ASSERT_TRUE(parsed);
  // Read from the left: 1 is the AND, followed by its two sides in full. The first side is 4 (a
  // comparison), 1 (equal), 1\8 (field 8) and 2\4\"New" (a value of type 4). The second is 4, 2
  // (greater), 1\536870913 and 2\2\2 (the integer 2). No item closes a record, so the reader must
  // know from each code how many items follow.
  EXPECT_EQ(EncodeQualification(*parsed.value), R"(1\4\1\1\8\2\4\"New"\4\2\1\536870913\2\2\2)");
  EXPECT_EQ(EncodeQualification(ARQualifierStruct{}), "");
  // An empty string and a lone "0" both read as the empty qualification, while the encoder writes
  // only the empty string.
  EXPECT_EQ(*DecodeQualification("").value, ARQualifierStruct{});
  EXPECT_EQ(*DecodeQualification("0").value, ARQualifierStruct{});
}

TEST(QualificationCodec, TextsAreEscapedOntoOneLine) {
  // The valid two-byte character ü stays as it is, but the bytes 0xFF and 0xC3 at the end do not
  // form valid UTF-8 and become \xff and \xc3. Quotes and backslashes inside the text are escaped
  // because both have a meaning in the stored form.
  const auto encoded = EncodeQualification(
      EqualsValue(ARValueStruct::Char("a\\b\"c\nd\re\tf\x01g\x7F 100% ü\xFF\xC3")));
  EXPECT_EQ(encoded, R"(4\1\1\8\2\4\"a\\b\"c\nd\re\tf\x01g\x7f 100% ü\xff\xc3")");
}

TEST(QualificationCodec, EveryCanonicalQualificationRoundTrips) {
  const auto catalog = testing::ExpressionCatalog();
  for (const std::string& text : testing::CanonicalQualifications()) {
    const auto parsed = ParseQualification(text, testing::kHelpDesk, catalog);
    ASSERT_TRUE(parsed) << text;
    ExpectRoundTrip(*parsed.value);
  }
}

TEST(QualificationCodec, EveryKindOfValueAndOperandRoundTrips) {
  // Limits of each kind are included on purpose: both ends of the 64-bit integers, the smallest
  // and largest positive doubles, and 0.1, which survives only if enough digits are written. The
  // diary and currency texts carry control characters and a backslash, which must be escaped in
  // these types too.
  std::vector<ARValueStruct> values = {
      ARValueStruct::Null(),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_KEYWORD, 12345),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_INTEGER, INT64_MIN),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_INTEGER, INT64_MAX),
      ARValueStruct::Real(0.1),
      ARValueStruct::Real(-0.0),
      ARValueStruct::Real(4.9e-324),
      ARValueStruct::Real(1.7976931348623157e308),
      ARValueStruct::Real(-std::numeric_limits<double>::infinity()),
      ARValueStruct::Char(""),
      ARValueStruct::Char(AllBytes()),
      ARValueStruct::Text(arapi::AR_DATA_TYPE_DIARY, "1700000000\x04user\x04text\x03"),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, 3),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME, -1),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_BITMASK, 255),
      ARValueStruct::Text(arapi::AR_DATA_TYPE_DECIMAL, "-12.50"),
      ARValueStruct::Text(arapi::AR_DATA_TYPE_CURRENCY, "12.00\\USD"),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_DATE, 738000),
      ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME_OF_DAY, 86399),
      ARValueStruct::Unsigned(4294967295u),
      ARValueStruct{.dataType = arapi::AR_DATA_TYPE_TRIM},
      ARValueStruct{.dataType = arapi::AR_DATA_TYPE_DISPLAY},
  };
  for (std::uint32_t type : {arapi::AR_DATA_TYPE_BYTES, arapi::AR_DATA_TYPE_ATTACH}) {
    // 0x5C is the code of the backslash, the separator of the stored form, so a byte value
    // containing it must not be split there. The empty value beside it covers a length of zero.
    values.push_back(ARValueStruct{.dataType = type, .bytes = {0x00, 0x5C, 0xFF}});
    values.push_back(ARValueStruct{.dataType = type});
  }
  for (const ARValueStruct& value : values) ExpectRoundTrip(EqualsValue(value));

  // The whole list of values is used again as one value set, so every kind is also read from
  // inside a set, where a wrong item count would shift all that follows.
  const ARFieldValueOrArithStruct operands[] = {
      Field(arapi::AR_FIELD_TRAN, 4294967295u),
      Field(arapi::AR_FIELD_DB, 0),
      Field(arapi::AR_FIELD_CURRENT, 8),
      Field(arapi::AR_LOCAL_VARIABLE, 3),
      {.tag = arapi::AR_QUERY},
      {.tag = arapi::AR_STAT_HISTORY, .statHistory = {4294967295u, 0}},
      {.tag = arapi::AR_VALUE_SET, .valueSet = values},
      {.tag = arapi::AR_VALUE_SET},
      {.tag = arapi::AR_ARITHMETIC,
       .arithOperation = arapi::AR_ARITH_OP_NEGATE,
       .arithOperands = {Field(arapi::AR_FIELD, 1)}},
      {.tag = arapi::AR_ARITHMETIC,
       .arithOperation = arapi::AR_ARITH_OP_MODULO,
       .arithOperands = {Field(arapi::AR_FIELD, 1), Value(ARValueStruct::Integer(3))}},
  };
  for (const auto& operand : operands) {
    // The same operand stands on both sides, so the reader must stop exactly at the end of the
    // first one to find the second.
    ExpectRoundTrip(Compare(arapi::AR_REL_OP_LIKE, operand, operand));
  }
  // A comparison operator is kept whatever it holds.
  ExpectRoundTrip(Compare(99, Field(arapi::AR_FIELD, 1), Field(arapi::AR_FIELD, 2)));
  // Absent sides of AND, OR and NOT.
  const auto some = EqualsValue(ARValueStruct::Integer(1));
  ExpectRoundTrip(Logical(arapi::AR_COND_OP_AND, {ARQualifierStruct{}, some}));
  ExpectRoundTrip(Logical(arapi::AR_COND_OP_OR, {some, ARQualifierStruct{}}));
  ExpectRoundTrip(Logical(arapi::AR_COND_OP_NOT, {ARQualifierStruct{}}));
}

TEST(QualificationCodec, DamagedStoredFormsAreRefusedWithAReason) {
  using Case = testing::FailureCase;
  // Positions count from 1 and point at the start of the offending item, or one past the end when
  // input runs out: "1\4" has three characters and fails at 4. Inside a text they point at the
  // character itself: in 4\1\1\8\2\4\"a\q" the quote is at 13, so the bad escape is at 15. The
  // huge value set count must be refused by comparing it with what is left of the input.
  const Case cases[] = {
      {"x", 1, "expected an operation code, found 'x'"},
      {"9", 1, "unknown operation 9"},
      {"1", 2, "ends too early"},
      {"1\\", 3, "ends too early"},
      {"1\\4", 4, "ends too early"},
      {"1\\0\\0\\0", 6, "unexpected text after the end"},
      {" 4\\1\\1\\8\\2\\0", 1, "expected an operation code"},
      {"4\\1\\1\\8\\2\\0 ", 11, "expected a data type, found '0 '"},
      {"4\\1\\77\\8\\2\\0", 5, "unknown operand kind 77"},
      {"4\\1\\1\\4294967296\\2\\0", 7, "expected a field id, found '4294967296'"},
      {"4\\1\\1\\-8\\2\\0", 7, "expected a field id"},
      {"4\\1\\1\\8\\2\\99", 11, "unknown data type 99"},
      {"4\\1\\1\\8\\2\\2\\1.5", 13, "expected a whole number"},
      {"4\\1\\1\\8\\2\\3\\abc", 13, "expected a real number"},
      {"4\\1\\1\\8\\2\\4\\New", 13, "expected a text in double quotes"},
      {"4\\1\\1\\8\\2\\4\\\"New", 13, "missing closing double quote"},
      {"4\\1\\1\\8\\2\\4\\\"a\\q\"", 15, "unknown escape \\q"},
      {"4\\1\\1\\8\\2\\4\\\"a\\x4\"", 15, "two hexadecimal digits"},
      {"4\\1\\1\\8\\2\\4\\\"a\\", 15, "ends inside an escape"},
      {"4\\1\\1\\8\\2\\4\\\"a\nb\"", 15, "control character inside a text"},
      {"4\\1\\1\\8\\2\\4\\\"a\"b", 16, "unexpected text after the end"},
      {"1\\4\\1\\1\\8\\2\\4\\\"a\"b\\0", 18, "expected '\\' between two items"},
      {"4\\1\\1\\8\\2\\9\\abc", 13, "pairs of hexadecimal digits"},
      {"4\\1\\1\\8\\2\\9\\0g", 13, "pairs of hexadecimal digits"},
      {"4\\1\\3\\7\\1\\1\\1\\2", 7, "unknown arithmetic operator 7"},
      {"4\\1\\5\\99999999999\\2\\0", 7, "larger than the rest holds"},
      {"4\\1\\4\\1", 8, "ends too early"},
      {"5\\", 3, "ends too early"},
      {"4\\1\\1\\8\\\\2\\0", 9, "expected an operand kind"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(testing::FailsWith(DecodeQualification(c.input), c.position, c.reason)) << c.input;
  }
}

TEST(QualificationCodec, DepthIsLimited) {
  const std::string leaf = "4\\1\\1\\8\\2\\0";
  // Each "3\" adds one NOT around the comparison. The comparison and its operands need room too,
  // so the chain accepted here is two short of the limit.
  const auto deepest = DecodeQualification(Repeat("3\\", kMaxExpressionDepth - 2) + leaf);
  ASSERT_TRUE(deepest) << deepest.error.reason;
  ExpectRoundTrip(*deepest.value);
  // Depth must be limited for nested arithmetic as well as for conditions. The last input is
  // nothing but opened ANDs, 100,000 of them, and has to be refused for its depth before the
  // reader arrives at the missing end.
  for (const std::string& encoded :
       {Repeat("3\\", kMaxExpressionDepth) + leaf, "4\\1\\" + Repeat("3\\6\\", 3000) + "1\\8\\2\\0",
        Repeat("1\\", 100000)}) {
    EXPECT_TRUE(testing::FailsWith(DecodeQualification(encoded), 0, "nested too deeply"));
  }
}

// Every cut and many changed characters of valid stored forms: the reader answers each
// without crashing, and whatever it accepts stores back to a form it reads the same way.
TEST(QualificationCodec, ChangedStoredFormsNeverCrashTheReader) {
  const auto catalog = testing::ExpressionCatalog();
  std::vector<std::string> samples;
  // Each text has to be accepted by the parser, since its value is dereferenced directly below.
  for (const char* text : {R"('Status' = "New" AND ('Priority' > 2 OR 'Urgent' = 1))",
                           R"('Short Description' LIKE "%a\b""c%" OR -('Priority' * 2) < 1.5)",
                           R"('Priority' IN (1, "x", $USER$) AND NOT EXTERNAL($Qualification$))",
                           R"('Status History'.New.TIME > {TIME 5} OR 'TR.Status' = *QUERY*)"}) {
    samples.push_back(
        EncodeQualification(*ParseQualification(text, testing::kHelpDesk, catalog).value));
  }
  const char replacements[] = {'\\', '"', '0', '1', '9', 'x', '-', '\n', '\0'};
  for (const std::string& sample : samples) {
    std::vector<std::string> variants;
    // Every position gives one cut and nine replacements. The cut at 0 is the empty string, and a
    // replacement equal to the old character leaves the sample unchanged, so valid input is among
    // the variants.
    for (std::size_t i = 0; i < sample.size(); ++i) {
      variants.push_back(sample.substr(0, i));
      for (char c : replacements) {
        std::string changed = sample;
        changed[i] = c;
        variants.push_back(changed);
      }
    }
    for (const std::string& variant : variants) {
      const auto decoded = DecodeQualification(variant);
      if (!decoded) {
        EXPECT_FALSE(decoded.error.reason.empty());
        EXPECT_GE(decoded.error.position, 1);
        continue;
      }
      // Records are compared, not strings, because an accepted variant need not be in the form the
      // encoder writes: "0" is read, but stored back as an empty string.
      const auto again = DecodeQualification(EncodeQualification(*decoded.value));
      ASSERT_TRUE(again) << variant;
      EXPECT_EQ(*again.value, *decoded.value) << variant;
    }
  }
}

}  // namespace
}  // namespace arserver
