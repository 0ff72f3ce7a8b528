#include "arserver/active_link_store.h"

#include "arserver/database_errors.h"
#include "arserver/definition_codec.h"
#include "arserver/expression_text.h"
#include "arserver/form_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

using namespace arapi;

// The action table of each action type (index = type), and what its row holds beyond the id
// and the action's position.
struct ActionTable {
  const char* table;
  const char* extraColumns;  // after actlinkId, actionIndex
};
constexpr ActionTable kActionTables[] = {
    {nullptr, nullptr},
    {"actlink_macro", ""},
    {"actlink_set", ", assignShort"},
    {"actlink_process", ""},
    {"actlink_message", ", msgNum, msgType, msgText, msgPane"},
    {"actlink_set_char", ", fieldId, charMenu"},
    {"actlink_dde", ""},
    {"actlink_push", ", assignShort"},
    {"actlink_sql", ""},
    {"actlink_auto", ""},
    {"actlink_open", ", schemaName"},
    {"actlink_commit", ""},
    {"actlink_close", ""},
    {"actlink_call", ", guideName"},
    {"actlink_exit", ""},
    {"actlink_goto", ""},
    {"actlink_wait", ""},
    {"actlink_gotoaction", ""},
    {"actlink_serviceaction", ""},
};
constexpr std::size_t kActionTypes = sizeof kActionTables / sizeof kActionTables[0];

// Else actions are numbered from 1000, as the program's message rows expect.
constexpr std::int64_t kElseIndexBase = 1000;

std::string Placeholders(const char* extraColumns) {
  std::string marks = "?1, ?2";
  int next = 3;
  for (const char* c = extraColumns; *c != '\0'; ++c) {
    if (*c == ',') marks += ", ?" + std::to_string(next++);
  }
  return marks;
}

void BindText(Statement& s, int index, const std::string& text) {
  if (text.empty())
    s.BindNull(index);
  else
    s.Bind(index, text);
}

void AppendAssignSources(std::string& text, const ARAssignStruct& assign) {
  if (assign.assignType == AR_ASSIGN_TYPE_FIELD) {
    text += "(" + assign.field.schema + "." + std::to_string(assign.field.fieldId) + ")";
  }
  for (const auto& operand : assign.operands) AppendAssignSources(text, operand);
}

}  // namespace

std::string AssignShort(const ARActiveLinkActionStruct& action) {
  std::string text;
  if (action.action == AR_ACTIVE_LINK_ACTION_FIELDS) {
    const auto& set = action.setFields;
    text = set.sampleServer + "\\" + set.sampleSchema + "\\";
    for (const auto& item : set.fieldList) {
      text += std::to_string(item.fieldId) + "=" + std::to_string(item.assignment.assignType);
      AppendAssignSources(text, item.assignment);
      text += "\\";
    }
  } else if (action.action == AR_ACTIVE_LINK_ACTION_FIELDP) {
    const auto& push = action.pushFields;
    text = push.sampleServer + "\\" + push.sampleSchema + "\\";
    for (const auto& item : push.pushFieldsList) {
      text += item.field.schema + "." + std::to_string(item.field.fieldId) + "=" +
              std::to_string(item.assign.assignType);
      AppendAssignSources(text, item.assign);
      text += "\\";
    }
  }
  return text;
}

ActiveLinkWriter::ActiveLinkWriter(Database& db)
    : m_db(db),
      m_activeLinks(db, "sv_actlink", "actlinkId"),
      m_actlink(db.Prepare(
          "INSERT OR REPLACE INTO actlink (actlinkId, name, alOrder, executeMask, controlfieldId, "
          "fieldId, enable, helpText, queryShort, timestamp, lastChanged, changeDiary) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)")),
      m_mapping(db.Prepare(
          "INSERT INTO actlink_mapping (actlinkId, schemaId, objIndex) VALUES (?1, ?2, ?3)")),
      m_schemaId(db.Prepare("SELECT schemaId FROM arschema WHERE name = ?1")) {
  m_clear.push_back(db.Prepare("DELETE FROM actlink_mapping WHERE actlinkId = ?1"));
  m_actionInsert.emplace_back();
  for (std::size_t type = 1; type < kActionTypes; ++type) {
    const auto& t = kActionTables[type];
    m_clear.push_back(db.Prepare(std::string("DELETE FROM ") + t.table + " WHERE actlinkId = ?1"));
    m_actionInsert.push_back(db.Prepare(std::string("INSERT INTO ") + t.table +
                                        " (actlinkId, actionIndex" + t.extraColumns + ") VALUES (" +
                                        Placeholders(t.extraColumns) + ")"));
  }
}

std::optional<std::int64_t> ActiveLinkWriter::SchemaId(const std::string& form) {
  m_schemaId.Reset();
  m_schemaId.Bind(1, form);
  std::optional<std::int64_t> id;
  if (m_schemaId.Step()) id = m_schemaId.Int(0);
  m_schemaId.Reset();
  return id;
}

