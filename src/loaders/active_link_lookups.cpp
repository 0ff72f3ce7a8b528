#include "loaders/active_link_lookups.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "loaders/active_link_code_texts.h"
#include "loaders/active_link_statements.h"
#include "loaders/look_up.h"
#include "loaders/lookup_cells.h"

namespace veltrane {
namespace {

namespace Column = ActiveLinkColumn;
namespace ListColumn = ActiveLinkListColumn;

// Adds an id to an IN list (the server's own decimal texts).
void AddToIdList(std::string& list, const std::string& id) {
  if (id.empty()) return;
  if (!list.empty()) list += ", ";
  list += id;
}

bool IsNull(const arapi::ARSqlRows& rows, int row, int column) {
  return rows.DataType(static_cast<std::size_t>(row), column) == arapi::AR_DATA_TYPE_NULL;
}

// A field of a form, as the field names are kept: the ids are the server's 32-bit numbers.
std::uint64_t FieldKey(int fieldId, int schemaId) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(schemaId)) << 32 |
         static_cast<std::uint32_t>(fieldId);
}

}  // namespace

std::string GetActiveLinkPermissions(arapi::ARControlStruct control, const std::string& name) {
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  arapi::ARInternalIdList ids;
  arapi::ARStatusList status;
  arapi::ARGetActiveLink(&control, name, nullptr, nullptr, &ids, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, &status);
  std::string text = PermittedGroupNames(ids, groups);
  arapi::FreeARGroupInfoList(&groups);
  arapi::FreeARInternalIdList(&ids);
  arapi::FreeARStatusList(&status);
  return text;
}

std::string GetActiveLinkPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                     const std::string& actlinkId) {
  return FirstCell(ActiveLinkPrimaryFormStatement(actlinkId), control, status).value_or("");
}

ActiveLinkCompletion::ActiveLinkCompletion(const LoaderTarget& target, EnabledRule enabledRule)
    : m_target(target),
      m_enabledRule(enabledRule),
      m_shown(target.shown),
      m_groups(target),
      m_runIf(target, FormatQualification, Column::FormName, Column::Qualification,
              ListColumn::RunIf),
      m_every(target) {}

// Every text of the record is assigned, so that a record used for the row before keeps nothing
// of it.
void ActiveLinkCompletion::Complete(const SqlRow& row, CActivelink& record) {
  row.TextInto(Column::Name, record.name);
  m_runIf.TextInto(row, record.runIf);
  row.TextInto(Column::Order, record.order);
  row.TextInto(Column::Id, record.actlinkId);
  row.TimestampTextInto(Column::Timestamp, record.modified);
  if (m_shown(ListColumn::PrimaryForm)) {
    record.primaryForm.assign(PrimaryForm(row));
  } else {
    record.primaryForm.clear();
  }
  row.TextInto(Column::LastChanged, record.modifiedBy);
  row.TextInto(Column::HelpText, record.helpText);
  FillDefinitionParts(row, record);
  // The cells are read only for the columns shown.
  const bool button = m_shown(ListColumn::Button);
  const bool field = m_shown(ListColumn::Field);
  const bool executeOn = m_shown(ListColumn::ExecuteOn);
  const int controlField = button || executeOn ? row.Int(Column::ControlField) : 0;
  if (executeOn) {
    record.executeOn.assign(
        ExecuteOnText(static_cast<std::uint32_t>(row.Int(Column::ExecuteMask)), controlField));
  } else {
    record.executeOn.clear();
  }
  const bool enabled = m_enabledRule == EnabledRule::TextIsOne ? row.Text(Column::Enable) == "1"
                                                               : row.Int(Column::Enable) == 1;
  record.enabled.assign(enabled ? "Yes" : "No");
  const int focusField = field ? row.Int(Column::FocusField) : 0;
  const int formId = controlField != 0 || focusField != 0 ? row.Int(Column::FormId) : 0;
  if (button && controlField != 0) {
    record.controlField.assign(FieldName(controlField, formId, row));
  } else {
    record.controlField.clear();
  }
  if (field && focusField != 0) {
    record.focusField.assign(FieldName(focusField, formId, row));
  } else {
    record.focusField.clear();
  }
  if (row.Index() + 1 >= row.ResultRows()) LetGoOfEveryRead();
}

