/*
 * Sorts a list's rows by one column, whose texts are read as whole numbers, decimals, dates with
 * times, or plain text. CSortClass::Sort turns each cell into a key, stably sorts the row indexes
 * by those keys and hands the resulting order to ListModel::ReorderRows, which moves the rows.
 * CSortClass::Compare judges two texts directly, using the same number and date readers. The
 * readers look at the start of a text, and the date helpers consume the view they are given piece
 * by piece. SortState keeps the column and direction between clicks.
 */
#include "common/list/list_sorting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "common/list/list_model.h"
#include "common/list/text_sort_key.h"
#include "common/texts/text_compare.h"
#include "common/texts/time_texts.h"

namespace veltrane {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

// Needs only operator<, so it also orders optional values.
template <class T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// ---- Reading dates -----------------------------------------------------------------------------

// Reads the leading number of up to maxDigits digits; returns the count of digits read.
int ReadNumber(std::string_view& text, int maxDigits, int& value) {
  // Digits past maxDigits stay in text, so "12345/1/1" read with a limit of 4 leaves "5/1/1" and
  // then fails at the separator. The small limits also keep value from overflowing.
  int digits = 0;
  value = 0;
  while (!text.empty() && IsDigit(text.front()) && digits < maxDigits) {
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
    ++digits;
  }
  return digits;
}

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// An empty prefix must not match: it would match every text, and ReadTime takes an empty mark to
// mean that none was found.
bool StartsWithIgnoringCase(std::string_view text, const std::string& prefix) {
  return !prefix.empty() && text.size() >= prefix.size() &&
         CompareTextIgnoringCase(text.substr(0, prefix.size()), prefix) == 0;
}

// month must be 1 to 12, since it indexes the table; ReadDate checks that before it calls.
int DaysInMonth(std::int64_t year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// "H:M" or "H:M:S", then optionally an AM or PM mark; the rest of the text must be blank.
std::optional<int> ReadTime(std::string_view text) {
  int hour = 0, minute = 0, second = 0;
  // Minutes need exactly two digits: "9:05" is a time, "9:5" is not.
  if (ReadNumber(text, 2, hour) == 0 || !Take(text, ':') || ReadNumber(text, 2, minute) != 2) {
    return std::nullopt;
  }
  // Seconds may be missing, but a second colon demands two digits, so "9:05:" is refused.
  if (Take(text, ':') && ReadNumber(text, 2, second) != 2) return std::nullopt;
  text = SkipBlanks(text);
  if (!text.empty()) {
    bool pm = false;
    std::string mark;
    for (bool p : {false, true}) {
      for (const std::string& candidate : {AmPmMark(p), std::string(p ? "PM" : "AM")}) {
        if (mark.empty() && StartsWithIgnoringCase(text, candidate)) {
          mark = candidate;
          pm = p;
        }
      }
    }
    if (mark.empty() || hour < 1 || hour > 12) return std::nullopt;
    text = SkipBlanks(text.substr(mark.size()));
    if (!text.empty()) return std::nullopt;
    // Hour 12 wraps to 0 before the afternoon's 12 is added: "12:30 AM" becomes 0:30 and "12:30
    // PM" stays 12:30.
    hour = hour % 12 + (pm ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return hour * 3600 + minute * 60 + second;
}

// "Y/M/D", "Y-M-D" or "M/D/Y"; leaves text after the date.
std::optional<std::int64_t> ReadDate(std::string_view& text) {
  // A failed read may already have consumed part of text, so the caller must keep its own copy to
  // go back to.
  int first = 0, second = 0, third = 0;
  const int firstDigits = ReadNumber(text, 4, first);
  if (firstDigits == 0 || text.empty() || (text.front() != '/' && text.front() != '-')) {
    return std::nullopt;
  }
  const char separator = text.front();
  text.remove_prefix(1);
  if (ReadNumber(text, 2, second) == 0 || !Take(text, separator)) return std::nullopt;
  const int thirdDigits = ReadNumber(text, 4, third);
  if (thirdDigits == 0) return std::nullopt;
  CivilDate date;
  // The four-digit number is the year: "2024-3-5" and "3/5/2024" are both 5 March 2024, while
  // "3/5/24" and "3-5-2024" are refused.
  if (firstDigits == 4) {
    date = {first, second, third};
  } else if (thirdDigits == 4 && separator == '/') {
    date = {third, first, second};
  } else {
    return std::nullopt;
  }
  if (date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  return DaysFromCivil(date);
}

// ---- Sort keys ---------------------------------------------------------------------------------

// Each row's text is read once; the sort then compares the values.
template <class Key>
std::vector<int> StableOrder(const std::vector<Key>& keys, bool ascending) {
  // order[i] will name the row that goes to place i, the form ReorderRows expects.
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Key& x = keys[static_cast<std::size_t>(a)];
    const Key& y = keys[static_cast<std::size_t>(b)];
    // Descending swaps the operands instead of reversing the result, so rows with equal keys keep
    // their present order in both directions.
    return ascending ? x < y : y < x;
  });
  return order;
}

// The key type is whatever read returns. Keys lie in row order, so a key's index is its row's
// index.
template <class Read>
auto Keys(const ListModel& list, int column, Read read) {
  std::vector<decltype(read(std::string_view()))> keys;
  keys.reserve(static_cast<std::size_t>(list.RowCount()));
  for (int row = 0; row < list.RowCount(); ++row) keys.push_back(read(list.CellText(row, column)));
  return keys;
}

}  // namespace

// Whatever follows the digits is ignored: " -12 KB" gives -12, and a text without leading digits
// gives 0.
std::int64_t LeadingInteger(std::string_view text) {
  text = SkipBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    const int digit = text.front() - '0';
    // Tests before multiplying, because signed overflow is undefined. If the maximum were 127,
    // value 12 with digit 8 would stop here, as 12 > (127 - 8) / 10 = 11. Larger numbers stick at
    // the end of the range.
    if (value > (kMax - digit) / 10)
      return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

double LeadingDecimal(std::string_view text) {
  text = SkipBlanks(text);
  bool negative = false;
  // The sign is taken off here because std::from_chars does not accept a leading plus.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only plain digits, a point and an exponent count: no "inf" or "nan" words.
  std::size_t end = 0;
  std::size_t digits = 0;
  while (end < text.size() && IsDigit(text[end])) ++end;
  digits = end;
  if (end < text.size() && text[end] == '.') {
    std::size_t fraction = end + 1;
    while (fraction < text.size() && IsDigit(text[fraction])) ++fraction;
    digits += fraction - end - 1;
    end = fraction;
  }
  // A point alone, as in "." or ".x", is no number.
  if (digits == 0) return 0.0;
  bool negativeExponent = false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
      negativeExponent = text[exponent] == '-';
      ++exponent;
    }
    // Without a digit the "e" belongs to the text after the number: "2em" reads as 2.
    if (exponent < text.size() && IsDigit(text[exponent])) {
      end = exponent;
      while (end < text.size() && IsDigit(text[end])) ++end;
    }
  }
  double value = 0.0;
  if (std::from_chars(text.data(), text.data() + end, value).ec == std::errc::result_out_of_range) {
    // Past the range of a double: infinity when too large, 0 when too small.
    value = negativeExponent ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

// Gives seconds, or nothing when the text is neither a date, a time nor a date followed by a time.
// A date alone counts as its midnight; a valid date followed by other words gives nothing.
std::optional<std::int64_t> ParseListDateTime(std::string_view text) {
  text = SkipBlanks(text);
  std::string_view rest = text;
  std::int64_t days = -25569;  // 1899-12-30, the day a time alone falls on
  if (const auto date = ReadDate(rest)) {
    days = *date;
    rest = SkipBlanks(rest);
    if (rest.empty()) return days * 86400;
  } else {
    // ReadDate has eaten the hour of a time alone, leaving ":05" of "9:05", so reading starts
    // over.
    rest = text;
  }
  const auto seconds = ReadTime(rest);
  if (!seconds) return std::nullopt;
  return days * 86400 + *seconds;
}

// The sign of sortParameter is the direction and its magnitude the kind; an unknown kind makes all
// texts equal.
int CSortClass::Compare(std::string_view a, std::string_view b, int sortParameter) {
  const int direction = sortParameter >= 0 ? 1 : -1;
  switch (sortParameter * direction) {
    case kSortInteger:
      return direction * Order(LeadingInteger(a), LeadingInteger(b));
    case kSortText:
      return direction * CompareTextIgnoringCase(a, b);
    case kSortDateTime:
      // An absent value orders before every present one.
      return direction * Order(ParseListDateTime(a), ParseListDateTime(b));
    case kSortDecimal:
      return direction * Order(LeadingDecimal(a), LeadingDecimal(b));
    default:
      return 0;
  }
}

// Holds the list by reference, so the list must outlive this object.
CSortClass::CSortClass(ListModel& list, int column) : m_list(list), m_column(column) {}

void CSortClass::Sort(bool ascending, int kind) {
  std::vector<int> order;
  switch (kind) {
    case kSortInteger:
      order = StableOrder(Keys(m_list, m_column, LeadingInteger), ascending);
      break;
    case kSortText:
      order = StableOrder(Keys(m_list, m_column, TextSortKey), ascending);
      break;
    case kSortDateTime:
      order = StableOrder(Keys(m_list, m_column, ParseListDateTime), ascending);
      break;
    case kSortDecimal:
      order = StableOrder(Keys(m_list, m_column, LeadingDecimal), ascending);
      break;
    default:
      // An unknown kind leaves before ReorderRows, so the rows stay put and no observer is told.
      return;
  }
  m_list.ReorderRows(order);
}

// The match is exact, including case.
bool IsTimeColumn(std::string_view caption) {
  return caption == "Modified" || caption == "Last Changed";
}

std::vector<int> SortKindsOf(const std::vector<std::string>& captions, int kind) {
  std::vector<int> kinds;
  kinds.reserve(captions.size());
  for (const std::string& caption : captions) {
    kinds.push_back(IsTimeColumn(caption) ? kSortDateTime : kind);
  }
  return kinds;
}

bool SortState::Click(int clicked) {
  // Must compare before column is overwritten. Clicking column 2 twice gives ascending, then
  // descending, if another column was sorted before; moving to column 3 starts ascending again.
  ascending = clicked == column ? !ascending : true;
  column = clicked;
  return ascending;
}

}  // namespace veltrane
