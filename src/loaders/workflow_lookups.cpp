#include "loaders/workflow_lookups.h"

#include <algorithm>
#include <utility>

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "loaders/filter_code_texts.h"
#include "loaders/lookup_cells.h"

namespace veltrane {
namespace {

const std::string kNone;

void TypesInto(const arapi::ARFilterActionList& actions, bool dsoRule,
               std::vector<std::uint32_t>& types) {
  types.clear();
  for (const arapi::ARFilterActionStruct& action : actions.actionList) {
    types.push_back(ListedFilterActionType(action, dsoRule));
  }
}

}  // namespace

WorkflowLookups::WorkflowLookups(const LoaderTarget& target, const WorkflowLookupKind& kind)
    : m_target(target),
      m_kind(kind),
      m_shown(target.shown),
      m_runIf(target, kind.runIfFormat, kind.formNameColumn, kind.qualificationColumn,
              kind.runIfColumn),
      m_statements(kind.everyObjectStatements()),
      m_every(target) {}

bool WorkflowLookups::ShowsActions() const {
  return m_shown(m_kind.ifActionsColumn) || m_shown(m_kind.elseActionsColumn);
}

bool WorkflowLookups::LooksUpAny() const {
  return ShowsActions() || m_shown(m_kind.primaryFormColumn);
}

// A search that reads its look-ups for every object at the first block needs nothing more for
// the blocks after it: each row finds its texts in what was read. When the server refuses one of
// those statements, the blocks read their own, as a narrower search does, so that no cell is
// left empty unsaid.
void WorkflowLookups::Prepare(const std::vector<SqlRow>& rows) {
  if (!m_lookUpEvery && LooksUpAny()) {
    m_lookUpEvery =
        m_every.ListsMost(rows.front().ResultRows(), m_statements.count) && ReadEveryLookup();
    if (!*m_lookUpEvery) m_every.LetGo();
  }
  if (m_lookUpEvery.value_or(false)) return;
  const std::string ids = IdList(rows, m_kind.idColumn);
  if (ShowsActions()) ReadBlockActionTypes(rows, ids);
  if (m_shown(m_kind.primaryFormColumn)) ReadPrimaryForms(ids);
}

// The AR tables hold each action's type without the rest of its definition, and each object's
// primary form: a pass over them costs a fraction of reading every definition.
bool WorkflowLookups::ReadEveryLookup() {
  if (ShowsActions() && !ReadActionTypes(m_statements.actionTypes, m_statements.processActions)) {
    m_actionTablesRefused = true;
    return false;
  }
  return !m_shown(m_kind.primaryFormColumn) ||
         m_every.ReadPrimaryForms(m_statements.primaryFormIds);
}

// A Run Process action's type in the lists depends on its command.
bool WorkflowLookups::ReadActionTypes(const std::string& actionTypes,
                                      const std::string& processActions) {
  if (!m_every.ReadActionTypes(actionTypes)) return false;
  arapi::ARSqlRows found;
  SqlOutcome ran;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(processActions, &found, m_target.control, m_target.status, false, &ran);
  if (ran.failed) return false;
  std::string room;
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    const SqlRow process(found, row);
    const bool dso = m_kind.dsoActions && IsDsoCommand(process.TextView(2, room));
    m_every.AddActionType(IntCell(found, row, 0), IntCell(found, row, 1),
                          dso ? kDsoActionType : arapi::AR_FILTER_ACTION_PROCESS);
  }
  m_every.IndexActionTypes();
  return true;
}

// The block's action types come from the action tables, by the code that reads those of every
// object; only a server that refuses those tables has them read from the objects' definitions.
void WorkflowLookups::ReadBlockActionTypes(const std::vector<SqlRow>& rows,
                                           const std::string& ids) {
  m_every.LetGo();
  m_actions.clear();
  m_typesRead = ids.empty();
  if (!m_typesRead && !m_actionTablesRefused) {
    const ActionTableStatements statements = FilterTableActionStatements(ids);
    m_typesRead = ReadActionTypes(statements.actionTypes, statements.processActions);
    if (m_typesRead) return;
    m_every.LetGo();
    m_actionTablesRefused = true;
  }
  if (!m_typesRead) ReadActions(rows);
}