// After the result's last row nothing read for the rows is asked for again: it is let go before
// the list is filled, when the search needs the most memory.
void ActiveLinkCompletion::LetGoOfEveryRead() {
  m_primaryForms = {};
  LetGoOfEveryActiveLink();
  m_fieldNames = {};
  m_runIf.LetGo();
  m_executeOnTexts = {};
  m_definitions = {};
}

void ActiveLinkCompletion::LetGoOfEveryActiveLink() {
  m_every.LetGo();
  m_everyFieldName = {};
  m_permissionOf = {};
  m_permissionAt = 0;
  m_permissionTexts = {};
}

// A search that reads its look-ups for every active link at the first block needs nothing more
// for the blocks after it: each row finds its texts in what was read.
void ActiveLinkCompletion::Prepare(const std::vector<SqlRow>& rows) {
  if (!m_lookUpEvery && LooksUpAny()) {
    // When the server refuses one of those statements, the blocks read their own.
    m_lookUpEvery = m_every.ListsMost(rows.front().ResultRows(), ActiveLinkCountStatement()) &&
                    ReadEveryLookup();
    if (!*m_lookUpEvery) LetGoOfEveryActiveLink();
  }
  if (m_lookUpEvery.value_or(false)) return;
  ReadBlockLookups(rows);
  if (ShowsActions()) ReadBlockActionTypes(rows);
  ReadDefinitions(rows);
}

bool ActiveLinkCompletion::LooksUpAny() const {
  return m_shown(ListColumn::PrimaryForm) || m_shown(ListColumn::Button) ||
         m_shown(ListColumn::Field) || ShowsActions() || m_shown(ListColumn::Permissions);
}

bool ActiveLinkCompletion::ShowsActions() const {
  return m_shown(ListColumn::IfActions) || m_shown(ListColumn::ElseActions);
}

bool ActiveLinkCompletion::ActionsFromDefinitions() const { return ShowsActions() && !m_typesRead; }

// The primary forms of the block and the control and focus field names not known yet, in one
// statement over the active links that need them; a field it does not find on the form is a
// possible orphan, as it is when read one by one. A search that lists most of the server's
// active links reads them for every active link at the first block instead: a pass over the
// tables costs a fraction of looking up each active link by its id. When the server refuses the
// statement, the primary forms are read by a statement of their own and the field names one by
// one, so that a damaged field table costs the Button and Field cells alone.
void ActiveLinkCompletion::ReadBlockLookups(const std::vector<SqlRow>& rows) {
  const bool primaryForms = m_shown(ListColumn::PrimaryForm);
  if (!primaryForms && !m_shown(ListColumn::Button) && !m_shown(ListColumn::Field)) return;
  if (primaryForms) {
    m_primaryForms.clear();
    m_blockFormsRead = true;
  }
  std::string ids;
  std::vector<std::uint64_t> added;
  for (const SqlRow& row : rows) {
    bool wanted = primaryForms;
    auto want = [&](int column) {
      const int fieldId = row.Int(column);
      if (fieldId == 0) return;
      const std::uint64_t key = FieldKey(fieldId, row.Int(Column::FormId));
      if (m_fieldNames.try_emplace(key, kPossibleOrphan).second) {
        added.push_back(key);
        wanted = true;
      }
    };
    if (m_shown(ListColumn::Button)) want(Column::ControlField);
    if (m_shown(ListColumn::Field)) want(Column::FocusField);
    if (wanted) AddToIdList(ids, row.Text(Column::Id));
  }
  if (ids.empty() || ReadLookups(ids)) return;
  for (std::uint64_t key : added) m_fieldNames.erase(key);
  if (primaryForms) ReadPrimaryForms(ids);
}

