/*
 * Turns numeric codes and durations into words for display, and field type captions back into
 * codes. Data types go through one table in both directions, searched from the top; form and group
 * types are plain switches. Codes without a name get a fallback word, so no input fails.
 */
#include "common/texts/code_texts.h"

#include <fmt/format.h>

#include <utility>

namespace veltrane {
namespace {

// Code, the name DataTypeText gives it, and the caption DataTypeFromName reads as it.
struct DataTypeName {
  // The two names differ for codes 11 and 32, so the text shown for a code need not lead back to
  // it: 32 shows as "Control", but only "Button" gives 32.
  std::uint32_t code;
  const char* text;
  const char* caption;
};

constexpr DataTypeName kDataTypes[] = {
    {2, "Integer", "Integer"},
    {3, "Real", "Real"},
    {4, "Character", "Character"},
    {5, "Diary", "Diary"},
    {6, "Selection", "Selection"},
    {7, "Date/Time", "Date/Time"},
    {10, "Decimal", "Decimal"},
    {11, "Unknown", "Attachment Field"},
    {12, "Currency", "Currency"},
    {13, "Date", "Date"},
    {14, "Time", "Time"},
    {31, "Trim", "Trim"},
    {32, "Control", "Button"},
    {33, "Table", "Table"},
    {34, "Column", "Column"},
    {35, "Panel", "Panel"},
    {36, "Panel Holder", "Panel Holder"},
    {37, "Attachment Pool", "Attachment Pool"},
    {42, "View", "View"},
    {43, "Flashboards", "Flashboards"},
};

// Zero takes the plural, as in "0 hours".
std::string Unit(std::uint32_t count, const char* singular, const char* plural) {
  return fmt::format("{} {}", count, count == 1 ? singular : plural);
}

}  // namespace

// Code 11 and a code missing from the table both give "Unknown", so the result cannot tell them
// apart.
std::string DataTypeText(std::uint32_t type) {
  for (const DataTypeName& entry : kDataTypes) {
    if (entry.code == type) return entry.text;
  }
  return "Unknown";
}

int DataTypeFromName(const std::string& name) {
  for (const DataTypeName& entry : kDataTypes) {
    if (name == entry.caption) return static_cast<int>(entry.code);
  }
  return 1000;
}

std::string FormTypeText(int type) {
  switch (type) {
    case 1:
      return "Regular";
    case 2:
      return "Join";
    case 3:
      return "View";
    case 4:
      return "Display-Only";
    case 5:
      return "Vendor";
    default:
      return "Unknown";
  }
}

std::string GroupTypeText(int type) {
  switch (type) {
    case 0:
      return "None";
    case 1:
      return "View";
    default:
      return "Change";
  }
}

// Each unit is taken from what the larger one leaves. 90061001 is a day, an hour, a minute, a
// second and a millisecond: the day is dropped by the first remainder, and the text reads "1 hour,
// 1 minute, 1 second and 1 millisecond   [90061001 Milliseconds Total]".
std::string DurationText(std::uint32_t milliseconds) {
  const std::uint32_t withinDay = milliseconds % 86400000u;
  const std::uint32_t hours = withinDay / 3600000u;
  const std::uint32_t rest = withinDay % 3600000u;
  return fmt::format("{}, {}, {} and {}   [{} Total]", Unit(hours, "hour", "hours"),
                     Unit(rest / 60000u, "minute", "minutes"),
                     Unit(rest % 60000u / 1000u, "second", "seconds"),
                     Unit(rest % 1000u, "millisecond", "milliseconds"),
                     Unit(milliseconds, "Millisecond", "Milliseconds"));
}

}  // namespace veltrane
