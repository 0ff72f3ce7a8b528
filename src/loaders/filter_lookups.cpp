#include "loaders/filter_lookups.h"

#include "arapi/ar_operations.h"
#include "common/ar_access.h"
#include "common/sql_cells.h"
#include "loaders/filter_code_texts.h"
#include "loaders/filter_statements.h"
#include "loaders/lookup_cells.h"

namespace veltrane {
namespace {

namespace Column = FilterColumn;
namespace ListColumn = FilterListColumn;

}  // namespace

std::string GetFilterPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                 const std::string& filterId) {
  return FirstCell(FilterPrimaryFormStatement(filterId), control, status).value_or("");
}

FilterCompletion::FilterCompletion(const LoaderTarget& target)
    : m_target(target), m_shown(target.shown) {}

bool FilterCompletion::ShowsActions() const {
  return m_shown(ListColumn::IfActions) || m_shown(ListColumn::ElseActions);
}

CFilter FilterCompletion::Complete(const SqlRow& row) {
  CFilter record;
  record.name = row.Text(Column::Name);
  if (m_shown(ListColumn::RunIf)) {
    record.runIf = RunIfText(row.Text(Column::FormName), row.Text(Column::Qualification));
  }
  record.filterId = row.Text(Column::Id);
  record.order = row.Text(Column::Order);
  record.modified = row.TimestampText(Column::Timestamp);
  if (m_shown(ListColumn::PrimaryForm)) {
    const auto found = m_primaryForms.find(record.filterId);
    if (found != m_primaryForms.end()) record.primaryForm = found->second;
  }
  record.helpText = row.Text(Column::HelpText);
  if (m_shown(ListColumn::ExecuteOn)) {
    record.executeOn =
        FilterExecuteOnText(static_cast<std::uint32_t>(row.Int(Column::OperationMask)));
  }
  if (ShowsActions()) {
    const auto found = m_actions.find(record.name);
    if (found != m_actions.end()) {
      record.ifActions = FilterActionTypesText(found->second.ifActions);
      record.elseActions = FilterActionTypesText(found->second.elseActions);
    } else {
      ++m_unread;
    }
  }
  record.modifiedBy = row.Text(Column::LastChanged);
  record.enabled = row.Text(Column::Enable) == "1" ? "Yes" : "No";
  return record;
}

void FilterCompletion::Prepare(const std::vector<SqlRow>& rows) {
  if (m_shown(ListColumn::PrimaryForm)) ReadPrimaryForms(rows);
  if (ShowsActions()) ReadActions(rows);
}

// The form at mapping position 0 of each filter of the block, in one statement.
void FilterCompletion::ReadPrimaryForms(const std::vector<SqlRow>& rows) {
  m_primaryForms.clear();
  const std::string ids = IdList(rows, Column::Id);
  if (!ids.empty()) m_primaryForms = CellPairs(m_target, FilterPrimaryFormsStatement(ids));
}

// The If and Else actions of each filter of the block, in one get call; a filter the call does
// not return stays out of m_actions and counts as unread when it is completed.
void FilterCompletion::ReadActions(const std::vector<SqlRow>& rows) {
  m_actions.clear();
  arapi::ARNameList names;
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(Column::Name));
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARNameList found;
  arapi::ARFilterActionListList ifLists;
  arapi::ARFilterActionListList elseLists;
  arapi::ARStatusList status;
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleFilters(&control, 0, &names, &exist, &found, nullptr, nullptr, nullptr,
                              nullptr, nullptr, &ifLists, &elseLists, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  for (std::size_t i = 0; i < names.numItems() && i < exist.booleanList.size(); ++i) {
    if (exist.booleanList[i] == 0) continue;
    if (i >= ifLists.actionListList.size() || i >= elseLists.actionListList.size()) continue;
    m_actions[names.nameList[i]] = {std::move(ifLists.actionListList[i]),
                                    std::move(elseLists.actionListList[i])};
  }
}

// The server's reply is the same for the same form and qualification.
const std::string& FilterCompletion::RunIfText(const std::string& form,
                                               const std::string& qualification) {
  return Remembered(m_runIfTexts, form + '\n' + qualification, [&] {
    m_target.Count(&LoaderCounts::qualifications);
    return FormatFilterQualification(m_target.control, form, qualification);
  });
}

}  // namespace veltrane
