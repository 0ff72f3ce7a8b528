/*
 * Lists the entries of one form and reports how long each search took. LoadColumns has to run
 * first: it stores the connection, form name and field ids that later searches use, and reads the
 * selection labels that CellText looks up. Search then passes through ReadEntries, which only
 * fetches, and FillRows, which turns the values into cell texts and rewrites the count line. The
 * sort state lives outside the class, in one static object.
 */
#include "serverwindow/browse_data.h"

#include <fmt/format.h>

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/texts/code_texts.h"
#include "common/texts/status_list_text.h"
#include "common/texts/value_text.h"
#include "common/ui_port.h"
#include "details/details_request.h"

namespace veltrane {

std::string EntriesReturnedText(unsigned matches, std::size_t returned, std::uint32_t elapsedMs) {
  const std::string duration = DurationText(elapsedMs);
  if (matches == 1) return fmt::format("{} entry returned with a search time of {}", 1, duration);
  if (matches > returned) {
    return fmt::format("{} of {} entries returned with a search time of {}", returned, matches,
                       duration);
  }
  return fmt::format("{} entries returned with a search time of {}", matches, duration);
}

// LoadSelectionLabels reads this result by position, label in column 0 and number in column 1, so
// the select order must stay.
std::string SelectionLabelsSql(const std::string& formName, std::uint32_t fieldId) {
  return fmt::format(
      "SELECT a.value, a.enumId FROM field_enum_values a, arschema b WHERE b.name = '{}' AND "
      "a.schemaId = b.schemaId AND a.fieldId = {} ORDER BY a.enumId",
      SqlQuoted(formName), fieldId);
}

SortState& BrowseDataSortState() {
  static SortState state;
  return state;
}

void BrowseData::LoadColumns(const DetailsRequest& request) {
  m_control = request.control;
  m_formName = request.objectName;
  m_list.ClearColumns();
  // The keys hold no form name, so labels left from an earlier form could be shown for this one.
  m_selectionLabels.clear();
  m_fieldIds.clear();
  arapi::ARStatusList status;
  m_columns = ReadResultsListFields(m_control, m_formName, &status);
  if (!status.empty()) {
    ShowStatusList(status, "ARGetSchema");
    return;
  }
  for (const ResultsListField& column : m_columns) {
    m_list.AddColumn(column.label, 0);
    m_fieldIds.push_back(column.fieldId);
    if (column.dataType == arapi::AR_DATA_TYPE_ENUM) LoadSelectionLabels(column.fieldId);
  }
}

std::vector<int> BrowseData::SortKinds() const {
  std::vector<int> kinds;
  kinds.reserve(m_columns.size());
  for (const ResultsListField& column : m_columns) {
    switch (column.dataType) {
      case arapi::AR_DATA_TYPE_TIME:
      case arapi::AR_DATA_TYPE_DATE:
      case arapi::AR_DATA_TYPE_TIME_OF_DAY:
        kinds.push_back(kSortDateTime);
        break;
      default:
        kinds.push_back(kSortText);
    }
  }
  return kinds;
}

void BrowseData::LoadSelectionLabels(std::uint32_t fieldId) {
  arapi::ARValueListList rows;
  // When no rows come back the field has no labels, and CellText falls back to the number: a value
  // of 3 shows as "3".
  RunSQL(SelectionLabelsSql(m_formName, fieldId), &rows, m_control, {}, false);
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    m_selectionLabels[{fieldId, GetSQLInt(row, 1, rows)}] = GetSQLText(row, 0, rows);
  }
}

std::string BrowseData::CellText(const arapi::ARValueStruct& value, std::uint32_t fieldId) const {
  if (value.dataType != arapi::AR_DATA_TYPE_ENUM) return ValueText(value, m_formName, fieldId, {});
  // The field id is part of the key because the same number can carry a different label in each
  // selection field.
  const auto label = m_selectionLabels.find({fieldId, value.intVal});
  if (label == m_selectionLabels.end()) return std::to_string(value.intVal);
  return label->second;
}

EntryRead BrowseData::ReadEntries(const std::string& qualification) const {
  // The namespace qualifier is needed: without it the name would resolve to this member, not the
  // free function.
  return veltrane::ReadEntries(m_control, m_formName, qualification, m_fieldIds);
}

void BrowseData::FillRows(const EntryRead& read) {
  ListModel::Batch batch(m_list);
  m_list.DeleteAllRows();
  m_list.ReserveRows(read.entries.numItems());
  for (const arapi::AREntryListFieldValueStruct& entry : read.entries.entryList) {
    std::vector<std::string> cells;
    cells.reserve(entry.entryValues.numItems());
    for (const arapi::ARFieldValueStruct& field : entry.entryValues.fieldValueList) {
      // Cells are placed by position, so the values must arrive in the order of m_fieldIds to
      // stand under their own columns.
      cells.push_back(CellText(field.value, field.fieldId));
    }
    m_list.AppendRow(std::move(cells));
  }
  m_countLine = EntriesReturnedText(read.matches, read.entries.numItems(), read.elapsedMs);
}

void BrowseData::Search(const std::string& qualification) {
  std::optional<BusyCursor> busy(std::in_place);
  m_list.DeleteAllRows();
  EntryRead read = ReadEntries(qualification);
  if (!read.status.empty()) {
    // The busy cursor ends before the messages are shown and starts again for filling the rows.
    busy.reset();
    ShowStatusList(read.status, read.failedCall);
    busy.emplace();
  }
  if (!read.listed) {
    m_countLine.clear();
    return;
  }
  FillRows(read);
}

}  // namespace veltrane
