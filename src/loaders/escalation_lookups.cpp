#include "loaders/escalation_lookups.h"

#include "arapi/ar_operations.h"
#include "common/ar_access.h"
#include "loaders/escalation_schedule_texts.h"
#include "loaders/escalation_statements.h"
#include "loaders/filter_code_texts.h"
#include "loaders/lookup_cells.h"

namespace veltrane {
namespace {

namespace Column = EscalationColumn;
namespace ListColumn = EscalationListColumn;

std::string ScheduleTypeText(const std::string& cell) {
  if (cell == "1") return "Interval";
  if (cell == "2") return "Time";
  return {};
}

}  // namespace

std::string GetEscalationPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                     const std::string& name) {
  return FirstCell(EscalationPrimaryFormStatement(name), control, status).value_or("");
}

EscalationCompletion::EscalationCompletion(const LoaderTarget& target)
    : m_target(target), m_shown(target.shown) {}

bool EscalationCompletion::ShowsActions() const {
  return m_shown(ListColumn::IfActions) || m_shown(ListColumn::ElseActions);
}

CEscalation EscalationCompletion::Complete(const SqlRow& row) {
  CEscalation record;
  record.name = row.Text(Column::Name);
  if (m_shown(ListColumn::RunIf)) {
    record.runIf = RunIfText(row.Text(Column::FormName), row.Text(Column::Qualification));
  }
  record.helpText = row.Text(Column::HelpText);
  record.modified = row.TimestampText(Column::Timestamp);
  if (m_shown(ListColumn::PrimaryForm)) {
    const auto found = m_primaryForms.find(row.Text(Column::Id));
    if (found != m_primaryForms.end()) record.primaryForm = found->second;
  }
  record.modifiedBy = row.Text(Column::LastChanged);
  if (ShowsActions()) {
    const auto found = m_actions.find(record.name);
    if (found != m_actions.end()) {
      record.ifActions = EscalationActionTypesText(found->second.ifActions);
      record.elseActions = EscalationActionTypesText(found->second.elseActions);
    } else {
      ++m_unread;
    }
  }
  record.scheduleType = ScheduleTypeText(row.Text(Column::ScheduleType));
  if (m_shown(ListColumn::TimeCriteria)) {
    record.timeCriteria = EscalationTimeCriteriaText(
        row.Int(Column::ScheduleType), static_cast<std::uint32_t>(row.Int(Column::Interval)),
        row.Int(Column::Weekdays), row.Int(Column::MonthDays), row.Int(Column::Hours),
        row.Int(Column::Minute));
  }
  record.enabled = row.Text(Column::Enable) == "0" ? "No" : "Yes";
  return record;
}

void EscalationCompletion::Prepare(const std::vector<SqlRow>& rows) {
  if (m_shown(ListColumn::PrimaryForm)) {
    m_primaryForms.clear();
    const std::string ids = IdList(rows, Column::Id);
    if (!ids.empty()) m_primaryForms = CellPairs(m_target, EscalationPrimaryFormsStatement(ids));
  }
  if (ShowsActions()) ReadActions(rows);
}

// The If and Else actions of each escalation of the block, in one get call; an escalation the
// call does not return stays out of m_actions and counts as unread when it is completed.
void EscalationCompletion::ReadActions(const std::vector<SqlRow>& rows) {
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
  arapi::ARGetMultipleEscalations(&control, 0, &names, &exist, &found, nullptr, nullptr, nullptr,
                                  nullptr, &ifLists, &elseLists, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  for (std::size_t i = 0; i < names.numItems() && i < exist.booleanList.size(); ++i) {
    if (exist.booleanList[i] == 0) continue;
    if (i >= ifLists.actionListList.size() || i >= elseLists.actionListList.size()) continue;
    m_actions[names.nameList[i]] = {std::move(ifLists.actionListList[i]),
                                    std::move(elseLists.actionListList[i])};
  }
}

// The server's reply is the same for the same form and qualification.
const std::string& EscalationCompletion::RunIfText(const std::string& form,
                                                   const std::string& qualification) {
  return Remembered(m_runIfTexts, form + '\n' + qualification, [&] {
    m_target.Count(&LoaderCounts::qualifications);
    return FormatQualification(m_target.control, form, qualification);
  });
}

}  // namespace veltrane
