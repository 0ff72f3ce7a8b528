/*
 * Writes active links to the database and reads them back. Put checks the name and the forms,
 * stores the encoded definition in sv_actlink, and hands the id it gets to Derive, which rebuilds
 * the rows of actlink, the form mapping and the action tables from the same definition. The reads
 * of whole definitions decode the blobs of sv_actlink and leave the derived tables alone; the list
 * of names is asked of the derived tables. The constructor and DeriveAction both depend on
 * kActionTables: one builds an insert per action type from it, the other binds values in its
 * column order.
 */
#include "arserver/active_link_store.h"

#include "arserver/assign_short.h"
#include "arserver/database_errors.h"
#include "arserver/definition_codec.h"
#include "arserver/expression_text.h"
#include "arserver/form_store.h"
#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

using namespace arapi;

// The action table of each action type (index = type), and what its row holds beyond the id
// and the action's position.
struct ActionTable {
  const char* table;
  // Starts with a comma because it continues a column list. The order of the names fixes the
  // parameter numbers in DeriveAction: the first extra column is ?3.
  const char* extraColumns;  // after actlinkId, actionIndex
};
// The place in the array is the action type, so a new row goes at the end; one put in the middle
// would send later types to the wrong table.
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
// One more than the highest type with a table, as entry 0 is counted too: 19 entries cover types 1
// to 18.
constexpr std::size_t kActionTypes = sizeof kActionTables / sizeof kActionTables[0];

}  // namespace

ActiveLinkWriter::ActiveLinkWriter(Database& db)
    : m_db(db),
      m_activeLinks(db, "sv_actlink", "actlinkId"),
      m_mapping(db, "actlink_mapping", "actlinkId"),
      m_actlink(db.Prepare(
          "INSERT OR REPLACE INTO actlink (actlinkId, name, alOrder, executeMask, controlfieldId, "
          "fieldId, enable, helpText, queryShort, timestamp, lastChanged, changeDiary) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)")) {
  // Fills place 0, which has no table, so that m_actionInsert can be indexed by the action type
  // itself. m_clear gets no such filler and is only walked from end to end.
  m_actionInsert.emplace_back();
  for (std::size_t type = 1; type < kActionTypes; ++type) {
    const auto& t = kActionTables[type];
    m_clear.push_back(db.Prepare(std::string("DELETE FROM ") + t.table + " WHERE actlinkId = ?1"));
    m_actionInsert.push_back(db.Prepare(ActionRowInsert(t.table, "actlinkId", t.extraColumns)));
  }
}

// Both checks come before the first write, so a refused active link leaves the tables as they
// were. A database failure after that can leave part of the rows written, which the caller's
// transaction has to undo.
bool ActiveLinkWriter::Put(const ARActiveLinkDefinition& activeLink, ARStatusList* status) {
  if (!CheckWorkflowName("active link", activeLink.name, status) ||
      !m_mapping.Check(activeLink.name, activeLink.schemaList, status)) {
    return false;
  }
  const auto id = m_activeLinks.Put(activeLink.name, EncodeActiveLink(activeLink));
  if (!id || !Derive(*id, activeLink)) {
    AddDatabaseError(status, m_db, activeLink.name);
    return false;
  }
  return true;
}

