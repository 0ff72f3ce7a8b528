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

void GetFilters(arapi::ARControlStruct& control, const arapi::ARNameList& names,
                WorkflowReply& reply) {
  arapi::ARStatusList status;
  arapi::ARGetMultipleFilters(&control, 0, &names, &reply.exist, nullptr, nullptr, &reply.forms,
                              nullptr, nullptr, nullptr, &reply.ifLists, &reply.elseLists, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &status);
  arapi::FreeARStatusList(&status);
}

constexpr WorkflowLookupKind kFilterLookups = {
    Column::Id,
    Column::Name,
    ListColumn::PrimaryForm,
    ListColumn::IfActions,
    ListColumn::ElseActions,
    FilterPrimaryFormsStatement,
    GetFilters,
};

}  // namespace

std::string GetFilterPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                 const std::string& filterId) {
  return FirstCell(FilterPrimaryFormStatement(filterId), control, status).value_or("");
}

FilterCompletion::FilterCompletion(const LoaderTarget& target)
    : m_shown(target.shown), m_lookups(target, kFilterLookups) {}

CFilter FilterCompletion::Complete(const SqlRow& row) {
  CFilter record;
  record.name = row.Text(Column::Name);
  if (m_shown(ListColumn::RunIf)) {
    record.runIf = m_lookups.RunIfText(row.Text(Column::FormName), row.Text(Column::Qualification),
                                       FormatFilterQualification);
  }
  record.filterId = row.Text(Column::Id);
  record.order = row.Text(Column::Order);
  record.modified = row.TimestampText(Column::Timestamp);
  if (m_shown(ListColumn::PrimaryForm)) record.primaryForm = m_lookups.PrimaryForm(record.filterId);
  record.helpText = row.Text(Column::HelpText);
  if (m_shown(ListColumn::ExecuteOn)) {
    record.executeOn =
        FilterExecuteOnText(static_cast<std::uint32_t>(row.Int(Column::OperationMask)));
  }
  if (m_lookups.ShowsActions()) {
    if (const WorkflowActions* actions = m_lookups.Actions(record.name)) {
      record.ifActions = FilterActionTypesText(actions->ifActions);
      record.elseActions = FilterActionTypesText(actions->elseActions);
    }
  }
  record.modifiedBy = row.Text(Column::LastChanged);
  record.enabled = row.Text(Column::Enable) == "1" ? "Yes" : "No";
  return record;
}

}  // namespace veltrane
