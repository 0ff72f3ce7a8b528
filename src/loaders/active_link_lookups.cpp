#include "loaders/active_link_lookups.h"

#include <optional>

#include "arapi/ar_operations.h"
#include "common/ar_access.h"
#include "common/sql_cells.h"
#include "loaders/active_link_code_texts.h"
#include "loaders/active_link_statements.h"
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

bool IsNull(const arapi::ARValueListList& rows, int row, int column) {
  return rows.valueListList[static_cast<std::size_t>(row)]
             .valueList[static_cast<std::size_t>(column)]
             .dataType == arapi::AR_DATA_TYPE_NULL;
}

std::string FieldNameKey(const std::string& fieldId, const std::string& schemaId) {
  return fieldId + "/" + schemaId;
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
    : m_target(target), m_enabledRule(enabledRule), m_shown(target.shown), m_groups(target) {}

CActivelink ActiveLinkCompletion::Complete(const SqlRow& row) {
  CActivelink record;
  record.name = row.Text(Column::Name);
  if (m_shown(ListColumn::RunIf)) {
    record.runIf = RunIfText(row.Text(Column::FormName), row.Text(Column::Qualification));
  }
  record.order = row.Text(Column::Order);
  record.actlinkId = row.Text(Column::Id);
  record.modified = row.TimestampText(Column::Timestamp);
  if (m_shown(ListColumn::PrimaryForm)) {
    const auto found = m_primaryForms.find(record.actlinkId);
    if (found != m_primaryForms.end()) record.primaryForm = found->second;
  }
  record.modifiedBy = row.Text(Column::LastChanged);
  record.helpText = row.Text(Column::HelpText);
  FillDefinitionParts(record);
  if (m_shown(ListColumn::ExecuteOn)) {
    record.executeOn = ActiveLinkExecuteOnText(
        static_cast<std::uint32_t>(row.Int(Column::ExecuteMask)), row.Int(Column::ControlField));
  }
  const bool enabled = m_enabledRule == EnabledRule::TextIsOne ? row.Text(Column::Enable) == "1"
                                                               : row.Int(Column::Enable) == 1;
  record.enabled = enabled ? "Yes" : "No";
  if (m_shown(ListColumn::Button) && row.Int(Column::ControlField) != 0) {
    record.controlField = FieldName(row.Text(Column::ControlField), row.Text(Column::FormId));
  }
  if (m_shown(ListColumn::Field) && row.Int(Column::FocusField) != 0) {
    record.focusField = FieldName(row.Text(Column::FocusField), row.Text(Column::FormId));
  }
  return record;
}

void ActiveLinkCompletion::Prepare(const std::vector<SqlRow>& rows) {
  if (m_shown(ListColumn::PrimaryForm)) ReadPrimaryForms(rows);
  ReadFieldNames(rows);
  ReadDefinitions(rows);
}

// The control and focus field names of the block not known yet, in one statement over the
// active links that need them; a field it does not find on the form is a possible orphan, as
// it is when read one by one. Its rows may hold names of forms outside the block (the active
// links' other forms), which are left for their own blocks.
void ActiveLinkCompletion::ReadFieldNames(const std::vector<SqlRow>& rows) {
  std::string ids;
  for (const SqlRow& row : rows) {
    bool wanted = false;
    auto want = [&](int column) {
      if (row.Int(column) == 0) return;
      const std::string key = FieldNameKey(row.Text(column), row.Text(Column::FormId));
      if (m_fieldNames.emplace(key, kPossibleOrphan).second) wanted = true;
    };
    if (m_shown(ListColumn::Button)) want(Column::ControlField);
    if (m_shown(ListColumn::Field)) want(Column::FocusField);
    if (wanted) AddToIdList(ids, row.Text(Column::Id));
  }
  if (ids.empty()) return;
  m_target.Count(&LoaderCounts::statements);
  arapi::ARValueListList found;
  RunSQL(ActiveLinkFieldNamesStatement(ids), &found, m_target.control, m_target.status, false);
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    const std::string schemaId = GetSQLText(row, 0, found);
    for (const int column : {1, 3}) {
      if (IsNull(found, row, column + 1)) continue;
      auto wanted = m_fieldNames.find(FieldNameKey(GetSQLText(row, column, found), schemaId));
      if (wanted != m_fieldNames.end()) wanted->second = GetSQLText(row, column + 1, found);
    }
  }
}

