#pragma once
// The data browser's core: the entries of one form, read through the API's entry operations,
// in a list whose columns are the fields of the form's results list headed by their labels in
// the form's default view. Selection values show their labels (read once, when the columns are
// built); every search is timed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arvocab/ar_types.h"
#include "common/ar/form_entries.h"
#include "common/list/list_model.h"
#include "common/list/list_sorting.h"

namespace veltrane {

struct DetailsRequest;

/// The name the Save dialog of the CSV export offers.
inline constexpr const char* kBrowseDataCsvFileName = "SearchResults.csv";

/// The line under the list: "1 entry returned with a search time of ...", "2000 of 5000
/// entries returned with ..." when the server returned fewer entries than matched, else "%u
/// entries returned with ..." (DurationText of the elapsed time).
std::string EntriesReturnedText(unsigned matches, std::size_t returned, std::uint32_t elapsedMs);

/// The statement that reads the labels of a selection field (label, then value, by value);
/// single quotes in the form name are doubled.
std::string SelectionLabelsSql(const std::string& formName, std::uint32_t fieldId);

/// The sort memory that every data browser window of the program shares: the column last
/// clicked (0 at first) and its direction.
SortState& BrowseDataSortState();

class BrowseData {
 public:
  /// Reads the form (request.objectName) on the server of request.control: its results-list
  /// fields, their data types and labels and the labels of its selection fields, and makes one
  /// list column per field. A form the server will not give
  /// shows the server's messages ("Status List", "ARGetSchema") and leaves the list without
  /// columns; a field it will not give makes a column without a label.
  void LoadColumns(const DetailsRequest& request);

  /// Runs a search: the rows are replaced by the entries the qualification matches (an empty
  /// qualification matches every entry) and the count line tells how many and how long it took.
  /// A qualification the server cannot read shows its messages ("ARLoadARQualifierStruct") and
  /// leaves the list empty; messages of the entry read ("ARGetListEntry", for example the
  /// server's limit of returned entries) are shown and what came back is listed. Whenever no
  /// entry list comes back the count line is emptied, so it never tells of an earlier search.
  void Search(const std::string& qualification);

  /// The server's part of Search: the qualification read and the entries fetched; nothing is
  /// shown.
  EntryRead ReadEntries(const std::string& qualification) const;
  /// The list's part of Search: the rows of the entries, in order, and the count line.
  void FillRows(const EntryRead& read);

  /// The text of a value of the field of column: a selection value as its label (its number
  /// when it has none), any other value by ValueText.
  std::string CellText(const arapi::ARValueStruct& value, std::uint32_t fieldId) const;

  /// How a header click sorts each column (SortKind): the date and time fields by their
  /// time, every other field as text.
  std::vector<int> SortKinds() const;

  ListModel& List() { return m_list; }
  const ListModel& List() const { return m_list; }
  const std::vector<ResultsListField>& Columns() const { return m_columns; }
  const std::string& CountLine() const { return m_countLine; }
  const std::string& FormName() const { return m_formName; }
  const arapi::ARControlStruct& Control() const { return m_control; }

 private:
  void LoadSelectionLabels(std::uint32_t fieldId);

  arapi::ARControlStruct m_control;
  std::string m_formName;
  std::vector<ResultsListField> m_columns;
  std::vector<std::uint32_t> m_fieldIds;
  std::map<std::pair<std::uint32_t, std::int64_t>, std::string> m_selectionLabels;
  ListModel m_list;
  std::string m_countLine;
};

}  // namespace veltrane