bool ActiveLinkWriter::Put(const ARActiveLinkDefinition& activeLink, ARStatusList* status) {
  if (activeLink.name.empty() || activeLink.name.size() > kMaxNameLength) {
    AddARError(status, ARError::BadArgument, "an active link name has 1 to 254 characters");
    return false;
  }
  if (activeLink.schemaList.nameList.empty()) {
    AddARError(status, ARError::DefinitionInconsistent,
               Excerpt(activeLink.name) + ": it names no form");
    return false;
  }
  for (const auto& form : activeLink.schemaList.nameList) {
    if (!SchemaId(form)) {
      AddARError(status, ARError::DefinitionInconsistent,
                 Excerpt(activeLink.name) + ": the form \"" + Excerpt(form) + "\" does not exist");
      return false;
    }
  }
  const auto id = m_activeLinks.Put(activeLink.name, EncodeActiveLink(activeLink));
  if (!id || !Derive(*id, activeLink)) {
    AddDatabaseError(status, m_db, activeLink.name);
    return false;
  }
  return true;
}

bool ActiveLinkWriter::Derive(std::int64_t id, const ARActiveLinkDefinition& a) {
  for (auto& clear : m_clear) {
    clear.Reset();
    if (!clear.Bind(1, id).Run()) return false;
  }
  m_actlink.Reset();
  m_actlink.Bind(1, id).Bind(2, a.name).Bind(3, a.order).Bind(4, a.executeMask);
  m_actlink.Bind(5, a.controlField).Bind(6, a.focusField).Bind(7, a.enable);
  BindText(m_actlink, 8, a.info.helpText);
  m_actlink.Bind(9, EncodeQualification(a.query));
  m_actlink.Bind(10, a.info.timestamp);
  BindText(m_actlink, 11, a.info.lastChanged);
  BindText(m_actlink, 12, a.info.changeDiary);
  if (!m_actlink.Run()) return false;
  const auto& forms = a.schemaList.nameList;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    m_mapping.Reset();
    if (!m_mapping.Bind(1, id)
             .Bind(2, *SchemaId(forms[i]))
             .Bind(3, static_cast<std::int64_t>(i))
             .Run()) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.actionList.actionList.size(); ++i) {
    if (!DeriveAction(id, static_cast<std::int64_t>(i), a.actionList.actionList[i])) return false;
  }
  for (std::size_t i = 0; i < a.elseList.actionList.size(); ++i) {
    if (!DeriveAction(id, kElseIndexBase + static_cast<std::int64_t>(i),
                      a.elseList.actionList[i])) {
      return false;
    }
  }
  return true;
}

bool ActiveLinkWriter::DeriveAction(std::int64_t id, std::int64_t index,
                                    const ARActiveLinkActionStruct& action) {
  if (action.action == 0 || action.action >= kActionTypes) return true;
  auto& insert = m_actionInsert[action.action];
  insert.Reset();
  insert.Bind(1, id).Bind(2, index);
  switch (action.action) {
    case AR_ACTIVE_LINK_ACTION_FIELDS:
    case AR_ACTIVE_LINK_ACTION_FIELDP:
      insert.Bind(3, AssignShort(action));
      break;
    case AR_ACTIVE_LINK_ACTION_MESSAGE:
      insert.Bind(3, action.message.messageNum).Bind(4, action.message.messageType);
      BindText(insert, 5, action.message.messageText);
      insert.Bind(6, action.message.usePromptingPane ? 1 : 0);
      break;
    case AR_ACTIVE_LINK_ACTION_SET_CHAR:
      insert.Bind(3, action.characteristics.fieldId);
      BindText(insert, 4, action.characteristics.charMenu);
      break;
    case AR_ACTIVE_LINK_ACTION_OPENDLG:
      BindText(insert, 3, action.openDlg.schemaName);
      break;
    case AR_ACTIVE_LINK_ACTION_CALLGUIDE:
      BindText(insert, 3, action.callGuide.guideName);
      break;
    default:
      break;
  }
  return insert.Run();
}

std::vector<std::optional<ARActiveLinkDefinition>> ReadActiveLinks(
    Database& db, const std::vector<std::string>& names) {
  std::vector<std::optional<ARActiveLinkDefinition>> result;
  if (names.empty()) {
    auto select = db.Prepare("SELECT definition FROM sv_actlink ORDER BY name");
    while (select.Step()) result.push_back(DecodeActiveLink(select.Blob(0)));
    return result;
  }
  result.resize(names.size());
  // One name, the usual get, needs no list to join against.
  auto select = names.size() == 1
                    ? db.Prepare("SELECT 0, definition FROM sv_actlink WHERE name = ?1")
                    : db.Prepare(
                          "SELECT j.key, a.definition FROM json_each(?1) j, sv_actlink a "
                          "WHERE a.name = j.value");
  select.Bind(1, names.size() == 1 ? names.front() : JsonArray(names));
  while (select.Step()) {
    result[static_cast<std::size_t>(select.Int(0))] = DecodeActiveLink(select.Blob(1));
  }
  return result;
}

std::vector<std::string> ListActiveLinkNames(Database& db, const std::string* form,
                                             ARTimestamp changedSince) {
  std::vector<std::string> names;
  Statement select;
  if (form == nullptr) {
    select = db.Prepare("SELECT name FROM actlink WHERE timestamp >= ?1 ORDER BY name");
    select.Bind(1, changedSince);
  } else {
    select = db.Prepare(
        "SELECT a.name FROM actlink a, actlink_mapping m, arschema s WHERE s.name = ?2 AND "
        "m.schemaId = s.schemaId AND a.actlinkId = m.actlinkId AND a.timestamp >= ?1 "
        "ORDER BY a.name");
    select.Bind(1, changedSince).Bind(2, *form);
  }
  while (select.Step()) names.push_back(select.Text(0));
  return names;
}

}  // namespace arserver
