/*
 * Completes the rows of a filter search into the records the list shows. Plain cells are copied
 * straight from the row, while the primary form, the readable Run If and the action texts come
 * from the look-ups, which one constant table sets up with the filters' columns, statements and
 * API call. A block of rows goes through Prepare first, then its rows through Complete.
 */
#include "loaders/filter_lookups.h"

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "loaders/filter_code_texts.h"
#include "loaders/filter_statements.h"
#include "loaders/lookup_cells.h"

namespace veltrane {
namespace {

namespace Column = FilterColumn;
namespace ListColumn = FilterListColumn;

// Asks only for the existence flags and the two action lists; a null pointer leaves an output out.
// The status is freed unread, so a failed call shows only in what the reply holds.
void GetFilters(arapi::ARControlStruct& control, const arapi::ARNameList& names,
                WorkflowReply& reply) {
  arapi::ARStatusList status;
  arapi::ARGetMultipleFilters(&control, 0, &names, &reply.exist, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, &reply.ifLists, &reply.elseLists, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
}

constexpr WorkflowLookupKind kFilterLookups = {
    Column::Id,
    Column::Name,
    Column::FormName,
    Column::Qualification,
    ListColumn::PrimaryForm,
    ListColumn::IfActions,
    ListColumn::ElseActions,
    ListColumn::RunIf,
    FormatFilterQualification,
    true,
    FilterPrimaryFormsStatement,
    GetFilters,
    FilterEveryObjectStatements,
};

}  // namespace

std::string GetFilterPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                 const std::string& filterId) {
  return FirstCell(FilterPrimaryFormStatement(filterId), control, status).value_or("");
}

FilterCompletion::FilterCompletion(const LoaderTarget& target)
    : m_shown(target.shown), m_lookups(target, kFilterLookups) {}

// Every text of the record is assigned, so that a record used for the row before keeps nothing
// of it.
void FilterCompletion::Complete(const SqlRow& row, CFilter& record) {
  row.TextInto(Column::Name, record.name);
  m_lookups.RunIfTextInto(row, record.runIf);
  row.TextInto(Column::Id, record.filterId);
  row.TextInto(Column::Order, record.order);
  row.TimestampTextInto(Column::Timestamp, record.modified);
  record.primaryForm.assign(m_lookups.PrimaryForm(row));
  row.TextInto(Column::HelpText, record.helpText);
  // The mask is taken as 32 unsigned bits, and its text is built only while the column shows.
  if (m_shown(ListColumn::ExecuteOn)) {
    record.executeOn.assign(
        FilterExecuteOnText(static_cast<std::uint32_t>(row.Int(Column::OperationMask))));
  } else {
    record.executeOn.clear();
  }
  m_lookups.ActionTexts(row, record.ifActions, record.elseActions);
  row.TextInto(Column::LastChanged, record.modifiedBy);
  // Exactly "1" gives Yes; an empty cell or another value gives No.
  record.enabled.assign(row.TextView(Column::Enable, m_room) == "1" ? "Yes" : "No");
  m_lookups.Completed(row);
}

}  // namespace veltrane
