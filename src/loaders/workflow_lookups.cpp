#include "loaders/workflow_lookups.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/ar/ar_access.h"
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
  m_primaryForms.clear();
  m_actions.clear();
  if (ShowsActions()) ReadActions(rows);
  if (m_shown(m_kind.primaryFormColumn)) ReadPrimaryForms(rows);
}

// The AR tables hold each action's type without the rest of its definition, and each object's
// primary form: a pass over them costs a fraction of reading every definition.
bool WorkflowLookups::ReadEveryLookup() {
  if (ShowsActions() && !ReadEveryActionType()) return false;
  return !m_shown(m_kind.primaryFormColumn) ||
         m_every.ReadPrimaryForms(m_statements.primaryFormIds);
}

// A Run Process action's type in the lists depends on its command.
bool WorkflowLookups::ReadEveryActionType() {
  if (!m_every.ReadActionTypes(m_statements.actionTypes)) return false;
  arapi::ARSqlRows found;
  SqlOutcome ran;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(m_statements.processActions, &found, m_target.control, m_target.status, false, &ran);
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

const std::string& WorkflowLookups::PrimaryForm(const SqlRow& row) const {
  if (!m_shown(m_kind.primaryFormColumn)) return kNone;
  if (m_lookUpEvery.value_or(false)) return m_every.PrimaryForm(row.Int(m_kind.idColumn));
  const auto found = m_primaryForms.find(row.Int(m_kind.idColumn));
  return found != m_primaryForms.end() ? found->second : kNone;
}

// Of every object when they were read at once, else of the prepared block's.
void WorkflowLookups::ActionTexts(const SqlRow& row, std::string& ifActions,
                                  std::string& elseActions) {
  ifActions.clear();
  elseActions.clear();
  if (!ShowsActions()) return;
  if (m_lookUpEvery.value_or(false)) {
    m_every.ActionTypes(row.Int(m_kind.idColumn), m_ifTypes, m_elseTypes);
    FilterActionTypesTextInto(m_ifTypes, ifActions);
    FilterActionTypesTextInto(m_elseTypes, elseActions);
    return;
  }
  const auto found =
      std::lower_bound(m_actions.begin(), m_actions.end(), row.Index(),
                       [](const BlockActions& actions, int index) { return actions.row < index; });
  if (found == m_actions.end() || found->row != row.Index()) {
    ++m_unread;
    return;
  }
  ifActions.swap(found->ifActions);
  elseActions.swap(found->elseActions);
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
// not return has no texts. The reply names each object's forms, the primary one first, which is
// the form at mapping position 0: the block's primary forms need no statement then. The texts
// the columns show are made at once, and the definitions let go.
void WorkflowLookups::ReadActions(const std::vector<SqlRow>& rows) {
  arapi::ARNameList names;
  names.nameList.reserve(rows.size());
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(m_kind.nameColumn));
  m_target.Count(&LoaderCounts::objectReads);
  WorkflowReply reply;
  arapi::ARControlStruct control = m_target.control;
  m_kind.getMultiple(control, names, reply);
  const bool forms = m_shown(m_kind.primaryFormColumn);
  m_actions.reserve(rows.size());
  for (std::size_t i = 0; i < names.numItems() && i < reply.exist.booleanList.size(); ++i) {
    if (reply.exist.booleanList[i] == 0) continue;
    if (i >= reply.ifLists.actionListList.size() || i >= reply.elseLists.actionListList.size()) {
      continue;
    }
    if (forms && i < reply.forms.nameListList.size() &&
        !reply.forms.nameListList[i].nameList.empty()) {
      m_primaryForms.emplace(rows[i].Int(m_kind.idColumn),
                             std::move(reply.forms.nameListList[i].nameList.front()));
    }
    BlockActions& texts = m_actions.emplace_back();
    texts.row = rows[i].Index();
    TypesInto(reply.ifLists.actionListList[i], m_kind.dsoActions, m_types);
    FilterActionTypesTextInto(m_types, texts.ifActions);
    TypesInto(reply.elseLists.actionListList[i], m_kind.dsoActions, m_types);
    FilterActionTypesTextInto(m_types, texts.elseActions);
  }
}

// The form at mapping position 0 of each object of the block that the get call did not name, in
// one statement.
void WorkflowLookups::ReadPrimaryForms(const std::vector<SqlRow>& rows) {
  std::string ids;
  for (const SqlRow& row : rows) {
    const std::string id = row.Text(m_kind.idColumn);
    if (id.empty() || m_primaryForms.contains(row.Int(m_kind.idColumn))) continue;
    if (!ids.empty()) ids += ", ";
    ids += id;
  }
  if (ids.empty()) return;
  for (auto& [id, form] : CellPairs(m_target, m_kind.primaryFormsStatement(ids))) {
    m_primaryForms.emplace(std::atoi(id.c_str()), std::move(form));
  }
}

}  // namespace veltrane
