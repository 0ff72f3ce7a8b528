/*
 * Checks an escalation, stores it whole, and then spreads it over the tables that queries use.
 * EscalationWriter::Put makes its checks before the first write, takes the id from the stored
 * definition and hands it to Derive, which files the remaining rows under it. A database failure
 * can come after some rows are written, so the caller must roll back its transaction when Put
 * returns false. Reading decodes the stored definitions and does not rebuild them from the derived
 * rows.
 */
#include "arserver/escalation_store.h"

#include "arserver/database_errors.h"
#include "arserver/definition_codec.h"
#include "arserver/expression_text.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

using namespace arapi;

constexpr std::uint32_t kLastMinute = 59;

// Applies whatever the schedule's type, so an interval schedule must have valid date parts too.
// With several faults only the last one tested is reported: the minute before the hours, the hours
// before the weekdays.
bool CheckSchedule(const AREscalationDefinition& e, ARStatusList* status) {
  const ARDayStruct& date = e.escalationTm.date;
  const char* wrong = nullptr;
  // Any bit outside the mask is refused: Saturday is 64, so 128 names no day.
  if ((date.weekday & ~AR_WEEKDAY_ALL) != 0) wrong = "weekdays above Saturday (64)";
  if ((date.hourmask & ~AR_HOURMASK_ALL) != 0) wrong = "hours above 23";
  if (date.minute > kLastMinute) wrong = "a minute above 59";
  if (wrong == nullptr) return true;
  AddARError(status, ARError::BadArgument, Excerpt(e.name) + ": the schedule names " + wrong);
  return false;
}

// The AR tables keep the masks as the 32-bit numbers they are (the last-day bit makes a
// month-day mask negative).
std::int64_t Signed32(std::uint32_t mask) { return static_cast<std::int32_t>(mask); }

}  // namespace

// The statement is prepared once and reused by each Put. Its parameter numbers follow the column
// list, so a new column means changing the list, the placeholders and the bindings in Derive
// together.
EscalationWriter::EscalationWriter(Database& db)
    : m_db(db),
      m_escalations(db, "sv_escalation", "escalationId", kFirstEscalationId),
      m_mapping(db, "escal_mapping", "escalationId"),
      m_actions(db),
      m_escalation(db.Prepare(
          "INSERT OR REPLACE INTO escalation (escalationId, name, enable, firetmType, tminterval, "
          "monthday, hourmask, minute, weekday, helpText, queryShort, timestamp, lastChanged, "
          "changeDiary) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)")) {}

bool EscalationWriter::Put(const AREscalationDefinition& escalation, ARStatusList* status) {
  // Stops at the first check that fails, so the status tells of that one alone.
  if (!CheckWorkflowName("escalation", escalation.name, status) ||
      !CheckSchedule(escalation, status) ||
      !m_mapping.Check(escalation.name, escalation.schemaList, status)) {
    return false;
  }
  // The id must come first, as the derived rows are keyed by it.
  const auto id = m_escalations.Put(escalation.name, EncodeEscalation(escalation));
  if (!id || !Derive(*id, escalation)) {
    AddDatabaseError(status, m_db, escalation.name);
    return false;
  }
  return true;
}

// Returns false at the first failing write and leaves the earlier ones for the caller's rollback.
bool EscalationWriter::Derive(std::int64_t id, const AREscalationDefinition& e) {
  const auto& tm = e.escalationTm;
  // SQLite refuses new bindings on a statement that has run and was not reset.
  m_escalation.Reset();
  m_escalation.Bind(1, id).Bind(2, e.name).Bind(3, e.enable).Bind(4, tm.escalationTmType);
  m_escalation.Bind(5, tm.interval).Bind(6, Signed32(tm.date.monthday));
  // With only the highest bit set, 2147483648 is stored as -2147483648.
  m_escalation.Bind(7, Signed32(tm.date.hourmask)).Bind(8, tm.date.minute);
  m_escalation.Bind(9, Signed32(tm.date.weekday)).BindTextOrNull(10, e.info.helpText);
  m_escalation.Bind(11, EncodeQualification(e.query)).Bind(12, e.info.timestamp);
  m_escalation.BindTextOrNull(13, e.info.lastChanged).BindTextOrNull(14, e.info.changeDiary);
  // Stopping at the first failure keeps SQLite's error message for Put to report.
  return m_escalation.Run() && m_mapping.Write(id, e.schemaList) &&
         m_actions.Write(id, e.actionList, e.elseList);
}

std::vector<std::optional<AREscalationDefinition>> ReadEscalations(
    Database& db, const std::vector<std::string>& names) {
  return DecodeDefinitionBlobs<AREscalationDefinition>(
      ReadDefinitionBlobs(db, "sv_escalation", names), DecodeEscalation);
}

// A null form pointer asks for the escalations of every form.
std::vector<std::string> ListEscalationNames(Database& db, const std::string* form,
                                             ARTimestamp changedSince) {
  return ListWorkflowNames(db, "escalation", "escal_mapping", "escalationId", form, changedSince);
}

}  // namespace arserver