// The primary forms, the field names and the action types of every active link, each in one
// statement of its own: the pairs of form and field are far fewer than the rows of active links
// and forms, and the action tables hold each action's type without the rest of its definition.
bool ActiveLinkCompletion::ReadEveryLookup() {
  if (m_shown(ListColumn::Permissions) && !ReadEveryPermission()) return false;
  if (ShowsActions()) {
    if (!m_every.ReadActionTypes(ActiveLinkActionTypesStatement())) {
      m_actionTablesRefused = true;
      return false;
    }
    m_every.IndexActionTypes();
  }
  if (m_shown(ListColumn::PrimaryForm) &&
      !m_every.ReadPrimaryForms(ActiveLinkPrimaryFormIdsStatement())) {
    return false;
  }
  return !(m_shown(ListColumn::Button) || m_shown(ListColumn::Field)) || ReadEveryFieldName();
}

bool ActiveLinkCompletion::ReadEveryFieldName() {
  arapi::ARSqlRows found;
  SqlOutcome ran;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(ActiveLinkFieldNamesStatement(m_shown(ListColumn::Button), m_shown(ListColumn::Field)),
         &found, m_target.control, m_target.status, false, &ran);
  m_everyFieldName.Reserve(found.numItems());
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    m_everyFieldName.Add(IntCell(found, row, 0), static_cast<std::uint32_t>(IntCell(found, row, 1)),
                         GetSQLText(row, 2, found));
  }
  m_everyFieldName.Index();
  return !ran.failed;
}

// Of every active link when they were read at once, else of the block's.
const std::string& ActiveLinkCompletion::PrimaryForm(const SqlRow& row) {
  static const std::string kNone;
  const int actlinkId = row.Int(Column::Id);
  if (m_lookUpEvery.value_or(false)) return m_every.PrimaryForm(actlinkId);
  if (!m_blockFormsRead) {
    Unread(row);
    return kNone;
  }
  const auto found = m_primaryForms.find(actlinkId);
  return found != m_primaryForms.end() ? found->second : kNone;
}

// The group lists of every active link in one get call: the server reads its definitions in one
// pass instead of seeking each one by name. Most active links share a few group lists, whose
// texts are made and kept once.
bool ActiveLinkCompletion::ReadEveryPermission() {
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARNameList names;
  arapi::ARInternalIdListList groups;
  arapi::ARStatusList status;
  arapi::ARControlStruct control = m_target.control;
  const int result = arapi::ARGetMultipleActiveLinks(
      &control, 0, nullptr, &exist, &names, nullptr, nullptr, &groups, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  if (static_cast<std::uint32_t>(result) >= arapi::AR_RETURN_ERROR) return false;
  std::map<std::vector<std::int32_t>, std::size_t> textOf;
  const std::size_t count =
      std::min({exist.booleanList.size(), names.numItems(), groups.internalIdListList.size()});
  m_permissionOf.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (exist.booleanList[i] == 0) continue;
    const arapi::ARInternalIdList& ids = groups.internalIdListList[i];
    const auto [text, added] = textOf.try_emplace(ids.internalIdList, m_permissionTexts.size());
    if (added) m_permissionTexts.push_back(PermittedGroupNames(ids, m_groups.Groups()));
    m_permissionOf.emplace_back(std::move(names.nameList[i]), text->second);
  }
  // The server gives them by name already.
  if (!std::is_sorted(m_permissionOf.begin(), m_permissionOf.end())) {
    std::sort(m_permissionOf.begin(), m_permissionOf.end());
  }
  return true;
}

