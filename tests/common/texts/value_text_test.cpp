/*
 * Checks how a field value of each listed data type becomes the text shown for it. The first test
 * runs a table of values through ValueText with no lookup. The second gives selection values a
 * counting lookup, which turns the form, field id and number into a label, and then checks the SQL
 * text that asks for such a label.
 */
#include "common/texts/value_text.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using arapi::ARValueStruct;

TEST(ValueText, EachTypeOfValue) {
  // The date and time rows name the same day: 2455694 is 15106 days after 2440588, the Julian day
  // of 1970/01/01. The time row expects the UTC clock, so the run's zone must agree with UTC at
  // that moment.
  const struct {
    ARValueStruct value;
    const char* text;
  } cases[] = {
      {ARValueStruct::Null(), ""},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_KEYWORD, 3), "Keyword"},
      {ARValueStruct::Integer(-1), "-1"},
      {ARValueStruct::Integer(2147483647), "2147483647"},
      {ARValueStruct::Real(2.5), "2.5"},
      {ARValueStruct::Real(-0.125), "-0.125"},
      {ARValueStruct::Char("It's 100%"), "It's 100%"},
      {ARValueStruct::Text(arapi::AR_DATA_TYPE_DIARY, "raw\x03diary"), "raw\x03diary"},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME, 1305212645), "2011/05/12 03:04:05 PM"},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_BITMASK, 5), ""},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_BYTES, 0), ""},
      {ARValueStruct::Text(arapi::AR_DATA_TYPE_DECIMAL, "12.50"), "12.50"},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_ATTACH, 0), ""},
      {ARValueStruct::Text(arapi::AR_DATA_TYPE_CURRENCY, "99.95"), "99.95"},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_DATE, 2455694), "2011/05/12"},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_TIME_OF_DAY, 3600), "01:00:00 AM"},
      {ARValueStruct::Number(arapi::AR_DATA_TYPE_ULONG, 4), "Unknown Information"},
      {ARValueStruct::Number(31, 4), "Unknown Information"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValueText(c.value, "HPD:Help Desk", 7, nullptr), c.text) << c.value.dataType;
  }
}

TEST(ValueText, SelectionsAskTheLookUpOncePerCell) {
  int calls = 0;
  const SelectionLookup lookup = [&](const std::string& form, std::uint32_t field,
                                     std::int32_t number) -> std::optional<std::string> {
    // Counted to prove that a call with a lookup asks once, whether or not a label is found.
    ++calls;
    EXPECT_EQ(form, "O'Brien's Form");
    EXPECT_EQ(field, 7u);
    if (number == 2) return "Assigned";
    return std::nullopt;
  };
  const auto selection = [](int number) {
    return ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, number);
  };
  EXPECT_EQ(ValueText(selection(2), "O'Brien's Form", 7, lookup), "Assigned");
  EXPECT_EQ(ValueText(selection(9), "O'Brien's Form", 7, lookup), "");
  EXPECT_EQ(calls, 2);
  // Without a lookup a selection shows nothing, not its bare number.
  EXPECT_EQ(ValueText(selection(2), "O'Brien's Form", 7, nullptr), "");
  EXPECT_EQ(SelectionLabelSql("O'Brien's Form", 7, 2),
            "SELECT a.value FROM field_enum_values a, arschema b WHERE b.name = 'O''Brien''s "
            "Form' AND a.schemaId = b.schemaId AND a.fieldId = 7 AND a.enumId = 2");
}

}  // namespace
}  // namespace veltrane
