/*
 * Turns a row of an escalation statement into the record the list shows. Texts that stand in the
 * row are taken directly, while the run-if text, the primary form and the action texts come from
 * m_lookups, which works from the columns, statements and server call named in kEscalationLookups.
 */
#include "loaders/escalation_lookups.h"

#include <string_view>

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

const char* ScheduleTypeText(std::string_view cell) {
  if (cell == "1") return "Interval";
  if (cell == "2") return "Time";
  return "";
}

void GetEscalations(arapi::ARControlStruct& control, const arapi::ARNameList& names,
                    WorkflowReply& reply) {
  arapi::ARStatusList status;
  // Only the exist flags and the two action lists are asked for; a null stands for a result not
  // wanted. The status is freed without being read, so the caller has only the reply to go by.
  arapi::ARGetMultipleEscalations(&control, 0, &names, &reply.exist, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, &reply.ifLists, &reply.elseLists, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
}

// The entries go by position: four statement columns, then four list columns. Both kinds are plain
// int constants, so the compiler does not notice a swap.
constexpr WorkflowLookupKind kEscalationLookups = {
    Column::Id,
    Column::Name,
    Column::FormName,
    Column::Qualification,
    ListColumn::PrimaryForm,
    ListColumn::IfActions,
    ListColumn::ElseActions,
    ListColumn::RunIf,
    FormatQualification,
    false,
    EscalationPrimaryFormsStatement,
    GetEscalations,
    EscalationEveryObjectStatements,
};

}  // namespace

std::string GetEscalationPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                     const std::string& name) {
  return FirstCell(EscalationPrimaryFormStatement(name), control, status).value_or("");
}

EscalationCompletion::EscalationCompletion(const LoaderTarget& target)
    : m_shown(target.shown), m_lookups(target, kEscalationLookups) {}

// Every text of the record is assigned, so that a record used for the row before keeps nothing
// of it.
void EscalationCompletion::Complete(const SqlRow& row, CEscalation& record) {
  row.TextInto(Column::Name, record.name);
  m_lookups.RunIfTextInto(row, record.runIf);
  row.TextInto(Column::HelpText, record.helpText);
  row.TimestampTextInto(Column::Timestamp, record.modified);
  record.primaryForm.assign(m_lookups.PrimaryForm(row));
  row.TextInto(Column::LastChanged, record.modifiedBy);
  m_lookups.ActionTexts(row, record.ifActions, record.elseActions);
  record.scheduleType.assign(ScheduleTypeText(row.TextView(Column::ScheduleType, m_room)));
  // Weekdays are passed before month days, the reverse of their column order, and both masks have
  // the same type, so a swap would compile unnoticed.
  if (m_shown(ListColumn::TimeCriteria)) {
    record.timeCriteria = EscalationTimeCriteriaText(
        row.Int(Column::ScheduleType), static_cast<std::uint32_t>(row.Int(Column::Interval)),
        row.Int(Column::Weekdays), row.Int(Column::MonthDays), row.Int(Column::Hours),
        row.Int(Column::Minute));
  } else {
    record.timeCriteria.clear();
  }
  // Only "0" reads as disabled; an empty cell shows "Yes". This view and the one of the schedule
  // type are both given m_room, so each is assigned before the next is taken.
  record.enabled.assign(row.TextView(Column::Enable, m_room) == "0" ? "No" : "Yes");
  m_lookups.Completed(row);
}

}  // namespace veltrane