bool ActiveLinkWriter::Derive(std::int64_t id, const ARActiveLinkDefinition& a) {
  // Every action table is emptied for this id, not just those the new definition uses: the earlier
  // definition may have had more actions, or actions of other types.
  for (auto& clear : m_clear) {
    clear.Reset();
    if (!clear.Bind(1, id).Run()) return false;
  }
  // The statement is used again for each active link, and SQLite takes no new bindings on a
  // statement that has run until it is reset.
  m_actlink.Reset();
  m_actlink.Bind(1, id).Bind(2, a.name).Bind(3, a.order).Bind(4, a.executeMask);
  m_actlink.Bind(5, a.controlField).Bind(6, a.focusField).Bind(7, a.enable);
  m_actlink.BindTextOrNull(8, a.info.helpText);
  m_actlink.Bind(9, EncodeQualification(a.query));
  m_actlink.Bind(10, a.info.timestamp);
  m_actlink.BindTextOrNull(11, a.info.lastChanged).BindTextOrNull(12, a.info.changeDiary);
  if (!m_actlink.Run() || !m_mapping.Write(id, a.schemaList)) return false;
  for (std::size_t i = 0; i < a.actionList.actionList.size(); ++i) {
    if (!DeriveAction(id, static_cast<std::int64_t>(i), a.actionList.actionList[i])) return false;
  }
  // Else actions share the tables of the main actions and are told apart by position alone: the
  // third one is stored at kElseActionIndexBase + 2.
  for (std::size_t i = 0; i < a.elseList.actionList.size(); ++i) {
    if (!DeriveAction(id, kElseActionIndexBase + static_cast<std::int64_t>(i),
                      a.elseList.actionList[i])) {
      return false;
    }
  }
  return true;
}

bool ActiveLinkWriter::DeriveAction(std::int64_t id, std::int64_t index,
                                    const ARActiveLinkActionStruct& action) {
  // An action type without a table is no failure: it gets no row, and its position stays unused,
  // so the actions after it keep their place in the list.
  if (action.action == 0 || action.action >= kActionTypes) return true;
  auto& insert = m_actionInsert[action.action];
  insert.Reset();
  insert.Bind(1, id).Bind(2, index);
  // The parameters from ?3 on must match extraColumns of the same type. Types whose extraColumns
  // is empty take the default branch and store only id and position.
  switch (action.action) {
    case AR_ACTIVE_LINK_ACTION_FIELDS:
      insert.Bind(3, AssignShort(action.setFields));
      break;
    case AR_ACTIVE_LINK_ACTION_FIELDP:
      insert.Bind(3, AssignShort(action.pushFields));
      break;
    case AR_ACTIVE_LINK_ACTION_MESSAGE:
      insert.Bind(3, action.message.messageNum).Bind(4, action.message.messageType);
      insert.BindTextOrNull(5, action.message.messageText);
      insert.Bind(6, action.message.usePromptingPane ? 1 : 0);
      break;
    case AR_ACTIVE_LINK_ACTION_SET_CHAR:
      insert.Bind(3, action.characteristics.fieldId);
      insert.BindTextOrNull(4, action.characteristics.charMenu);
      break;
    case AR_ACTIVE_LINK_ACTION_OPENDLG:
      insert.BindTextOrNull(3, action.openDlg.schemaName);
      break;
    case AR_ACTIVE_LINK_ACTION_CALLGUIDE:
      insert.BindTextOrNull(3, action.callGuide.guideName);
      break;
    default:
      break;
  }
  return insert.Run();
}

std::vector<std::optional<ARActiveLinkDefinition>> ReadActiveLinks(
    Database& db, const std::vector<std::string>& names, ActiveLinkPart part) {
  return DecodeDefinitionBlobs<ARActiveLinkDefinition>(
      ReadDefinitionBlobs(db, "sv_actlink", names),
      part == ActiveLinkPart::Head ? DecodeActiveLinkHead : DecodeActiveLink);
}

void ForEachActiveLink(
    Database& db, ActiveLinkPart part,
    const std::function<void(std::optional<arapi::ARActiveLinkDefinition>&)>& take) {
  // The decoder is chosen once, before the walk. The decoded definition is a local that take gets
  // by non-const reference, so take may move out of it.
  const auto decode = part == ActiveLinkPart::Head ? DecodeActiveLinkHead : DecodeActiveLink;
  ForEachDefinitionBlob(db, "sv_actlink", [&](std::span<const std::uint8_t> blob) {
    std::optional<arapi::ARActiveLinkDefinition> activeLink = decode(blob);
    take(activeLink);
  });
}

std::vector<std::string> ListActiveLinkNames(Database& db, const std::string* form,
                                             ARTimestamp changedSince) {
  return ListWorkflowNames(db, "actlink", "actlink_mapping", "actlinkId", form, changedSince);
}

}  // namespace arserver
