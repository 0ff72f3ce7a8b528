/*
 * Builds the SQL that the workflow stores share and keeps the rows that tie an object to its
 * forms. WorkflowMapping prepares its three statements once and reuses them, resetting them
 * between uses. A store is meant to call Check first, which reports a bad form list with a status,
 * and then Write, which only returns false. Both look up forms through SchemaId.
 */
#include "arserver/workflow_mapping.h"

#include "arserver/name_limits.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {

using namespace arapi;

std::string ActionRowInsert(const std::string& table, const std::string& idColumn,
                            const std::string& extraColumns) {
  std::string marks = "?1, ?2";
  int next = 3;
  // Each comma stands for one column, so the list must begin with one: ", a, b" has two and gives
  // "?1, ?2, ?3, ?4".
  for (char c : extraColumns) {
    if (c == ',') marks += ", ?" + std::to_string(next++);
  }
  return "INSERT INTO " + table + " (" + idColumn + ", actionIndex" + extraColumns + ") VALUES (" +
         marks + ")";
}

bool CheckWorkflowName(const char* kind, const std::string& name, ARStatusList* status) {
  if (NameFits(name, kMaxNameLength)) return true;
  AddARError(status, ARError::BadArgument, NameLengthProblem(kind, name, kMaxNameLength));
  return false;
}

std::vector<std::string> ListWorkflowNames(Database& db, const std::string& table,
                                           const std::string& mappingTable,
                                           const std::string& idColumn, const std::string* form,
                                           std::uint32_t changedSince) {
  std::vector<std::string> names;
  // Both forms of the query take the time as ?1, so it is bound in either case; ?2 exists only
  // when a form is given.
  const LentStatement select = db.Cached(
      form == nullptr
          ? "SELECT name FROM " + table + " WHERE timestamp >= ?1 ORDER BY name"
          : "SELECT a.name FROM " + table + " a, " + mappingTable +
                " m, arschema s WHERE s.name = ?2 AND m.schemaId = s.schemaId AND a." + idColumn +
                " = m." + idColumn + " AND a.timestamp >= ?1 ORDER BY a.name");
  select->Bind(1, changedSince);
  if (form != nullptr) select->Bind(2, *form);
  while (select->Step()) names.push_back(select->Text(0));
  return names;
}

WorkflowMapping::WorkflowMapping(Database& db, const std::string& table,
                                 const std::string& idColumn)
    : m_schemaId(db.Prepare("SELECT schemaId FROM arschema WHERE name = ?1")),
      m_clear(db.Prepare("DELETE FROM " + table + " WHERE " + idColumn + " = ?1")),
      m_insert(db.Prepare("INSERT INTO " + table + " (" + idColumn +
                          ", schemaId, objIndex) VALUES (?1, ?2, ?3)")) {}

std::optional<std::int64_t> WorkflowMapping::SchemaId(const std::string& form) {
  m_schemaId.Reset();
  m_schemaId.Bind(1, form);
  std::optional<std::int64_t> id;
  if (m_schemaId.Step()) id = m_schemaId.Int(0);
  // The id is read before this reset, which ends the query so that it does not hold a read open.
  m_schemaId.Reset();
  return id;
}

bool WorkflowMapping::Check(const std::string& object, const ARNameList& forms,
                            ARStatusList* status) {
  if (forms.nameList.empty()) {
    AddARError(status, ARError::DefinitionInconsistent, Excerpt(object) + ": it names no form");
    return false;
  }
  // Stops at the first form that is missing, so the status names just that one.
  for (const auto& form : forms.nameList) {
    if (!SchemaId(form)) {
      AddARError(status, ARError::DefinitionInconsistent,
                 Excerpt(object) + ": the form \"" + Excerpt(form) + "\" does not exist");
      return false;
    }
  }
  return true;
}

bool WorkflowMapping::Write(std::int64_t id, const ARNameList& forms) {
  // The old rows go first, then the position in the list becomes objIndex: {"A", "B"} gives A 0
  // and B 1. A failure midway leaves the rows partly replaced, so the caller must roll back.
  m_clear.Reset();
  if (!m_clear.Bind(1, id).Run()) return false;
  for (std::size_t i = 0; i < forms.nameList.size(); ++i) {
    const auto schemaId = SchemaId(forms.nameList[i]);
    if (!schemaId) return false;
    m_insert.Reset();
    if (!m_insert.Bind(1, id).Bind(2, *schemaId).Bind(3, static_cast<std::int64_t>(i)).Run()) {
      return false;
    }
  }
  return true;
}

}  // namespace arserver