const std::string& WorkflowLookups::PrimaryForm(const SqlRow& row) {
  if (!m_shown(m_kind.primaryFormColumn)) return kNone;
  if (m_lookUpEvery.value_or(false)) return m_every.PrimaryForm(row.Int(m_kind.idColumn));
  if (!m_blockFormsRead) {
    Unread(row);
    return kNone;
  }
  const auto found = m_primaryForms.find(row.Int(m_kind.idColumn));
  return found != m_primaryForms.end() ? found->second : kNone;
}

// From the action tables when they gave them, else from the prepared block's definitions.
void WorkflowLookups::ActionTexts(const SqlRow& row, std::string& ifActions,
                                  std::string& elseActions) {
  ifActions.clear();
  elseActions.clear();
  if (!ShowsActions()) return;
  if (m_lookUpEvery.value_or(false) || m_typesRead) {
    m_every.ActionTypes(row.Int(m_kind.idColumn), m_ifTypes, m_elseTypes);
    FilterActionTypesTextInto(m_ifTypes, ifActions);
    FilterActionTypesTextInto(m_elseTypes, elseActions);
    return;
  }
  const auto found =
      std::lower_bound(m_actions.begin(), m_actions.end(), row.Index(),
                       [](const BlockActions& actions, int index) { return actions.row < index; });
  if (found == m_actions.end() || found->row != row.Index()) {
    Unread(row);
    return;
  }
  ifActions.swap(found->ifActions);
  elseActions.swap(found->elseActions);
}

void WorkflowLookups::Unread(const SqlRow& row) {
  if (row.Index() == m_lastUnreadRow) return;
  m_lastUnreadRow = row.Index();
  ++m_unread;
}

// After the result's last row nothing read for the rows is asked for again: it is let go before
// the list is filled, when the search needs the most memory.
void WorkflowLookups::Completed(const SqlRow& row) {
  if (row.Index() + 1 < row.ResultRows()) return;
  m_every.LetGo();
  m_runIf.LetGo();
  m_primaryForms = {};
  m_actions = {};
}

// The If and Else actions of each object of the block, in one get call; an object the call does
// not return has no texts. The texts the columns show are made at once, and the definitions let
// go.
void WorkflowLookups::ReadActions(const std::vector<SqlRow>& rows) {
  arapi::ARNameList names;
  names.nameList.reserve(rows.size());
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(m_kind.nameColumn));
  m_target.Count(&LoaderCounts::objectReads);
  WorkflowReply reply;
  arapi::ARControlStruct control = m_target.control;
  m_kind.getMultiple(control, names, reply);
  m_actions.reserve(rows.size());
  for (std::size_t i = 0; i < names.numItems() && i < reply.exist.booleanList.size(); ++i) {
    if (reply.exist.booleanList[i] == 0) continue;
    if (i >= reply.ifLists.actionListList.size() || i >= reply.elseLists.actionListList.size()) {
      continue;
    }
    BlockActions& texts = m_actions.emplace_back();
    texts.row = rows[i].Index();
    TypesInto(reply.ifLists.actionListList[i], m_kind.dsoActions, m_types);
    FilterActionTypesTextInto(m_types, texts.ifActions);
    TypesInto(reply.elseLists.actionListList[i], m_kind.dsoActions, m_types);
    FilterActionTypesTextInto(m_types, texts.elseActions);
  }
}

// The form at mapping position 0 of each object of the block, in one statement, as the look-ups
// of every object read it.
void WorkflowLookups::ReadPrimaryForms(const std::string& ids) {
  m_primaryForms.clear();
  m_blockFormsRead = true;
  if (ids.empty()) return;
  arapi::ARValueListList found;
  SqlOutcome ran;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(m_kind.primaryFormsStatement(ids), &found, m_target.control, m_target.status, false, &ran);
  m_blockFormsRead = !ran.failed;
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    m_primaryForms.emplace(GetSQLInt(row, 0, found), GetSQLText(row, 1, found));
  }
  arapi::FreeARValueListList(&found);
}

}  // namespace veltrane
