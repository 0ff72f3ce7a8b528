#include "loaders/workflow_lookups.h"

namespace veltrane {
namespace {

const std::string kNone;

}  // namespace

WorkflowLookups::WorkflowLookups(const LoaderTarget& target, const WorkflowLookupKind& kind)
    : m_target(target), m_kind(kind), m_shown(target.shown) {}

bool WorkflowLookups::ShowsActions() const {
  return m_shown(m_kind.ifActionsColumn) || m_shown(m_kind.elseActionsColumn);
}

void WorkflowLookups::Prepare(const std::vector<SqlRow>& rows) {
  m_primaryForms.clear();
  m_actions.clear();
  if (ShowsActions()) ReadActions(rows);
  if (m_shown(m_kind.primaryFormColumn)) ReadPrimaryForms(rows);
}

const std::string& WorkflowLookups::PrimaryForm(const std::string& id) const {
  const auto found = m_primaryForms.find(id);
  return found != m_primaryForms.end() ? found->second : kNone;
}

const WorkflowActions* WorkflowLookups::Actions(const std::string& name) {
  const auto found = m_actions.find(name);
  if (found != m_actions.end()) return &found->second;
  ++m_unread;
  return nullptr;
}

// The If and Else actions of each object of the block, in one get call; an object the call does
// not return stays out of m_actions. The reply names each object's forms, the primary one first,
// which is the form at mapping position 0: the block's primary forms need no statement then.
void WorkflowLookups::ReadActions(const std::vector<SqlRow>& rows) {
  arapi::ARNameList names;
  names.nameList.reserve(rows.size());
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(m_kind.nameColumn));
  m_target.Count(&LoaderCounts::objectReads);
  WorkflowReply reply;
  arapi::ARControlStruct control = m_target.control;
  m_kind.getMultiple(control, names, reply);
  const bool forms = m_shown(m_kind.primaryFormColumn);
  for (std::size_t i = 0; i < names.numItems() && i < reply.exist.booleanList.size(); ++i) {
    if (reply.exist.booleanList[i] == 0) continue;
    if (i >= reply.ifLists.actionListList.size() || i >= reply.elseLists.actionListList.size()) {
      continue;
    }
    if (forms && i < reply.forms.nameListList.size() &&
        !reply.forms.nameListList[i].nameList.empty()) {
      m_primaryForms.emplace(rows[i].Text(m_kind.idColumn),
                             std::move(reply.forms.nameListList[i].nameList.front()));
    }
    m_actions.emplace(std::move(names.nameList[i]),
                      WorkflowActions{std::move(reply.ifLists.actionListList[i]),
                                      std::move(reply.elseLists.actionListList[i])});
  }
}

// The form at mapping position 0 of each object of the block that the get call did not name, in
// one statement.
void WorkflowLookups::ReadPrimaryForms(const std::vector<SqlRow>& rows) {
  std::string ids;
  for (const SqlRow& row : rows) {
    const std::string id = row.Text(m_kind.idColumn);
    if (id.empty() || m_primaryForms.contains(id)) continue;
    if (!ids.empty()) ids += ", ";
    ids += id;
  }
  if (ids.empty()) return;
  for (auto& [id, form] : CellPairs(m_target, m_kind.primaryFormsStatement(ids))) {
    m_primaryForms.emplace(id, std::move(form));
  }
}

}  // namespace veltrane
