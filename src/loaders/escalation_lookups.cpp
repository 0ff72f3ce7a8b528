#include "loaders/escalation_lookups.h"

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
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

void GetEscalations(arapi::ARControlStruct& control, const arapi::ARNameList& names,
                    WorkflowReply& reply) {
  arapi::ARStatusList status;
  arapi::ARGetMultipleEscalations(&control, 0, &names, &reply.exist, nullptr, nullptr, &reply.forms,
                                  nullptr, nullptr, &reply.ifLists, &reply.elseLists, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
}

constexpr WorkflowLookupKind kEscalationLookups = {
    Column::Id,
    Column::Name,
    ListColumn::PrimaryForm,
    ListColumn::IfActions,
    ListColumn::ElseActions,
    EscalationPrimaryFormsStatement,
    GetEscalations,
};

}  // namespace

std::string GetEscalationPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                     const std::string& name) {
  return FirstCell(EscalationPrimaryFormStatement(name), control, status).value_or("");
}

EscalationCompletion::EscalationCompletion(const LoaderTarget& target)
    : m_shown(target.shown), m_lookups(target, kEscalationLookups) {}

CEscalation EscalationCompletion::Complete(const SqlRow& row) {
  CEscalation record;
  record.name = row.Text(Column::Name);
  if (m_shown(ListColumn::RunIf)) {
    record.runIf = m_lookups.RunIfText(row.Text(Column::FormName), row.Text(Column::Qualification),
                                       FormatQualification);
  }
  record.helpText = row.Text(Column::HelpText);
  record.modified = row.TimestampText(Column::Timestamp);
  if (m_shown(ListColumn::PrimaryForm)) {
    record.primaryForm = m_lookups.PrimaryForm(row.Text(Column::Id));
  }
  record.modifiedBy = row.Text(Column::LastChanged);
  if (m_lookups.ShowsActions()) {
    if (const WorkflowActions* actions = m_lookups.Actions(record.name)) {
      record.ifActions = EscalationActionTypesText(actions->ifActions);
      record.elseActions = EscalationActionTypesText(actions->elseActions);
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

}  // namespace veltrane