// The form at mapping position 0 of each active link of the block, in one statement.
void ActiveLinkCompletion::ReadPrimaryForms(const std::vector<SqlRow>& rows) {
  m_primaryForms.clear();
  const std::string ids = IdList(rows, Column::Id);
  if (ids.empty()) return;
  m_target.Count(&LoaderCounts::statements);
  arapi::ARValueListList found;
  RunSQL(ActiveLinkPrimaryFormsStatement(ids), &found, m_target.control, m_target.status, false);
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    m_primaryForms.emplace(GetSQLText(row, 0, found), GetSQLText(row, 1, found));
  }
}

// The permitted groups and the actions of each active link of the block, in one get call.
void ActiveLinkCompletion::ReadDefinitions(const std::vector<SqlRow>& rows) {
  m_definitions.clear();
  const bool permissions = m_shown(ListColumn::Permissions);
  const bool actions = m_shown(ListColumn::IfActions) || m_shown(ListColumn::ElseActions);
  if (!permissions && !actions) return;
  arapi::ARNameList names;
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(Column::Name));
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARNameList found;
  arapi::ARInternalIdListList groups;
  arapi::ARActiveLinkActionListList ifLists;
  arapi::ARActiveLinkActionListList elseLists;
  arapi::ARStatusList status;
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleActiveLinks(&control, 0, &names, &exist, &found, nullptr, nullptr,
                                  permissions ? &groups : nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, actions ? &ifLists : nullptr,
                                  actions ? &elseLists : nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  for (std::size_t i = 0; i < names.numItems() && i < exist.booleanList.size(); ++i) {
    if (exist.booleanList[i] == 0) continue;
    Definition& definition = m_definitions[names.nameList[i]];
    if (permissions && i < groups.internalIdListList.size()) {
      definition.groups = std::move(groups.internalIdListList[i]);
    }
    if (actions && i < ifLists.actionListList.size() && i < elseLists.actionListList.size()) {
      definition.ifActions = std::move(ifLists.actionListList[i]);
      definition.elseActions = std::move(elseLists.actionListList[i]);
    }
  }
}

void ActiveLinkCompletion::FillDefinitionParts(CActivelink& record) {
  const auto found = m_definitions.find(record.name);
  if (found == m_definitions.end()) return;
  const Definition& definition = found->second;
  if (m_shown(ListColumn::Permissions)) {
    record.permissions = PermittedGroupNames(definition.groups, m_groups.Groups());
  }
  if (m_shown(ListColumn::IfActions) || m_shown(ListColumn::ElseActions)) {
    record.ifActions = ActiveLinkActionTypesText(definition.ifActions);
    record.elseActions = ActiveLinkActionTypesText(definition.elseActions);
  }
}

// The server's reply is the same for the same form and qualification.
const std::string& ActiveLinkCompletion::RunIfText(const std::string& form,
                                                   const std::string& qualification) {
  return Remembered(m_runIfTexts, form + '\n' + qualification, [&] {
    m_target.Count(&LoaderCounts::qualifications);
    return FormatQualification(m_target.control, form, qualification);
  });
}

const std::string& ActiveLinkCompletion::FieldName(const std::string& fieldId,
                                                   const std::string& schemaId) {
  return Remembered(m_fieldNames, FieldNameKey(fieldId, schemaId), [&] {
    m_target.Count(&LoaderCounts::statements);
    return FirstCell(ActiveLinkFieldNameStatement(fieldId, schemaId), m_target.control,
                     m_target.status)
        .value_or(kPossibleOrphan);
  });
}

}  // namespace veltrane