// The rows come by name as the server's list does, so the next row's name is mostly found next to
// the one before.
const std::string* ActiveLinkCompletion::EveryPermission(std::string_view name) {
  if (m_permissionAt >= m_permissionOf.size() || m_permissionOf[m_permissionAt].first != name) {
    const auto found = std::lower_bound(
        m_permissionOf.begin(), m_permissionOf.end(), name,
        [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
    if (found == m_permissionOf.end() || found->first != name) return nullptr;
    m_permissionAt = static_cast<std::size_t>(found - m_permissionOf.begin());
  }
  return &m_permissionTexts[m_permissionOf[m_permissionAt++].second];
}

// Only the names wanted are kept. The rows may hold names of forms outside the block (the
// active links' other forms), which are left for their own blocks.
bool ActiveLinkCompletion::ReadLookups(const std::string& ids) {
  namespace Found = ActiveLinkBlockColumn;
  m_target.Count(&LoaderCounts::statements);
  arapi::ARSqlRows found;
  SqlOutcome ran;
  RunSQL(ActiveLinkBlockLookupsStatement(ids), &found, m_target.control, m_target.status, false,
         &ran);
  if (ran.failed) return false;
  const bool primaryForms = m_shown(ListColumn::PrimaryForm);
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    if (primaryForms && GetSQLInt(row, Found::MappingPosition, found) == 0 &&
        !IsNull(found, row, Found::PrimaryForm)) {
      m_primaryForms.emplace(GetSQLInt(row, Found::Id, found),
                             GetSQLText(row, Found::PrimaryForm, found));
    }
    const int schemaId = GetSQLInt(row, Found::FormId, found);
    for (const auto& [id, name] : {std::pair{Found::ControlField, Found::ControlFieldName},
                                   std::pair{Found::FocusField, Found::FocusFieldName}}) {
      if (IsNull(found, row, name)) continue;
      auto wanted = m_fieldNames.find(FieldKey(GetSQLInt(row, id, found), schemaId));
      if (wanted != m_fieldNames.end()) wanted->second = GetSQLText(row, name, found);
    }
  }
  return true;
}

// The form at mapping position 0 of each active link of the block, as the combined statement
// reads it.
void ActiveLinkCompletion::ReadPrimaryForms(const std::string& ids) {
  arapi::ARValueListList found;
  SqlOutcome ran;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(ActiveLinkPrimaryFormsStatement(ids), &found, m_target.control, m_target.status, false,
         &ran);
  m_blockFormsRead = !ran.failed;
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    m_primaryForms.emplace(GetSQLInt(row, 0, found), GetSQLText(row, 1, found));
  }
  arapi::FreeARValueListList(&found);
}

// The block's action types come from the action tables, by the code that reads those of every
// active link; only a server that refuses those tables has them read from the definitions, with
// the permissions.
void ActiveLinkCompletion::ReadBlockActionTypes(const std::vector<SqlRow>& rows) {
  m_every.LetGo();
  const std::string ids = IdList(rows, Column::Id);
  m_typesRead = ids.empty();
  if (m_typesRead || m_actionTablesRefused) return;
  m_typesRead = m_every.ReadActionTypes(ActiveLinkActionTypesStatement(ids));
  if (m_typesRead) {
    m_every.IndexActionTypes();
  } else {
    m_every.LetGo();
    m_actionTablesRefused = true;
  }
}

// The permitted groups of each active link of the block, and its actions when the action tables
// did not give them, in one get call; the texts the columns show are made at once, and the
// definitions let go.
void ActiveLinkCompletion::ReadDefinitions(const std::vector<SqlRow>& rows) {
  m_definitions.clear();
  const bool permissions = m_shown(ListColumn::Permissions);
  const bool actions = ActionsFromDefinitions();
  if (!permissions && !actions) return;
  m_definitions.reserve(rows.size());
  for (const SqlRow& row : rows) m_definitions.emplace_back().row = row.Index();
  arapi::ARNameList names;
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(Column::Name));
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARInternalIdListList groups;
  arapi::ARActiveLinkActionListList ifLists;
  arapi::ARActiveLinkActionListList elseLists;
  arapi::ARStatusList status;
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleActiveLinks(&control, 0, &names, &exist, nullptr, nullptr, nullptr,
                                  permissions ? &groups : nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, actions ? &ifLists : nullptr,
                                  actions ? &elseLists : nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  for (std::size_t i = 0; i < names.numItems() && i < exist.booleanList.size(); ++i) {
    if (exist.booleanList[i] == 0) continue;
    if (permissions && i >= groups.internalIdListList.size()) continue;
    if (actions && (i >= ifLists.actionListList.size() || i >= elseLists.actionListList.size())) {
      continue;
    }
    DefinitionTexts& texts = m_definitions[i];
    texts.read = true;
    if (permissions) {
      texts.permissions = PermittedGroupNames(groups.internalIdListList[i], m_groups.Groups());
    }
    if (actions) {
      texts.ifActions = ActiveLinkActionTypesText(ifLists.actionListList[i]);
      texts.elseActions = ActiveLinkActionTypesText(elseLists.actionListList[i]);
    }
  }
}

