/*
 * Turns a list of actions into rows spread over one table per action type. The constructor
 * prepares a delete and an insert for each table from kActionTables; Write first runs all the
 * deletes for the object's id, then inserts the If and the Else actions through WriteAction, which
 * picks the insert by action type. A failure stops the work midway, so the caller's transaction
 * must undo the rows already changed.
 */
#include "arserver/filter_action_tables.h"

#include "arserver/assign_short.h"
#include "arserver/workflow_mapping.h"

namespace arserver {
namespace {

using namespace arapi;

// The action table of each action type (index = type), and what its row holds beyond the id
// and the action's position.
struct ActionTable {
  const char* table;
  const char* extraColumns;
};
// A row's place must equal its action type, and its extra columns must stand in the order in which
// WriteAction binds them from parameter 3 on. An empty string means that the row holds only the id
// and the position.
constexpr ActionTable kActionTables[] = {
    {nullptr, nullptr},
    {"filter_notify", ", userName, mechanism, notifyText, notifyTextLong"},
    {"filter_message", ", msgNum, msgType, msgText"},
    {"filter_log", ""},
    {"filter_set", ", assignShort"},
    {"filter_process", ", command"},
    {"filter_push", ", assignShort"},
    {"filter_sql", ""},
    {"filter_gotoaction", ""},
    {"filter_call", ", guideName"},
    {"filter_exit", ""},
    {"filter_goto", ""},
    {"filter_serviceaction", ""},
};
constexpr std::size_t kActionTypes = sizeof kActionTables / sizeof kActionTables[0];

constexpr std::size_t kShortNotifyText = 255;

}  // namespace

FilterActionTables::FilterActionTables(Database& db) {
  // A placeholder for type 0, which has no table, so that m_insert can be indexed by action type.
  // m_clear is only walked through and needs none.
  m_insert.emplace_back();
  for (std::size_t type = 1; type < kActionTypes; ++type) {
    const auto& t = kActionTables[type];
    m_clear.push_back(db.Prepare(std::string("DELETE FROM ") + t.table + " WHERE filterId = ?1"));
    m_insert.push_back(db.Prepare(ActionRowInsert(t.table, "filterId", t.extraColumns)));
  }
}

std::pair<std::string, std::string> FilterActionTables::NotifyTexts(const std::string& text) {
  // The size counts bytes, so 255 bytes go to the short column and 256 to the long one; accented
  // letters in UTF-8 reach the limit sooner.
  if (text.size() <= kShortNotifyText) return {text, {}};
  return {{}, text};
}

bool FilterActionTables::Write(std::int64_t id, const ARFilterActionList& ifActions,
                               const ARFilterActionList& elseActions) {
  // Every table is cleared, not just those of the new actions, because the old definition may have
  // had types that the new one lacks.
  for (auto& clear : m_clear) {
    clear.Reset();
    if (!clear.Bind(1, id).Run()) return false;
  }
  for (std::size_t i = 0; i < ifActions.actionList.size(); ++i) {
    if (!WriteAction(id, static_cast<std::int64_t>(i), ifActions.actionList[i])) return false;
  }
  for (std::size_t i = 0; i < elseActions.actionList.size(); ++i) {
    // The base keeps the Else positions apart from the If positions under the same id; the first
    // Else action gets exactly kElseActionIndexBase.
    if (!WriteAction(id, kElseActionIndexBase + static_cast<std::int64_t>(i),
                     elseActions.actionList[i])) {
      return false;
    }
  }
  return true;
}

bool FilterActionTables::WriteAction(std::int64_t id, std::int64_t index,
                                     const ARFilterActionStruct& action) {
  // An action without a table is skipped as a success but still uses up its position: if action 0
  // is skipped, action 1 is still stored with index 1.
  if (action.action == AR_FILTER_ACTION_NONE || action.action >= kActionTypes) return true;
  auto& insert = m_insert[action.action];
  insert.Reset();
  insert.Bind(1, id).Bind(2, index);
  switch (action.action) {
    case AR_FILTER_ACTION_NOTIFY: {
      const auto [shortText, longText] = NotifyTexts(action.notify.notifyText);
      insert.BindTextOrNull(3, action.notify.user).Bind(4, action.notify.notifyMechanism);
      insert.BindTextOrNull(5, shortText).BindTextOrNull(6, longText);
      break;
    }
    case AR_FILTER_ACTION_MESSAGE:
      insert.Bind(3, action.message.messageNum).Bind(4, action.message.messageType);
      insert.BindTextOrNull(5, action.message.messageText);
      break;
    case AR_FILTER_ACTION_FIELDS:
      insert.Bind(3, AssignShort(action.setFields));
      break;
    case AR_FILTER_ACTION_PROCESS:
      insert.BindTextOrNull(3, action.process);
      break;
    case AR_FILTER_ACTION_FIELDP:
      insert.Bind(3, AssignShort(action.pushFields));
      break;
    case AR_FILTER_ACTION_CALLGUIDE:
      insert.BindTextOrNull(3, action.callGuide.guideName);
      break;
    // The remaining types have no extra columns, so id and position complete the row.
    default:
      break;
  }
  return insert.Run();
}

}  // namespace arserver
