#pragma once
// Sorting a list on one column when the person clicks its header.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

class ListModel;

/// How a column's texts compare: the absolute value of a sort parameter. A negative sort
/// parameter sorts descending.
enum SortKind : int {
  kSortInteger = 1,   ///< the leading whole number ("12 rows" is 12; no number is 0)
  kSortText = 2,      ///< the text, ignoring case
  kSortDateTime = 3,  ///< a date and time such as "2011/05/12 03:04:05 PM"
  kSortDecimal = 4,   ///< the leading decimal number ("2.5e3", "-0.75"; no number is 0)
};

/// Sorts one column of a list. Sorting is stable: rows that compare equal keep their order.
/// Item data, selection and check marks stay with their rows.
class CSortClass {
 public:
  /// Prepares sorting list (not owned) on column.
  CSortClass(ListModel& list, int column);
  virtual ~CSortClass() = default;
  CSortClass(const CSortClass&) = delete;
  CSortClass& operator=(const CSortClass&) = delete;

  /// Sorts ascending or descending by kind (SortKind); any other kind leaves the order as it is.
  void Sort(bool ascending, int kind);

  /// Compares two texts by a sort parameter (kind, negated for descending): negative when a
  /// goes first, 0 when they are equal for that kind, positive when b goes first. A date that
  /// does not read as one goes before every date; any other kind makes everything equal.
  static int Compare(std::string_view a, std::string_view b, int sortParameter);

 private:
  ListModel& m_list;
  int m_column;
};

/// A list's memory of the column it was last sorted on and in which direction.
struct SortState {
  int column = 0;
  bool ascending = true;

  /// The person clicked the header of column: the same column as last time reverses the
  /// direction, another column sorts ascending. Returns whether to sort ascending now.
  bool Click(int clicked);
};

/// Whether a column with that caption shows times ("Modified", "Last Changed"): such a column
/// sorts by kSortDateTime, whatever the list's other columns do.
bool IsTimeColumn(std::string_view caption);

/// The sort kinds of columns with those captions: kSortDateTime for a time column, else kind.
std::vector<int> SortKindsOf(const std::vector<std::string>& captions, int kind = kSortText);

/// The leading whole number of a text: blanks, then an optional sign, then digits up to the
/// first other character; 0 when there are none. Values past the 64-bit range stay at its ends.
std::int64_t LeadingInteger(std::string_view text);

/// The leading decimal number of a text (blanks, sign, digits with an optional point and
/// exponent); 0 when there is none.
double LeadingDecimal(std::string_view text);

/// A date and time read from a list text, as seconds from 1970-01-01 00:00:00: "Y/M/D" or
/// "Y-M-D" (four-digit year) or "M/D/Y", each optionally followed by "H:M" or "H:M:S" and an
/// AM or PM mark; or a time alone (on 1899-12-30). No value for any other text.
std::optional<std::int64_t> ParseListDateTime(std::string_view text);

}  // namespace veltrane