void ActiveLinkCompletion::ReadActionTexts(int actlinkId, std::string& ifActions,
                                           std::string& elseActions) {
  m_every.ActionTypes(actlinkId, m_ifTypes, m_elseTypes);
  ActiveLinkActionTypesTextInto(m_ifTypes, ifActions);
  ActiveLinkActionTypesTextInto(m_elseTypes, elseActions);
}

// Of every active link when they were read at once, else of the prepared block's; empty texts
// for the columns not shown and for an active link whose definition could not be read, which
// counts as unread.
void ActiveLinkCompletion::FillDefinitionParts(const SqlRow& row, CActivelink& record) {
  record.permissions.clear();
  record.ifActions.clear();
  record.elseActions.clear();
  const bool permissions = m_shown(ListColumn::Permissions);
  if (m_lookUpEvery.value_or(false)) {
    if (ShowsActions()) ReadActionTexts(row.Int(Column::Id), record.ifActions, record.elseActions);
    if (permissions) {
      const std::string* text = EveryPermission(row.TextView(Column::Name, m_nameRoom));
      if (text != nullptr) {
        record.permissions.assign(*text);
      } else {
        Unread(row);
      }
    }
    return;
  }
  if (ShowsActions() && m_typesRead) {
    ReadActionTexts(row.Int(Column::Id), record.ifActions, record.elseActions);
  }
  if (!permissions && !ActionsFromDefinitions()) return;
  const auto found =
      std::lower_bound(m_definitions.begin(), m_definitions.end(), row.Index(),
                       [](const DefinitionTexts& texts, int index) { return texts.row < index; });
  if (found == m_definitions.end() || found->row != row.Index() || !found->read) {
    Unread(row);
    return;
  }
  record.permissions.swap(found->permissions);
  if (ActionsFromDefinitions()) {
    record.ifActions.swap(found->ifActions);
    record.elseActions.swap(found->elseActions);
  }
}

// Most active links share a few settings.
const std::string& ActiveLinkCompletion::ExecuteOnText(std::uint32_t executeMask,
                                                       int controlField) {
  const std::uint64_t key =
      static_cast<std::uint64_t>(executeMask) << 1 | (controlField < 1 ? 0 : 1);
  return Remembered(m_executeOnTexts, key,
                    [&] { return ActiveLinkExecuteOnText(executeMask, controlField); });
}

// A field the look-ups of every active link did not find is not on the form. One the block's
// statement could not look up is asked for on its own, and is not remembered when that fails.
const std::string& ActiveLinkCompletion::FieldName(int fieldId, int schemaId, const SqlRow& row) {
  static const std::string kOrphan = kPossibleOrphan;
  static const std::string kNone;
  if (m_lookUpEvery.value_or(false)) {
    const std::string* name = m_everyFieldName.Find(schemaId, static_cast<std::uint32_t>(fieldId));
    return name != nullptr ? *name : kOrphan;
  }
  const std::uint64_t key = FieldKey(fieldId, schemaId);
  if (const auto known = m_fieldNames.find(key); known != m_fieldNames.end()) {
    return known->second;
  }
  LookUp name = RunLookUp(
      m_target, ActiveLinkFieldNameStatement(std::to_string(fieldId), std::to_string(schemaId)));
  if (name.end == LookUpEnd::Failed) {
    Unread(row);
    return kNone;
  }
  return m_fieldNames
      .emplace(key, name.end == LookUpEnd::Found ? std::move(name.firstCell) : kOrphan)
      .first->second;
}

void ActiveLinkCompletion::Unread(const SqlRow& row) {
  if (row.Index() == m_lastUnreadRow) return;
  m_lastUnreadRow = row.Index();
  ++m_unread;
}

}  // namespace veltrane
